# cmake -DSOURCE=file -DDESTINATIONS="dir1;dir2" -P copy_unless_newer.cmake
# Copies SOURCE into each folder unless the copy there is newer than SOURCE:
# a copy the program has written since (the language choice) is kept.
foreach(folder IN LISTS DESTINATIONS)
  get_filename_component(name "${SOURCE}" NAME)
  set(copy "${folder}/${name}")
  if("${SOURCE}" IS_NEWER_THAN "${copy}")
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}" "${copy}")
  endif()
endforeach()

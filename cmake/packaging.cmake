# Installation and the Debian package. The programs find their files relative
# to their own location (bin/../share/hueloom), so any prefix works.
include(GNUInstallDirs)

install(TARGETS hueloom hueloom-cli hueloom-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' version notes (.comment) serve no one in an installed program.
if(CMAKE_OBJCOPY)
  install(CODE "
    foreach(program hueloom hueloom-cli hueloom-sim)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/Language.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/hueloom)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.hueloom.Hueloom.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.hueloom.Hueloom.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/hueloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/hueloom-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The programs resolve all their symbols at start and keep the relocated
# tables read-only, as Debian's hardening asks of installed programs.
foreach(program IN ITEMS hueloom hueloom-cli hueloom-sim)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()

# Documentation Debian wants compressed: gzip -9 without name or time stamp,
# so the same source gives the same bytes. Gives the .gz file in out_var.
set(HL_GZIPPED_FILES)
function(hl_gzipped file out_var)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nkf ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  set(HL_GZIPPED_FILES ${HL_GZIPPED_FILES} ${file}.gz PARENT_SCOPE)
  set(${out_var} ${file}.gz PARENT_SCOPE)
endfunction()

# The manual pages (docs/man) and the package's changelog, with the project's
# version filled in.
foreach(page IN ITEMS hueloom hueloom-cli hueloom-sim)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  hl_gzipped(${PROJECT_BINARY_DIR}/man/${page}.1 page_gz)
  install(FILES ${page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
hl_gzipped(${PROJECT_BINARY_DIR}/debian/changelog changelog_gz)
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(hl_compressed_docs ALL DEPENDS ${HL_GZIPPED_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Hueloom")
set(CPACK_PACKAGE_CONTACT "Hueloom developers <hueloom@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor and serial uploader of LED pixel patterns")
# The extended description: lines under 80 columns, "" for a paragraph break.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Draws animated patterns for programmable full-colour LED pixel controllers"
  "as a grid of channels by frames, each frame with its own hold time, and"
  "organises them in zones with their own loop and end settings. The preview"
  "plays a zone with the lamps placed as they hang; effects are baked into"
  "blocks of frames, and frames can be cut on the beats of a music track."
  "Pictures, spreadsheets, text channel lists and frame files are imported,"
  "and the patterns are sent to the controller over a serial port."
  ""
  "Includes hueloom-cli, the same operations for scripts, and hueloom-sim, a"
  "simulated controller on a pseudo-terminal to try an upload without"
  "hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Libraries come from dpkg-shlibdeps; the Chinese captions need a CJK font,
# the picture import Qt's extra image readers (WebP and more) and Qt's own
# dialogs its translations, which no library link reveals.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-image-formats-plugins, qt6-translations-l10n")
include(CPack)

# Installation and the Debian package. The programs find their files relative
# to their own location (bin/../share/hueloom), so any prefix works.
include(GNUInstallDirs)

install(TARGETS hueloom hueloom-cli hueloom-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/Language.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/hueloom)
install(FILES ${PROJECT_SOURCE_DIR}/resources/hueloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/hueloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hueloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Hueloom")
set(CPACK_PACKAGE_CONTACT "Hueloom developers <hueloom@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor and serial uploader of LED pixel patterns")
set(CPACK_PACKAGE_DESCRIPTION
    "Draws animated patterns for programmable full-colour LED pixel controllers, organises them in zones, previews them and sends them to the controller over a serial port. Includes hueloom-cli for scripts and hueloom-sim, a simulated controller on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Libraries come from dpkg-shlibdeps; the Chinese captions need a CJK font
# and the picture import Qt's extra image readers (WebP and more), which no
# library link reveals.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-image-formats-plugins")
include(CPack)

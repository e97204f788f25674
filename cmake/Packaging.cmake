# What `cmake --install` puts where on a desktop (the program and its assets
# are installed by the top-level CMakeLists.txt), and the Debian package that
# CPack builds from the same install: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package-deb does it all).
#
# The menu entry, the AppStream metainfo and the icons share one id, so
# software centres match them up.

include(GNUInstallDirs)

set(WEDDING_APP_ID org.weddingstory.WeddingStory)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH _pkg_root)
set(_pkg_dir ${_pkg_root}/packaging)

install(FILES ${_pkg_dir}/${WEDDING_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg_dir}/${WEDDING_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_pkg_dir}/icon/${WEDDING_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${_pkg_dir}/icon/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The release in the metainfo is the package's version: one place to change it.
file(STRINGS ${_pkg_dir}/${WEDDING_APP_ID}.metainfo.xml _pkg_release REGEX "<release version=")
string(REGEX REPLACE ".*version=\"([^\"]+)\".*" "\\1" WEDDING_VERSION "${_pkg_release}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wedding-story)
set(CPACK_PACKAGE_VERSION ${WEDDING_VERSION})
set(CPACK_PACKAGE_VENDOR "The Wedding Story developers")
set(CPACK_PACKAGE_CONTACT "The Wedding Story developers <games@weddingstory.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's story game about a wedding")
set(CPACK_PACKAGE_DESCRIPTION
  "A child walks a bride through her wedding in five little scenes of tap, drag\n"
  "and rub tasks: the tailor shop, the kitchen, the venue, the make-up and the\n"
  "ceremony, with animated characters, voice lines and sparkles.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://weddingstory.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries' packages, as dpkg-shlibdeps finds them from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mesa's OpenGL drivers are loaded at run time for the accelerated surface (the
# window's and the headless one), so no library names them; without them the
# game draws with the software renderer.
# libcurl is opened on the first transfer of the promotion feed, which stays
# inert without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0, libcurl4 | libcurl3-gnutls")
include(CPack)

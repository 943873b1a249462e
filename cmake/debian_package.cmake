# `cpack` in the build folder (scripts/package.sh) makes tress_<version>_<arch>.deb from the
# install rules above, installed under /usr. Depends is what dpkg-shlibdeps finds the game
# linked against, plus what SDL opens at run time to draw at all: the EGL loader and Mesa's
# EGL and GL drivers.
set(TRESS_PACKAGE_MAINTAINER "Tress developers <packaging@tress.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tress)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hair-styling game for young children")
# The summary above is the first line; this is the rest, one paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pick a customer, style its hair strand by strand with a table of tools (comb,
scissors, curler, shampoo, shower, blow-dryer, colour spray, ...), decorate it
and take photos in the photo booth. No score, no failure, no text a child
needs to read. The settings and the page for parents sit behind a gate that
asks a grown-up for a two-finger swipe. The game makes no network requests.")
set(CPACK_PACKAGE_CONTACT "${TRESS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRESS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri")
# Installed with DESTDIR under /usr, so that the menu entry's install script writes the path the
# game will have: /usr/bin/tress.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
# cpack (and the install target) package what is built: scripts/package.sh builds the game, its
# data and the manual page, not the tests and benchmarks an `all` would build first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

# The Debian package of the install tree: cpack -G DEB in a build folder (scripts/package builds
# it from the release preset and checks it). Everything installed goes in; the package's
# dependencies are the libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME zmapedit)
set(CPACK_PACKAGE_VENDOR "zmapedit developers")
set(CPACK_PACKAGE_CONTACT "${ZMAP_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for a calculator platform game")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZMAP_HOMEPAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates get the usual permissions whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description, after the summary; CPack indents its lines and marks the empty one as
# control files want.
set(CPACK_PACKAGE_DESCRIPTION "A desktop level editor for a side-scrolling platform game that runs on a
graphing calculator. A level is a grid of 16 rows by 501 columns, each cell
empty or holding one of 98 pictures. The editor paints levels with the mouse,
saves them as text that holds the level as a C declaration, gives that C source
for a calculator program, and exports the calculator variable file that the
link software sends to the calculator.

The command-line tool zmap prints, saves, exports, converts and draws maps
without a display.")

set(CPACK_GENERATOR DEB)
include(CPack)

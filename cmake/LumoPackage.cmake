# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs. Its dependencies come from dpkg-shlibdeps on
# the game, so they follow whatever Qt the build machine links.
set(LUMO_MAINTAINER "Lumo developers <${LUMO_MAIL}>" CACHE STRING
    "Maintainer named in the Debian package, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME lumo)
set(CPACK_PACKAGE_VENDOR "Lumo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lamp puzzle: press lamps until every lamp is alike")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumo shows a field of lamps, from 3x3 up to 20x20. Pressing a lamp toggles a group of lamps around it, chosen by one of six patterns. A game starts from a scrambled field and is won when every lamp is alike. A clock, a click counter and a results history keep score, and a player who gives up can watch the answer replayed. The captions are in Japanese.")
set(CPACK_PACKAGE_CONTACT "${LUMO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMO_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)

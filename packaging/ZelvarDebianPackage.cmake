# `cpack -G DEB` in the build tree makes zelvar_<version>_<arch>.deb.
#
# dpkg-shlibdeps finds the libraries the program links (Qt, the C++ runtime);
# what it loads at run time without linking is listed by hand: the X11
# platform plugin of Qt and the fonts the windows are laid out with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvar)
set(CPACK_PACKAGE_VENDOR "${ZELVAR_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZELVAR_MAKER_NAME} <${ZELVAR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvar powers the computer off at a chosen time of day, or once the system\n"
    "has been up for a chosen time. It shows the uptime and the time that\n"
    "remains, sits in the notification area with a blinking icon, can beep and\n"
    "ask for a cancellable ten-second confirmation, and can start in the tray\n"
    "with its saved schedule armed. The power-off is asked of systemd-logind.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELVAR_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's Wayland platform, for Wayland sessions without Xwayland; with Xwayland
# the program runs on X11 (see the README).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The power-off goes to org.freedesktop.login1 on the system bus; without a
# login manager the program still runs, it just cannot switch the machine off.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "systemd | elogind")

# The maker's data are the maker's to choose: a quote or a semicolon in a
# name must reach the package as it is, not end CPack's string early.
set(CPACK_VERBATIM_VARIABLES ON)

include(CPack)

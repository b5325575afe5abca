# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built from the install rules by `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Zorvane developers")
# Debian wants a maintainer by name and address, in the form of a mail header.
set(ZRV_MAINTAINER "Zorvane developers <developers@zorvane.org>")
set(CPACK_PACKAGE_CONTACT "${ZRV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program that simulates a food chain of three species")
# Debian wants the long description in lines of at most 80 characters; the package test runs lintian,
# which counts them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Zorvane integrates the three-species Lotka-Volterra equations for a prey,"
    "a mid-level predator that eats it and a top predator that eats the"
    "mid-level one, animates the habitat year by year with animal pictures and"
    "draws the whole run as population curves. Prepared samples and help texts"
    "on the model come with it.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZRV_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt 6 among them) are found by dpkg-shlibdeps. What it loads at run time
# is named here: the platform plugins that open its windows, and the fonts its windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
# Recommended, not required: the characters of the Chinese and Japanese translations, which the fonts
# above lack.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")

include(CPack)

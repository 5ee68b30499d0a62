# The Debian package, built with `cpack -G DEB` from a configured build directory. It holds
# everything the install rules put in place; its library dependencies are computed by
# dpkg-shlibdeps from the programs it ships.
# The version forms come from app/version.cmake, included by the top-level CMakeLists.txt.

set(CPACK_PACKAGE_NAME brovin)
set(CPACK_PACKAGE_VERSION ${BROVIN_RELEASE_VERSION})
set(CPACK_PACKAGE_VENDOR "Brovin project")
set(CPACK_PACKAGE_CONTACT "Brovin project <info@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/brovin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "potato yield loss from late blight or early blight")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brovin project <info@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time rather than link, so dpkg-shlibdeps cannot see it: the
# window's captions are laid out for the metrics of Liberation Sans (widgets/programfont.h).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# CPack puts the summary in front as the description's first line and indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Brovin is a desktop calculator for potato growers and plant-protection
specialists. From a series of field assessments of the diseased share of
the potato haulm (late blight or early blight, Alternaria) and the
tuber-formation period, it computes the Van der Plank apparent infection
rates, their weighted mean, the area under the disease progress curve and
the expected yield loss in percent.

The program's interface is in Russian. The command brovin-calc does the
same calculation for many assessment series at once, from CSV files, and
draws a disease progress curve of each as an SVG picture.]=])

include(CPack)

# cpack -G DEB (in the build folder): two packages from the install components,
#   vork-intro            the intro program with its menu entry, icons, manual page and metainfo;
#   libvork-controls-dev  the libraries, headers, CMake and pkg-config files, and vork-layout-view.
# Each carries its own copyright and changelog in /usr/share/doc/<package>/, as Debian wants.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package-changelog ALL DEPENDS ${changelog})
foreach(component intro dev)
  if(component STREQUAL "intro")
    set(package vork-intro)
  else()
    set(package libvork-controls-dev)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_PACKAGE_NAME vorkcontrols)
set(CPACK_PACKAGE_VENDOR "VoRk Tide Haulers")
set(CPACK_PACKAGE_CONTACT "VoRk Tide Haulers <vork@vork.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL intro dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VoRk Tide Haulers <vork@vork.invalid>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_INTRO_PACKAGE_NAME vork-intro)
set(CPACK_DEBIAN_INTRO_PACKAGE_SECTION games)
set(CPACK_DEBIAN_INTRO_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-urw-base35")
# The lines after the first are the extended description; CPack indents them itself.
set(CPACK_COMPONENT_INTRO_DESCRIPTION "animated intro screen of the VoRk Tide Haulers
A single window in which the group's name scrolls upward in a title panel, a
light-speed starfield flies between big decorative letters, and an information
sentence scrolls across the window, as the intro ran on the desktops of 1997.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvork-controls-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libsdl2-dev, libx11-dev, libasound2-dev, libfreetype-dev, libfontconfig-dev, pkgconf | pkg-config")
set(CPACK_COMPONENT_DEV_DESCRIPTION "scrolling banner and starfield controls (development files)
TBanner scrolls a text, a list of lines or a picture through its rectangle in
four directions, with a gap between passes or as an endless band; TLightSpeed
flies stars out of a centre point. This package holds the static libraries of
the two controls and of the GUI platform they stand on, their headers, a CMake
package (find_package(VorkControls)), pkg-config files and vork-layout-view, a
previewer of stored window layouts.")

include(CPack)

# cpack -G DEB (in the build folder): three packages from the install components, laid out as
# Debian lays out a library:
#   libvork-controls1     (lib)   the shared library, in the multiarch folder, named after its SONAME;
#   libvork-controls-dev  (dev)   headers, static libraries, the shared library's link, CMake and
#                                 pkg-config files;
#   vork-intro            (intro) the programs: the intro in /usr/games with its menu entry, icons,
#                                 manual page and metainfo, vork-capture and vork-layout-view in
#                                 /usr/bin with theirs.
# Each carries its own copyright and changelog in /usr/share/doc/<package>/, as Debian wants.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package-changelog ALL DEPENDS ${changelog})
foreach(component lib dev intro)
  if(component STREQUAL "intro")
    set(package vork-intro)
  elseif(component STREQUAL "lib")
    set(package libvork-controls${VORK_ABI_VERSION})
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
set(CPACK_COMPONENTS_ALL lib dev intro)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VoRk Tide Haulers <vork@vork.invalid>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shlibs file (and with it the ldconfig trigger) of the library package.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")

set(CPACK_DEBIAN_LIB_PACKAGE_NAME libvork-controls${VORK_ABI_VERSION})
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_LIB_DESCRIPTION "scrolling banner and starfield controls (shared library)
TBanner scrolls a text, a list of lines or a picture through its rectangle in
four directions, with a gap between passes or as an endless band; TLightSpeed
flies stars out of a centre point. This package holds the shared library of
the two controls and of the GUI platform they stand on, with its SDL2 and
in-memory window systems.")

set(CPACK_DEBIAN_INTRO_PACKAGE_NAME vork-intro)
set(CPACK_DEBIAN_INTRO_PACKAGE_SECTION games)
set(CPACK_DEBIAN_INTRO_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-urw-base35")
# The lines after the first are the extended description; CPack indents them itself.
set(CPACK_COMPONENT_INTRO_DESCRIPTION "animated intro screen of the VoRk Tide Haulers
A single window in which the group's name scrolls upward in a title panel, a
light-speed starfield flies between big decorative letters, and an information
sentence scrolls across the window, as the intro ran on the desktops of 1997.
With vork-capture, which records the intro as a GIF or PNG without a display,
and vork-layout-view, which opens a stored window layout as a live preview.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvork-controls-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The headers and the static libraries need the window system's and the text engine's own
# development files; the shared library's link needs the library itself, of the same version.
set(CPACK_COMPONENT_DEV_DEPENDS lib)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libsdl2-dev, libx11-dev, libasound2-dev, libfreetype-dev, libfontconfig-dev, pkgconf | pkg-config")
set(CPACK_COMPONENT_DEV_DESCRIPTION "scrolling banner and starfield controls (development files)
TBanner scrolls a text, a list of lines or a picture through its rectangle in
four directions, with a gap between passes or as an endless band; TLightSpeed
flies stars out of a centre point. This package holds the headers of the two
controls and of the GUI platform they stand on, their static libraries, the
testing kit (a headless application with a virtual clock, and pixel helpers),
a CMake package (find_package(VorkControls)) and pkg-config files.")

include(CPack)

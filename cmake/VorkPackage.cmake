# The installed package VorkControls: the static libraries of the platform's floors, of the two
# controls, of the window-system backends and of the testing kit, the shared library that holds them
# all, their public headers under include/vork/ (so "banner/Banner.h" and "platform/core/Component.h"
# are found from include/vork as they are from the source tree), a CMake config package with targets
# Vork::<name>, and pkg-config files.
#
# vork_package_library(target [EXPORT_NAME name] [HEADERS h...] [HEADER_FOLDER folder])
#   installs `target` under the name Vork::<name> (`target` itself by default), makes the same name an
#   ALIAS for a build that adds this tree as a subproject, and installs HEADERS into
#   include/vork/<folder>.
# On Debian the libraries go to the multiarch folder (lib/x86_64-linux-gnu), whatever the prefix, so
# that the packages and an install into /usr/local are laid out alike. A folder other than GNU's
# plain default "lib" is kept as given.
if(CMAKE_LIBRARY_ARCHITECTURE AND (NOT CMAKE_INSTALL_LIBDIR OR CMAKE_INSTALL_LIBDIR STREQUAL "lib"))
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries" FORCE)
endif()
include(GNUInstallDirs)

# The ABI version, carried in the shared library's SONAME (libvork-controls.so.1) and in the Debian
# package's name (libvork-controls1): raised when a change breaks programs linked against an
# earlier build of the library, not with every release.
set(VORK_ABI_VERSION 1)

set(VORK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vork)
set(VORK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/VorkControls)
set_property(GLOBAL PROPERTY VORK_INSTALLED_HEADERS "")

function(vork_package_library target)
  cmake_parse_arguments(PARSE_ARGV 1 lib "" "EXPORT_NAME;HEADER_FOLDER" "HEADERS")
  if(NOT lib_EXPORT_NAME)
    set(lib_EXPORT_NAME ${target})
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${lib_EXPORT_NAME})
  add_library(Vork::${lib_EXPORT_NAME} ALIAS ${target})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    # Installed beside other libraries under a name of their own, and usable in shared objects.
    set_target_properties(${target} PROPERTIES OUTPUT_NAME vork_${target} POSITION_INDEPENDENT_CODE ON)
  endif()
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${VORK_INSTALL_INCLUDEDIR}>)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_property(GLOBAL APPEND PROPERTY VORK_PACKAGED_ARCHIVES ${target})
  endif()
  if(VORK_INSTALL)
    install(TARGETS ${target} EXPORT VorkControlsTargets
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
    if(lib_HEADERS)
      install(FILES ${lib_HEADERS} DESTINATION ${VORK_INSTALL_INCLUDEDIR}/${lib_HEADER_FOLDER} COMPONENT dev)
    endif()
  endif()
  # The public headers, as a user's program includes them (also where nothing is installed).
  foreach(header ${lib_HEADERS})
    get_filename_component(name ${header} NAME)
    set_property(GLOBAL APPEND PROPERTY VORK_INSTALLED_HEADERS ${lib_HEADER_FOLDER}/${name})
  endforeach()
endfunction()

# The shared library libvork-controls (Vork::controls): every packaged static library, whole, in one
# shared object: the floors, both controls, the SDL and the in-memory window systems and the testing
# kit. One library, so that one SONAME names it (and the Debian package after it) and a program
# links one name; what it exports is what the installed headers declare.
function(vork_shared_library)
  get_property(archives GLOBAL PROPERTY VORK_PACKAGED_ARCHIVES)
  add_library(vork_controls SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  add_library(Vork::controls ALIAS vork_controls)
  set_target_properties(vork_controls PROPERTIES OUTPUT_NAME vork-controls EXPORT_NAME controls
    VERSION ${PROJECT_VERSION} SOVERSION ${VORK_ABI_VERSION})
  # Each archive whole (a program may call what no other object of the library does), then the same
  # archives linked as usual for their own dependencies (SDL2, FreeType ...), which add no object twice.
  set(whole)
  foreach(archive ${archives})
    list(APPEND whole $<TARGET_FILE:${archive}>)
  endforeach()
  target_link_libraries(vork_controls PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive ${archives})
  # Every symbol the objects use is found at the library's own link, not left to the program's.
  target_link_options(vork_controls PRIVATE -Wl,--no-undefined)
  target_compile_features(vork_controls INTERFACE cxx_std_20)
  foreach(archive ${archives})
    target_include_directories(vork_controls INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/floors/${archive}>)
  endforeach()
  target_include_directories(vork_controls INTERFACE $<INSTALL_INTERFACE:${VORK_INSTALL_INCLUDEDIR}>)
  if(NOT VORK_INSTALL)
    # A subproject builds it only when a target of its own links it.
    set_target_properties(vork_controls PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  install(TARGETS vork_controls EXPORT VorkControlsTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib NAMELINK_COMPONENT dev)

  # The static libraries lose their debug information when the install strips (cmake --install
  # --strip, cpack): install(TARGETS) strips only programs and shared objects.
  set(installed)
  foreach(archive ${archives})
    list(APPEND installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${archive}>")
  endforeach()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug ${installed} COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT dev)
endfunction()

# The config package and the pkg-config files; called once every library is declared.
function(vork_install_package)
  if(NOT WIN32)
    vork_shared_library()
  endif()
  if(NOT VORK_INSTALL)
    return()
  endif()
  include(CMakePackageConfigHelpers)
  install(EXPORT VorkControlsTargets NAMESPACE Vork:: DESTINATION ${VORK_INSTALL_CMAKEDIR} COMPONENT dev)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VorkControlsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VorkControlsConfig.cmake INSTALL_DESTINATION ${VORK_INSTALL_CMAKEDIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/VorkControlsConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/VorkControlsConfig.cmake ${PROJECT_BINARY_DIR}/VorkControlsConfigVersion.cmake
    DESTINATION ${VORK_INSTALL_CMAKEDIR} COMPONENT dev)

  # Relocatable: the prefix is found from where the .pc file lies.
  set(VORK_PC_PREFIX "\${pcfiledir}")
  string(REPLACE "/" ";" pc_folders "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
  foreach(folder ${pc_folders})
    string(APPEND VORK_PC_PREFIX "/..")
  endforeach()

  # pkg-config: vork-controls links the shared library; vork-controls-static the static ones with
  # both window systems and the testing kit; vork-controls-headless the static ones without SDL.
  set(floors "-lvork_banner -lvork_starfield -lvork_platform_forms")
  set(below "-lvork_platform_controls -lvork_platform_layout -lvork_platform_timers -lvork_platform_draw -lvork_platform_core")
  foreach(variant shared static headless)
    set(VORK_PC_REQUIRES_PRIVATE "")
    if(variant STREQUAL "shared")
      set(VORK_PC_NAME vork-controls)
      set(VORK_PC_LIBS "-lvork-controls")
      set(VORK_PC_REQUIRES "")
      set(VORK_PC_WHAT "shared library")
    elseif(variant STREQUAL "static")
      set(VORK_PC_NAME vork-controls-static)
      set(VORK_PC_LIBS "-lvork_platform_testing ${floors} -lvork_platform_system_sdl -lvork_platform_system_headless ${below}")
      set(VORK_PC_REQUIRES "sdl2 x11 alsa freetype2 fontconfig")
      set(VORK_PC_WHAT "static libraries")
    else()
      set(VORK_PC_NAME vork-controls-headless)
      set(VORK_PC_LIBS "-lvork_platform_testing ${floors} -lvork_platform_system_headless ${below}")
      set(VORK_PC_REQUIRES "freetype2 fontconfig")
      set(VORK_PC_WHAT "static libraries with the in-memory window system only, for tests")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/vork-controls.pc.in ${PROJECT_BINARY_DIR}/${VORK_PC_NAME}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${VORK_PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
  endforeach()
endfunction()

# The installed package VorkControls: the libraries of the platform's floors, of the two controls and
# of the window-system backends, their public headers under include/vork/ (so "banner/Banner.h" and
# "platform/core/Component.h" are found from include/vork as they are from the source tree), a CMake
# config package with targets Vork::<name>, and pkg-config files.
#
# vork_package_library(target [EXPORT_NAME name] [HEADERS h...] [HEADER_FOLDER folder])
#   installs `target` under the name Vork::<name> (`target` itself by default), makes the same name an
#   ALIAS for a build that adds this tree as a subproject, and installs HEADERS into
#   include/vork/<folder>.
include(GNUInstallDirs)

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

# The config package and the pkg-config files; called once every library is declared.
function(vork_install_package)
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

  # pkg-config: vork-controls with the SDL2 window system, vork-controls-headless with the in-memory one.
  foreach(variant sdl headless)
    if(variant STREQUAL "sdl")
      set(VORK_PC_NAME vork-controls)
      set(VORK_PC_BACKEND "-lvork_platform_system_sdl")
      set(VORK_PC_REQUIRES "sdl2 x11 alsa freetype2 fontconfig")
      set(VORK_PC_WHAT "with the SDL2 window system")
    else()
      set(VORK_PC_NAME vork-controls-headless)
      set(VORK_PC_BACKEND "-lvork_platform_system_headless")
      set(VORK_PC_REQUIRES "freetype2 fontconfig")
      set(VORK_PC_WHAT "with the in-memory window system, for tests")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/vork-controls.pc.in ${PROJECT_BINARY_DIR}/${VORK_PC_NAME}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${VORK_PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
  endforeach()
endfunction()

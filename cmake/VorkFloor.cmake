# One library per floor, each linking only the floors below it (the drawing is in platform/README.md;
# tools/check-floors holds the same table for the includes).
#
# A floor's headers are seen only by the targets that link it: vork_floor publishes each floor's
# folder as an include root of its own (<build>/floors/<target>/<folder>/, links to the headers),
# never the source tree, so an include of a floor above does not compile.
#
# A folder's internal/ subfolder holds the headers that only the floor itself (and the tests, which
# link it) include: they are published in the build tree beside the others and never installed.
#
# vork_floor(target [EXPORT_NAME name] [EXCLUDE regex] [LINKS t...] [SUBFOLDERS f...]
#            [HEADERS h...] [SOURCES s...] [NO_INSTALL])
#   SUBFOLDERS: folders of this floor's own (draw's Windows text engine, gdi/), published and built
#   with it. EXCLUDE: a pattern of file names left out (the other system's engine). HEADERS and
#   SOURCES: the floor's own files, where two floors share a folder (the intro's), instead of every
#   file of it. NO_INSTALL: a floor of the tree's own programs, not part of the package.
function(vork_floor target)
  cmake_parse_arguments(PARSE_ARGV 1 floor "NO_INSTALL" "EXPORT_NAME;EXCLUDE" "LINKS;SUBFOLDERS;HEADERS;SOURCES")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/floors/${target})
  file(REMOVE_RECURSE ${root})
  set(sources ${floor_SOURCES})
  set(headers)
  foreach(part "" ${floor_SUBFOLDERS})
    set(part_folder ${CMAKE_CURRENT_SOURCE_DIR})
    set(published ${root}/${folder})
    if(part)
      string(APPEND part_folder /${part})
      string(APPEND published /${part})
    endif()
    if(floor_HEADERS AND part STREQUAL "")
      list(TRANSFORM floor_HEADERS PREPEND ${part_folder}/ OUTPUT_VARIABLE part_headers)
    else()
      file(GLOB part_headers CONFIGURE_DEPENDS ${part_folder}/*.h)
    endif()
    file(GLOB internal_headers CONFIGURE_DEPENDS ${part_folder}/internal/*.h)
    if(NOT floor_SOURCES)
      file(GLOB part_sources CONFIGURE_DEPENDS ${part_folder}/*.cpp)
      list(APPEND sources ${part_sources})
    endif()
    if(floor_EXCLUDE)
      list(FILTER part_headers EXCLUDE REGEX "${floor_EXCLUDE}")
      list(FILTER internal_headers EXCLUDE REGEX "${floor_EXCLUDE}")
      list(FILTER sources EXCLUDE REGEX "${floor_EXCLUDE}")
    endif()
    vork_publish_headers(${published} ${part_headers})
    vork_publish_headers(${published}/internal ${internal_headers})
    if(part STREQUAL "")
      set(headers ${part_headers})
    endif()
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    # Compiled hidden: only what an installed header declares (namespace VORK_API vork) is exported
    # when the floor becomes part of the shared library (platform/core/Export.h).
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} PUBLIC ${floor_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} INTERFACE ${floor_LINKS})
  endif()
  if(NOT floor_NO_INSTALL)
    # Installed, each floor's public headers in include/vork/<folder>/ (cmake/VorkPackage.cmake).
    vork_package_library(${target} EXPORT_NAME ${floor_EXPORT_NAME} HEADERS ${headers} HEADER_FOLDER ${folder})
  endif()
endfunction()

# Links each of `headers` into `folder` under its own name.
function(vork_publish_headers folder)
  if(NOT ARGN)
    return()
  endif()
  file(MAKE_DIRECTORY ${folder})
  foreach(header ${ARGN})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${folder}/${name} SYMBOLIC)
  endforeach()
endfunction()

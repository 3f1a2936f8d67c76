# Compiles go through ccache when it is installed (tools/install-deps installs it): another build of
# the same sources then takes its objects from the cache, a second build folder, a worktree, or the
# fresh clone that ./test's newcomer run builds. Paths under the source tree are hashed relative to
# the build's folder and the folder itself is left out of the hash, so a clone elsewhere hits too;
# the price is that a cached object's debug information names the folder it was first built in.
# -DVORK_CCACHE=OFF compiles without it; a launcher given on the command line is kept.
option(VORK_CCACHE "Compile through ccache when it is installed" ON)
find_program(VORK_CCACHE_PROGRAM ccache)
mark_as_advanced(VORK_CCACHE_PROGRAM)
# emcc is a script that ccache does not know as a compiler.
if(VORK_CCACHE AND VORK_CCACHE_PROGRAM AND NOT EMSCRIPTEN AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(vork_compiler_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    ${VORK_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${vork_compiler_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${vork_compiler_launcher})
endif()

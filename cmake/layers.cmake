# The code's layers: one static library per folder of engine/, game/ and content/, linking only
# the layers it builds on. A layer's headers are reachable only through its own include root (a
# link to its folder under the build tree), so an include of a layer it does not link fails to
# compile: the layering is kept by the build, not by review. scripts/include_cycles.py checks
# that no folders include each other in a cycle.
#
#   tress_layer(<target> <folder> [DEPS <layer>...] [PRIVATE_DEPS <library>...]
#               [EXCLUDE <file name>...])
#
# A folder's backends live in sub-folders named for the platform: sdl/ and desktop/ off the web,
# web/ in the browser build. The build compiles the ones for its platform and leaves the others.
set(TRESS_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
if(EMSCRIPTEN)
  set(TRESS_OTHER_BACKENDS sdl desktop)
else()
  set(TRESS_OTHER_BACKENDS web)
endif()

# Build time: the standard and glm headers nearly every source file includes are parsed once, into
# a precompiled header that the first layer makes and the others take (REUSE_FROM), one for each
# set of private libraries, since a header is only reused with the macros it was made with (SDL's
# flags define _REENTRANT in the engine). Nothing that brings in std::char_traits (<string>,
# <string_view>, <memory>): precompiled, GCC 12 stops keeping its own false array-bounds warnings
# about std::string inside its headers, and -Werror fails the build on them. Off when ccache
# compiles, which caches no precompiled header unless told to be sloppy about it, and with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, the build that finds a file missing an include of its own.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(TRESS_LAYER_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <optional> <span>
                              <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endif()

function(tress_layer target folder)
  cmake_parse_arguments(LAYER "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(backend ${TRESS_OTHER_BACKENDS})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/(.*/)?${backend}/[^/]*$")
  endforeach()
  foreach(name ${LAYER_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${name})
  endforeach()

  # The include root: <build>/layers/<target>/<folder> links to the source folder.
  set(root ${TRESS_LAYER_ROOTS}/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${LAYER_DEPS} PRIVATE ${LAYER_PRIVATE_DEPS})
    tress_warnings(${target})
    if(TRESS_LAYER_PCH_HEADERS)
      string(MAKE_C_IDENTIFIER "TRESS_LAYER_PCH_FOR_${LAYER_PRIVATE_DEPS}" donor)
      if(${donor})
        target_precompile_headers(${target} REUSE_FROM ${${donor}})
      else()
        target_precompile_headers(${target} PRIVATE ${TRESS_LAYER_PCH_HEADERS})
        set(${donor} ${target} PARENT_SCOPE)
      endif()
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${LAYER_DEPS})
  endif()
endfunction()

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
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${LAYER_DEPS})
  endif()
endfunction()

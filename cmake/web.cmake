# The browser build (emcmake): the same engine, game and content on emscripten's own GLES3
# (WebGL2), OpenAL and html5.h. Debian's header-only libraries are reached through a folder of
# links, so the system's C headers never mix with emscripten's.
set(TRESS_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TRESS_WEB_INCLUDE})
foreach(link glm nlohmann stb CLI utf8 utf8.h)
  if(NOT EXISTS ${TRESS_WEB_INCLUDE}/${link})
    file(CREATE_LINK /usr/include/${link} ${TRESS_WEB_INCLUDE}/${link} SYMBOLIC)
  endif()
endforeach()

# -O2, not -O3: a tenth less compile time on CI's two cores, and a smaller download.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

# Coroutines hand over with tail calls (every current browser has them).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
# EM_ASM blocks name their arguments $0, $1... (after the targets' -Wpedantic, hence per file).
file(GLOB TRESS_WEB_EM_ASM_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine/platform/web/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/engine/runtime/web/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/engine/gui/web/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/engine/resources/web/*.cpp)
set_source_files_properties(${TRESS_WEB_EM_ASM_SOURCES} PROPERTIES COMPILE_OPTIONS
                            -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions -mtail-call)

add_library(tress_thirdparty_public INTERFACE)
target_include_directories(tress_thirdparty_public SYSTEM INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web/include
                                                                ${TRESS_WEB_INCLUDE})
target_compile_definitions(tress_thirdparty_public INTERFACE GLM_ENABLE_EXPERIMENTAL)

# Debian links the stb implementations as a library; here they are compiled once, on their own.
add_library(tress_web_stb STATIC ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web/stb_impl.c)
target_include_directories(tress_web_stb SYSTEM PRIVATE ${TRESS_WEB_INCLUDE} ${TRESS_WEB_INCLUDE}/stb)

# CLI11 (app/) is header-only too.
add_library(tress_web_cli11 INTERFACE)
add_library(CLI11::CLI11 ALIAS tress_web_cli11)

add_library(tress_thirdparty_private INTERFACE)
target_include_directories(tress_thirdparty_private SYSTEM INTERFACE ${TRESS_WEB_INCLUDE}/stb)
target_link_libraries(tress_thirdparty_private INTERFACE tress_web_stb)

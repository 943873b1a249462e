# Every third-party library comes from Debian's packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Pictures from outside the game (dropped files): readers made and fuzzed for hostile input.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(CLI11 2.1 REQUIRED CONFIG)
find_package(utf8cpp 3.2 REQUIRED CONFIG)

add_library(tress_thirdparty_public INTERFACE)
# utfcpp is the one UTF-8 decoder, for the engine and for the game's file formats.
target_link_libraries(tress_thirdparty_public INTERFACE glm::glm nlohmann_json::nlohmann_json Threads::Threads utf8cpp)
target_compile_definitions(tress_thirdparty_public INTERFACE GLM_ENABLE_EXPERIMENTAL)

# SDL, GL and AL stay behind the engine's backends.
add_library(tress_thirdparty_private INTERFACE)
target_link_libraries(tress_thirdparty_private INTERFACE PkgConfig::SDL2 PkgConfig::GLES PkgConfig::EGL
                                                        PkgConfig::OPENAL PkgConfig::STB
                                                        PkgConfig::PNG PkgConfig::JPEG
                                                        PkgConfig::FONTCONFIG)

# What a family installs, and the same tree inside the build folder so that the built game and
# the tests find their data the way the installed game does (beside the executable):
#   bin/tress
#   share/tress/                    data files (haircuts, localisation), fonts/ with licences,
#                                   Sounds/ and PhotoBooth/Textures/ (made by the build)
#   share/applications/tress.desktop   Exec names the installed game by its full path
#   share/icons/hicolor/<N>x<N>/apps/tress.png
#   share/man/man6/tress.6.gz           written from tress --help by help2man
#   share/doc/tress/                    LICENSE, THIRD-PARTY-NOTICES, copyright
include(GNUInstallDirs)
set(TRESS_STAGE "${CMAKE_BINARY_DIR}/share")

# The game font: an OFL font from Debian's package, shipped with its licence beside it.
find_file(TRESS_GAME_FONT Andika-Regular.ttf PATHS /usr/share/fonts/truetype/andika NO_DEFAULT_PATH)
find_file(TRESS_GAME_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-sil-andika NO_DEFAULT_PATH)
set(font_commands)
if(TRESS_GAME_FONT AND TRESS_GAME_FONT_LICENSE)
  set(font_commands
      COMMAND ${CMAKE_COMMAND} -E make_directory "${TRESS_STAGE}/tress/fonts"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TRESS_GAME_FONT}" "${TRESS_STAGE}/tress/fonts/"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TRESS_GAME_FONT_LICENSE}"
              "${TRESS_STAGE}/tress/fonts/Andika-LICENSE.txt")
else()
  message(WARNING "fonts-sil-andika is missing: the game will ask fontconfig for a font")
endif()

file(GLOB_RECURSE TRESS_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/data/*)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/share-tress.stamp"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${TRESS_STAGE}/tress"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/content/data" "${TRESS_STAGE}/tress"
  ${font_commands}
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/share-tress.stamp"
  DEPENDS ${TRESS_DATA_FILES} ${TRESS_GAME_FONT}
  COMMENT "Staging share/tress")

# The icon is painted by code, like the rest of the art.
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE content)
tress_warnings(make_icons)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/share-icons.stamp"
  COMMAND make_icons "${TRESS_STAGE}/icons"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/share-icons.stamp"
  DEPENDS make_icons
  COMMENT "Painting the icons")
# The sounds are synthesised by code too, once here rather than at every launch. After the data
# is staged, which empties share/tress first.
add_executable(make_sounds tools/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE content)
tress_warnings(make_sounds)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/share-sounds.stamp"
  COMMAND make_sounds "${TRESS_STAGE}/tress"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/share-sounds.stamp"
  DEPENDS make_sounds "${CMAKE_BINARY_DIR}/share-tress.stamp"
  COMMENT "Making the sounds")
# And the booth's wallpapers: painting one is a good part of the salon's first frame.
add_executable(make_wallpapers tools/make_wallpapers.cpp)
target_link_libraries(make_wallpapers PRIVATE content)
tress_warnings(make_wallpapers)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/share-wallpapers.stamp"
  COMMAND make_wallpapers "${TRESS_STAGE}/tress"
  COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/share-wallpapers.stamp"
  DEPENDS make_wallpapers "${CMAKE_BINARY_DIR}/share-tress.stamp"
  COMMENT "Painting the wallpapers")
add_custom_target(tress_share ALL DEPENDS "${CMAKE_BINARY_DIR}/share-tress.stamp"
                                          "${CMAKE_BINARY_DIR}/share-icons.stamp"
                                          "${CMAKE_BINARY_DIR}/share-sounds.stamp"
                                          "${CMAKE_BINARY_DIR}/share-wallpapers.stamp")
add_dependencies(tress tress_share)

# The manual page is the --help text, with the files and environment of app/tress.h2m.
find_program(TRESS_HELP2MAN help2man)
set(TRESS_MAN_PAGE "${CMAKE_BINARY_DIR}/share/man/man6/tress.6.gz")
if(TRESS_HELP2MAN)
  add_custom_command(
    OUTPUT "${TRESS_MAN_PAGE}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/share/man/man6"
    # In the sanitizer build too, where a leak report at exit would fail the --help run.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${TRESS_HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
            "--name=a hair-styling game for young children"
            "--include=${CMAKE_SOURCE_DIR}/app/tress.h2m"
            --output=${CMAKE_BINARY_DIR}/share/man/man6/tress.6 $<TARGET_FILE:tress>
    COMMAND gzip -9nf "${CMAKE_BINARY_DIR}/share/man/man6/tress.6"
    DEPENDS tress "${CMAKE_SOURCE_DIR}/app/tress.h2m"
    COMMENT "Writing the manual page from tress --help")
  add_custom_target(tress_man ALL DEPENDS "${TRESS_MAN_PAGE}")
else()
  message(WARNING "help2man is missing: no manual page is built or installed")
endif()

install(TARGETS tress RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${TRESS_STAGE}/tress" DESTINATION ${CMAKE_INSTALL_DATADIR})
install(DIRECTORY "${TRESS_STAGE}/icons" DESTINATION ${CMAKE_INSTALL_DATADIR})
install(CODE "set(TRESS_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/app/tress.desktop\")
              set(TRESS_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
              set(TRESS_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
              set(TRESS_STAGE_DIR \"${CMAKE_BINARY_DIR}/share/desktop-entry\")")
install(SCRIPT cmake/install_desktop_entry.cmake)
if(TRESS_HELP2MAN)
  install(FILES "${TRESS_MAN_PAGE}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
# The licences: the game's own, the notice of others' files, and both as Debian's copyright file.
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" license_text)
file(READ "${CMAKE_SOURCE_DIR}/THIRD-PARTY-NOTICES" notices_text)
file(WRITE "${CMAKE_BINARY_DIR}/share/doc/copyright"
     "Tress, a hair-styling game for young children.\n\n${license_text}\n\n${notices_text}")
install(FILES LICENSE THIRD-PARTY-NOTICES "${CMAKE_BINARY_DIR}/share/doc/copyright"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tress)
# The package's own history, gzipped as Debian keeps it (-n: no time stamp inside).
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/share/doc/changelog.gz"
  COMMAND gzip -9nc "${CMAKE_SOURCE_DIR}/app/changelog" > "${CMAKE_BINARY_DIR}/share/doc/changelog.gz"
  DEPENDS "${CMAKE_SOURCE_DIR}/app/changelog"
  COMMENT "Compressing the changelog")
add_custom_target(tress_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/share/doc/changelog.gz")
add_dependencies(tress_share tress_changelog)
install(FILES "${CMAKE_BINARY_DIR}/share/doc/changelog.gz" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tress)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DTRESS_BINARY_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what cmake --install put in place")

include(cmake/debian_package.cmake)

# Run by `cmake --install` (and cpack): installs the menu entry with the full path of the game
# installed beside it, so that the menu starts the game from any prefix; ~/.local/bin, say, is
# often not on a desktop session's PATH. Set before it runs: TRESS_DESKTOP_IN, TRESS_BINDIR,
# TRESS_DATADIR, TRESS_STAGE_DIR.
set(exe "${CMAKE_INSTALL_PREFIX}/${TRESS_BINDIR}/tress")
# Exec takes a quoted word: \ " ` $ escaped inside the quotes, then every \ doubled once more
# because the key's value is itself an escaped string; % is the entry's own field marker.
string(REPLACE "\\" "\\\\" word "${exe}")
string(REPLACE "\"" "\\\"" word "${word}")
string(REPLACE "`" "\\`" word "${word}")
string(REPLACE "$" "\\$" word "${word}")
string(REPLACE "\\" "\\\\" word "${word}")
string(REPLACE "%" "%%" word "${word}")
file(READ "${TRESS_DESKTOP_IN}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${word}\"" entry "${entry}")
file(WRITE "${TRESS_STAGE_DIR}/tress.desktop" "${entry}")
# file(INSTALL) honours DESTDIR and lists the file in install_manifest.txt for the uninstall.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TRESS_DATADIR}/applications" TYPE FILE
     FILES "${TRESS_STAGE_DIR}/tress.desktop")

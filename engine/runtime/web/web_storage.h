#pragma once
// WebStorage: the persistent data folder in the browser. The page mounts IndexedDB (IDBFS) at
// kPath and loads it before main runs (app/web/tress_pre.js); files written there live in memory
// until Sync copies them to IndexedDB, which the web display asks for after each file the game
// replaces there (the prefs, a saved haircut).
namespace engine {

class WebStorage {
public:
    static constexpr const char* kPath = "/tress-data";
    static void Sync();
};

}  // namespace engine

#include "engine/runtime/web/web_storage.h"

#include <emscripten.h>

namespace engine {

void WebStorage::Sync() {
    // Asynchronous: a save right before the tab closes may be lost, never half written
    // (IndexedDB stores each file whole).
    EM_ASM({
        FS.syncfs(
            false, function(err) {
                if (err) console.warn("[prefs] could not keep the data: " + err);
                if (Module.onStorageSynced) Module.onStorageSynced(!err);
            });
    });
}

}  // namespace engine

/*
 * Keeps one registry of assets, keyed by type and path, and fills it on demand. Registering stores
 * an asset or a maker; a load returns the stored asset, else takes the prefetched one, else runs
 * the maker, and text assets with no entry are looked for in the search folders. The map and the
 * folder list are touched here without a lock, so callers keep to one thread; a prefetch hands the
 * worker only a copy of the maker.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <map>

#include "engine/resources/prefetch_queue.h"

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"

namespace engine {

namespace {
// With a maker, asset is a cache that can be emptied and refilled; without one it is the only copy
// the registry has. A pending prefetch means asset is still empty.
struct Entry {
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> maker;
    Resources::WhenUnused whenUnused = Resources::WhenUnused::Drop;
    std::shared_ptr<PrefetchJob> prefetch;  // being made on the worker, until the first Load
};
using Key = std::pair<std::type_index, std::string>;
// Looking a path up builds no string: Load runs in frames that start a sound.
struct KeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        // Type comes first, so the same path can hold one asset of each type.
        if (a.first != b.first) return a.first < b.first;
        return std::string_view(a.second) < std::string_view(b.second);
    }
};

std::map<Key, Entry, KeyLess>& Entries() {
    static std::map<Key, Entry, KeyLess> entries;
    // What a world registered (prefabs, makers, made assets) goes with it.
    static const bool reset = GlobalReset::Register([] { entries.clear(); });
    (void)reset;
    return entries;
}
std::vector<std::string>& SearchFolders() {
    static std::vector<std::string> folders;
    static const bool reset = GlobalReset::Register([] { folders.clear(); });
    (void)reset;
    return folders;
}

std::shared_ptr<TextAsset> ReadDataFile(std::string_view path) {
    if (path.find("..") != std::string_view::npos) return nullptr;  // stay inside the folders
    static const char* const kExtensions[] = {"", ".txt", ".bytes", ".json"};
    // Folders go before extensions: with folders A and B, A/x.json is found before B/x.
    for (const auto& folder : SearchFolders()) {
        for (const char* ext : kExtensions) {
            std::string full = folder + "/" + std::string(path) + ext;
            FileRead file = WholeFile::Read(full, "[resources]", {.quietWhenMissing = true});
            if (file.status == FileRead::Status::Missing) continue;
            // A file that exists but cannot be read ends the search, so no later folder's file
            // stands in for it.
            if (!file.ok()) return nullptr;  // logged: a folder or an unreadable file
            auto asset = std::make_shared<TextAsset>();
            asset->name = std::string(path);
            asset->bytes = std::move(file.bytes);
            return asset;
        }
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(std::pair<std::type_index, std::string_view>(type, path));
    if (it != entries.end()) {
        Entry& e = it->second;
        if (!e.asset && e.prefetch) e.asset = PrefetchQueue::Take(*e.prefetch);
        // Cleared even when the worker's maker gave null; the next line then runs the maker again
        // here.
        e.prefetch.reset();
        if (!e.asset && e.maker) e.asset = e.maker();
        return e.asset;
    }
    if (type == std::type_index(typeid(TextAsset))) {
        auto asset = ReadDataFile(path);
        // Only a file that was found is cached, so a failed path is searched again at the next
        // load and can profit from a folder added since.
        if (asset) entries[Key(type, std::string(path))].asset = asset;
        return asset;
    }
    return nullptr;
}

void Resources::PrefetchErased(std::type_index type, std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(std::pair<std::type_index, std::string_view>(type, path));
    if (it == entries.end()) return;
    Entry& e = it->second;
    if (e.asset || e.prefetch || !e.maker) return;
    // Null when no worker can be had; the entry then looks untouched and its first load runs the
    // maker.
    e.prefetch = PrefetchQueue::Start(e.maker);
}

int Resources::PrefetchesWaiting() {
    int waiting = 0;
    for (const auto& [key, e] : Entries())
        if (e.prefetch) ++waiting;
    return waiting;
}

void Resources::RegisterErased(std::type_index type, std::string path, std::shared_ptr<void> asset,
                               std::function<std::shared_ptr<void>()> maker,
                               WhenUnused whenUnused) {
    // Replaces the whole entry, a pending prefetch included. Holders of the old asset keep it
    // alive.
    Entries()[Key(type, std::move(path))] = Entry{std::move(asset), std::move(maker), whenUnused};
}

void Resources::RegisterPrefab(std::string path, std::function<GameObject*()> build) {
    Register<Prefab>(std::move(path), std::make_shared<Prefab>(Prefab{std::move(build)}));
}

void Resources::AddSearchFolder(std::string folder) {
    auto& folders = SearchFolders();
    if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end())
        return;
    folders.push_back(std::move(folder));
}

void Resources::ClearSearchFolders() {
    SearchFolders().clear();
}

int Resources::UnloadUnusedAssets() {
    int dropped = 0;
    for (auto& [key, e] : Entries()) {
        // A count of 1 means only the registry holds it. If asset A holds B and B comes first in
        // the map, B still counts 2 and stays until the next call.
        if (e.maker && e.asset && e.asset.use_count() == 1 && e.whenUnused == WhenUnused::Drop) {
            e.asset.reset();
            ++dropped;
        }
    }
    return dropped;
}

// Looks at registered or already loaded entries of any type, not at the search folders. The map is
// sorted by type first, so a path alone needs a full scan.
bool Resources::Exists(std::string_view path) {
    for (const auto& [key, e] : Entries())
        if (key.second == path) return true;
    return false;
}

void Resources::Clear() {
    Entries().clear();
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.build) {
        Log::Error("[resources] Instantiate: the prefab has no builder");
        return nullptr;
    }
    GameObject* go = prefab.build();
    if (go && parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("[resources] Instantiate: no prefab");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

}  // namespace engine

#pragma once
// Resource registry by path ("Characters/Pako", "Sounds/comb_select", "HairCuts/pako1").
// content/ registers makers that run at first Load and are cached; data files are read from the
// search folders. Load gives empty for a path nothing answers to.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

// A prefab builds a fresh object tree each time it is instantiated.
struct Prefab {
    std::function<GameObject*()> build;
};

// Raw contents of a data file (or of text registered by code).
struct TextAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

class Resources {
public:
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }

    // An asset made now.
    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        RegisterErased(std::type_index(typeid(T)), std::move(path), std::move(asset), {});
    }
    // What UnloadUnusedAssets does with a made asset nothing uses: Drop it (made again at the
    // next Load), or Keep it, for assets that take long to make and that scenes use again (the
    // hair atlas, synthesised sounds): the next visit to the salon then makes nothing.
    enum class WhenUnused { Drop, Keep };

    // An asset made at its first Load and kept while something uses it (see UnloadUnusedAssets).
    template <typename T>
    static void RegisterMaker(std::string path, std::function<std::shared_ptr<T>()> maker,
                              WhenUnused whenUnused = WhenUnused::Drop) {
        RegisterErased(
            std::type_index(typeid(T)), std::move(path), nullptr,
            [m = std::move(maker)]() -> std::shared_ptr<void> { return m(); }, whenUnused);
    }
    static void RegisterPrefab(std::string path, std::function<GameObject*()> build);

    // Starts making the asset at path on a worker thread, so that its first Load finds it made
    // (or waits for the rest): for what a scene's first frame loads, made while the display
    // opens. Prefetches run one after another; a Load of one not yet begun makes it at once on
    // the calling thread. Only for makers that share nothing with the main thread but the files
    // they read. Nothing happens for a path without a maker, an asset already made or asked
    // for, or the browser's build, which has no threads.
    template <typename T>
    static void Prefetch(std::string_view path) {
        PrefetchErased(std::type_index(typeid(T)), path);
    }
    // Prefetched assets no Load has taken yet.
    static int PrefetchesWaiting();

    // Folders searched for data files, in the order added; Load<TextAsset>("HairCuts/pako1")
    // tries the path as it is and with .txt, .bytes and .json. Adding a folder already searched
    // (or "") changes nothing, so every registration may ask for the folder it needs.
    static void AddSearchFolder(std::string folder);
    static void ClearSearchFolders();

    // Drops made assets that nothing outside the registry holds (except those registered with
    // WhenUnused::Keep); they are made again on demand.
    static int UnloadUnusedAssets();
    static bool Exists(std::string_view path);
    static void Clear();  // tests

private:
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void PrefetchErased(std::type_index type, std::string_view path);
    static void RegisterErased(std::type_index type, std::string path, std::shared_ptr<void> asset,
                               std::function<std::shared_ptr<void>()> maker,
                               WhenUnused whenUnused = WhenUnused::Drop);
};

// Builds a fresh copy of the prefab, at the root or under parent (local values kept).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);

}  // namespace engine

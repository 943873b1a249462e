#pragma once
// Scenes are builder functions registered by name. A load switches at the start of a later frame:
// every object not kept with DontDestroyOnLoad is destroyed, then the builder runs.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using SceneBuilder = std::function<void()>;

// What LoadSceneAsync returns: done once the new scene's builder has run.
class AsyncOperation {
public:
    AsyncOperation() = default;
    bool isDone() const;
    float progress() const { return isDone() ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    std::string scene_;
    int loadsBefore_ = 0;
};

class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // Switches at the start of the next frame.
    static void LoadScene(std::string name);
    // Switches at least one frame later than LoadScene would.
    static AsyncOperation LoadSceneAsync(std::string name);
    static const std::string& GetActiveSceneName();
    static int loadCount();  // scenes loaded since start

    // World only.
    static SceneBuilder FindBuilder(std::string_view name);
    static void NoteLoaded();
};

}  // namespace engine

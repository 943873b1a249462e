/*
 * Keeps the table of scene builders and the count of finished loads, and passes load requests on
 * to World. LoadScene and LoadSceneAsync only record a request. When the switch is due, World
 * takes the function from FindBuilder, runs it and calls NoteLoaded, and that count is what turns
 * an AsyncOperation done.
 */
#include "engine/scene/scene_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Built on first use, so static initializers elsewhere can register scenes in whatever order they
// run.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
int gLoadCount = 0;
}  // namespace

bool AsyncOperation::isDone() const {
    return SceneManager::loadCount() > loadsBefore_;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Builders().find(name) != Builders().end();
}

void SceneManager::LoadScene(std::string name) {
    // An unknown name is only logged here; the request still goes through, and World looks the
    // name up again when it switches.
    if (!IsRegistered(name)) Log::Error("[scene] LoadScene: no scene registered as '" + name + "'");
    World::Get().RequestScene(std::move(name), 1);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string name) {
    if (!IsRegistered(name))
        Log::Error("[scene] LoadSceneAsync: no scene registered as '" + name + "'");
    AsyncOperation op;
    op.scene_ = name;
    op.loadsBefore_ = gLoadCount;
    World::Get().RequestScene(std::move(name), 2);
    return op;
}

const std::string& SceneManager::GetActiveSceneName() {
    return World::Get().activeSceneName();
}

int SceneManager::loadCount() {
    return gLoadCount;
}

SceneBuilder SceneManager::FindBuilder(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? SceneBuilder() : it->second;
}

void SceneManager::NoteLoaded() {
    ++gLoadCount;
}

}  // namespace engine

#include "engine/prefs/prefs.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/prefs/persistent_data.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPrefsBytes = std::size_t(4) << 20;

struct Store {
    bool loaded = false;
    bool changed = false;  // since the file was read or saved
    bool damaged = false;  // the file on disk could not be used: keep it aside before a save
    std::map<std::string, int, std::less<>> values;
    // Keys this game does not read as integers (another version's, a hand edit), kept as they
    // were and written back.
    nlohmann::json others = nlohmann::json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

void LoadFile(Store& store) {
    store.loaded = true;
    const std::string path = Prefs::FilePath();
    const FileRead file =
        WholeFile::Read(path, "[prefs]", {.limit = kMaxPrefsBytes, .quietWhenMissing = true});
    if (file.status == FileRead::Status::Missing) return;  // first run: nothing saved yet
    const char* keep = "; using defaults, and keeping it as prefs.json.damaged at the next save";
    if (!file.ok()) {  // logged with why; the next save must not destroy it
        store.damaged = true;
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(file.text(), nullptr, false);
    if (file.bytes.empty() || doc.is_discarded() || !doc.is_object()) {
        Log::Warning("[prefs] " + path + (file.bytes.empty() ? " is empty" : " is damaged") + keep);
        store.damaged = true;
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->is_number_integer()) {
            const auto v = it->get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) {
                store.values[it.key()] = int(v);
                continue;
            }
        }
        store.others[it.key()] = *it;
    }
}

Store& Loaded() {
    Store& s = TheStore();
    if (!s.loaded) LoadFile(s);
    return s;
}

}  // namespace

std::string Prefs::FilePath() {
    return PersistentData::Path() + "/prefs.json";
}

bool Prefs::HasKey(std::string_view key) {
    auto& v = Loaded().values;
    return v.find(key) != v.end();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void Prefs::SetInt(std::string_view key, int value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == value) return;
    if (it == s.values.end())
        s.values.emplace(std::string(key), value);
    else
        it->second = value;
    s.others.erase(std::string(key));
    s.changed = true;
}

void Prefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        s.values.erase(it);
        s.changed = true;
    }
    if (s.others.erase(std::string(key)) > 0) s.changed = true;
}

void Prefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty() && s.others.empty()) return;
    s.values.clear();
    s.others = nlohmann::json::object();
    s.changed = true;
}

namespace {
void (*gAfterSave)() = nullptr;
}  // namespace

bool Prefs::Save() {
    Store& s = Loaded();
    if (!s.changed) return true;  // the file already says this
    nlohmann::json doc = s.others;
    for (const auto& [k, value] : s.values)
        doc[k] = value;
    const std::string path = FilePath();
    if (s.damaged) {
        // One file kept aside: an older one was already replaced by a good save.
        const std::string aside = path + ".damaged";
        std::error_code ec;
        std::filesystem::remove_all(aside, ec);
        std::filesystem::rename(path, aside, ec);
        if (ec && std::filesystem::exists(path)) {
            Log::Error("[prefs] cannot keep " + path + " aside (" + ec.message() +
                       "); not saving over it");
            return false;
        }
        s.damaged = false;
    }
    if (!DurableFile::Replace(path, doc.dump(2) + "\n", "[prefs]")) return false;
    s.changed = false;
    if (gAfterSave) gAfterSave();
    return true;
}

void Prefs::SetAfterSave(void (*afterSave)()) {
    gAfterSave = afterSave;
}

void Prefs::Reload() {
    TheStore() = Store{};
}

}  // namespace engine

#include "engine/prefs/prefs.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/prefs/persistent_data.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxPrefsBytes = std::size_t(4) << 20;
// Keys this game does not read are kept for another version only while they stay small and
// shallow: writing them back must never make a file the reader refuses, nor nest deeper than
// copying and writing can go.
constexpr int kMaxKeptDepth = 32;
constexpr std::size_t kMaxKeptKeyBytes = std::size_t(64) << 10;
constexpr std::size_t kMaxKeptBytes = std::size_t(1) << 20;  // all of them together

struct Store {
    bool loaded = false;
    bool changed = false;  // since the file was read or saved
    bool damaged = false;  // the file on disk could not be used: keep it aside before a save
    bool locked = false;   // the file is there but could not be read: never save over it
    bool lockedLogged = false;
    std::map<std::string, int, std::less<>> values;
    // Keys this game does not read as integers (another version's, a hand edit), kept as they
    // were and written back.
    Json others = Json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

// Compact: the file's size follows its content, however deep it nests. Bad UTF-8 in a key a
// caller set is replaced rather than thrown about.
std::string Compact(const Json& doc) {
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses the file, leaving out the values of top-level keys that nest deeper than is kept
// (they are never built, so no copy or write recurses through them); their keys go to `deep`.
Json ParseShallow(std::string_view text, std::set<std::string>& deep) {
    std::string key;
    auto keepShallow = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1 && parsed.is_string())
            key = parsed.get<std::string>();
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth > kMaxKeptDepth) {
            deep.insert(key);
            return false;
        }
        return true;
    };
    return Json::parse(text, keepShallow, false);
}

void LoadFile(Store& store) {
    store.loaded = true;
    // Saves a kill or a crash cut short; the first read is at start, before this run saves.
    DurableFile::RemoveStaleTemporaries(PersistentData::Path(), "[prefs]");
    const std::string path = Prefs::FilePath();
    const FileRead file =
        WholeFile::Read(path, "[prefs]", {.limit = kMaxPrefsBytes, .quietWhenMissing = true});
    if (file.status == FileRead::Status::Missing) return;  // first run: nothing saved yet
    if (file.status == FileRead::Status::Unreadable) {
        // Logged with why (permissions, a path too long): the file may well be fine, so the
        // family's settings in it are not replaced by defaults on the disk.
        store.locked = true;
        return;
    }
    const char* keep = "; using defaults, and keeping it as prefs.json.damaged at the next save";
    if (!file.ok()) {  // logged with why; the next save must not destroy it
        store.damaged = true;
        return;
    }
    std::set<std::string> deep;
    Json doc = ParseShallow(file.text(), deep);
    if (file.bytes.empty() || doc.is_discarded() || !doc.is_object()) {
        Log::Warning("[prefs] " + path + (file.bytes.empty() ? " is empty" : " is damaged") + keep);
        store.damaged = true;
        return;
    }
    std::size_t keptBytes = 0;
    std::vector<std::string> dropped;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->is_number_integer()) {
            const auto v = it->get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) {
                store.values[it.key()] = int(v);
                continue;
            }
        }
        const std::size_t bytes = deep.count(it.key()) ? 0 : Compact(*it).size() + it.key().size();
        if (deep.count(it.key()) || bytes > kMaxKeptKeyBytes || keptBytes + bytes > kMaxKeptBytes) {
            dropped.push_back(it.key());
            continue;
        }
        keptBytes += bytes;
        store.others[it.key()] = std::move(*it);
    }
    if (!dropped.empty()) {
        // The settings are read; the whole file goes aside at the next save, which writes the
        // rest compactly.
        Log::Warning("[prefs] " + path + ": " + std::to_string(dropped.size()) +
                     " key(s) this game does not use nest or weigh more than is kept (the first '" +
                     dropped.front() +
                     "'); keeping the file as prefs.json.damaged at the next save");
        store.damaged = true;
        store.changed = true;
    }
}

Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded) return s;
    try {
        LoadFile(s);
    } catch (const std::exception& e) {  // the values read so far stand; the file stays as it is
        Log::Error("[prefs] cannot read " + Prefs::FilePath() + ": " + e.what());
        s.locked = true;
    }
    return s;
}

void (*gAfterSave)() = nullptr;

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

// The file's text: never more than the reader takes. Unused keys give way first.
bool SavedText(Store& s, const std::string& path, std::string& text) {
    Json doc = s.others;
    for (const auto& [k, value] : s.values)
        doc[k] = value;
    text = Compact(doc) + "\n";
    if (text.size() <= kMaxPrefsBytes) return true;
    doc = Json::object();
    for (const auto& [k, value] : s.values)
        doc[k] = value;
    text = Compact(doc) + "\n";
    if (text.size() > kMaxPrefsBytes) {
        Log::Error("[prefs] " + std::to_string(s.values.size()) +
                   " settings are more than a prefs file holds; not saving " + path);
        return false;
    }
    Log::Warning("[prefs] " + path + " would be too large with the keys this game does not use;" +
                 " keeping the old file as prefs.json.damaged and saving the settings alone");
    s.others = Json::object();
    s.damaged = true;
    return true;
}

bool SaveStore(Store& s) {
    const std::string path = Prefs::FilePath();
    if (s.locked) {
        if (!s.lockedLogged)
            Log::Error("[prefs] " + path + " could not be read; not saving over it");
        s.lockedLogged = true;
        return false;
    }
    std::string text;
    if (!SavedText(s, path, text)) return false;
    if (s.damaged) {
        // One file kept aside: an older one was already replaced by a good save.
        const std::string aside = path + ".damaged";
        std::error_code ec;
        std::filesystem::remove_all(aside, ec);
        std::filesystem::rename(path, aside, ec);
        std::error_code gone;
        if (ec && std::filesystem::symlink_status(path, gone).type() !=
                      std::filesystem::file_type::not_found) {
            Log::Error("[prefs] cannot keep " + path + " aside (" + ec.message() +
                       "); not saving over it");
            return false;
        }
        s.damaged = false;
    }
    if (!DurableFile::Replace(path, text, "[prefs]")) return false;
    s.changed = false;
    return true;
}

}  // namespace

bool Prefs::Save() {
    Store& s = Loaded();
    if (!s.changed) return true;  // the file already says this
    try {
        if (!SaveStore(s)) return false;
    } catch (const std::exception& e) {  // a path or a value the libraries would not take
        Log::Error("[prefs] cannot save " + FilePath() + ": " + e.what());
        return false;
    }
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

#include "engine/prefs/prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"

namespace engine {

namespace {
struct Store {
    bool loaded = false;
    std::map<std::string, int, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

void LoadFile(Store& store) {
    store.loaded = true;
    store.values.clear();
    const std::string path = Prefs::FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // first run: nothing saved yet
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (text.empty()) {
        Log::Warning("[prefs] " + path + " is empty; using defaults");
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("[prefs] " + path + " is not a preferences file; using defaults");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->is_number_integer()) {
            auto v = it->get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) store.values[it.key()] = int(v);
        }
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
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it == v.end())
        v.emplace(std::string(key), value);
    else
        it->second = value;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    if (it != v.end()) v.erase(it);
}

void Prefs::DeleteAll() {
    Loaded().values.clear();
}

namespace {
void (*gAfterSave)() = nullptr;
}  // namespace

bool Prefs::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, value] : Loaded().values)
        doc[k] = value;
    const std::string path = FilePath();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("[prefs] cannot write " + temp);
            return false;
        }
        out << doc.dump(2) << '\n';
        out.flush();
        if (!out) {
            Log::Error("[prefs] writing " + temp + " failed");
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("[prefs] cannot replace " + path + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    if (gAfterSave) gAfterSave();
    return true;
}

void Prefs::SetAfterSave(void (*afterSave)()) {
    gAfterSave = afterSave;
}

void Prefs::Reload() {
    TheStore().loaded = false;
    TheStore().values.clear();
}

}  // namespace engine

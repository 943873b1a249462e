/*
 * Reads a haircut file whole, lets HaircutFile::Parse turn the bytes into records and prints those
 * as one JSON array. Parse can return records and an error together, so the output is written
 * first and the damage reported after it. Records go to out and messages to the log, and the exit
 * status tells whether the file was complete.
 */
#include "app/dump_haircut.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "game/salon/hair_save_data.h"

namespace app {

namespace {

nlohmann::json ColorJson(engine::Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

int DumpHaircut(const std::string& path, std::FILE* out) {
    const engine::FileRead read = engine::WholeFile::Read(path, "[haircut]");
    if (!read.ok()) return 1;  // the line names the path and why
    const game::HaircutFile file = game::HaircutFile::Parse(read.bytes);
    if (file.records.empty() && file.error.empty()) {
        // "[]" would read as a haircut of no strands; the file is more likely cut short.
        engine::Log::Error("[haircut] '" + path + "' is empty: it holds no strand records");
        return 1;
    }
    nlohmann::json records = nlohmann::json::array();
    for (const auto& r : file.records) {
        nlohmann::json p = nlohmann::json::array();
        for (const auto& point : r.p)
            p.push_back({point.x, point.y});
        // A list of pairs that each begin with a string becomes a JSON object. nlohmann::json
        // sorts its keys, so baseColor is printed first whatever the order here.
        records.push_back({{"name", r.name},
                           {"curlFactor", r.curlFactor},
                           {"frizzFactor", r.frizzFactor},
                           {"length", r.length},
                           {"isShaved", r.isShaved},
                           {"p", p},
                           {"baseColor", ColorJson(r.baseColor)},
                           {"tipColor", ColorJson(r.tipColor)},
                           {"centerColor1", ColorJson(r.centerColor1)},
                           {"centerColor2", ColorJson(r.centerColor2)}});
    }
    std::fputs((records.dump(2) + "\n").c_str(), out);
    if (!file.error.empty()) {
        // badRecord counts from zero and the message from one: index 2 is reported as record 3.
        engine::Log::Error("[haircut] '" + path + "' is damaged at record " +
                           std::to_string(file.badRecord + 1) + ": " + file.error);
        return 1;
    }
    return 0;
}

}  // namespace app

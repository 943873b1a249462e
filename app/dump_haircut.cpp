#include "app/dump_haircut.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/salon/hair_save_data.h"

namespace app {

namespace {

nlohmann::json ColorJson(engine::Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

int DumpHaircut(const std::string& path, std::FILE* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tress: cannot open haircut file '%s'\n", path.c_str());
        return 1;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "tress: cannot read haircut file '%s'\n", path.c_str());
        return 1;
    }
    const game::HaircutFile file = game::HaircutFile::Parse(bytes);
    nlohmann::json records = nlohmann::json::array();
    for (const auto& r : file.records) {
        nlohmann::json p = nlohmann::json::array();
        for (const auto& point : r.p)
            p.push_back({point.x, point.y});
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
        std::fprintf(stderr, "tress: haircut file '%s' is damaged at record %d: %s\n", path.c_str(),
                     file.badRecord + 1, file.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app

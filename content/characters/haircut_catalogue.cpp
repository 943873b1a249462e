#include "content/characters/haircut_catalogue.h"

#include <vector>

#include "content/art/palette.h"

namespace content {

namespace pal = palette;

namespace {

std::vector<HaircutDesign> MakeCatalogue() {
    const HaircutColors chestnut = HaircutColorsFor(pal::kChestnut);
    const HaircutColors blond = HaircutColorsFor(pal::kBlond, 0.25f);
    const HaircutColors black = HaircutColorsFor(pal::kBlack, 0.3f);
    const HaircutColors ginger = HaircutColorsFor(pal::kGinger);
    const HaircutColors grey = HaircutColorsFor(pal::kGrey, 0.15f);
    const HaircutColors white = HaircutColorsFor(pal::Lighten(pal::kGrey, 0.25f), 0.1f);
    std::vector<HaircutDesign> all;

    all.push_back({"pako1",
                   "Pako",
                   0.08f,
                   {{.region = "hair_front",
                     .length = {0.9f, 0.45f, 0.9f},
                     .lay = {1.0f, -0.4f},
                     .fall = 3.0f,
                     .jitter = 8.0f,
                     .frizz = 0.12f,
                     .colors = chestnut},
                    {.region = "hair_back",
                     .length = {0.7f, 1.0f, 0.7f},
                     .fall = 20.0f,
                     .bend = 15.0f,
                     .jitter = 6.0f,
                     .colors = chestnut}}});

    all.push_back({"lumi1",
                   "Lumi",
                   -0.12f,
                   {{.region = "hair_fringe",
                     .length = {0.5f, 0.4f, 0.6f},
                     .lay = {1.0f, -0.5f},
                     .fall = 2.0f,
                     .colors = blond},
                    {.region = "hair_left",
                     .length = {1.3f, 1.3f, 1.3f},
                     .fall = 20.0f,
                     .wave = 0.05f,
                     .curl = 0.2f,
                     .colors = blond},
                    {.region = "hair_right",
                     .length = {1.3f, 1.3f, 1.3f},
                     .fall = 20.0f,
                     .wave = 0.05f,
                     .curl = 0.2f,
                     .colors = blond},
                    {.region = "hair_back",
                     .length = {1.3f, 1.3f, 1.3f},
                     .fall = 30.0f,
                     .wave = 0.05f,
                     .curl = 0.25f,
                     .colors = blond}}});

    all.push_back({"bo1",
                   "Bo",
                   0.0f,
                   {{.region = "hair_front",
                     .length = {0.5f, 0.45f, 0.5f},
                     .lay = {0.2f, 1.0f},
                     .layAmount = 0.4f,
                     .jitter = 14.0f,
                     .frizz = 0.2f,
                     .colors = black},
                    {.region = "hair_back",
                     .length = {0.45f, 0.55f, 0.45f},
                     .lay = {0.3f, 1.0f},
                     .layAmount = 0.3f,
                     .jitter = 12.0f,
                     .frizz = 0.2f,
                     .colors = black},
                    {.region = "hair_cowlick",
                     .length = {0.6f, 0.6f, 0.6f},
                     .bend = 50.0f,
                     .curl = 0.4f,
                     .colors = black}}});

    all.push_back({"zara1",
                   "Zara",
                   0.0f,
                   {{.region = "hair_front",
                     .length = {0.6f, 0.5f, 0.6f},
                     .curl = 0.8f,
                     .frizz = 0.0f,
                     .colors = ginger},
                    {.region = "hair_back",
                     .length = {0.9f, 1.1f, 0.9f},
                     .lay = {0.3f, 1.0f},
                     .layAmount = 0.3f,
                     .curl = 0.85f,
                     .colors = ginger}}});

    all.push_back(
        {"otto1",
         "Otto",
         0.0f,
         {{.region = "hair_left",
           .length = {0.5f, 0.6f, 0.7f},
           .fall = 6.0f,
           .bend = 10.0f,
           .frizz = 0.2f,
           .colors = grey},
          {.region = "hair_right",
           .length = {0.5f, 0.6f, 0.7f},
           .fall = 6.0f,
           .bend = 10.0f,
           .frizz = 0.2f,
           .colors = grey},
          {.region = "hair_back_left",
           .length = {0.6f, 0.7f, 0.7f},
           .fall = 10.0f,
           .frizz = 0.25f,
           .colors = grey},
          {.region = "hair_back_right",
           .length = {0.6f, 0.7f, 0.7f},
           .fall = 10.0f,
           .frizz = 0.25f,
           .colors = grey},
          {.region = "beard",
           .length = {0.5f, 0.6f, 0.5f},
           .fall = 4.0f,
           .curl = 0.1f,
           .colors = white},
          {.region = "mustache_left", .length = {0.4f, 0.4f, 0.4f}, .bend = 25.0f, .colors = white},
          {.region = "mustache_right",
           .length = {0.4f, 0.4f, 0.4f},
           .bend = 25.0f,
           .colors = white}}});
    return all;
}

}  // namespace

std::span<const HaircutDesign> HaircutCatalogue() {
    static const std::vector<HaircutDesign> catalogue = MakeCatalogue();
    return catalogue;
}

const HaircutDesign* FindHaircutDesign(std::string_view name) {
    for (const HaircutDesign& d : HaircutCatalogue())
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace content

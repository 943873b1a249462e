/*
 * Holds the haircut designs as plain data, ten in all: two for each of five characters. Nothing is
 * styled here: each design pairs a character model and a parting with one style per strand region,
 * and HaircutAuthor::Build turns such a design into the bytes of a stored haircut. The table is
 * built on the first request, then shared unchanged by the lookup by name and by the function that
 * hands out the whole list. Editing a number here therefore changes a stored haircut only once its
 * bytes are built again.
 */
#include "content/characters/haircut_catalogue.h"

#include <vector>

#include "content/art/palette.h"

namespace content {

namespace pal = palette;

namespace {

using S = StrandStyle;

// The region strings are the link to the models: Build strips the trailing number from a strand's
// name, so "hair_back_07" takes the style "hair_back". A style whose region matches no strand only
// logs a warning, and a strand without a style is still written, just unstyled. If a region is
// listed twice in one design, the first entry wins. The order of the regions is otherwise free,
// since records follow the holder's strand order. The region name also seeds the jitter and the
// shade, so renaming a region scatters its strands differently.
std::vector<HaircutDesign> MakeCatalogue() {
    // Each colour set is derived from one hair colour: a darker base, a slightly lighter first
    // centre, the colour itself, and a tip lightened by the second argument where one is given.
    // StyleStrand then darkens all four by the same per-strand step, at most 10 per channel, so
    // neighbouring strands differ a little while each keeps its own gradient.
    const HaircutColors chestnut = HaircutColorsFor(pal::kChestnut);
    const HaircutColors blond = HaircutColorsFor(pal::kBlond, 0.25f);
    const HaircutColors black = HaircutColorsFor(pal::kBlack, 0.3f);
    const HaircutColors ginger = HaircutColorsFor(pal::kGinger);
    const HaircutColors grey = HaircutColorsFor(pal::kGrey, 0.15f);
    // Lightened twice: the grey first becomes the new hair colour, then the tip goes a further 0.1
    // above that.
    const HaircutColors white = HaircutColorsFor(pal::Lighten(pal::kGrey, 0.25f), 0.1f);
    // Each entry reads name, model, parting, styles. Length gives the first, middle and last
    // strand of a region, with a curve between: 0.95, 1.2, 0.95 yields 1.1375 a quarter of the way
    // along, before rounding to hundredths. A positive Lay x points away from the parting on both
    // sides, so left and right regions can share the same numbers. With the parting at 0.08, a
    // root at x 0.05 counts as the negative side and x 0.7 becomes -0.7. Bend adds up along the
    // strand: 14 turns the second segment by 14 degrees and the third by 28.
    std::vector<HaircutDesign> all;

    // A chestnut mop: a fringe combed down to the brows and out to both sides, locks over the
    // ears, the back falling to the jaw with the ends flicking out.
    all.push_back({"pako1",
                   "Pako",
                   0.08f,
                   {S("hair_back", chestnut)
                        .Length(0.95f, 1.2f, 0.95f)
                        .Lay(1.0f, -0.6f, 0.4f)
                        .Fall(15)
                        .Bend(14)
                        .Jitter(4)
                        .Curl(0.1f),
                    S("hair_fringe", chestnut)
                        .Length(0.22f, 0.3f, 0.22f)
                        .Lay(0.7f, -1.0f)
                        .Fall(2)
                        .Jitter(6)
                        .Curl(0.1f),
                    S("hair_left", chestnut)
                        .Length(0.6f, 0.7f, 0.75f)
                        .Lay(0.3f, -1.0f)
                        .Fall(8)
                        .Bend(10)
                        .Curl(0.1f),
                    S("hair_right", chestnut)
                        .Length(0.6f, 0.7f, 0.75f)
                        .Lay(0.3f, -1.0f)
                        .Fall(8)
                        .Bend(10)
                        .Curl(0.1f)}});

    // Long blond waves from a side parting, a fringe swept across, falling past the shoulders.
    all.push_back(
        {"lumi1",
         "Lumi",
         -0.15f,
         {S("hair_back", blond)
              .Length(1.3f, 1.3f, 1.3f)
              .Lay(1.0f, -0.8f)
              .Fall(30)
              .Wave(0.05f)
              .Curl(0.34f),
          S("hair_fringe", blond).Length(0.5f, 0.6f, 0.7f).Lay(1.0f, -0.45f).Fall(2).Curl(0.15f),
          S("hair_left", blond)
              .Length(1.2f, 1.25f, 1.3f)
              .Lay(0.5f, -1.0f)
              .Fall(20)
              .Wave(0.06f)
              .Curl(0.34f),
          S("hair_right", blond)
              .Length(1.2f, 1.25f, 1.3f)
              .Lay(0.5f, -1.0f)
              .Fall(20)
              .Wave(0.06f)
              .Curl(0.34f)}});

    // Black spikes standing up every which way, and the cowlick curling over.
    all.push_back(
        {"bo1",
         "Bo",
         0.0f,
         {S("hair_back", black).Length(0.5f, 0.55f, 0.5f).Lay(0.3f, 1.0f, 0.3f).Jitter(10),
          S("hair_front", black).Length(0.5f, 0.6f, 0.5f).Lay(0.25f, 1.0f, 0.5f).Jitter(12),
          S("hair_cowlick", black).Length(0.45f, 0.45f, 0.45f).Bend(40).Curl(0.3f)}});

    // A round ginger afro of tight coils, with a row of little ones along the hairline.
    all.push_back({"zara1",
                   "Zara",
                   0.0f,
                   {S("hair_back", ginger)
                        .Length(0.6f, 1.1f, 0.6f)
                        .Lay(0.0f, 1.0f, 0.25f)
                        .Bend(-22)
                        .Wave(0.04f)
                        .Jitter(10)
                        .Curl(0.96f),
                    S("hair_front", ginger)
                        .Length(0.38f, 0.5f, 0.38f)
                        .Lay(0.4f, 1.0f, 0.4f)
                        .Jitter(10)
                        .Curl(0.9f)}});

    // Grandpa: fluffy grey tufts over the ears, a trimmed beard and a turned-up moustache.
    all.push_back(
        {"otto1",
         "Otto",
         0.0f,
         {S("hair_back_left", grey).Length(0.55f, 0.55f, 0.55f).Fall(10).Frizz(0.3f),
          S("hair_back_right", grey).Length(0.55f, 0.55f, 0.55f).Fall(10).Frizz(0.3f),
          S("hair_left", grey)
              .Length(0.42f, 0.42f, 0.42f)
              .Lay(0.8f, -1.0f, 0.6f)
              .Fall(5)
              .Jitter(12)
              .Frizz(0.35f),
          S("hair_right", grey)
              .Length(0.42f, 0.42f, 0.42f)
              .Lay(0.8f, -1.0f, 0.6f)
              .Fall(5)
              .Jitter(12)
              .Frizz(0.35f),
          S("beard", white).Length(0.45f, 0.55f, 0.45f).Fall(3).Curl(0.15f),
          S("mustache_left", white).Length(0.32f, 0.32f, 0.32f).Lay(1.0f, -0.25f).Bend(28),
          S("mustache_right", white).Length(0.32f, 0.32f, 0.32f).Lay(1.0f, -0.25f).Bend(28)}});

    // Second looks, for the start screen's portraits or a later choice.
    // Pako, tousled short: everything swept to one side from a low parting, a little frizz.
    all.push_back(
        {"pako2",
         "Pako",
         -0.3f,
         {S("hair_back", chestnut)
              .Length(0.8f, 0.95f, 0.8f)
              .Lay(1.0f, 0.2f, 0.6f)
              .Fall(6)
              .Jitter(10)
              .Frizz(0.2f),
          S("hair_fringe", chestnut)
              .Length(0.3f, 0.3f, 0.26f)
              .Lay(1.0f, -0.3f)
              .Jitter(8)
              .Frizz(0.15f),
          S("hair_left", chestnut).Length(0.4f, 0.45f, 0.5f).Lay(0.6f, -1.0f).Fall(4).Frizz(0.15f),
          S("hair_right", chestnut)
              .Length(0.4f, 0.45f, 0.5f)
              .Lay(0.6f, -1.0f)
              .Fall(4)
              .Frizz(0.15f)}});
    // Lumi, ringlets from a centre parting.
    all.push_back(
        {"lumi2",
         "Lumi",
         0.0f,
         {S("hair_back", blond).Length(1.2f, 1.3f, 1.2f).Lay(1.0f, -0.8f).Fall(30).Curl(0.6f),
          S("hair_fringe", blond).Length(0.5f, 0.55f, 0.5f).Lay(1.0f, -0.35f).Fall(2).Curl(0.4f),
          S("hair_left", blond).Length(1.1f, 1.2f, 1.3f).Lay(0.5f, -1.0f).Fall(20).Curl(0.6f),
          S("hair_right", blond).Length(1.1f, 1.2f, 1.3f).Lay(0.5f, -1.0f).Fall(20).Curl(0.6f)}});
    // Bo, combed flat and neat to one side.
    all.push_back({"bo2",
                   "Bo",
                   -0.2f,
                   {S("hair_back", black).Length(0.5f, 0.55f, 0.5f).Lay(1.0f, -0.3f, 0.7f).Fall(3),
                    S("hair_front", black).Length(0.45f, 0.5f, 0.45f).Lay(1.0f, 0.1f, 0.8f).Fall(2),
                    S("hair_cowlick", black).Length(0.4f, 0.4f, 0.4f).Bend(30).Curl(0.2f)}});
    // Zara, long curls let down to the shoulders.
    all.push_back({"zara2",
                   "Zara",
                   0.0f,
                   {S("hair_back", ginger)
                        .Length(1.0f, 1.3f, 1.0f)
                        .Lay(1.0f, -0.5f, 0.5f)
                        .Fall(20)
                        .Jitter(8)
                        .Curl(0.7f),
                    S("hair_front", ginger)
                        .Length(0.36f, 0.45f, 0.36f)
                        .Lay(0.4f, 1.0f, 0.4f)
                        .Jitter(10)
                        .Curl(0.7f)}});
    // Otto, a long white beard and a big handlebar moustache.
    all.push_back({"otto2",
                   "Otto",
                   0.0f,
                   {S("hair_back_left", grey).Length(0.5f, 0.5f, 0.5f).Fall(4).Frizz(0.2f),
                    S("hair_back_right", grey).Length(0.5f, 0.5f, 0.5f).Fall(4).Frizz(0.2f),
                    S("hair_left", grey)
                        .Length(0.36f, 0.36f, 0.36f)
                        .Lay(1.0f, -0.6f, 0.6f)
                        .Fall(4)
                        .Curl(0.3f),
                    S("hair_right", grey)
                        .Length(0.36f, 0.36f, 0.36f)
                        .Lay(1.0f, -0.6f, 0.6f)
                        .Fall(4)
                        .Curl(0.3f),
                    S("beard", white).Length(0.7f, 0.95f, 0.7f).Fall(10).Wave(0.03f).Curl(0.25f),
                    S("mustache_left", white)
                        .Length(0.42f, 0.42f, 0.42f)
                        .Lay(1.0f, -0.1f)
                        .Bend(45)
                        .Curl(0.2f),
                    S("mustache_right", white)
                        .Length(0.42f, 0.42f, 0.42f)
                        .Lay(1.0f, -0.1f)
                        .Bend(45)
                        .Curl(0.2f)}});
    // The order of the pushes is the order callers see: the first look of all five characters,
    // then the second looks in the same character order.
    return all;
}

}  // namespace

// The span only views the shared list, so callers may keep it or pointers into it while the
// program runs, but they cannot change a design through it.
std::span<const HaircutDesign> HaircutCatalogue() {
    // Being static, the vector is filled once, on the first call, and outlives the return. A plain
    // local would leave the span pointing at freed memory.
    static const std::vector<HaircutDesign> catalogue = MakeCatalogue();
    return catalogue;
}

// Looks a design up by its own name, such as "pako2", not by its model "Pako", which two designs
// share. The match is exact, including case.
const HaircutDesign* FindHaircutDesign(std::string_view name) {
    // The loop variable must stay a reference: the returned address then belongs to the static
    // list, whereas a copy would be gone on return. Names need to be unique, as the first match
    // ends the search.
    for (const HaircutDesign& d : HaircutCatalogue())
        if (d.name == name) return &d;
    // An unknown or misspelled name ends here without a log line, so the caller has to check for
    // null before using the result.
    return nullptr;
}

}  // namespace content

// Building the five arrival haircuts from their designs: what the haircut_author program and the
// test that checks the stored files pay (a character each, its strands grown, styled, written).
#include <benchmark/benchmark.h>

#include "content/characters/haircut_author.h"
#include "content/characters/haircut_catalogue.h"
#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"

namespace {

void BM_BuildFiveHaircuts(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::HairMaterial::Register();
    content::RegisterCharacters();
    engine::Resources::Load<engine::Material>(content::HairMaterial::kPath);  // atlas made once
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const content::HaircutDesign& design : content::HaircutCatalogue())
            if (design.name.back() == '1') bytes += content::HaircutAuthor::Build(design).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BuildFiveHaircuts)->Unit(benchmark::kMillisecond);

}  // namespace

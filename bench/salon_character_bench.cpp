// A salon frame of each customer with its stored haircut: the real template, every strand
// settling (the most a frame asks of the hair after a comb stroke) and the clip player posing.
// Run per character (0 Pako .. 4 Otto) so a change of hairstyle shows in the frame it costs.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>

#include "content/characters/register_characters.h"
#include "content/characters/voices.h"
#include "content/hair/hair_material.h"
#include "content/scenes/scissors_objects.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/save_hair.h"
#include "step_frames.h"

namespace {

// Keeps every strand settling, frame after frame.
class KeepSettling final : public engine::Component {
public:
    game::CharacterHolder* holder = nullptr;

protected:
    void Update() override {
        holder->hairUpdates = game::CharacterHolder::kSettleFrames;
        for (auto& ref : holder->hairs)
            if (game::Hair* h = ref.Get()) h->goDownFramesLeft = 10;
    }
};

void BM_StyledCharacterSettlingFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    content::HairMaterial::Register();
    content::RegisterCharacters();
    content::RegisterCharacterVoices();
    content::RegisterScissorsResources();  // and the stored haircuts' folder
    const std::string name(content::CharacterNames()[std::size_t(state.range(0))]);
    auto* character =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Characters/" + name));
    auto* setup = engine::GameObject::Create("SetupScene");
    auto* holder = setup->AddComponent<game::CharacterHolder>();
    holder->character = character;
    holder->SetupHair();
    std::string haircut = name + "1";
    for (char& c : haircut)
        c = char(std::tolower(c));
    game::SaveHair::LoadHaircutIntoCharacterHolder(*holder, haircut);
    setup->AddComponent<KeepSettling>()->holder = holder;
    harness.StepSeconds(1.5f);  // past "enter"
    state.SetLabel(name + ", " + std::to_string(holder->hairCount) + " strands");
    bench::StepFramesCountingAllocations(state, harness);
}
BENCHMARK(BM_StyledCharacterSettlingFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Checks that haircuts survive a round trip through their saved bytes, and that damaged bytes or a
 * failed write leave strands and the last save as they were. Saving writes hair.txt into the
 * persistent data directory, while loading by name reads a text asset under HairCuts/, so the
 * round trip test carries the bytes from one to the other itself. The fixture gives each test its
 * own data directory and builds the salon scene on request. Strands are compared through Look, a
 * copy of their visible state that does not depend on the scene it came from.
 */
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/persistent_data.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_save_data.h"
#include "game/salon/save_hair.h"
#include "tests/game/salon/salon_fixture.h"
#include "tests/support/temp_path.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::Hair;
using game::HairSaveData;
using game::SaveHair;

// What a strand looks like, to compare before and after.
struct Look {
    std::array<Vector2, 4> p;
    float length, curl, frizz;
    bool shaved, flipped;
    engine::Color32 base, tip, c1, c2;
    // Exact, floats included, which fits strands that must stay untouched; the round trip compares
    // field by field, with tolerances where values are recomputed.
    bool operator==(const Look&) const = default;
};

// The values fill Look by position, so a field moved there must move here too: two swapped floats
// or colours would still compile.
Look LookOf(const Hair* h) {
    return {h->p,           h->length,   h->curlFactor,
            h->frizzFactor, h->isShaved, h->customLineRenderer->flipped,
            h->baseColor,   h->tipColor, h->centerColor1,
            h->centerColor2};
}

class SaveHairTest : public ::testing::Test {
protected:
    // The harness member is already running when this body starts. The test's name goes into the
    // path to keep the tests' files apart.
    SaveHairTest() {
        game::SharedGameState::ResetForTests();
        dataDir = tress_test::UniqueTempPath(
            std::string("tress-save-hair-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything already at that path, since an old hair.txt would upset the checks for
        // whether a save wrote a file.
        std::filesystem::remove_all(dataDir);
        engine::PersistentData::SetPath(dataDir.string());
    }
    // The path override and the registered assets are static state that outlives the fixture, so
    // both are undone here for the next test.
    ~SaveHairTest() override {
        engine::PersistentData::ClearOverride();
        std::filesystem::remove_all(dataDir);
        engine::Resources::Clear();
    }
    // The character has to be assigned before SetupHair, which fills holder->hairs from its
    // placeholders. Tests find the holder's object again by the name "SetupScene" to attach
    // SaveHair beside it.
    game::CharacterHolder* MakeHolder(int strands) {
        salon_test::MakeCamera();
        GameObject::Create("HeadCollider");
        auto character = salon_test::MakeTemplate(strands, 0, 0);
        auto* holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        holder->character = character.root;
        holder->SetupHair();
        return holder;
    }
    static void RegisterHaircut(const std::string& name, std::vector<std::uint8_t> bytes) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->bytes = std::move(bytes);
        engine::Resources::Register<engine::TextAsset>("HairCuts/" + name, asset);
    }
    // A complete, valid record that tests alter in one respect. Its points lie 0.4 apart although
    // a length of 1.0 calls for 0.25, so loading has to respace them.
    static HairSaveData Record(std::string name) {
        HairSaveData d;
        d.name = std::move(name);
        d.length = 1.0f;
        d.curlFactor = 0.3f;
        d.frizzFactor = 0.1f;
        d.p = {{{0, 0}, {0.4f, 0.0f}, {0.8f, 0.0f}, {0.8f, 0.4f}}};
        d.baseColor = {200, 10, 10, 255};
        d.tipColor = {10, 200, 10, 255};
        d.centerColor1 = {10, 10, 200, 255};
        d.centerColor2 = {200, 200, 10, 255};
        return d;
    }

    engine::HeadlessHarness harness;
    std::filesystem::path dataDir;
};

TEST_F(SaveHairTest, LoadingAppliesRecordsByNameAndAlternatesTheTextureSide) {
    game::CharacterHolder* holder = MakeHolder(4);
    std::vector<std::uint8_t> bytes;
    // Three records, two of which match a strand, hence the result 2. The texture side alternates
    // over applied records: Hair1_0 is flipped and Hair1_2 is not. If the unmatched record
    // counted, Hair1_2 would be third and flipped as well.
    HairSaveData a = Record("Hair1_0");
    a.curlFactor = 1.0f;
    a.WriteToBinary(bytes);
    Record("NoSuchStrand").WriteToBinary(bytes);
    Record("Hair1_2").WriteToBinary(bytes);
    RegisterHaircut("test", bytes);

    EXPECT_EQ(SaveHair::LoadHaircutIntoCharacterHolder(*holder, "test"), 2);
    Hair* h0 = holder->hairs[0].Get();
    Hair* h1 = holder->hairs[1].Get();
    Hair* h2 = holder->hairs[2].Get();
    EXPECT_FLOAT_EQ(h0->curlFactor, 0.96f) << "stored 1.0 is held at 0.96";
    EXPECT_TRUE(h0->customLineRenderer->flipped);
    EXPECT_FALSE(h2->customLineRenderer->flipped) << "the absent name is not counted";
    EXPECT_FALSE(h1->customLineRenderer->flipped) << "no record: as the template made it";
    EXPECT_FLOAT_EQ(h1->length, 1.3f);
    EXPECT_EQ(h2->baseColor, engine::Color32(200, 10, 10, 255));
    // Points stored 0.4 apart on a strand of length 1.0 come back a quarter length apart.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(glm::distance(h2->p[std::size_t(k)], h2->p[std::size_t(k + 1)]), 0.25f, 1e-5f);
    // The stored first segment runs from (0, 0) to (0.4, 0); cut to a quarter of length 1.0 along
    // the same direction, it ends at (0.25, 0).
    EXPECT_NEAR(h2->p[1].x, 0.25f, 1e-5f) << "in the stored direction";
}

TEST_F(SaveHairTest, SavingThenLoadingRestoresEveryStrand) {
    game::CharacterHolder* holder = MakeHolder(6);
    // Styled with values a byte of hundredths holds exactly.
    for (int i = 0; i < holder->hairCount; ++i) {
        Hair* h = holder->hairs[std::size_t(i)].Get();
        h->length = 0.5f + 0.1f * float(i);
        h->curlFactor = 0.05f * float(i);
        h->frizzFactor = 0.5f - 0.05f * float(i);
        h->isShaved = i == 3;
        // Bent a little more at each joint, every segment a quarter of the length.
        h->p[0] = Vector2(0.0f);
        for (int k = 1; k < 4; ++k) {
            // The angle is measured from +y and grows with strand and joint: strand 0 is straight,
            // strand 5 turns to 1, 2 and 3 radians. Segments of a quarter length are what loading
            // produces, so respacing leaves these points in place.
            const float a = 0.2f * float(i) * float(k);
            h->p[std::size_t(k)] =
                h->p[std::size_t(k - 1)] + 0.25f * h->length * Vector2(std::sin(a), std::cos(a));
        }
        h->baseColor = {std::uint8_t(40 * i), 20, 30, 255};
        h->tipColor = {1, std::uint8_t(200 - i), 3, 255};
        // Matches the alternation that loading applies, starting with a flipped strand; another
        // pattern would not come back.
        h->customLineRenderer->flipped = i % 2 == 0;
    }
    // Copies taken before the world is reset, since the strands themselves belong to the old
    // scene.
    std::vector<Look> saved;
    for (auto& ref : holder->hairs)
        saved.push_back(LookOf(ref.Get()));
    ASSERT_TRUE(GameObject::Find("SetupScene")->AddComponent<SaveHair>()->SaveHaircut());

    const auto file = dataDir / "hair.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});

    // A second salon with strands at their template look, so that whatever matches afterwards came
    // from the bytes. The file was read into memory beforehand.
    engine::World::Reset();
    engine::HeadlessHarness fresh;
    game::CharacterHolder* other = MakeHolder(6);
    RegisterHaircut("saved", bytes);
    EXPECT_EQ(SaveHair::LoadHaircutIntoCharacterHolder(*other, "saved"), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Look got = LookOf(other->hairs[std::size_t(i)].Get());
        const Look& want = saved[std::size_t(i)];
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(got.p[std::size_t(k)].x, want.p[std::size_t(k)].x, 1e-5f);
            EXPECT_NEAR(got.p[std::size_t(k)].y, want.p[std::size_t(k)].y, 1e-5f);
        }
        EXPECT_FLOAT_EQ(got.length, want.length);
        EXPECT_NEAR(got.curl, want.curl, 1e-6f);
        EXPECT_NEAR(got.frizz, want.frizz, 1e-6f);
        EXPECT_EQ(got.shaved, want.shaved);
        EXPECT_EQ(got.flipped, want.flipped);
        EXPECT_EQ(got.base, want.base);
        EXPECT_EQ(got.tip, want.tip);
        EXPECT_EQ(got.c1, want.c1);
        EXPECT_EQ(got.c2, want.c2);
    }
}

// Each case is one whole record for Hair1_0 followed by a faulty second one. The first must be
// applied, the second reported once by its number, and strands 1 and 2 must stay exactly as they
// were.
TEST_F(SaveHairTest, ADamagedHaircutAppliesTheWholeRecordsAndLeavesTheRestAlone) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
    };
    const Case cases[] = {
        {"truncated", [](std::vector<std::uint8_t>& b) { b.erase(b.end() - 7, b.end()); }},
        {"length prefix past the data",
         [](std::vector<std::uint8_t>& b) {
             // Announces a name far longer than the single byte that follows it.
             b.insert(b.end(), {0xFF, 0x7F, 'x'});
         }},
        {"name not UTF-8",
         [](std::vector<std::uint8_t>& b) {
             HairSaveData d = Record("Hair1_2");
             // The byte 0xFE never occurs in UTF-8, so the name is invalid although the record is
             // otherwise complete.
             d.name = "Hair1_\xFE";
             d.WriteToBinary(b);
         }},
        {"not a number",
         [](std::vector<std::uint8_t>& b) {
             HairSaveData d = Record("Hair1_2");
             // The name matches a real strand, so only the check of the numbers can keep this
             // record out. Applied, the NaN could spread into the shared vertices, which are
             // tested for finite values at the end.
             d.p[3].x = std::numeric_limits<float>::quiet_NaN();
             d.WriteToBinary(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World::Reset();
        engine::HeadlessHarness fresh;
        game::CharacterHolder* holder = MakeHolder(3);
        const Look untouched1 = LookOf(holder->hairs[1].Get());
        const Look untouched2 = LookOf(holder->hairs[2].Get());
        std::vector<std::uint8_t> bytes;
        Record("Hair1_0").WriteToBinary(bytes);
        // Only this case needs a second record written beforehand, because its damage removes the
        // last 7 bytes instead of appending. Naming it Hair1_1 means a partly applied record would
        // show up against untouched1.
        if (std::string_view(c.what) == "truncated") Record("Hair1_1").WriteToBinary(bytes);
        c.damage(bytes);

        // Capturing starts after the scene is built, so the count of one line covers ApplyHaircut
        // alone.
        engine::LogCapture log;
        EXPECT_EQ(SaveHair::ApplyHaircut(*holder, bytes, "HairCuts/broken"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("[salon] haircut \"HairCuts/broken\": record 2"));
        EXPECT_FLOAT_EQ(holder->hairs[0].Get()->length, 1.0f) << "the whole record is applied";
        EXPECT_EQ(LookOf(holder->hairs[1].Get()), untouched1);
        EXPECT_EQ(LookOf(holder->hairs[2].Get()), untouched2);
        for (const auto& v : holder->vertices())
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
}

TEST_F(SaveHairTest, AMissingHaircutLogsOnceAndKeepsTheTemplatesHair) {
    game::CharacterHolder* holder = MakeHolder(2);
    const Look before = LookOf(holder->hairs[0].Get());
    engine::LogCapture log;
    EXPECT_EQ(SaveHair::LoadHaircutIntoCharacterHolder(*holder, "nobody"), 0);
    EXPECT_EQ(log.Count("[salon] no haircut \"HairCuts/nobody\""), 1);
    // Together with the count above, this rules out any further message besides the expected one.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(LookOf(holder->hairs[0].Get()), before);
}

// Files may grow to only a few bytes while it lives, as on a full disk: a write past that fails
// (EFBIG) instead of stopping the test with a signal.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // The default action of SIGXFSZ ends the process, so it is ignored before the limit drops;
        // the write then returns an error that the code under test can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Undoes the steps in reverse: the limit goes back first, so the default handler is never in
    // force together with the small limit.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(SaveHairTest, ASaveThatCannotBeWrittenKeepsTheLastSaveWhole) {
    MakeHolder(4);
    auto* tool = GameObject::Find("SetupScene")->AddComponent<SaveHair>();
    ASSERT_TRUE(tool->SaveHaircut());
    const auto file = dataDir / "hair.txt";
    // The strands do not change between the two saves, so a file cut short by the failed save
    // would show as a different size.
    const auto lastSave = std::filesystem::file_size(file);
    {
        // Four records hold at least four names of seven characters, 28 bytes, so 16 cannot be
        // enough. The limit holds for the whole process, and the block ends it before the
        // directory is examined.
        FullDisk full(16);
        engine::LogCapture log;
        EXPECT_FALSE(tool->SaveHaircut());
        EXPECT_EQ(log.Count("[salon] cannot write"), 1);
    }
    EXPECT_EQ(std::filesystem::file_size(file), lastSave);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"hair.txt"}) << "no half-written file is left";
}

TEST_F(SaveHairTest, SavingWithoutASalonCharacterWritesNothing) {
    engine::LogCapture log;
    // No CharacterHolder exists in this test, so saving has to fail before it creates hair.txt.
    auto* tool = GameObject::Create("Debug")->AddComponent<SaveHair>();
    EXPECT_FALSE(tool->SaveHaircut());
    EXPECT_TRUE(log.Contains("[salon] no character holder"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "hair.txt"));
}

}  // namespace

/*
 * Checks the byte format in which haircuts are saved. WriteToBinary appends one record to a byte
 * vector, and HaircutFile::Parse reads records one after another until the data ends or a record
 * is bad. The tests fix the layout, show that factors survive a round trip, and damage a third
 * record in several ways to see that the two before it are kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "game/salon/hair_save_data.h"

namespace {

using engine::Color32;
using game::HaircutFile;
using game::HairSaveData;

// The alpha values are deliberately not 255, so that a reader which kept them instead of making
// colours opaque would be noticed.
HairSaveData Record(std::string name, float curl = 0.5f, float length = 1.3f) {
    HairSaveData d;
    d.name = std::move(name);
    d.curlFactor = curl;
    d.frizzFactor = 0.2f;
    d.length = length;
    d.isShaved = true;
    d.p = {{{0, 0}, {0.1f, 0.3f}, {0.2f, 0.6f}, {-0.25f, 0.9f}}};
    d.baseColor = {10, 20, 30, 40};
    d.tipColor = {50, 60, 70, 80};
    d.centerColor1 = {90, 100, 110, 120};
    d.centerColor2 = {130, 140, 150, 160};
    return d;
}

TEST(HairSaveDataTest, FactorsAreStoredAsHundredthsInOneByte) {
    std::vector<std::uint8_t> bytes;
    Record("Hair1_0", 0.5f, 1.3f).WriteToBinary(bytes);
    const std::size_t n = 7;
    // One length byte, the name, four bytes for curl, frizz, length and the shaved flag, four
    // points of two 4-byte floats, and four colours of 4 bytes: 60 bytes in all.
    ASSERT_EQ(bytes.size(), 1 + n + 4 + 32 + 16);
    EXPECT_EQ(bytes[0], n);
    EXPECT_EQ(bytes[1 + n], 50) << "curl 0.5";
    EXPECT_EQ(bytes[1 + n + 1], 20) << "frizz 0.2";
    EXPECT_EQ(bytes[1 + n + 2], 130) << "length 1.3";
    EXPECT_EQ(bytes[1 + n + 3], 1) << "shaved";

    // Encoding does not round to the nearest hundredth: 0.999 is 99.9 hundredths and stays 99.
    // Only the low byte is kept, so 2.56 becomes 256 and wraps to 0.
    struct Case {
        float value;
        int byte;
    };
    for (Case c :
         {Case{0.999f, 99}, Case{1.0f, 100}, Case{2.55f, 255}, Case{2.56f, 0}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HairSaveData::EncodeFactor(c.value), c.byte);
    }
}

// Loading a haircut and saving it unchanged must give the same bytes: b / 100 x 100 in float
// lands a hair under b for some b, and a plain integer part would store b - 1.
TEST(HairSaveDataTest, EveryFactorByteSurvivesReadingAndWritingAgain) {
    std::vector<std::uint8_t> original;
    for (int b = 0; b < 256; ++b) {
        HairSaveData d = Record(std::to_string(b));
        for (Color32* c : {&d.baseColor, &d.tipColor, &d.centerColor1, &d.centerColor2})
            c->a = 255;  // reading makes colours opaque; that is not what is tested here
        std::vector<std::uint8_t> one;
        d.WriteToBinary(one);
        // Names run from "0" to "255", so the length prefix is a single byte and the factors start
        // right after the name.
        const std::size_t at = 1 + d.name.size();
        one[at] = std::uint8_t(b);                   // curl
        // Runs the opposite way to curl, so the two bytes differ in every record and a swap would
        // show.
        one[at + 1] = std::uint8_t(255 - b);         // frizz
        one[at + 2] = std::uint8_t(b == 0 ? 1 : b);  // length (0 is refused on reading)
        original.insert(original.end(), one.begin(), one.end());
    }
    const HaircutFile file = HaircutFile::Parse(original);
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.records.size(), 256u);
    std::vector<std::uint8_t> again;
    for (const HairSaveData& d : file.records)
        d.WriteToBinary(again);
    ASSERT_EQ(again.size(), original.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        ASSERT_EQ(int(again[i]), int(original[i])) << "byte " << i;
}

TEST(HairSaveDataTest, ReadsBackWhatItWroteWithOpaqueColours) {
    std::vector<std::uint8_t> bytes;
    Record("Hair1_0").WriteToBinary(bytes);
    // The prefix carries seven bits a byte, so lengths from 128 up need a second one.
    Record(std::string(200, 'x'), 0.33f, 0.8f).WriteToBinary(bytes);  // a two-byte length
    const HaircutFile file = HaircutFile::Parse(bytes);
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.records.size(), 2u);
    const HairSaveData& a = file.records[0];
    EXPECT_EQ(a.name, "Hair1_0");
    EXPECT_FLOAT_EQ(a.curlFactor, 0.5f);
    EXPECT_FLOAT_EQ(a.frizzFactor, 0.2f);
    EXPECT_FLOAT_EQ(a.length, 1.3f);
    EXPECT_TRUE(a.isShaved);
    // Points are stored as whole floats, not hundredths, so they must come back exactly equal.
    EXPECT_EQ(a.p, Record("").p);
    EXPECT_EQ(a.baseColor, Color32(10, 20, 30, 255));
    EXPECT_EQ(a.centerColor2, Color32(130, 140, 150, 255));
    EXPECT_EQ(file.records[1].name.size(), 200u);
    EXPECT_FLOAT_EQ(file.records[1].curlFactor, 0.33f);
}

// Bytes of two good records followed by a third that is damaged in the given way.
std::vector<std::uint8_t> WithDamagedThird(void (*damage)(std::vector<std::uint8_t>&)) {
    std::vector<std::uint8_t> bytes;
    Record("A").WriteToBinary(bytes);
    Record("B").WriteToBinary(bytes);
    damage(bytes);
    return bytes;
}

TEST(HairSaveDataTest, ADamagedRecordEndsTheFileAfterTheWholeOnes) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* error;
    };
    const Case cases[] = {
        {"truncated",
         [](std::vector<std::uint8_t>& b) {
             std::vector<std::uint8_t> c;
             Record("C").WriteToBinary(c);
             // A whole record named "C" has 54 bytes. Twenty of them cover the name and factors
             // and end inside the second point.
             b.insert(b.end(), c.begin(), c.begin() + 20);
         },
         "cut off"},
        {"length prefix past the data",
         [](std::vector<std::uint8_t>& b) {
             // Read seven bits at a time, low group first, 0x90 0x4E means 16 + 78 x 128 = 10000,
             // while a single byte of name follows.
             b.insert(b.end(), {0x90, 0x4E, 'C'});
         },
         "runs past"},
        {"endless length prefix", [](std::vector<std::uint8_t>& b) { b.insert(b.end(), 12, 0xFF); },
         "too many"},
        {"name that is not UTF-8",
         [](std::vector<std::uint8_t>& b) {
             HairSaveData d = Record("C");
             // 0xC3 opens a two-byte character, but 0x28 is not a continuation byte.
             d.name = "\xC3\x28";
             d.WriteToBinary(b);
         },
         "UTF-8"},
        {"a point that is not a number",
         [](std::vector<std::uint8_t>& b) {
             HairSaveData d = Record("C");
             d.p[2].y = std::numeric_limits<float>::quiet_NaN();
             d.WriteToBinary(b);
         },
         "finite"},
        {"an infinite point",
         [](std::vector<std::uint8_t>& b) {
             HairSaveData d = Record("C");
             d.p[1].x = std::numeric_limits<float>::infinity();
             d.WriteToBinary(b);
         },
         "finite"},
        {"a length of zero",
         [](std::vector<std::uint8_t>& b) { Record("C", 0.5f, 0.0f).WriteToBinary(b); },
         "length 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HaircutFile file = HaircutFile::Parse(WithDamagedThird(c.damage));
        ASSERT_EQ(file.records.size(), 2u);
        EXPECT_EQ(file.records[1].name, "B");
        // Records are counted from zero, so 2 is the third. The error text is matched only by a
        // fragment, which leaves its wording free.
        EXPECT_EQ(file.badRecord, 2);
        EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
    }
}

TEST(HairSaveDataTest, Utf8CheckRefusesMalformedText) {
    EXPECT_TRUE(game::IsValidUtf8("Hair1_0"));
    // Covers characters of two, three and four bytes.
    EXPECT_TRUE(game::IsValidUtf8("M\xC3\xA4hne \xE2\x82\xAC \xF0\x9F\x92\x87"));
    // In order: a stray continuation byte, a lead byte with nothing after it, an overlong form, a
    // surrogate, a value above U+10FFFF, a three-byte character cut short, and a byte that UTF-8
    // never uses.
    for (const char* bad :
         {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(game::IsValidUtf8(bad));
    }
}

}  // namespace

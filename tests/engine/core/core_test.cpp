/*
 * Checks the engine's basic building blocks one by one: rotations and matrices, colours, the
 * random generator, events and log capture. The tests have no fixture and don't build on each
 * other. The random generator is static, so its test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace {

using namespace engine;

TEST(MathTest, EulerRoundTripsAndComposesZThenXThenY) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 0, 270}, {350, 10, 5}};
    for (const Vector3& e : cases) {
        Vector3 back = quaternion::EulerAngles(quaternion::Euler(e));
        // Compares the rotations, not the angle triples, because different triples can describe
        // one orientation: 350 and -10 degrees about x are the same turn.
        Quaternion a = quaternion::Euler(e), b = quaternion::Euler(back);
        EXPECT_LT(quaternion::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    // z first, then x: a point on +y rotated 90 about z goes to -x, then x leaves it there.
    Vector3 p = quaternion::Euler(90, 0, 90) * Vector3(0, 1, 0);
    EXPECT_NEAR(p.x, -1.0f, 1e-5f);
    Quaternion q = quaternion::AngleAxis(90, {0, 0, 1});
    // A quaternion holds the sine and cosine of half the angle. For 90 degrees both are those of
    // 45, the square root of 0.5.
    EXPECT_NEAR(q.z, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-5f);
}

TEST(MathTest, RotateTowardsStopsAtTheTargetAndMatricesInvert) {
    Quaternion from = quaternion::Identity();
    Quaternion to = quaternion::Euler(0, 0, 90);
    // The last argument is the largest turn allowed, in degrees. 30 covers part of the 90, while
    // 200 is more than the whole way and must land on the target without overshooting.
    EXPECT_NEAR(quaternion::Angle(from, quaternion::RotateTowards(from, to, 30)), 30.0f, 0.01f);
    EXPECT_LT(quaternion::Angle(to, quaternion::RotateTowards(from, to, 200)), 0.01f);

    // Uneven scale together with rotation and translation means the inverse must undo all three. A
    // transpose, which inverts a pure rotation, would not bring the point back.
    Matrix4x4 m = matrix::TRS({1, 2, 3}, quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p = matrix::MultiplyPoint(matrix::Inverse(m), matrix::MultiplyPoint(m, {0.5f, -1, 2}));
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, -1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    EXPECT_EQ(Normalized(Vector3(0.0f)), Vector3(0.0f)) << "no NaN for a zero vector";
}

TEST(MathTest, ColoursConvertAndLerp) {
    // Conversion rounds: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color(2, -1, 0, 1)), Color32(255, 0, 0, 255)) << "clamped";
    Color c = Color::Lerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    // Color32::Lerp drops the fraction instead, so halfway to 255 is 127 and not 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
    // Six hex digits carry no alpha, so it comes out opaque. Text that can't be parsed gives
    // white.
    EXPECT_EQ(Color32(Color::FromHex("#F6D6C8")), Color32(0xF6, 0xD6, 0xC8, 255));
    EXPECT_EQ(Color::FromHex("nonsense"), Color::White());
}

TEST(RandomTest, SeededRangesStayInBoundsAndRepeat) {
    Random::Seed(42);
    // The first draw after seeding, kept to compare with the first draw after the same seed at the
    // end.
    float first = Random::value();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = Random::Range(0, 5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5) << "integer max excluded";
        seen.insert(r);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // All of 0 to 4 must have turned up. With 2000 draws, a fair generator has practically no
    // chance of missing one.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives back its minimum.
    EXPECT_EQ(Random::Range(3, 3), 3);
    Random::Seed(42);
    EXPECT_EQ(Random::value(), first);
}

TEST(EventTest, SubscribersMayChangeTheListDuringACall) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first subscription because that handler captures it by reference. The
    // real id is filled in before Invoke runs.
    SubscriptionId second = 0;
    SubscriptionId first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Unsubscribe(second);  // removes a later one before it is called
        event.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    // The first handler removes the second before its turn and adds a new one, which must wait for
    // the next Invoke. Only "first1" is recorded.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    // With the first handler gone, the second Invoke adds nothing more, which leaves one
    // subscriber.
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "added2"}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(LogTest, CaptureRecordsLinesByLevel) {
    LogCapture capture;
    Log::Warning("[test] something odd");
    Log::Error("[test] something bad");
    // Asserted because the next check indexes the second line. Lines are kept in the order they
    // were logged.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("odd"));
    EXPECT_EQ(capture.Count("[test]"), 2);
}

}  // namespace

#pragma once
// A headless world for tests and tools: a fresh World with the null backends, a fixed step, a
// fixed seed. Step(n) runs n frames. Everything made during the test is destroyed with it, and
// the process-wide state registered with GlobalReset goes back to a fresh start.
namespace engine {

class HeadlessHarness {
public:
    explicit HeadlessHarness(float dt = 1.0f / 60.0f, unsigned seed = 1);
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    void Step(int frames = 1);
    // Steps whole frames until at least this much game time has passed.
    void StepSeconds(float seconds);
    float dt() const { return dt_; }

private:
    float dt_;
};

}  // namespace engine

#pragma once
// GlobalReset: process-wide state — registries, caches, singletons — that a fresh world must not
// inherit from the one before. Each owner registers its reset once, at first use; the headless
// harness runs them all when it drops its world (and the test suite after every test), so tests
// pass in one process in any order.
//
//   std::vector<std::string>& Folders() {
//       static std::vector<std::string> folders;
//       static const bool reset = GlobalReset::Register([] { folders.clear(); });
//       return folders;
//   }
namespace engine {

class GlobalReset {
public:
    using Fn = void (*)();
    // Adds `reset` to the list once, however often it is registered; returns true.
    static bool Register(Fn reset);
    // Runs every registered reset, in the order they were registered.
    static void RunAll();
};

}  // namespace engine

#pragma once
// Sanitized builds only (AddressSanitizer): keeps every library that holds thread-local storage
// loaded for the rest of the process once the display has opened it. The GL driver unloads its
// LLVM when the display closes, and the leak checker's runtime then misreads that library's
// thread-local block at exit and crashes after every test has passed. Elsewhere it does nothing.
namespace engine {

void KeepThreadLocalLibrariesLoaded();

}  // namespace engine

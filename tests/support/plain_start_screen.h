#pragma once
// "StartScreen", the plain one: the salon's shop front on a sunny street with one big round play
// button that leads into the salon. The white cover of the real start screen clears at once
// here, as there are no portraits to wait for.
namespace content {

inline constexpr const char* kStartScreenName = "StartScreen";

void RegisterPlainStartScreen();
void BuildPlainStartScreen();

}  // namespace content

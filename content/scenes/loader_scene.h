#pragma once
// "LoaderScene": the short stop every faded change passes through — a calm cream screen with
// three soft dots — and "Materials/TransitionMaterial", the fades' unlit see-through quad.
namespace content {

inline constexpr const char* kLoaderSceneName = "LoaderScene";

void RegisterLoaderScene();
void BuildLoaderScene();

}  // namespace content

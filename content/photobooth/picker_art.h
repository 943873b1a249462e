#pragma once
// The booth's picture picker's pictures: the white frame each thumbnail sits in
// ("PhotoBooth/PickerFrame") and the empty picture shown when there is nothing to pick
// ("PhotoBooth/PickerEmpty"). Registered as makers, painted on first use.

namespace content {

void RegisterPickerArt();

}  // namespace content

// The desktop's DeviceCamera: none is opened (see the header), so nothing ever arrives.
#include "engine/platform/device_camera.h"

namespace engine {

bool DeviceCamera::present() {
    return false;
}
void DeviceCamera::Start() {}
void DeviceCamera::Stop() {}
bool DeviceCamera::CopyNewFrame(std::vector<Color32>&, int&, int&) {
    return false;
}

}  // namespace engine

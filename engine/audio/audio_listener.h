#pragma once
// AudioListener: the master volume of the whole game, one value 0..1 applied on top of every
// source. Values outside are clamped (a negative volume is silence).
namespace engine {

class AudioListener {
public:
    static float volume() { return volume_; }  // default 1
    static void SetVolume(float volume);

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine

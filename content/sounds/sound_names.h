#pragma once
// Paths of the clips the scenes assign by hand: the salon's looping tool sources and the
// street's moving objects (their soundClip is the part after "Sounds/OutdoorSounds/").
namespace content::sounds {

inline constexpr const char* kShaverMotor = "Sounds/loops/shaver_motor";    // ToolSounds.razor
inline constexpr const char* kBlowDryer = "Sounds/loops/blow_dryer";        // blowDry
inline constexpr const char* kRunningWater = "Sounds/loops/running_water";  // shower
inline constexpr const char* kGrowTonic = "Sounds/loops/grow_tonic";        // grow
inline constexpr const char* kSpray = "Sounds/loops/spray";                 // spray
inline constexpr const char* kCurlerSteam = "Sounds/loops/curler_steam";    // curl
inline constexpr const char* kStraightener = "Sounds/loops/straightener";   // straighten
inline constexpr const char* kFrizzTool = "Sounds/loops/frizz_tool";        // frizz
inline constexpr const char* kShampooLoop = "Sounds/loops/shampoo";         // shampoo
inline constexpr const char* kWaterOnHead = "Sounds/loops/water_on_head";   // showerHitsHead

inline constexpr const char* kOutdoorCar = "car";              // "Sounds/OutdoorSounds/car"
inline constexpr const char* kOutdoorFootsteps = "footsteps";  // "Sounds/OutdoorSounds/footsteps"

}  // namespace content::sounds

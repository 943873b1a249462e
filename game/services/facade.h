#pragma once
// Facade: the game's front door to the services layer. On desktop and the web there is no
// services controller yet and no movie player: the calls are kept so that callers are written
// once, and they do nothing but note what was asked.
#include <string>

namespace game {

class Facade {
public:
    // Starts the services layer (launch counting, the overlay) once the game is up.
    static void OnApplicationStart();
    // Plays the intro movie where the platform has one; returns at once.
    static void PlayIntroMovie(const std::string& filename);

    static int applicationStarts();  // how many times OnApplicationStart ran (tests)

private:
    static inline int applicationStarts_ = 0;
};

}  // namespace game

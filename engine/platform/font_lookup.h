#pragma once
// Where the game's font file is: the font shipped with the game (share/tress/fonts/<Family>-
// Regular.ttf) when there, else what fontconfig's library matches for the family. Only a file of
// the asked-for family is given: fontconfig's stand-in of another family is not used.
#include <initializer_list>
#include <string>

namespace engine {

class FontLookup {
public:
    // The first family, in order, that has a file, shipped fonts first; "" when none has.
    static std::string GameFontFile(std::initializer_list<const char*> families);
    // fontconfig's file for the family, or "" when it has none of that family.
    static std::string SystemFontFile(const char* family);
};

}  // namespace engine

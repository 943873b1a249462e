#pragma once
// The designs of the stored haircuts: "<name>1" is how each customer arrives in the salon,
// "<name>2" a second look of the same customer. The haircut_author program writes them to
// content/data/HairCuts; a test checks the stored files still match.
#include <span>
#include <string_view>

#include "content/characters/haircut_design.h"

namespace content {

std::span<const HaircutDesign> HaircutCatalogue();
// The design named name, or null.
const HaircutDesign* FindHaircutDesign(std::string_view name);

}  // namespace content

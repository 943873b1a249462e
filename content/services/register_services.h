#pragma once
// Registers what the services layer and the parental gate load by path: their pictures, the
// gate's localisation text (content/data/localization.json), the font names it may ask for, and
// the store templates with this game's product entry.
namespace content {

void RegisterServices();

}  // namespace content

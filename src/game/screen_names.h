#pragma once
// The names a recording gives the game's screens (core/recording_format.h): one per kind
// of screen, since the game has at most one of each open.

#include <string_view>

#include "ui/app.h"

namespace veldane {

// The screen's name, or an empty one for a screen that is not the game's.
std::string_view RecordedScreenName(const ui::Screen& screen);
// The open screen of that name, or null.
ui::Screen* OpenScreenNamed(const ui::App& app, std::string_view name);

}  // namespace veldane

#pragma once
// The game's texts are Japanese; the player's language is chosen where they are shown
// (ui::Translator). N_ marks a text written into a table or a widget's declaration for the
// message catalogue (po/veldane.pot, extracted by xgettext), to be translated where it
// is shown.

namespace veldane {

constexpr const char* N_(const char* japanese) { return japanese; }

}  // namespace veldane

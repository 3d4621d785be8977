#pragma once
// The field as the other screens see it: its side panel (the hero's HP, MP, gil, weapon
// and armour as the panel shows them), its status line, and the notice that the hero or
// the view moved, the whole game shown anew. The battle, the shops, the warp door, the save keeper and the status
// screen's field use write through here at the moments the game updates the field, and
// read the equipment names back from it; only the field screen knows the labels behind it.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/translator.h"

namespace veldane {

class FieldPanel {
public:
    virtual ~FieldPanel() = default;

    // Numbers as plain decimal text.
    virtual void ShowHP(int32_t hp) = 0;
    virtual void ShowMP(int32_t mp) = 0;
    virtual void ShowGil(int32_t gil) = 0;
    // Names and messages are texts of the game, so that they follow a change of language.
    virtual void ShowWeapon(const ui::Translated& name) = 0;
    virtual void ShowArmor(const ui::Translated& name) = 0;

    // The names the panel shows now.
    virtual ui::Translated WeaponShown() const = 0;
    virtual ui::Translated ArmorShown() const = 0;

    // Status line: text for ms milliseconds (the countdown restarts).
    virtual void ShowMessage(const ui::Translated& text, int ms) = 0;
    // The hero or the view's origin moved (CentreView): the view is drawn again.
    virtual void ViewMoved() = 0;
    // The status line empty, its countdown stopped.
    virtual void ClearMessage() = 0;
    // A new game's greeting on the status line.
    virtual void GreetNewGame() = 0;
    // The game as it stands (after a save was restored): the side panel's values and the view.
    virtual void ShowGame() = 0;
};

}  // namespace veldane

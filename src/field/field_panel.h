#pragma once
// The field's side panel as the other screens see it: the hero's HP, MP, gil, weapon and
// armour as the panel shows them. The battle, the shops and the status screen's field
// use write through here at the moments the game updates the panel, and read the
// equipment names back from it; only the field screen knows the labels behind it.

#include <cstdint>
#include <string>
#include <string_view>

namespace veldane {

class FieldPanel {
public:
    virtual ~FieldPanel() = default;

    // Numbers as plain decimal text.
    virtual void ShowHP(int32_t hp) = 0;
    virtual void ShowMP(int32_t mp) = 0;
    virtual void ShowGil(int32_t gil) = 0;
    virtual void ShowWeapon(std::string_view name) = 0;
    virtual void ShowArmor(std::string_view name) = 0;

    // The names the panel shows now.
    virtual std::string WeaponShown() const = 0;
    virtual std::string ArmorShown() const = 0;
};

}  // namespace veldane

/*
 * Names each of the game's screens by testing its dynamic type, and finds an open screen by such a
 * name by scanning the app's screens in order.
 */
#include "game/screen_names.h"

#include "battle/battle_screen.h"
#include "field/field_screen.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/settings_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"

namespace veldane {

// The tests run in the order written and the first match wins, so a screen that derives from two
// listed kinds takes the earlier name.
std::string_view RecordedScreenName(const ui::Screen& s) {
    if (dynamic_cast<const FieldScreen*>(&s)) return "field";
    if (dynamic_cast<const BattleScreen*>(&s)) return "battle";
    if (dynamic_cast<const StatusScreen*>(&s)) return "status";
    if (dynamic_cast<const ShopScreen*>(&s)) return "shop";
    if (dynamic_cast<const WarpDoorScreen*>(&s)) return "warp-door";
    if (dynamic_cast<const EndingScreen*>(&s)) return "ending";
    if (dynamic_cast<const HowToScreen*>(&s)) return "how-to-play";
    if (dynamic_cast<const AboutScreen*>(&s)) return "about";
    if (dynamic_cast<const SettingsScreen*>(&s)) return "settings";
    return {};
}

// Returns the first match found while scanning. An empty name matches the first screen of a kind
// not listed above.
ui::Screen* OpenScreenNamed(const ui::App& app, std::string_view name) {
    for (const auto& s : app.Screens())
        if (RecordedScreenName(*s) == name) return s.get();
    return nullptr;
}

}  // namespace veldane

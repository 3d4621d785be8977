// Full screen is one setting however the player chooses it: the full-screen key (F11 or
// Alt+Enter, which the platform reads as one command and applies itself) and the settings
// window's row. Whatever was chosen last is remembered and shown by the row; a run's
// --fullscreen gives way to it; a run that keeps no settings writes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/settings_screen.h"
#include "support/memory_settings_store.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::MemorySettingsStore;
using testing::TestGame;

// How the player chooses.
enum class Way { Key, Row };

struct Choice {
    Way way;
    bool on;
};

// The platform's part of the full-screen key: the window goes to or from full screen,
// then the app hears of it.
void PressFullScreenKey(TestGame& t, bool on) {
    std::string error;
    ASSERT_TRUE(t.presentation().SetFullScreen(on, error)) << error;
    t.app().FullScreenChanged(on);
    t.app().Collect();
}

// What the next start finds (no file: the defaults).
bool RememberedFullScreen(const MemorySettingsStore& store) {
    if (!store.text) return Settings{}.fullScreen;
    const SettingsReadResult read = ReadSettings(*store.text);
    EXPECT_TRUE(read.ok) << read.error;
    return read.settings.fullScreen;
}

TEST(FullScreenChoice, TheKeyAndTheSettingsRowAreOneSettingAndTheLastChoiceIsRemembered) {
    struct Case {
        const char* name;
        bool keepsSettings;       // false: a seeded run, no store
        bool commandLineFull;     // --fullscreen for this run
        std::vector<Choice> choices;
    };
    const Case cases[] = {
        {"the row turns it on, the key off", true, false, {{Way::Row, true}, {Way::Key, false}}},
        {"the key turns it on, the row off, the key on", true, false,
         {{Way::Key, true}, {Way::Row, false}, {Way::Key, true}}},
        {"--fullscreen, then the key leaves it", true, true, {{Way::Key, false}}},
        {"a seeded run writes nothing", false, false, {{Way::Key, true}, {Way::Key, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        MemorySettingsStore store;
        SettingsOverrides overrides;
        if (c.commandLineFull) {
            overrides.fullScreen = true;
            std::string error;
            ASSERT_TRUE(t.presentation().SetFullScreen(true, error));
        }
        t.game().UseSettings(c.keepsSettings ? &store : nullptr, Settings{}, overrides);
        t.Press(ui::keys::kF3);
        SettingsScreen* window = t.game().SettingsWindow();
        ASSERT_NE(window, nullptr);
        for (const Choice& choice : c.choices) {
            if (choice.way == Way::Row) {
                ASSERT_NE(t.presentation().FullScreen(), choice.on);
                window->ToggleFullScreen();
            } else {
                PressFullScreenKey(t, choice.on);
            }
            EXPECT_EQ(t.presentation().FullScreen(), choice.on);
            EXPECT_EQ(window->cmdFullScreen.Caption(), choice.on ? "オン" : "オフ");
            EXPECT_EQ(t.game().RunSettings().fullScreen, choice.on);
            if (c.keepsSettings) {
                EXPECT_EQ(RememberedFullScreen(store), choice.on);
                EXPECT_FALSE(t.game().Overrides().fullScreen.has_value()) << "--fullscreen still holds";
            }
        }
        if (!c.keepsSettings) EXPECT_FALSE(store.text.has_value()) << *store.text;
    }
}

}  // namespace
}  // namespace veldane

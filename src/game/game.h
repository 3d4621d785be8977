#pragma once
// Game: owns the one GameState, the random generator and every screen; screens reach
// each other through it. Nothing here knows the platform: the window toolkit, sound and
// pictures come in from outside, so tests build as many independent games as they like.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"
#include "ui/app.h"
#include "ui/pictures.h"
#include "ui/sound.h"

namespace veldane {

class FieldScreen;
class BattleScreen;
class StatusScreen;
class ShopScreen;
class WarpDoorScreen;
class EndingScreen;
class HowToScreen;
class AboutScreen;
class SystemInfo;
class SaveStore;
class SaveKeeper;

// Values the field screen keeps for the whole run.
struct FieldValues {
    int16_t KeyHeld = 0;          // 1 from finding the key until a door takes it
    int16_t SakeCarried = 0;      // 1 while the hero carries sake to the drunkard
    int16_t DrunkardThanked = 0;  // 1 once the drunkard has had his sake
    int16_t MonsterNo = 0;        // monster row chosen on the last dungeon step
};

// Values the battle screen keeps from one battle to the next.
struct BattleValues {
    int16_t Phase = 0;
    int16_t MenuPage = 0;
    int16_t Damage = 0;
    int16_t ScreenFxStep = 0;
    int16_t PictureFxStep = 0;
    int16_t FleeRoll = 0;
    int32_t HPGain = 0;
    int32_t MPGain = 0;
    int32_t StrengthGain = 0;
    int16_t StaminaGain = 0;
    int16_t AttackStyle = 0;
};

// Values the status screen keeps for the whole run.
struct StatusValues {
    int16_t ListMode = 0;  // 0 main menu, 1 item list, 2 spell list
};

class Game {
public:
    // dataDir holds MAP.TXT and the sound folder.
    Game(ui::App& app, ui::Sound& sound, const ui::Pictures& pictures, std::filesystem::path dataDir,
         uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& State() { return state_; }
    Random& Rng() { return random_; }
    ui::App& App() { return app_; }
    const ui::Pictures& Pictures() const { return pictures_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    uint64_t Seed() const { return seed_; }
    SystemInfo& SysInfo();
    void SetSystemInfo(std::unique_ptr<SystemInfo> info);

    FieldValues fieldValues;
    BattleValues battleValues;
    StatusValues statusValues;

    // Music and jingles, one channel.
    void PlaySound(std::string_view name, bool playOnce);
    void StopSound();

    // Keeps the player's progress in store from the next Start on: the game offers to
    // continue the last save (freshStart: starts anew and keeps that save aside).
    void UseSaves(SaveStore& store, bool freshStart);
    // The field's save timer.
    void KeepProgress();
    // Writes the save now, as a close request does (nothing when saves are not kept).
    void SaveProgress();

    // Opens the field screen, the program's main window; its load step starts the game.
    void Start();

    // The open screens (null when closed).
    FieldScreen* Field() const;
    BattleScreen* Battle() const;
    StatusScreen* Status() const;
    ShopScreen* Shop() const;
    WarpDoorScreen* WarpDoor() const;
    EndingScreen* Ending() const;
    HowToScreen* HowTo() const;
    AboutScreen* About() const;

    // Show a screen: a closed one is built afresh and loaded first.
    FieldScreen& ShowField();
    BattleScreen& ShowBattle();
    StatusScreen& ShowStatus();
    ShopScreen& ShowShop();
    WarpDoorScreen& ShowWarpDoor();
    EndingScreen& ShowEnding();
    HowToScreen& ShowHowTo();
    AboutScreen& ShowAbout();

    // A close request on the main window: every screen closes (the field's unload step
    // stops the sound) and the program ends.
    void EndProgram();

private:
    ui::App& app_;
    ui::Sound& sound_;
    const ui::Pictures& pictures_;
    std::filesystem::path dataDir_;
    uint64_t seed_;
    GameState state_;
    Random random_;
    std::unique_ptr<SystemInfo> sysInfo_;
    std::unique_ptr<SaveKeeper> saves_;
};

}  // namespace veldane

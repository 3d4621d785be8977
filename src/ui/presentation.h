#pragma once
// How the game is presented to the player, as the settings window changes it while the
// game runs: the sound's volume, the display scale, full screen and the keys. The program
// passes the platform's (SdlSession), the headless game a recording stand-in. Each change
// applies at once; one that cannot be applied leaves things as they were and says why.

#include <functional>
#include <string>
#include <vector>

#include "ui/app.h"

namespace veldane {
class KeyBindings;  // core/key_bindings.h
}

namespace veldane::ui {

class Presentation {
public:
    virtual ~Presentation() = default;

    // Volume 0..100: what plays goes on at the new volume, from where it was.
    virtual int Volume() const = 0;
    virtual bool SetVolume(int volume, std::string& error) = 0;
    // Sound off (on): what plays goes on silently (audibly again), from where it was.
    virtual bool Muted() const = 0;
    virtual bool SetMute(bool mute, std::string& error) = 0;

    // The display scales at which the main window fits the desktop, smallest first.
    virtual std::vector<int> FittingScales() const = 0;
    virtual int Scale() const = 0;
    // Every window takes its size at the new scale. A scale that does not fit is refused.
    virtual bool SetScale(int scale, std::string& error) = 0;
    // The usable desktop in twips at the scale now (see App::SetDesktop).
    virtual Desktop UsableDesktop() const = 0;

    virtual bool FullScreen() const = 0;
    virtual bool SetFullScreen(bool on, std::string& error) = 0;

    // Every key and gamepad button is read through these bindings from the next one on.
    virtual void SetKeyBindings(const KeyBindings& keys) = 0;

    // The next key or gamepad button pressed is not read as a game key but handed to
    // `taken` by its name in the key bindings ("F5", "Alt+Return", "Pad:X"), once. A new
    // capture replaces one still waiting; StopCapture drops it.
    virtual void CaptureNextInput(std::function<void(const std::string& input)> taken) = 0;
    virtual void StopCapture() = 0;
};

}  // namespace veldane::ui

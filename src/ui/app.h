#pragma once
// Shows, hides and closes screens, routes keys to the screen that takes them, runs
// timers on a clock and asks for modal message boxes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace veldane::ui {

// YesNo asks a question with はい (answered as kOk) and いいえ (answered as kCancel).
enum class BoxButtons { OkCancel, OkOnly, YesNo };
constexpr int kOk = 1;
constexpr int kCancel = 2;

struct BoxRequest {
    std::string text;
    std::string title;
    BoxButtons buttons = BoxButtons::OkCancel;
    Screen* owner = nullptr;  // the screen that asked (its window shows the box)
};

// Answers modal message boxes: the platform draws one and waits; the headless game
// answers from a script (tests/support).
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int Ask(const BoxRequest& request) = 0;
};

// Hears every input the app receives from outside, in order, before it is handled: a
// recording of the run (game/recorder.h). Only the outermost call is heard: the app's own
// calls on the way (a command clicking a menu entry, a close request closing every
// screen) are part of the input that made them. Inputs at a screen that is not open are
// ignored by the app and not heard.
class InputLog {
public:
    virtual ~InputLog() = default;
    virtual void Key(int vk, bool repeat) = 0;
    virtual void KeyOn(const Screen& s, int vk, bool repeat) = 0;
    virtual void RunCommand(Command command, bool repeat) = 0;
    virtual void ClickMenu(const Screen& s, size_t index) = 0;
    // index: the button's place in s.Buttons().
    virtual void ClickButton(const Screen& s, size_t index) = 0;
    virtual void LeaveMenuMode() = 0;
    virtual void RequestClose(const Screen& s) = 0;
    virtual void CloseAll() = 0;
    // The platform's own: it changes nothing in the game.
    virtual void FullScreen(bool on) = 0;
    // A message box was answered (heard after the answer, at any depth: the box belongs to
    // the input that asked it).
    virtual void BoxAnswered(BoxButtons buttons, int answer) = 0;
    // Timers were due when the app was asked to run them (heard before they run).
    virtual void TimersDue() = 0;
};

// The usable desktop in twips, before the display scale.
struct Desktop {
    int width = 1920 * kTwipsPerPixel;
    int height = 1080 * kTwipsPerPixel;
};

class App {
public:
    App(Clock& clock, Dialogs& dialogs);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Clock& GetClock() const { return clock_; }
    const Desktop& GetDesktop() const { return desktop_; }
    void SetDesktop(Desktop d) { desktop_ = d; }
    // Title of boxes that have none of their own.
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }

    // Opens a closed screen: takes it, runs its load step, then shows it.
    template <class S>
    S& Open(std::unique_ptr<S> screen) {
        S& s = *screen;
        Adopt(std::move(screen));
        return s;
    }
    void Show(Screen& s);
    void Hide(Screen& s);
    // Runs the unload step, stops the timers and destroys the screen once the event that
    // closed it has been handled.
    void Close(Screen& s);
    // Closes every screen (the last run ends).
    void CloseAll();

    // The open screen of this type, if any.
    template <class S>
    S* Find() const {
        for (auto& s : screens_)
            if (auto* p = dynamic_cast<S*>(s.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Screen>>& Screens() const { return screens_; }
    bool IsOpen(const Screen* s) const;

    // The full screen shown in the main window: the most recently shown visible main
    // screen. It takes the keyboard.
    Screen* MainScreen() const;
    // Key presses: on the main window, and on a side screen's own window. While a dialog
    // that takes all keys is open the main window's keys go to it (the one shown last): the
    // screen behind takes none.
    // repeat: the press comes from the auto-repeat of a held key.
    // While the main screen's menu bar has the keyboard (Command::MenuBar), Left/Right move
    // the selection (wrapping), Space, Down or an entry's access key open an entry, "V"
    // leaves; no key reaches the screen meanwhile. Opening an entry, a click and a change of
    // the main screen end it too.
    // On a screen with buttons, Space presses the focused one, "V" the cancel button (if it
    // has one; else the screen gets "V"), Tab
    // and the arrows move the focus and a button's access key presses it.
    void KeyDown(int vk, bool repeat = false);
    void KeyDownOn(Screen& s, int vk, bool repeat = false);
    // A command of the main window: the menu bar takes the keyboard (its first entry
    // selected) or gives it back; how to play and about click the main screen's menu entry
    // that carries them. Screens without a menu ignore commands; a held key toggles the
    // menu bar only once.
    void RunCommand(Command command, bool repeat = false);
    // Commands that mean the same on every main screen (not only on one with a menu entry
    // for them): the handler runs them and says true, or says false and the menu entry's
    // turn comes.
    void SetCommandHandler(std::function<bool(Command)> handler) { commandHandler_ = std::move(handler); }
    // A click on a menu entry or a button of a screen.
    void ClickMenu(Screen& s, size_t index);
    // The menu bar gives the keyboard back, selecting nothing (a click anywhere does this).
    void LeaveMenuMode();
    void ClickButton(Screen& s, Button& b);
    // The window frame's close button: a side screen closes alone; a main screen ends
    // the program through the close handler.
    void RequestClose(Screen& s);
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // Every input from outside goes to log as well (none: nothing hears them).
    void SetInputLog(InputLog* log) { log_ = log; }
    InputLog* GetInputLog() const { return log_; }
    // The platform turned full screen on or off at the player's key (F11, Alt+Enter): the
    // log hears it, and the handler (the game remembers the player's choice); nothing else
    // changes in the game.
    void FullScreenChanged(bool on);
    void SetFullScreenHandler(std::function<void(bool on)> handler) { fullScreenHandler_ = std::move(handler); }

    // A modal box over the owner's window (the main screen when none is given).
    int MsgBox(std::string_view text, std::string_view title, BoxButtons buttons = BoxButtons::OkCancel,
               Screen* owner = nullptr);

    // Fires every timer that is due now, once each, earliest deadline first.
    void RunDueTimers();
    // Milliseconds until the next timer deadline, if any timer runs.
    std::optional<int64_t> MsUntilNextTimer() const;

    // False once every screen is closed.
    bool Running() const { return !screens_.empty(); }
    // Destroys closed screens; called after each event.
    void Collect();

private:
    friend class Timer;
    // Every timer, the screens' and the app's own.
    std::vector<Timer*> AllTimers() const;
    void Adopt(std::unique_ptr<Screen> screen);
    void HandleKey(Screen& s, int vk, bool repeat);
    void MenuModeKey(Screen& s, int vk, bool repeat);
    // Only the main screen's menu bar can hold the keyboard: it lets go when the main
    // screen changes.
    void KeepMenuModeOnMainScreen();

    // True for the outermost input only: the log hears it. Held while the input runs.
    class InputScope {
    public:
        explicit InputScope(App& app) : app_(app), outer_(app.inputDepth_++ == 0) {}
        ~InputScope() { --app_.inputDepth_; }
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;
        InputLog* Log() const { return outer_ ? app_.log_ : nullptr; }

    private:
        App& app_;
        bool outer_;
    };

    Clock& clock_;
    Dialogs& dialogs_;
    InputLog* log_ = nullptr;
    int inputDepth_ = 0;
    Desktop desktop_;
    std::string title_;
    std::vector<std::unique_ptr<Screen>> screens_;  // in showing order, last shown last
    std::vector<std::unique_ptr<Screen>> closed_;
    std::vector<Timer*> timers_;  // the app's own timers (of no screen)
    std::function<void()> closeHandler_;
    std::function<bool(Command)> commandHandler_;
    std::function<void(bool)> fullScreenHandler_;
};

}  // namespace veldane::ui

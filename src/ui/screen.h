#pragma once
// A screen: one window of the game with its widgets, timers and handlers.
// A screen object lives from its opening (load step) to its closing; values that
// must outlive a closing belong to the game, not to the screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/painter.h"
#include "ui/types.h"
#include "ui/widgets.h"

namespace veldane::ui {

class App;
class Screen;

// Full screens share the main window; side screens get windows of their own.
enum class WindowKind { Main, Side };

// An interval timer of a screen. Interval 0 stops it; setting an interval restarts the
// countdown. It ticks while its screen is hidden, and stops when the screen closes.
class Timer {
public:
    Timer(Screen& owner, std::function<void()> onTick);
    // A timer of the application itself, for a part of the game that is no screen: it
    // ticks whichever screens are up, until it is stopped. It must not outlive the app.
    Timer(App& app, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetInterval(int ms);
    int Interval() const { return interval_; }
    bool Enabled() const { return interval_ > 0; }

private:
    friend class App;
    App& app_;
    Screen* owner_;  // null: the app's own
    std::function<void()> onTick_;
    int interval_ = 0;
    int64_t deadline_ = 0;
};

class Screen : public Container {
public:
    Screen(App& app, WindowKind kind);
    ~Screen() override;

    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnKeyDown(int /*vk*/) {}
    // A key press that the keyboard's (or gamepad's) auto-repeat made while the key is held.
    // It counts as a press unless a screen says otherwise: a held arrow walks on.
    virtual void OnKeyRepeat(int vk) { OnKeyDown(vk); }
    // Sees a key before the buttons do (a screen with buttons moves its focus with the
    // arrows): true when the screen took it, e.g. Left and Right to change the value of the
    // focused button's setting. None by default.
    virtual bool PreviewKey(int /*vk*/, bool /*repeat*/) { return false; }
    virtual void OnPaint(Painter& /*painter*/) {}
    // The player changed the language: every text that keeps where it came from (caption,
    // labels, buttons given a ui::Translated) is shown in the new language already; the
    // screen shows the texts it builds otherwise (its menu bar, say) anew, keeping its state.
    virtual void OnLanguageChanged() {}

    App& GetApp() const { return app_; }
    WindowKind Kind() const { return kind_; }
    Screen& OwnerScreen() override { return *this; }

    const std::string& Caption() const { return caption_; }
    // A caption shown as it is, in every language.
    void SetCaption(std::string caption);
    // A caption of the game: shown again in another language when the player changes it.
    void SetCaption(Translated caption);
    // The caption shown again in translator's language (one shown as it is stays).
    void RetranslateCaption(const Translator& translator);
    Rgb BackColor() const { return back_; }
    void SetBackColor(Rgb c);
    // Outer size and place on the desktop, in twips.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    void SetSize(int width, int height);
    void SetLeft(int left);
    void SetTop(int top);
    // left = (desktop width - width) / 2 and likewise for top, whole twips.
    void CentreOnDesktop();

    void SetMenu(std::vector<MenuEntry> entries);
    // The same entries in other words (another language): the entry the keyboard has
    // selected stays selected.
    void RewordMenu(std::vector<MenuEntry> entries);
    const std::vector<MenuEntry>& Menu() const { return menu_; }
    // While the menu bar has the keyboard (F10 or the menu key, see App::KeyDown): the
    // entry the keyboard has selected; none otherwise.
    std::optional<size_t> MenuHighlight() const { return menuHighlight_; }

    std::vector<Button*> Buttons() const;
    Button* FocusedButton() const;
    void SetFocusedButton(Button* b);

    bool Visible() const { return visible_; }

    // A side screen that is a dialog of the main window: it takes the keyboard when it opens
    // and gives it back when it closes, and has no task-bar entry. Other side screens leave
    // the keyboard with the main window.
    bool IsDialog() const { return dialog_; }
    void SetDialog(bool dialog) { dialog_ = dialog; }
    // A dialog that also takes the keys pressed on the main window while it is open (the
    // player clicked there): the screen behind takes none.
    bool TakesAllKeys() const { return takesAllKeys_; }
    void SetTakesAllKeys(bool on) { takesAllKeys_ = on; }

    // Something changed that the window must show.
    void Invalidate() { ++changes_; }
    uint64_t Changes() const { return changes_; }

private:
    friend class App;
    friend class Timer;
    void SetMenuHighlight(std::optional<size_t> entry);
    App& app_;
    WindowKind kind_;
    std::string caption_;
    std::optional<TextSource> captionSource_;
    Rgb back_ = colours::kLightGrey;
    int width_ = 6600, height_ = 4200, left_ = 0, top_ = 0;
    std::vector<MenuEntry> menu_;
    std::optional<size_t> menuHighlight_;
    std::vector<Timer*> timers_;
    Button* focused_ = nullptr;
    bool visible_ = false;
    bool dialog_ = false;
    bool takesAllKeys_ = false;
    uint64_t changes_ = 1;
};

}  // namespace veldane::ui

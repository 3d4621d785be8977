/*
 * Keeps the open screens in a list whose back is the front window. It routes key presses, menu-bar
 * commands, button clicks and close requests to them, and runs their timers against the Clock.
 * Keys go to a visible side dialog that takes all keys if one is open; otherwise they go to
 * MainScreen(), the frontmost visible main window, whose menu bar may hold the keyboard while an
 * entry is highlighted. Each input entry point opens an InputScope and records the event in its
 * InputLog when one is present. Closed screens move to closed_ and stay alive until Collect.
 */
#include "ui/app.h"

#include <algorithm>
#include <stdexcept>

#include "ui/keys.h"

namespace veldane::ui {

App::App(Clock& clock, Dialogs& dialogs) : clock_(clock), dialogs_(dialogs) {}

App::~App() {
    // Screens go without their unload steps: the program is ending or a test is done.
    closed_.clear();
    while (!screens_.empty()) screens_.pop_back();
}

void App::Adopt(std::unique_ptr<Screen> screen) {
    Screen& s = *screen;
    screens_.push_back(std::move(screen));
    // OnLoad runs after the screen is in the list, so it may close itself; the screen is shown
    // only if it is still open.
    s.OnLoad();
    if (IsOpen(&s)) Show(s);
}

bool App::IsOpen(const Screen* s) const {
    return std::any_of(screens_.begin(), screens_.end(), [&](const auto& p) { return p.get() == s; });
}

void App::Show(Screen& s) {
    auto it = std::find_if(screens_.begin(), screens_.end(), [&](const auto& p) { return p.get() == &s; });
    if (it == screens_.end()) return;
    // The screen shown last comes to the front.
    std::unique_ptr<Screen> keep = std::move(*it);
    screens_.erase(it);
    screens_.push_back(std::move(keep));
    s.visible_ = true;
    s.Invalidate();
    // A screen brought forward may take over as main screen, and any other screen loses its
    // menu-bar highlight.
    KeepMenuModeOnMainScreen();
}

void App::Hide(Screen& s) {
    // Does nothing for a closed or already hidden screen.
    if (!IsOpen(&s) || !s.visible_) return;
    s.visible_ = false;
    KeepMenuModeOnMainScreen();
}

void App::Close(Screen& s) {
    auto it = std::find_if(screens_.begin(), screens_.end(), [&](const auto& p) { return p.get() == &s; });
    if (it == screens_.end()) return;
    // OnUnload runs first, while the screen is still in the list.
    s.OnUnload();
    for (Timer* t : s.timers_) t->interval_ = 0;
    s.visible_ = false;
    // Look the screen up again: the unload step may have opened or closed others.
    it = std::find_if(screens_.begin(), screens_.end(), [&](const auto& p) { return p.get() == &s; });
    if (it == screens_.end()) return;
    // The screen is moved to closed_, not destroyed. The caller may be one of this screen's own
    // handlers, which still runs on it after Close returns, and the pointers that RunDueTimers
    // holds stay valid until Collect.
    closed_.push_back(std::move(*it));
    screens_.erase(it);
    KeepMenuModeOnMainScreen();
}

void App::CloseAll() {
    InputScope input(*this);
    // Closes from the front to the back. Screens opened by an unload step are closed too, since
    // the loop runs until the list is empty.
    if (InputLog* log = input.Log()) log->CloseAll();
    while (!screens_.empty()) Close(*screens_.back());
}

void App::Collect() { closed_.clear(); }

Screen* App::MainScreen() const {
    // Hidden screens and side windows are passed over; the result is nullptr when none is left.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if ((*it)->visible_ && (*it)->kind_ == WindowKind::Main) return it->get();
    return nullptr;
}

void App::KeyDown(int vk, bool repeat) {
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->Key(vk, repeat);
    // Searched from the front, so the frontmost such dialog takes the key, even over the main
    // screen.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        Screen& open = **it;
        if (open.kind_ == WindowKind::Side && open.dialog_ && open.takesAllKeys_ && open.visible_) {
            HandleKey(open, vk, repeat);
            return;
        }
    }
    Screen* s = MainScreen();
    if (!s) return;
    // While the menu bar holds a highlight, the screen sees no key at all.
    if (s->menuHighlight_) {
        MenuModeKey(*s, vk, repeat);
        return;
    }
    HandleKey(*s, vk, repeat);
}

void App::KeyDownOn(Screen& s, int vk, bool repeat) {
    if (!IsOpen(&s)) return;
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->KeyOn(s, vk, repeat);
    HandleKey(s, vk, repeat);
}

void App::RunCommand(Command command, bool repeat) {
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->RunCommand(command, repeat);
    Screen* s = MainScreen();
    if (!s) return;
    // commandHandler_ gets the first say on fresh commands other than MenuBar, and returning true
    // ends the command there.
    if (command != Command::MenuBar && !repeat && commandHandler_ && commandHandler_(command)) return;
    if (s->menu_.empty()) return;
    if (command == Command::MenuBar) {
        // A held key neither opens the menu bar nor leaves it.
        if (repeat) return;
        // MenuBar toggles between no highlight and the first entry.
        s->SetMenuHighlight(s->menuHighlight_ ? std::nullopt : std::optional<size_t>(0));
        return;
    }
    // The first entry with the command is clicked; an unmatched command does nothing.
    for (size_t i = 0; i < s->menu_.size(); ++i) {
        if (s->menu_[i].command == command) {
            ClickMenu(*s, i);
            return;
        }
    }
}

void App::MenuModeKey(Screen& s, int vk, bool repeat) {
    const size_t n = s.menu_.size();
    const size_t at = *s.menuHighlight_;
    if (vk == keys::kLeft || vk == keys::kRight) {
        // Adding n before subtracting keeps the size_t from wrapping: with three entries, Left
        // from entry 0 gives (0 + 3 − 1) % 3 = 2. Held Left and Right keys do repeat.
        s.SetMenuHighlight((vk == keys::kRight ? at + 1 : at + n - 1) % n);
        return;
    }
    if (repeat) return;  // a held key neither opens an entry nor leaves
    switch (vk) {
        case keys::kSpace:
        case keys::kDown:
            ClickMenu(s, at);
            return;
        case keys::kV:
            s.SetMenuHighlight(std::nullopt);
            return;
        default:
            for (size_t i = 0; i < n; ++i) {
                const MenuEntry& e = s.menu_[i];
                // An access key of 0 means none and never matches.
                if (e.accessKey != 0 && e.accessKey == vk) {
                    ClickMenu(s, i);
                    return;
                }
            }
            // Any other key is the menu bar's too: the screen does not see it.
    }
}

void App::LeaveMenuMode() {
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->LeaveMenuMode();
    for (auto& s : screens_) s->SetMenuHighlight(std::nullopt);
}

void App::KeepMenuModeOnMainScreen() {
    const Screen* main = MainScreen();
    // Only the current main screen may keep its highlight.
    for (auto& s : screens_)
        if (s.get() != main) s->SetMenuHighlight(std::nullopt);
}

void App::HandleKey(Screen& s, int vk, bool repeat) {
    // When PreviewKey returns true, the key stops before the buttons and the screen's handlers.
    if (s.PreviewKey(vk, repeat)) return;
    std::vector<Button*> buttons = s.Buttons();
    if (buttons.empty()) {
        if (repeat) s.OnKeyRepeat(vk);
        else s.OnKeyDown(vk);
        return;
    }
    Button* focused = s.FocusedButton();
    auto cycle = [&](int step) {
        auto it = std::find(buttons.begin(), buttons.end(), focused);
        // A focus outside the list counts as the first button, so Tab from it lands on the second.
        long i = it == buttons.end() ? 0 : static_cast<long>(it - buttons.begin());
        long n = static_cast<long>(buttons.size());
        // The double modulo keeps negative steps in range: i = 0, step −1 and n = 3 give (−1 % 3 +
        // 3) % 3 = 2, the last button.
        s.SetFocusedButton(buttons[static_cast<size_t>(((i + step) % n + n) % n)]);
    };
    switch (vk) {
        case keys::kSpace:
            // Space with no focused button does nothing.
            if (focused) focused->Click();
            return;
        case keys::kV:
            for (Button* b : buttons)
                if (b->IsCancel()) { b->Click(); return; }
            s.OnKeyDown(vk);  // no cancel button: the screen's own key
            return;
        case keys::kTab: case keys::kRight: case keys::kDown:
            cycle(1);
            return;
        case keys::kLeft: case keys::kUp:
            cycle(-1);
            return;
        default:
            for (Button* b : buttons)
                if (b->AccessKey() != 0 && b->AccessKey() == vk) { b->Click(); return; }
            s.OnKeyDown(vk);
    }
}

void App::ClickMenu(Screen& s, size_t index) {
    if (!IsOpen(&s) || index >= s.menu_.size()) return;
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->ClickMenu(s, index);
    s.SetMenuHighlight(std::nullopt);  // the entry opens: the menu bar lets go of the keyboard
    auto handler = s.menu_[index].onClick;  // a copy: the handler may change the menu
    if (handler) handler();
}

void App::ClickButton(Screen& s, Button& b) {
    if (!IsOpen(&s)) return;
    InputScope input(*this);
    if (InputLog* log = input.Log()) {
        const std::vector<Button*> buttons = s.Buttons();
        const auto it = std::find(buttons.begin(), buttons.end(), &b);
        // A button not among s.Buttons() is still clicked, only without a log entry.
        if (it != buttons.end()) log->ClickButton(s, static_cast<size_t>(it - buttons.begin()));
    }
    // Focus moves to the button before it runs, so a later Space press clicks it again while the
    // focus stays.
    s.SetFocusedButton(&b);
    b.Click();
}

void App::RequestClose(Screen& s) {
    if (!IsOpen(&s)) return;
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->RequestClose(s);
    // A side window closes alone. For a main window closeHandler_ decides, and without one every
    // screen closes.
    if (s.kind_ == WindowKind::Side) {
        Close(s);
        return;
    }
    if (closeHandler_) closeHandler_();
    else CloseAll();
}

int App::MsgBox(std::string_view text, std::string_view title, BoxButtons buttons, Screen* owner) {
    // An empty title takes the app's title_, and a missing owner takes the main screen, which may
    // be null.
    BoxRequest request{std::string(text), title.empty() ? title_ : std::string(title), buttons,
                       owner ? owner : MainScreen()};
    // Any answer other than kOk counts as kCancel. The answer is logged through log_ directly,
    // without an InputScope.
    const int answer = dialogs_.Ask(request) == kOk ? kOk : kCancel;
    if (log_) log_->BoxAnswered(buttons, answer);
    return answer;
}

void App::FullScreenChanged(bool on) {
    InputScope input(*this);
    if (InputLog* log = input.Log()) log->FullScreen(on);
    if (fullScreenHandler_) fullScreenHandler_(on);
}

std::vector<Timer*> App::AllTimers() const {
    std::vector<Timer*> all;
    // Screen timers come first, in list order, then the app's own.
    for (auto& s : screens_) all.insert(all.end(), s->timers_.begin(), s->timers_.end());
    all.insert(all.end(), timers_.begin(), timers_.end());
    return all;
}

void App::RunDueTimers() {
    const int64_t now = clock_.NowMs();
    std::vector<Timer*> due;
    for (Timer* t : AllTimers())
        if (t->Enabled() && t->deadline_ <= now) due.push_back(t);
    // The sort is stable, so equal deadlines keep the order that AllTimers gave.
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->deadline_ < b->deadline_; });
    InputScope input(*this);
    if (InputLog* log = input.Log(); log && !due.empty()) log->TimersDue();
    for (Timer* t : due) {
        // An earlier handler may have stopped this timer or closed its screen.
        if ((t->owner_ && !IsOpen(t->owner_)) || !t->Enabled() || t->deadline_ > now) continue;
        // The next deadline counts from now, not from the old one. A timer due at 5000 that runs
        // at 5300 with interval 1000 next falls due at 6300, and missed ticks are not made up.
        t->deadline_ = now + t->interval_;
        // The handler is copied, so the copy still runs if the call resets or replaces onTick_.
        auto tick = t->onTick_;
        if (tick) tick();
    }
}

std::optional<int64_t> App::MsUntilNextTimer() const {
    std::optional<int64_t> best;
    for (Timer* t : AllTimers())
        if (t->Enabled() && (!best || t->deadline_ < *best)) best = t->deadline_;
    if (!best) return std::nullopt;
    // A deadline already passed gives 0; the result is nullopt when no timer is enabled.
    return std::max<int64_t>(0, *best - clock_.NowMs());
}

}  // namespace veldane::ui

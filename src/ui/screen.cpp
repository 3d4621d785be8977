/*
 * Keeps a screen's window state (caption, colour, size, place, menu bar and button focus) and its
 * timers. A setter that changes a value calls Invalidate, which bumps the change counter, while
 * setting an equal value leaves the counter alone. Timers enter their screen's or the app's list
 * on construction and leave it on destruction, so App, a friend, can walk those lists to fire
 * them.
 */
#include "ui/screen.h"

#include <algorithm>

#include "ui/app.h"

namespace veldane::ui {

Timer::Timer(Screen& owner, std::function<void()> onTick)
    : app_(owner.app_), owner_(&owner), onTick_(std::move(onTick)) {
    owner_->timers_.push_back(this);
}

Timer::Timer(App& app, std::function<void()> onTick) : app_(app), owner_(nullptr), onTick_(std::move(onTick)) {
    app_.timers_.push_back(this);
}

Timer::~Timer() {
    // A timer leaves the same list it joined: its screen's when it has an owner, the app's
    // otherwise.
    auto& t = owner_ ? owner_->timers_ : app_.timers_;
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void Timer::SetInterval(int ms) {
    // A negative interval becomes 0, which disables the timer and keeps the old deadline. A
    // positive one counts from the clock's current time: at 1000 ms with interval 250 the next
    // tick falls due at 1250.
    interval_ = std::max(0, ms);
    if (interval_ > 0) deadline_ = app_.GetClock().NowMs() + interval_;
}

Screen::Screen(App& app, WindowKind kind) : app_(app), kind_(kind) {}
Screen::~Screen() = default;

void Screen::SetCaption(std::string caption) {
    captionSource_.reset();
    if (caption_ != caption) { caption_ = std::move(caption); Invalidate(); }
}
void Screen::SetCaption(Translated caption) {
    captionSource_ = caption.Source();
    // The source is recorded before comparing, so a caption equal to the old one still becomes
    // retranslatable, without a repaint.
    if (caption_ != caption) { caption_ = std::move(static_cast<std::string&>(caption)); Invalidate(); }
}
void Screen::RetranslateCaption(const Translator& translator) {
    if (!captionSource_) return;
    if (std::string caption = captionSource_->In(translator); caption != caption_) {
        caption_ = std::move(caption);
        Invalidate();
    }
}
void Screen::SetBackColor(Rgb c) {
    if (!(back_ == c)) { back_ = c; Invalidate(); }
}
void Screen::SetSize(int width, int height) {
    if (width_ != width || height_ != height) { width_ = width; height_ = height; Invalidate(); }
}
void Screen::SetLeft(int left) {
    if (left_ != left) { left_ = left; Invalidate(); }
}
void Screen::SetTop(int top) {
    if (top_ != top) { top_ = top; Invalidate(); }
}
void Screen::CentreOnDesktop() {
    const Desktop& d = app_.GetDesktop();
    // Whole-twip integer division: a 6600-wide screen on a 9600-wide desktop lands at 1500, and
    // one wider than the desktop gets a negative left.
    SetLeft((d.width - width_) / 2);
    SetTop((d.height - height_) / 2);
}
void Screen::SetMenu(std::vector<MenuEntry> entries) {
    menu_ = std::move(entries);
    menuHighlight_.reset();
    Invalidate();
}

void Screen::RewordMenu(std::vector<MenuEntry> entries) {
    const std::optional<size_t> kept = menuHighlight_;
    SetMenu(std::move(entries));
    // SetMenu clears the highlight; it is put back only if that index exists in the new entries,
    // so a shorter menu drops it.
    if (kept && *kept < menu_.size()) menuHighlight_ = kept;
}

std::vector<Button*> Screen::Buttons() const {
    std::vector<Button*> out;
    // Explicit stack: buttons directly on the screen come first, then those of frames, the
    // last-declared frame first.
    std::vector<const Container*> todo{this};
    while (!todo.empty()) {
        const Container* c = todo.back();
        todo.pop_back();
        for (Widget* w : c->Children()) {
            if (w->Kind() == WidgetKind::Button) out.push_back(static_cast<Button*>(w));
            if (w->Kind() == WidgetKind::Frame) todo.push_back(static_cast<Frame*>(w));
        }
    }
    return out;
}

Button* Screen::FocusedButton() const {
    // Without an explicit focus: the first default button, else the first button found, and null
    // on a screen without buttons.
    if (focused_) return focused_;
    for (Button* b : Buttons())
        if (b->IsDefault()) return b;
    auto all = Buttons();
    return all.empty() ? nullptr : all.front();
}

void Screen::SetMenuHighlight(std::optional<size_t> entry) {
    if (menuHighlight_ != entry) { menuHighlight_ = entry; Invalidate(); }
}

void Screen::SetFocusedButton(Button* b) {
    focused_ = b;
    Invalidate();
}

}  // namespace veldane::ui

#include "platform/sdl/message_box.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "ui/box_keys.h"

namespace veldane::platform {

namespace {

const ui::Font kBoxFont{ui::FontFace::PGothic, 9, false};
const ui::Font kTitleFont{ui::FontFace::PGothic, 9, true};

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

}  // namespace

BoxLayout LayOutBox(ScreenRenderer& painter, const ui::BoxRequest& request, const SDL_Rect& bounds, bool titleBar) {
    const int s = painter.Scale();
    const int frame = 2 * s, pad = 12 * s, buttonW = 75 * s, buttonH = 23 * s, gap = 8 * s;
    const int titleH = titleBar ? 18 * s : 0;
    BoxLayout l;
    l.hasCancel = request.buttons != ui::BoxButtons::OkOnly;
    const int buttonsW = l.hasCancel ? 2 * buttonW + gap : buttonW;

    // The text as wide as it wants up to what the window allows, then wrapped.
    const int maxTextW = std::max(buttonsW, std::min(bounds.w - 8 * s, 420 * s) - 2 * (pad + frame));
    int natural = 0;
    for (const std::string& line : painter.Wrap(request.text, kBoxFont, 0))
        natural = std::max(natural, painter.TextWidth(line, kBoxFont));
    int textW = std::min(natural, maxTextW);
    if (titleBar) textW = std::max(textW, std::min(maxTextW, painter.TextWidth(request.title, kTitleFont)));
    textW = std::max(textW, buttonsW);
    const size_t lines = std::max<size_t>(1, painter.Wrap(request.text, kBoxFont, textW).size());
    const int textH = static_cast<int>(lines) * painter.LineSkip(kBoxFont);

    const int boxW = textW + 2 * (pad + frame);
    const int boxH = 2 * frame + titleH + pad + textH + pad + buttonH + 10 * s;
    l.box = SDL_Rect{bounds.x + std::max(0, (bounds.w - boxW) / 2), bounds.y + std::max(0, (bounds.h - boxH) / 2),
                     boxW, boxH};
    l.titleBar = SDL_Rect{l.box.x + frame, l.box.y + frame, boxW - 2 * frame, titleH};
    l.text = SDL_Rect{l.box.x + frame + pad, l.titleBar.y + titleH + pad, textW, textH};
    const int buttonsX = l.box.x + (boxW - buttonsW) / 2;
    const int buttonsY = l.text.y + textH + pad;
    l.ok = SDL_Rect{buttonsX, buttonsY, buttonW, buttonH};
    if (l.hasCancel) l.cancel = SDL_Rect{buttonsX + buttonW + gap, buttonsY, buttonW, buttonH};
    return l;
}

void DrawBox(ScreenRenderer& painter, const BoxLayout& l, const ui::BoxRequest& request, int focused) {
    const int s = painter.Scale();
    painter.Fill(l.box, chrome::kFace);
    painter.Ring(l.box, chrome::kLight, chrome::kDarkShadow, s);
    painter.Ring({l.box.x + s, l.box.y + s, l.box.w - 2 * s, l.box.h - 2 * s}, chrome::kHighlight, chrome::kShadow, s);
    if (l.titleBar.h > 0) {
        painter.Fill(l.titleBar, chrome::kCaption);
        const int skip = painter.LineSkip(kTitleFont);
        painter.DrawText(request.title, kTitleFont, ui::colours::kWhite,
                         {l.titleBar.x + 4 * s, l.titleBar.y + (l.titleBar.h - skip) / 2, l.titleBar.w - 8 * s, skip},
                         ui::Align::Left);
    }
    painter.DrawText(request.text, kBoxFont, ui::colours::kBlack, l.text, ui::Align::Left);
    painter.DrawButton(l.ok, l.okCaption, focused == ui::kOk, focused == ui::kOk);
    if (l.hasCancel) painter.DrawButton(l.cancel, l.cancelCaption, focused == ui::kCancel, focused == ui::kCancel);
}

bool SdlDialogs::QuitPending() const {
    SDL_Event e[64];
    if (SDL_PeepEvents(e, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
    const int n = SDL_PeepEvents(e, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (windows_.IsQuitRequest(e[i])) return true;
    return false;
}

int SdlDialogs::Ask(const ui::BoxRequest& request) {
    const int onClose = request.buttons == ui::BoxButtons::OkOnly ? ui::kOk : ui::kCancel;
    // The game is ending (a quit request waits for the main loop, perhaps after answering
    // an earlier box, or a signal ends it): no further box is shown on the way out.
    if (endingOnSignal_ || QuitPending()) return onClose;
    ui::App* app = request.owner ? &request.owner->GetApp() : nullptr;
    // Show what the screens changed before they asked.
    if (app) {
        windows_.Sync(*app);
        windows_.Redraw(*app);
    }
    WindowManager::Window* target = windows_.Of(request.owner);
    if (!target) target = windows_.Main();
    std::unique_ptr<WindowManager::Window> loose;
    BoxLayout layout;
    if (!target) {
        // No window to sit on: a small window of the box's own, titled by the box.
        loose = windows_.CreateLoose(request.title, 1, 1);
        if (!loose) return ui::kCancel;
        target = loose.get();
        const int s = target->painter->Scale();
        layout = LayOutBox(*target->painter, request, {0, 0, 440 * s, 280 * s}, false);
        layout = LayOutBox(*target->painter, request, {0, 0, layout.box.w, layout.box.h}, false);
        SDL_SetWindowSize(target->window, layout.box.w, layout.box.h);
    }

    // A direction held when the box comes up walks no further after it: a fresh push does.
    input_.StopRepeat();
    ui::BoxKeys keys(request.buttons, input_.HeldKeys());
    int answer = 0;
    int pressed = 0;  // the button the mouse went down on
    bool quit = false;
    auto setCaptions = [&] {
        if (request.buttons == ui::BoxButtons::YesNo) {
            layout.okCaption = yesCaption_;
            layout.cancelCaption = noCaption_;
        } else {
            layout.cancelCaption = cancelCaption_;
        }
    };
    setCaptions();
    // Close requests of other windows wait until the box is answered; they are queued
    // again then, in their order.
    std::vector<SDL_Event> later;
    // Over a screen's window the box is laid out afresh for each frame, in the middle of the
    // screen's drawing at the painter's scale: full screen may come or go while it is up.
    target->overlay = [&](ScreenRenderer& painter) {
        if (!loose) {
            layout = LayOutBox(painter, request, painter.Bounds(), true);
            setCaptions();
        }
        DrawBox(painter, layout, request, keys.Focused());
    };
    auto repaint = [&](WindowManager::Window& w) {
        if (app) windows_.Paint(w, *app);
        else if (&w == target) {
            if (loose) {
                SDL_SetRenderDrawColor(w.renderer, chrome::kFace.r, chrome::kFace.g, chrome::kFace.b, 255);
                SDL_RenderClear(w.renderer);
            }
            w.overlay(*w.painter);
            SDL_RenderPresent(w.renderer);
        }
    };
    repaint(*target);
    if (trace_.On()) {
        std::string text = request.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        trace_.Line("box shown: " + request.title + ": " + text);
    }
    if (answerOnceShown_) {
        // Shown only for a moment: what it said also goes to stderr, one line a box, for
        // whoever started the run to read (the start-up tests check the boxes this way).
        std::string text = request.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::fprintf(stderr, "veldane: box \"%s\": %s\n", request.title.c_str(), text.c_str());
        answer = onClose;
    }

    // The button under a mouse position in the target's window pixels.
    auto buttonAt = [&](int windowX, int windowY) {
        const SDL_Point p = target->fit.FromWindow(windowX, windowY);
        const int x = p.x, y = p.y;
        if (Inside(layout.ok, x, y)) return ui::kOk;
        if (layout.hasCancel && Inside(layout.cancel, x, y)) return ui::kCancel;
        return 0;
    };
    const Uint32 targetId = SDL_GetWindowID(target->window);
    // Only the box's own inputs count: every event is read as the main loop reads it.
    auto take = [&](const SDL_Event& e, const GameInput& in) {
        using Kind = GameInput::Kind;
        if (windows_.TakeWindowInput(in)) {
            // Full screen comes and goes here too, and never answers the box.
            if (in.kind == Kind::FullScreen && windows_.Main()) repaint(*windows_.Main());
            return;
        }
        switch (in.kind) {
            case Kind::KeyDown:
                answer = keys.KeyDown(in.vk, in.repeat);
                if (trace_.On()) trace_.Line("key " + std::to_string(in.vk) + (in.repeat ? " (held)" : "") + " in a box");
                break;
            case Kind::KeyUp:
                keys.KeyUp(in.vk);
                break;
            case Kind::Command:
                // The menu bar and the side windows wait until the box is answered.
                break;
            case Kind::MouseDown:
                if (in.left && in.window == targetId) pressed = buttonAt(in.x, in.y);
                break;
            case Kind::MouseUp:
                if (in.left && in.window == targetId && pressed != 0 && buttonAt(in.x, in.y) == pressed)
                    answer = pressed;
                pressed = 0;
                break;
            case Kind::CloseWindow: {
                const WindowManager::Window* w = windows_.ById(in.window);
                if (loose && in.window == targetId) {
                    answer = onClose;  // the box's own window
                } else if (w && w->isMain) {
                    // The main window's close button ends the game: the box is answered as
                    // by its close button, and the request goes on to the main loop.
                    answer = onClose;
                    later.push_back(e);
                } else {
                    later.push_back(e);
                }
                break;
            }
            case Kind::FullScreen:
            case Kind::Moved:
                break;  // the windows' own (above)
            case Kind::Captured:
                break;  // a key being chosen is no answer
            case Kind::Repaint:
                if (WindowManager::Window* w = windows_.ById(in.window)) repaint(*w);
                else if (in.window == targetId) repaint(*target);
                break;
            case Kind::Quit:
                answer = onClose;
                quit = true;
                break;
        }
    };
    while (answer == 0) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 1000)) continue;
        const int focusBefore = keys.Focused();
        for (const GameInput& in : input_.Read(e)) {
            if (answer != 0) break;
            take(e, in);
        }
        if (answer == 0 && keys.Focused() != focusBefore) repaint(*target);
    }
    trace_.Line("box answered: " + std::string(answer == ui::kOk ? "OK" : "Cancel"));
    target->overlay = nullptr;
    target->dirty = true;
    loose.reset();
    if (app) windows_.Redraw(*app);
    if (quit) {
        // The program was asked to end: the main loop still has to hear it.
        SDL_Event e{};
        e.type = SDL_QUIT;
        later.push_back(e);
    }
    for (SDL_Event& e : later) SDL_PushEvent(&e);
    return answer;
}

}  // namespace veldane::platform

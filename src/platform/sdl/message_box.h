#pragma once
// The game's modal message box, drawn by us over the window of the screen that asks
// (Dialogs::Ask). It waits for its answer reading events through the one input reader;
// timers wait with it.

#include <SDL.h>

#include <string>
#include <vector>

#include "core/texts.h"
#include "platform/sdl/input.h"
#include "platform/sdl/trace.h"
#include "platform/sdl/window_manager.h"
#include "ui/app.h"

namespace veldane::platform {

// The captions of the second button, and of both buttons of a question, in the game's own
// language.
inline constexpr const char* kCancelCaption = N_("キャンセル");
inline constexpr const char* kYesCaption = N_("はい");
inline constexpr const char* kNoCaption = N_("いいえ");

// Where the parts of a box go, in window pixels.
struct BoxLayout {
    SDL_Rect box{}, titleBar{}, text{}, ok{}, cancel{};
    bool hasCancel = false;
    std::string okCaption = "OK";
    std::string cancelCaption = kCancelCaption;
};

// Lays a box out for a window of the given bounds; titleBar false when the OS window's
// own caption shows the title.
BoxLayout LayOutBox(ScreenRenderer& painter, const ui::BoxRequest& request, const SDL_Rect& bounds, bool titleBar);
void DrawBox(ScreenRenderer& painter, const BoxLayout& layout, const ui::BoxRequest& request, int focused);

class SdlDialogs : public ui::Dialogs {
public:
    // Events are read through the main loop's input reader: a key, a button, a click or a
    // close request means in a box what it means anywhere (the confirm key presses the
    // focused button, the cancel key answers as the close button, the arrows and Tab move
    // the focus); commands wait for the box to go.
    SdlDialogs(WindowManager& windows, InputReader& input, const Trace& trace = kNoTrace)
        : windows_(windows), input_(input), trace_(trace) {}
    // Shows the box over its owner's window and waits for the answer. Only the box's own
    // window answers it: another window's close request waits until after the box; the main
    // window's close request (or a quit event) answers it as its close button would and goes
    // on to the main loop, and while one waits there, further boxes are answered so at once.
    int Ask(const ui::BoxRequest& request) override;
    // The captions of Cancel, はい and いいえ in the player's language.
    void SetCaptions(std::string cancel, std::string yes, std::string no) {
        cancelCaption_ = std::move(cancel);
        yesCaption_ = std::move(yes);
        noCaption_ = std::move(no);
    }

    // For start-up measurements (--quit-after-first-frame): each box is shown once and
    // answered as by its close button, so a box at start never holds the run up; its title
    // and text go to stderr.
    void AnswerOnceShown(bool answer) { answerOnceShown_ = answer; }
    // The program ends on a signal: every box from now on is answered at once, as by its
    // close button, without being shown.
    void EndingOnSignal() { endingOnSignal_ = true; }

private:
    bool answerOnceShown_ = false;
    bool endingOnSignal_ = false;
    std::string cancelCaption_ = kCancelCaption;
    std::string yesCaption_ = kYesCaption;
    std::string noCaption_ = kNoCaption;
    // Whether a quit request waits in the queue.
    bool QuitPending() const;

    static inline const Trace kNoTrace{};
    WindowManager& windows_;
    InputReader& input_;
    const Trace& trace_;
};

}  // namespace veldane::platform

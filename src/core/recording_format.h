#pragma once
// A recording of one run of the game: what it started from and every input it received,
// in order, each with the time of the game's clock. Replayed on the same version of the
// game, it plays the same game again.
//
// The text is small, versioned and line-based, written as the game goes (a run killed at
// any moment leaves every whole line it wrote):
//
//   veldane-recording 1        the format and its version
//   game 1.01                  the game's version that recorded it
//   language ja                the language of the game's texts
//   seed 12345                 the seed of the run's random numbers
//   new-game no                whether the run was asked to start afresh (--new-game)
//   0 saves ours               then one line per input: the clock's milliseconds since the
//   0 save text {\n  "...      start, what came in and its details
//   1530 box yes-no ok
//   2210 key 39
//   2300 key 39 repeat
//   ...
//
// The inputs: the keys the main window passed on after the binding table (key) and the keys
// of a side screen's own window (key-on, naming the screen), the commands of the main window,
// clicks on menu entries and buttons, the answers given to message boxes, close requests
// from a window frame and from the system, the menu bar let go by a click, full-screen
// toggles (which change nothing in the game), the timer ticks, and the run's end (when it
// ended rather than was killed). The save lines tell what
// the run's save store answered: whether it could keep the run's progress, the save it
// continued from (its whole text, escaped on one line), and the writes that failed.
//
// Reading trusts nothing: a line that is not one of these, a time that goes back, a
// header out of order or a file of a newer format is refused with a message naming its line
// (and showing the line, any byte of it that is not UTF-8 written \xHH); a file cut short
// (its last line without a line end) keeps every whole line and says so.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_format.h"

namespace veldane {

inline constexpr std::string_view kRecordingMagic = "veldane-recording";
constexpr int kRecordingVersion = 1;
// The limits: a line of input is a few dozen bytes; the one line that holds a save may take
// four bytes for each of its own (a control byte is written \xHH) and some room around it.
// A recording of hours of play is a few megabytes; a file over kRecordingMaxBytes is not one.
constexpr size_t kRecordingMaxLineBytes = 200;
constexpr size_t kRecordingMaxSaveLineBytes = 4 * kSaveMaxBytes + 64;
constexpr size_t kRecordingMaxBytes = 256u * 1024 * 1024;
// The clock's time of an input, in milliseconds from the start of the recording: about
// three hundred years at most.
constexpr int64_t kRecordingMaxMs = 9'999'999'999'999;

// The screens an input may name, by the names the recording gives them.
inline constexpr std::string_view kRecordedScreens[] = {"field", "battle",  "status",      "shop",
                                                         "warp-door", "ending", "how-to-play", "about",
                                                         "settings"};
bool IsRecordedScreen(std::string_view name);

enum class InputKind {
    Key,         // a key of the main window: vk, repeat
    KeyOn,       // a key of a side screen's own window: screen, vk, repeat
    Command,     // a command of the main window: command, repeat
    Menu,        // a click on the menu entry index of screen
    Button,      // a click on the button index of screen (its place among the screen's buttons)
    LeaveMenu,   // the menu bar lets go of the keyboard (a click anywhere)
    Close,       // the close button of screen's window frame
    CloseAll,    // every screen closes (the main window closed with no screen in it)
    FullScreen,  // full screen turned on or off: on
    Box,         // a message box answered: buttons, answer
    Tick,        // the timers that were due ran
    Saves,       // the save store claimed for the run: claim
    Save,        // the save read at the start: save, saveText
    SaveAside,   // the save set aside: aside
    SaveWriteFailed,  // a write of the save failed (told at the next look)
    SaveWaitFailed,   // the last write, waited for at the close, failed
    End,              // the run ended: the clock's time at its end
};

enum class RecordedCommand { HowToPlay, About, MenuBar, Settings };
enum class RecordedButtons { OkCancel, OkOnly, YesNo };
enum class RecordedAnswer { Ok, Cancel };  // "yes" is Ok, "no" Cancel
enum class RecordedClaim { Ours, InUse, Unavailable };
enum class RecordedSave { None, Unreadable, Text };
enum class RecordedAside { Kept, None, Failed };

struct RecordedInput {
    int64_t ms = 0;
    InputKind kind = InputKind::Tick;
    int vk = 0;
    bool repeat = false;
    std::string screen;
    int index = 0;
    RecordedCommand command = RecordedCommand::MenuBar;
    bool on = false;
    RecordedButtons buttons = RecordedButtons::OkCancel;
    RecordedAnswer answer = RecordedAnswer::Ok;
    RecordedClaim claim = RecordedClaim::Ours;
    RecordedSave save = RecordedSave::None;
    std::string saveText;
    RecordedAside aside = RecordedAside::None;
    int line = 0;  // the line of the file it was read from (1 is the first); 0 when not read
};

struct RecordingHeader {
    std::string game;      // the game's version: a word of printable ASCII
    std::string language;  // a language code, as the settings keep it ("ja", "en")
    uint64_t seed = 0;
    bool newGame = false;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedInput> inputs;
    // The save the run continued from (its text), if it read one.
    std::optional<std::string> ContinuedSave() const;
    // Whether the run kept its progress in a save store (its first save line).
    bool KeptSaves() const;
    // Whether the recording ends with the run's end (its end line): a run that was killed,
    // or a file cut short, stops without it.
    bool Ended() const;
};

// What a replay says of a recording that stops without its end line.
inline constexpr std::string_view kRecordingUnended =
    "the recording stops without its end line: it was cut short, or the run was killed";

// Values fit for an input line: vk 1..255, index 0..255, screen one of kRecordedScreens.
constexpr int kRecordedMaxVk = 255;
constexpr int kRecordedMaxIndex = 255;

// The text of the header, each line ending with "\n". The header's values must be fit
// (game a word of printable ASCII of at most 32 bytes, language a language code).
std::string RecordingHeaderText(const RecordingHeader& header);
// The text of one input, ending with "\n".
std::string RecordingLineText(const RecordedInput& input);

struct RecordingReadResult {
    bool ok = false;
    std::string error;  // why the text was refused: "line N: ..." where a line is at fault
    // The file ends within a line (a run that was stopped while writing it): that line is
    // left out and cutShort says so, naming it.
    bool cutShort = false;
    std::string cutShortNote;
    Recording recording;
};

RecordingReadResult ReadRecording(std::string_view text);

// Bytes as one line: "\\" for a backslash, "\n", "\r", "\t", and "\xHH" for any other byte
// below 0x20 and for 0x7f; the rest as they are. Unescape refuses anything else after a
// backslash (none then).
std::string EscapeLine(std::string_view bytes);
std::optional<std::string> UnescapeLine(std::string_view line);

// Where a recording's lines go as they are made: a file that the game flushes at every
// close, or memory in the tests.
class RecordingSink {
public:
    virtual ~RecordingSink() = default;
    // Whole lines, each ending with "\n".
    virtual void Append(std::string_view lines) = 0;
    // Everything appended so far is to be kept even if the program is killed now.
    virtual void Flush() {}
    // Why the lines stopped being kept (a write failed: a full disk), the place and the
    // reason; empty while every line is kept. Once it has failed, nothing more is kept.
    virtual std::string Failure() const { return {}; }
};

class StringSink : public RecordingSink {
public:
    void Append(std::string_view lines) override { text.append(lines); }
    std::string text;
};

}  // namespace veldane

/*
 * Reads and writes the text form of a recorded run: five header lines (magic and version, game
 * version, language, seed, new-game), then one line per input as "ms kind args".
 * RecordingHeaderText and RecordingLineText write what ReadRecording and ReadInput read back.
 * EscapeLine and UnescapeLine carry a save's bytes within one line. ReadRecording walks the text
 * line by line, holds each line to its limits, keeps times non-decreasing and reports the first
 * error with its line number. Shown keeps any quoted part of a bad line short and printable.
 */
#include "core/recording_format.h"

#include <algorithm>
#include <charconv>

#include "core/settings_format.h"

namespace veldane {

namespace {

// A name's position in its array is the value of the enum it stands for; NameOf and ValueOf
// convert by index alone.
constexpr std::string_view kKindNames[] = {
    "key",  "key-on", "command", "menu",       "button",     "leave-menu", "close",
    "close-all", "full-screen", "box", "tick", "saves", "save", "save-aside",
    "save-write-failed", "save-wait-failed", "end",
};
constexpr std::string_view kCommandNames[] = {"how-to-play", "about", "menu-bar", "settings"};
constexpr std::string_view kButtonsNames[] = {"ok-cancel", "ok-only", "yes-no"};
constexpr std::string_view kAnswerNames[] = {"ok", "cancel"};
constexpr std::string_view kClaimNames[] = {"ours", "in-use", "unavailable"};
constexpr std::string_view kSaveNames[] = {"none", "unreadable", "text"};
constexpr std::string_view kAsideNames[] = {"kept", "none", "failed"};

template <class E, size_t N>
std::string_view NameOf(const std::string_view (&names)[N], E value) {
    return names[static_cast<size_t>(value)];
}

template <class E, size_t N>
std::optional<E> ValueOf(const std::string_view (&names)[N], std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == word) return static_cast<E>(i);
    return std::nullopt;
}

// A whole decimal number of at most maxDigits digits, nothing else.
template <class T>
std::optional<T> Number(std::string_view word, size_t maxDigits) {
    // Digits only, so a sign, a space or "0x" is refused before from_chars runs. from_chars still
    // catches overflow, such as a 20-digit seed above 18446744073709551615 for uint64_t.
    if (word.empty() || word.size() > maxDigits) return std::nullopt;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// 1..32 bytes, each printable ASCII other than a space.
bool IsGameVersion(std::string_view word) {
    return !word.empty() && word.size() <= 32 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The words of a line, split at single spaces; an empty word (two spaces, a space at an
// end) makes the line bad.
std::optional<std::vector<std::string_view>> Words(std::string_view line) {
    // "12 key 38" gives three words, while "12  key", " 12" and "" each hold an empty word and
    // give none.
    std::vector<std::string_view> words;
    size_t start = 0;
    for (;;) {
        const size_t space = line.find(' ', start);
        const std::string_view word = line.substr(start, space == std::string_view::npos ? line.npos : space - start);
        if (word.empty()) return std::nullopt;
        words.push_back(word);
        if (space == std::string_view::npos) return words;
        start = space + 1;
    }
}

// The length of the UTF-8 character that text starts with: 0 when it starts with a byte
// that begins none (a lone continuation byte, an overlong form, a surrogate, past U+10FFFF,
// or a character cut short).
size_t Utf8CharLength(std::string_view text) {
    // text must hold at least one byte. The bounds of the second byte narrow for E0 and F0
    // (overlong forms), ED (surrogates) and F4 (past U+10FFFF). C0, C1 and F5..FF never begin a
    // character.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf;  // the bounds of the second byte
    if (c >= 0xc2 && c <= 0xdf) n = 2;
    else if (c == 0xe0) n = 3, lo = 0xa0;
    else if (c == 0xed) n = 3, hi = 0x9f;
    else if (c >= 0xe1 && c <= 0xef) n = 3;
    else if (c == 0xf0) n = 4, lo = 0x90;
    else if (c >= 0xf1 && c <= 0xf3) n = 4;
    else if (c == 0xf4) n = 4, hi = 0x8f;
    else return 0;
    if (text.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xbf) return 0;
    return n;
}

// A part of a bad line to show in a message (on stderr and in a box): short, printable and
// always UTF-8. Control bytes are written as the recording writes them, and so is every
// byte that is not part of a UTF-8 character (\xHH); a character is never cut in two.
std::string Shown(std::string_view line) {
    // Counts bytes of the line, not of the result. A character that begins before byte 60 is shown
    // whole, and "..." marks that bytes were left out; a byte ff shows as \xff, a tab as \t.
    constexpr size_t kShown = 60;
    std::string shown;
    size_t at = 0;
    while (at < line.size() && at < kShown) {
        const size_t n = Utf8CharLength(line.substr(at));
        if (n == 0) {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(line[at]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
            ++at;
        } else {
            shown += EscapeLine(line.substr(at, n));
            at += n;
        }
    }
    if (at < line.size()) shown += "...";
    return shown;
}

}  // namespace

bool IsRecordedScreen(std::string_view name) {
    return std::find(std::begin(kRecordedScreens), std::end(kRecordedScreens), name) != std::end(kRecordedScreens);
}

// The first Save input that carries text; a Save of none or unreadable is passed over.
std::optional<std::string> Recording::ContinuedSave() const {
    for (const RecordedInput& in : inputs)
        if (in.kind == InputKind::Save && in.save == RecordedSave::Text) return in.saveText;
    return std::nullopt;
}

// Looks at the last input only.
bool Recording::Ended() const { return !inputs.empty() && inputs.back().kind == InputKind::End; }

bool Recording::KeptSaves() const {
    return std::any_of(inputs.begin(), inputs.end(), [](const RecordedInput& in) { return in.kind == InputKind::Saves; });
}

// Escapes the backslash and every control byte, so the result holds no line end and UnescapeLine
// gets the bytes back. \n, \r and \t have short forms; other bytes below 0x20, and 0x7f, become
// lowercase \xHH; bytes from 0x80 up pass through unchanged. For example, 'a' followed by byte 01
// gives "a\x01".
std::string EscapeLine(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (b < 0x20 || b == 0x7f) {
                    out += "\\x";
                    out += kHex[b >> 4];
                    out += kHex[b & 15];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// Refuses what EscapeLine would not write: a bare control byte, a backslash at the end, an unknown
// escape, \x without two lowercase hex digits, or a \x value from 0x20 up other than 0x7f.
std::optional<std::string> UnescapeLine(std::string_view line) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) return std::nullopt;  // never written bare
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= line.size()) return std::nullopt;
        switch (line[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // i sits on the 'x', so i + 2 must still be a valid index for both digits to be
                // there.
                if (i + 2 >= line.size()) return std::nullopt;
                const int hi = hex(line[i + 1]);
                const int lo = hex(line[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                const int v = hi * 16 + lo;
                // Only what the writer escapes this way.
                if (v >= 0x20 && v != 0x7f) return std::nullopt;
                out += static_cast<char>(v);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

std::string RecordingHeaderText(const RecordingHeader& header) {
    std::string text;
    // The lines come in the order ReadRecording checks them by line number, each a key and exactly
    // one value.
    text += std::string(kRecordingMagic) + " " + std::to_string(kRecordingVersion) + "\n";
    text += "game " + header.game + "\n";
    text += "language " + header.language + "\n";
    text += "seed " + std::to_string(header.seed) + "\n";
    text += std::string("new-game ") + (header.newGame ? "yes" : "no") + "\n";
    return text;
}

// Writes "ms kind" and then the arguments each kind takes, in the order ReadInput expects. A Key
// input at 1200 ms for key code 38 with repeat set becomes "1200 key 38 repeat".
std::string RecordingLineText(const RecordedInput& in) {
    std::string text = std::to_string(in.ms);
    text += ' ';
    text += NameOf(kKindNames, in.kind);
    auto word = [&](std::string_view w) {
        text += ' ';
        text += w;
    };
    auto number = [&](int n) { word(std::to_string(n)); };
    switch (in.kind) {
        case InputKind::Key:
            number(in.vk);
            if (in.repeat) word("repeat");
            break;
        case InputKind::KeyOn:
            word(in.screen);
            number(in.vk);
            if (in.repeat) word("repeat");
            break;
        case InputKind::Command:
            word(NameOf(kCommandNames, in.command));
            if (in.repeat) word("repeat");
            break;
        case InputKind::Menu:
        case InputKind::Button:
            word(in.screen);
            number(in.index);
            break;
        case InputKind::Close: word(in.screen); break;
        case InputKind::FullScreen: word(in.on ? "on" : "off"); break;
        case InputKind::Box:
            word(NameOf(kButtonsNames, in.buttons));
            word(NameOf(kAnswerNames, in.answer));
            break;
        case InputKind::Saves: word(NameOf(kClaimNames, in.claim)); break;
        case InputKind::Save:
            word(NameOf(kSaveNames, in.save));
            // The escaped text may hold spaces, so ReadInput finds it by its " save text " prefix
            // rather than by words.
            if (in.save == RecordedSave::Text) word(EscapeLine(in.saveText));
            break;
        case InputKind::SaveAside: word(NameOf(kAsideNames, in.aside)); break;
        case InputKind::LeaveMenu:
        case InputKind::CloseAll:
        case InputKind::Tick:
        case InputKind::SaveWriteFailed:
        case InputKind::SaveWaitFailed:
        case InputKind::End:
            break;
    }
    text += '\n';
    return text;
}

namespace {

// One input line; an empty error when it is sound.
std::string ReadInput(std::string_view line, RecordedInput& in) {
    // The save's line is the one long line: its text is everything after "save text ".
    constexpr std::string_view kSaveText = " save text ";
    // Only the first space is looked at: "1500 save text abc def" is a save whose text is "abc
    // def", taken whole after the prefix. Such a line escapes kRecordingMaxLineBytes; its size is
    // bounded by kSaveMaxBytes after unescaping.
    if (const size_t space = line.find(' ');
        space != std::string_view::npos && line.substr(space, kSaveText.size()) == kSaveText) {
        // Up to 13 digits of milliseconds; ReadRecording then bounds them by kRecordingMaxMs.
        const std::optional<int64_t> ms = Number<int64_t>(line.substr(0, space), 13);
        if (!ms) return "the time is not a number of milliseconds";
        std::optional<std::string> text = UnescapeLine(line.substr(space + kSaveText.size()));
        if (!text) return "the save's text is not written as a recording writes it";
        if (text->size() > kSaveMaxBytes) return "the save's text is longer than any save";
        in.ms = *ms;
        in.kind = InputKind::Save;
        in.save = RecordedSave::Text;
        in.saveText = std::move(*text);
        return {};
    }
    if (line.size() > kRecordingMaxLineBytes) return "the line is longer than any input line";
    const auto words = Words(line);
    if (!words || words->size() < 2) return "not an input line";
    const std::vector<std::string_view>& w = *words;
    const std::optional<int64_t> ms = Number<int64_t>(w[0], 13);
    if (!ms) return "the time is not a number of milliseconds";
    in.ms = *ms;
    const std::optional<InputKind> kind = ValueOf<InputKind>(kKindNames, w[1]);
    if (!kind) return "no input is called \"" + Shown(w[1]) + "\"";
    in.kind = *kind;

    // Each lambda below checks one argument and stores it in in on success. A field may be set
    // before a later argument fails, and ReadRecording then discards in along with everything
    // else.
    const size_t args = w.size() - 2;
    auto arg = [&](size_t i) { return w[2 + i]; };
    auto screen = [&](size_t i) -> bool {
        if (!IsRecordedScreen(arg(i))) return false;
        in.screen = std::string(arg(i));
        return true;
    };
    auto vk = [&](size_t i) -> bool {
        const std::optional<int> v = Number<int>(arg(i), 3);
        if (!v || *v < 1 || *v > kRecordedMaxVk) return false;
        in.vk = *v;
        return true;
    };
    // The optional trailing "repeat": with i arguments before it, the line must have exactly i
    // arguments, or i + 1 with "repeat" last.
    auto repeat = [&](size_t i) -> bool {
        if (args == i) return true;
        if (args != i + 1 || arg(i) != "repeat") return false;
        in.repeat = true;
        return true;
    };
    auto index = [&](size_t i) -> bool {
        const std::optional<int> v = Number<int>(arg(i), 3);
        // Digits only, so the index cannot be negative; only the upper bound needs a check.
        if (!v || *v > kRecordedMaxIndex) return false;
        in.index = *v;
        return true;
    };
    // For kinds whose single argument is a name: exactly one argument, looked up in names and
    // stored in field, whose type picks the enum.
    auto one = [&](auto& field, const auto& names) -> bool {
        using E = std::remove_reference_t<decltype(field)>;
        if (args != 1) return false;
        const std::optional<E> v = ValueOf<E>(names, arg(0));
        if (!v) return false;
        field = *v;
        return true;
    };
    bool ok = false;
    switch (in.kind) {
        case InputKind::Key: ok = args >= 1 && vk(0) && repeat(1); break;
        case InputKind::KeyOn: ok = args >= 2 && screen(0) && vk(1) && repeat(2); break;
        case InputKind::Command: {
            if (args < 1) break;
            const std::optional<RecordedCommand> c = ValueOf<RecordedCommand>(kCommandNames, arg(0));
            if (!c) break;
            in.command = *c;
            ok = repeat(1);
            break;
        }
        case InputKind::Menu:
        case InputKind::Button: ok = args == 2 && screen(0) && index(1); break;
        case InputKind::Close: ok = args == 1 && screen(0); break;
        case InputKind::FullScreen:
            ok = args == 1 && (arg(0) == "on" || arg(0) == "off");
            in.on = ok && arg(0) == "on";
            break;
        case InputKind::Box: {
            if (args != 2) break;
            const std::optional<RecordedButtons> b = ValueOf<RecordedButtons>(kButtonsNames, arg(0));
            const std::optional<RecordedAnswer> a = ValueOf<RecordedAnswer>(kAnswerNames, arg(1));
            // A box with only an OK button cannot be answered Cancel.
            ok = b && a && !(*b == RecordedButtons::OkOnly && *a == RecordedAnswer::Cancel);
            if (ok) {
                in.buttons = *b;
                in.answer = *a;
            }
            break;
        }
        case InputKind::Saves: ok = one(in.claim, kClaimNames); break;
        // A text save gets here only without its text, as in "5 save text" with nothing after it,
        // and is refused. The other two kinds take nothing more.
        case InputKind::Save: ok = one(in.save, kSaveNames) && in.save != RecordedSave::Text; break;
        case InputKind::SaveAside: ok = one(in.aside, kAsideNames); break;
        case InputKind::LeaveMenu:
        case InputKind::CloseAll:
        case InputKind::Tick:
        case InputKind::SaveWriteFailed:
        case InputKind::SaveWaitFailed:
        case InputKind::End: ok = args == 0; break;
    }
    if (!ok) {
        std::string why = "\"";
        why.append(w[1]);
        return why + "\" is not followed by what it takes";
    }
    return {};
}

}  // namespace

RecordingReadResult ReadRecording(std::string_view text) {
    RecordingReadResult result;
    auto fail = [&](int line, std::string why) {
        result = {};
        result.error = line > 0 ? "line " + std::to_string(line) + ": " + why : why;
        return result;
    };
    if (text.empty()) return fail(0, "the file is empty");
    if (text.size() > kRecordingMaxBytes) return fail(0, "the file is larger than any recording");

    constexpr int kHeaderLines = 5;
    RecordingHeader& header = result.recording.header;
    int64_t lastMs = 0;
    size_t at = 0;
    int number = 0;
    while (at < text.size()) {
        ++number;
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            // The run stopped while it wrote this line: everything before it stands.
            if (number <= kHeaderLines) return fail(number, "the recording ends within its header");
            result.cutShort = true;
            result.cutShortNote = "the recording is cut short: line " + std::to_string(number) +
                                  " is incomplete; it replays up to line " + std::to_string(number - 1);
            break;
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // One CR before the LF is dropped, so CR LF files read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Every line is first held to the larger limit of a save line; ReadInput applies the
        // smaller limit to lines that are not saves.
        if (line.size() > kRecordingMaxSaveLineBytes) return fail(number, "the line is longer than any line of a recording");

        if (number <= kHeaderLines) {
            // A header line must be exactly two words within kRecordingMaxLineBytes. Otherwise key
            // and value stay empty, and the case below fails for that line.
            const auto words = Words(line.substr(0, std::min(line.size(), kRecordingMaxLineBytes)));
            const bool pair = words && words->size() == 2 && line.size() <= kRecordingMaxLineBytes;
            const std::string_view key = pair ? (*words)[0] : std::string_view();
            const std::string_view value = pair ? (*words)[1] : std::string_view();
            switch (number) {
                case 1: {
                    if (key != kRecordingMagic) return fail(number, "this is not a recording of VELDANE");
                    const std::optional<int> version = Number<int>(value, 6);
                    // The version must lie in 1..kRecordingVersion; a newer one gets its own
                    // message.
                    if (!version || *version < 1) return fail(number, "the recording's version is not a number");
                    if (*version > kRecordingVersion)
                        return fail(number, "the recording is of a newer version (" + std::to_string(*version) +
                                                ") than this game reads (" + std::to_string(kRecordingVersion) +
                                                "): replay it with a newer VELDANE");
                    break;
                }
                case 2:
                    if (key != "game" || !IsGameVersion(value)) return fail(number, "the game's version is missing");
                    header.game = std::string(value);
                    break;
                case 3:
                    if (key != "language" || !IsLanguageCode(std::string(value)))
                        return fail(number, "the language is missing");
                    header.language = std::string(value);
                    break;
                case 4: {
                    // Twenty digits cover every uint64_t, and Number refuses any value past its
                    // maximum.
                    const std::optional<uint64_t> seed = Number<uint64_t>(value, 20);
                    if (key != "seed" || !seed) return fail(number, "the seed is missing");
                    header.seed = *seed;
                    break;
                }
                case 5:
                    if (key != "new-game" || (value != "yes" && value != "no"))
                        return fail(number, "whether the run started afresh is missing");
                    header.newGame = value == "yes";
                    break;
            }
            continue;
        }

        RecordedInput in;
        in.line = number;
        if (const std::string why = ReadInput(line, in); !why.empty())
            return fail(number, why + ": \"" + Shown(line) + "\"");
        if (in.ms > kRecordingMaxMs) return fail(number, "the time is past any run's");
        // Times must not go back, though two inputs may share one. lastMs starts at 0, and the
        // header lines take no part.
        if (in.ms < lastMs) return fail(number, "the time goes back");
        lastMs = in.ms;
        result.recording.inputs.push_back(std::move(in));
    }
    if (number < kHeaderLines) return fail(number + 1, "the recording ends within its header");
    result.ok = true;
    return result;
}

}  // namespace veldane

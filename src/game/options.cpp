/*
 * Turns the command line's words into Options, stopping with a message at the first one it cannot
 * take, and gives the help text. ParseOptions reads the words in order, each option as
 * "--name=value" or "--name value", and checks each number against its range with ParseNumber.
 * Once every word is read, it checks which options cannot go together. Options::Overrides then
 * picks the run-only settings out of the result.
 */
#include "game/options.h"

#include <charconv>
#include <utility>

namespace veldane {

namespace {
// True only when the whole text is one number of T within [min, max]; out is written only then.
// "12x" stops at 'x', so end falls short and it is refused; "", "-1" for uint64_t and a number too
// large for T all leave ec set.
template <class T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}
}  // namespace

// A flag that was not given sets nothing here, so the remembered mute or full screen stays; scale
// and volume are copied as they were parsed.
SettingsOverrides Options::Overrides() const {
    SettingsOverrides given;
    given.scale = scale;
    given.volume = volume;
    if (mute) given.mute = true;
    if (fullScreen) given.fullScreen = true;
    return given;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    // Every early return hands back r with the options read so far and the first error. A value
    // option given twice keeps its last value.
    ParseResult r;
    bool speedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        // The split is made at the first '=' and only for words that start with "--": "--lang=en"
        // gives arg "--lang" and value "en", while "-h=x" stays whole and is an unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Without an '=' value, the next word is taken whatever it is and i steps past it:
        // "--record --mute" records to a file named "--mute". "--seed" as the last word fails with
        // "--seed needs a value".
        auto takeValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // An on/off option takes no value: "--mute=no" would otherwise mute.
        auto flag = [&](bool& target) -> bool {
            if (hasValue) {
                r.error = arg + " takes no value, not \"" + value + "\"";
                return false;
            }
            target = true;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            if (!flag(r.options.help)) return r;
        } else if (arg == "--version") {
            if (!flag(r.options.version)) return r;
        } else if (arg == "--mute") {
            if (!flag(r.options.mute)) return r;
        } else if (arg == "--fullscreen") {
            if (!flag(r.options.fullScreen)) return r;
        } else if (arg == "--new-game") {
            if (!flag(r.options.newGame)) return r;
        } else if (arg == "--quit-after-first-frame") {
            if (!flag(r.options.quitAfterFirstFrame)) return r;
        } else if (arg == "--seed") {
            if (!takeValue()) return r;
            uint64_t seed = 0;
            // The bounds are uint64_t's own, so any whole number that fits is taken, 0 included.
            if (!ParseNumber<uint64_t>(value, 0, UINT64_MAX, seed)) {
                r.error = "--seed takes a whole number, not \"" + value + "\"";
                return r;
            }
            r.options.seed = seed;
        } else if (arg == "--scale") {
            if (!takeValue()) return r;
            if (int scale = 0; ParseNumber<int>(value, 1, kMaxScale, scale)) {
                r.options.scale = scale;
            } else {
                r.error = "--scale takes a whole number from 1 to 8, not \"" + value + "\"";
                return r;
            }
        } else if (arg == "--volume") {
            if (!takeValue()) return r;
            if (int volume = 0; ParseNumber<int>(value, 0, kMaxVolume, volume)) {
                r.options.volume = volume;
            } else {
                r.error = "--volume takes a whole number from 0 to 100, not \"" + value + "\"";
                return r;
            }
        } else if (arg == "--lang") {
            if (!takeValue()) return r;
            // A locale's name as the desktop writes it ("ja_JP.UTF-8"): the game's texts are
            // UTF-8 anyway, so that encoding is dropped; any other is refused.
            if (const size_t dot = value.find('.'); dot != std::string::npos) {
                // Only ASCII letters are upper-cased, so "en_GB.utf8" becomes "UTF8" and the dot
                // and all after it are cut, leaving "en_GB". Any other encoding stays on the value
                // for IsLanguageCode to judge.
                std::string encoding = value.substr(dot + 1);
                for (char& c : encoding) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
                if (encoding == "UTF-8" || encoding == "UTF8") value.erase(dot);
            }
            if (!IsLanguageCode(value)) {
                r.error = "--lang takes a language code such as ja or en, not \"" + value + "\"";
                return r;
            }
            r.options.lang = value;
        } else if (arg == "--no-record") {
            if (!flag(r.options.noRecord)) return r;
        } else if (arg == "--record" || arg == "--replay") {
            if (!takeValue()) return r;
            // "--record=" or an empty next word gives an empty name, which is refused here.
            if (value.empty()) {
                r.error = arg + " needs a file's name";
                return r;
            }
            (arg == "--record" ? r.options.recordFile : r.options.replayFile) = value;
        } else if (arg == "--replay-speed") {
            if (!takeValue()) return r;
            // The number is parsed straight into the options: a refused value leaves replaySpeed
            // as it was. speedGiven tells whether the option was given at all, for the check after
            // the loop.
            if (!ParseNumber<int>(value, 1, kMaxReplaySpeed, r.options.replaySpeed)) {
                r.error = "--replay-speed takes a whole number from 1 to 100, not \"" + value + "\"";
                return r;
            }
            speedGiven = true;
        } else {
            r.error = "unknown option \"" + args[i] + "\"";
            return r;
        }
    }
    const Options& o = r.options;
    // These checks run only once every word has been read, and each one that fails writes over
    // r.error. So the one reported is the last that fails: a replay conflict wins over the two
    // lines before it.
    if (o.noRecord && o.recordFile) r.error = "--no-record and --record cannot be given together";
    if (speedGiven && !o.replayFile) r.error = "--replay-speed needs --replay FILE";
    // A replay plays the recorded game: its seed, language and save are the recording's,
    // and it records nothing.
    if (o.replayFile) {
        // The list is checked in this order, and break keeps the first conflict found. "--replay f
        // --no-record --seed 1" reports --seed.
        const std::pair<bool, const char*> others[] = {{o.seed.has_value(), "--seed"},
                                                       {o.newGame, "--new-game"},
                                                       {o.lang.has_value(), "--lang"},
                                                       {o.recordFile.has_value(), "--record"},
                                                       {o.noRecord, "--no-record"}};
        for (const auto& [given, name] : others)
            if (given) {
                r.error = std::string("--replay plays the recorded game as it was: it cannot be given with ") + name;
                break;
            }
    }
    return r;
}

// The ranges and defaults this text names are for the player to read; the parser's limits come
// from kMaxScale, kMaxVolume and kMaxReplaySpeed, not from this text.
std::string Usage() {
    return "Usage: veldane [options]\n"
           "\n"
           "A small role-playing game: a town, a five-floor dungeon and the demon at its\n"
           "bottom to beat.\n"
           "\n"
           "Options:\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n"
           "  --new-game        start a new adventure without asking; the last one's save is\n"
           "                    kept aside in the save folder\n"
           "  --seed N          play the same game again: the random numbers follow seed N\n"
           "                    (always a new game; it neither reads nor writes the save)\n"
           "  --scale N         draw every window N times its size (1 to 8)\n"
           "  --fullscreen      start in full screen (F11 or Alt+Enter turns it off and on)\n"
           "  --mute            play no sound\n"
           "  --volume V        sound volume from 0 to 100\n"
           "                    These four hold for this run only and are not remembered;\n"
           "                    without them the game starts with the remembered settings\n"
           "                    (at first: the largest size that fits the screen, a window,\n"
           "                    sound on at volume 100).\n"
           "  --lang L          the language of the game's texts: ja (Japanese, the default)\n"
           "                    or en (English), also as ja_JP, en_GB or en_GB.UTF-8;\n"
           "                    remembered for the next start in\n"
           "                    ~/.config/veldane/settings.json (not with --seed)\n"
           "  --no-record       do not record this run (each run records what was pressed in\n"
           "                    the state folder, ~/.local/state/veldane/recordings; the\n"
           "                    last five runs are kept there)\n"
           "  --record FILE     record this run in FILE instead\n"
           "  --replay FILE     play a recording back in the window; any key stops it and\n"
           "                    leaves the game there to play on (a replay never writes\n"
           "                    the save or the settings)\n"
           "  --replay-speed N  play it back N times as fast (1 to 100)\n"
           "  --quit-after-first-frame\n"
           "                    end as soon as the window is shown (for start-up measurements)\n"
           "\n"
           "Keys: arrows move, Space or Enter confirms, V or Esc cancels, B opens the status\n"
           "screen, F1 shows the keys, F2 the game's version, F3 opens the settings (the\n"
           "language, the sound, the size and the keys), F10 or Alt alone gives the menu bar\n"
           "the keyboard, F11 or Alt+Enter turns full screen on and off.\n";
}

}  // namespace veldane

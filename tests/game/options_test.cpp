/*
 * Tests the command line parser, which turns a list of arguments into options and an error text,
 * and an empty error means the arguments were accepted. Alongside, they check the help text from
 * Usage for the options and keys it must name. They also check ChooseLanguage, which weighs a
 * parsed --lang against the remembered language and a test of which catalogues are installed.
 * Accepted forms are checked value by value, and refused forms only by a non-empty error that
 * names the offending option or value.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/language_choice.h"
#include "game/options.h"

namespace veldane {
namespace {

TEST(Options, ParsesEveryOption) {
    ParseResult r = ParseOptions(
        {"--seed", "42", "--scale=3", "--mute", "--volume", "0", "--quit-after-first-frame", "--fullscreen"});
    ASSERT_EQ(r.error, "");
    // The seed is unsigned, and without --seed it stays empty.
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scale, 3);
    EXPECT_TRUE(r.options.mute);
    EXPECT_EQ(r.options.volume, 0);
    EXPECT_TRUE(r.options.quitAfterFirstFrame);
    EXPECT_TRUE(r.options.fullScreen);
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_TRUE(ParseOptions({"--version"}).options.version);
    EXPECT_FALSE(ParseOptions({}).options.seed.has_value()) << "no seed: the clock decides";
}

TEST(Options, RejectsUnknownOptionsAndBadValues) {
    // Refused forms include a missing value, a value that is not a number, a scale outside 1 to 8
    // (0 and 9 fail, 3 passes), a volume above 100 (0 passes), a bare filename, and any on/off
    // option written with "=".
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--full-screen"}, {"--seed"}, {"--seed", "x"}, {"--seed", "-1"}, {"--scale", "0"},
             {"--scale", "9"}, {"--scale", "2x"}, {"--volume", "101"}, {"--volume="}, {"game.sav"},
             // An on/off option given a value: "--mute=no" must not mute.
             {"--mute=no"}, {"--help=x"}, {"--version=2.0"}, {"--quit-after-first-frame=never"}, {"--mute="},
             {"--new-game=yes"}, {"--fullscreen=yes"}}) {
        EXPECT_NE(ParseOptions(args).error, "") << args[0];
    }
}

TEST(Options, LanguageIsTakenAsGiven) {
    EXPECT_EQ(ParseOptions({}).options.lang, std::nullopt) << "no choice made on the command line";
    EXPECT_EQ(ParseOptions({"--lang", "en"}).options.lang, "en");
    EXPECT_EQ(ParseOptions({"--lang=ja"}).options.lang, "ja");
    EXPECT_EQ(ParseOptions({"--lang", "pt_BR"}).options.lang, "pt_BR");
    // Refused codes include an empty code, a one-letter code, a whole word, capitals, a hyphen, a
    // lowercase country, a path, another encoding, a trailing dot, a doubled suffix and an
    // encoding with no language.
    for (const char* bad : {"", "e", "english", "EN", "en-US", "en_us", "../en", "en_US.ISO-8859-1", "ja_JP.",
                            ".UTF-8", "ja_JP.UTF-8.UTF-8", "ja.eucJP"})
        EXPECT_NE(ParseOptions({"--lang", bad}).error, "") << bad;
    // A locale's name as the desktop writes it: its UTF-8 is the game's own encoding.
    for (const auto& [given, taken] : std::vector<std::pair<const char*, const char*>>{
             {"ja_JP.UTF-8", "ja_JP"}, {"en_GB.utf8", "en_GB"}, {"en.UTF-8", "en"}, {"en_US.utf-8", "en_US"}})
        EXPECT_EQ(ParseOptions({"--lang", given}).options.lang, taken) << given;
    EXPECT_NE(ParseOptions({"--lang"}).error, "");
    EXPECT_NE(Usage().find("--lang"), std::string::npos);
}

// --lang ja_JP or en_GB: a language the game has, with a country it has no catalogue of,
// is that language (and so remembered); a country the game has a catalogue of is its own.
TEST(Options, ALanguageWithItsCountryIsTheGamesLanguage) {
    // This test stands for the installed catalogues, en and pt_BR. "ja" is not listed, yet ja_JP
    // still becomes ja.
    const auto installed = [](const std::string& code) { return code == "en" || code == "pt_BR"; };
    for (const auto& [given, language] : std::vector<std::pair<const char*, const char*>>{
             {"ja_JP", "ja"}, {"en_GB", "en"}, {"en_US", "en"}, {"pt_BR", "pt_BR"}, {"fr_FR", "fr_FR"}}) {
        const std::optional<std::string> lang = ParseOptions({"--lang", given}).options.lang;
        ASSERT_TRUE(lang) << given;
        // With nothing remembered, every choice is to be remembered. en_GB becomes en, pt_BR keeps
        // its own catalogue, and fr_FR is kept as given because neither it nor fr is installed.
        const LanguageChoice choice = ChooseLanguage(lang, "", installed);
        EXPECT_EQ(choice.language, language) << given;
        EXPECT_TRUE(choice.remember) << given;
    }
    // Already the language remembered: nothing new to remember.
    EXPECT_FALSE(ChooseLanguage(ParseOptions({"--lang", "ja_JP.UTF-8"}).options.lang, "ja", installed).remember);
}

TEST(Options, AnOnOffOptionGivenAValueIsRefusedByName) {
    // The refused value leaves mute unset, and the error names both the option and the value it
    // was given.
    ParseResult r = ParseOptions({"--mute=no"});
    EXPECT_FALSE(r.options.mute);
    EXPECT_NE(r.error.find("--mute"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("no"), std::string::npos) << r.error;
}

TEST(Options, TheUsageNamesTheFinalFoe) {
    EXPECT_NE(Usage().find("demon"), std::string::npos);
    EXPECT_EQ(Usage().find("dragon"), std::string::npos);
}

// The keys of the help are the game's keys, every command's among them.
TEST(Options, TheUsageListsEveryCommandKey) {
    const std::string usage = Usage();
    // "F3 " ends in a space, so F3 must appear as its own key and not only as the start of a
    // longer name.
    for (const char* key : {"F1", "F2", "F3 ", "F10", "F11", "Alt+Enter", "Space", "Esc"})
        EXPECT_NE(usage.find(key), std::string::npos) << key;
    EXPECT_NE(usage.find("F3 opens the settings"), std::string::npos) << usage;
}

TEST(Options, FullScreenIsAskedForOnly) {
    EXPECT_FALSE(ParseOptions({}).options.fullScreen) << "a window unless asked";
    EXPECT_NE(Usage().find("--fullscreen"), std::string::npos);
    EXPECT_NE(Usage().find("F11"), std::string::npos);
}

TEST(Options, NewGameIsAskedForOnly) {
    EXPECT_TRUE(ParseOptions({"--new-game"}).options.newGame);
    EXPECT_FALSE(ParseOptions({"--seed", "1"}).options.newGame);
}

TEST(Options, RecordingAndReplay) {
    // By default, recording is on with no file named, nothing is replayed, and the replay speed is
    // 1.
    const Options none = ParseOptions({}).options;
    EXPECT_FALSE(none.noRecord) << "every run records itself";
    EXPECT_FALSE(none.recordFile);
    EXPECT_FALSE(none.replayFile);
    EXPECT_TRUE(ParseOptions({"--no-record"}).options.noRecord);
    EXPECT_TRUE(ParseOptions({"--no-record", "--seed", "3"}).options.noRecord);
    EXPECT_EQ(ParseOptions({"--record", "今日.txt"}).options.recordFile, "今日.txt");
    EXPECT_EQ(ParseOptions({"--record=run.txt", "--seed", "3"}).options.recordFile, "run.txt");
    const Options replay = ParseOptions({"--replay", "run.txt", "--replay-speed=100", "--mute"}).options;
    EXPECT_EQ(replay.replayFile, "run.txt");
    EXPECT_EQ(replay.replaySpeed, 100);
    EXPECT_EQ(ParseOptions({"--replay", "run.txt"}).options.replaySpeed, 1);
    // Refused, each naming what is wrong.
    for (const auto& [args, named] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--record"}, "--record"},
             {{"--record="}, "--record"},
             {{"--replay"}, "--replay"},
             {{"--no-record=yes"}, "--no-record"},
             {{"--no-record", "--record", "a.txt"}, "--record"},
             {{"--replay-speed", "2"}, "--replay-speed"},
             {{"--replay", "a.txt", "--replay-speed", "0"}, "--replay-speed"},
             {{"--replay", "a.txt", "--replay-speed", "101"}, "--replay-speed"},
             {{"--replay", "a.txt", "--replay-speed", "fast"}, "fast"},
             {{"--replay", "a.txt", "--seed", "1"}, "--seed"},
             {{"--replay", "a.txt", "--new-game"}, "--new-game"},
             {{"--lang", "en", "--replay", "a.txt"}, "--lang"},
             {{"--replay", "a.txt", "--record", "b.txt"}, "--record"},
             {{"--replay", "a.txt", "--no-record"}, "--no-record"}}) {
        const std::string error = ParseOptions(args).error;
        EXPECT_NE(error.find(named), std::string::npos) << args[0] << ": \"" << error << "\"";
    }
    for (const char* option : {"--no-record", "--record FILE", "--replay FILE", "--replay-speed N"})
        EXPECT_NE(Usage().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace veldane

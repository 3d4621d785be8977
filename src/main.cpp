// VELDANE: starts the platform, loads the pictures and runs one game.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/utf8_path.h"
#include "core/map.h"
#include "game/data_dir.h"
#include "game/game.h"
#include "game/language_choice.h"
#include "game/options.h"
#include "platform/gettext_translator.h"
#include "platform/os/file_save_store.h"
#include "platform/os/os_services.h"
#include "platform/os/settings_file.h"
#include "platform/sdl/sdl_platform.h"

#ifndef VELDANE_VERSION
#define VELDANE_VERSION "1.01"
#endif

int main(int argc, char** argv) {
    using namespace veldane;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        platform::SdlSession::ShowCommandLineError("veldane: " + parsed.error + "\n\n" + Usage());
        return 2;
    }
    const Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("VELDANE %s\n", VELDANE_VERSION);
        return 0;
    }

    try {
        // The data lies beside the program in a build tree, or in ../share/veldane when installed.
        const std::filesystem::path program = platform::SdlSession::ProgramFolder();
        const std::filesystem::path data = FindDataDir(program).value_or(program);
        // The language: --lang, else the player's last choice, else Japanese. A seeded run
        // is reproducible: it neither reads nor writes the settings, as with the save.
        std::optional<platform::SettingsFile> settings;
        SettingsStore::Loaded remembered;
        if (!opt.seed) {
            if (std::optional<std::filesystem::path> folder = platform::DefaultSettingsFolder()) {
                settings.emplace(*folder);
                remembered = settings->Load();
            } else {
                std::fputs("veldane: neither XDG_CONFIG_HOME nor HOME names a folder: the settings will not be kept\n",
                           stderr);
            }
        }
        if (!remembered.problem.empty()) {
            std::fprintf(stderr, "veldane: the settings %s could not be read (%s)\n", PathText(settings->Path()).c_str(),
                         remembered.problem.c_str());
            if (remembered.keptAs) std::fprintf(stderr, "veldane: they have been kept as %s\n", remembered.keptAs->c_str());
        }
        const LanguageChoice language =
            ChooseLanguage(opt.lang, remembered.settings.language, [&data](const std::string& code) {
                std::error_code ec;
                return std::filesystem::is_regular_file(
                    platform::GettextTranslator::CatalogueFile(data / "locale", code), ec);
            });
        // A language whose texts cannot be shown (not installed, or a spoilt catalogue): the
        // game starts in Japanese and says why in a box; the choice stays remembered, so a
        // repaired install shows the language again.
        std::string untranslated;
        if (language.unavailable)
            untranslated = PathText(platform::GettextTranslator::CatalogueFile(data / "locale", language.asked)) +
                           ": the file is missing";

        platform::SessionOptions session;
        session.scale = opt.scale;
        session.mute = opt.mute;
        session.fullScreen = opt.fullScreen;
        session.volume = opt.volume;
        session.quitAfterFirstFrame = opt.quitAfterFirstFrame;
        session.language = language.language;
        platform::SdlSession sdl(session);
        // A quit request (SIGTERM, SIGINT, SIGHUP) during the start-up ends the program at
        // once: each step below is short, and the request is looked at between them.
        if (platform::SdlSession::QuitRequested()) return 0;
        sdl.SetDataFolder(data);
        // Japanese is the game's own language; another one comes from its catalogue in
        // locale/ beside the data.
        std::unique_ptr<ui::Translator> translator;
        try {
            translator = platform::MakeTranslator(data / "locale", language.language);
        } catch (const platform::CatalogueError& e) {
            // A language asked for on the command line that is not installed at all: stop
            // and say how to start (as for a wrong option). A spoilt one: Japanese.
            if (e.Missing()) throw;
            untranslated = e.File() + ": " + e.Reason();
            translator = platform::MakeTranslator(data / "locale", "ja");
        }
        if (!untranslated.empty())
            std::fprintf(stderr, "veldane: the %s texts cannot be shown (%s): the game is in Japanese\n",
                         language.asked.c_str(), untranslated.c_str());
        sdl.SetTranslator(*translator);
        // The player's keys, or the defaults when the settings have none (or spoilt ones).
        sdl.SetKeyBindings(remembered.settings.keys);
        // A language asked for on the command line, and shown, is the next start's too.
        std::string notRemembered;
        if (language.remember && settings && untranslated.empty()) {
            Settings chosen = remembered.settings;
            chosen.language = language.language;
            if (!settings->Save(chosen, notRemembered))
                std::fprintf(stderr, "veldane: the language cannot be remembered: %s\n", notRemembered.c_str());
        }
        // The world's map. Without it the game cannot be played (a save continued on it
        // keeps its map changes for the intact map: core/save_format.h).
        const std::filesystem::path mapFile = data / "MAP.TXT";
        std::string mapProblem;
        std::error_code ec;
        const std::filesystem::file_status map = std::filesystem::status(mapFile, ec);
        if (map.type() == std::filesystem::file_type::not_found) mapProblem = "is missing";
        else if (ec) mapProblem = "cannot be reached (" + ec.message() + ")";
        else if (map.type() != std::filesystem::file_type::regular) mapProblem = "is not a regular file";
        ui::Pictures pictures = sdl.LoadPictures(data / "pictures");
        if (platform::SdlSession::QuitRequested()) return 0;
        ui::App app(sdl.Clock(), sdl.Dialogs());
        app.SetDesktop(sdl.Desktop());
        std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
        std::optional<platform::FileSaveStore> saves;
        Game game({app, sdl.Sound(), pictures, *system, *translator, &sdl}, data,
                  opt.seed.value_or(Random::SeedFromClock()));
        game.SetKeyBindings(remembered.settings.keys);
        // What the settings window changes is remembered in the settings file (not in a
        // seeded run, which has none).
        Settings kept = remembered.settings;
        if (language.remember && untranslated.empty()) kept.language = language.language;
        game.UseSettings(settings ? &*settings : nullptr, kept);
        if (!remembered.problem.empty()) {
            game.TellAtStart(game.Tr("設定"),
                             remembered.keptAs
                                 ? game.Tr("設定ファイルを読み込めなかったため、初めの設定で始めます。\nファイルは次の場所に残してあります：\n{0}",
                                           *remembered.keptAs)
                                 : game.Tr("設定ファイルを読み込めませんでした。このファイルには書き込みません。\n{0}",
                                           PathText(settings->Path())));
        }
        if (mapProblem.empty()) {
            // Read as the game reads it: a file with nothing but line ends is empty too.
            GameState probe;
            ReadMapFile(probe, mapFile);
            const auto& rows = probe.MapLines;
            if (std::all_of(rows.begin(), rows.end(), [](const std::string& row) { return row.empty(); }))
                mapProblem = "is empty";
        }
        if (!mapProblem.empty()) {
            std::fprintf(stderr, "veldane: %s %s: the world is empty. Rebuild or reinstall the game.\n",
                         PathText(mapFile).c_str(), mapProblem.c_str());
            game.TellAtStart(game.Tr("ゲームのデータ"),
                             game.Tr("世界の地図を読み込めないため、このままでは遊べません。ゲームを入れ直してください。\n{0}",
                                     PathText(mapFile) + " " + mapProblem));
        }
        if (!untranslated.empty())
            game.TellAtStart(game.Tr("言語"),
                             game.Tr("選ばれた言語（{0}）の文章を読み込めないため、日本語で始めます。\n{1}", language.asked,
                                     untranslated));
        if (!notRemembered.empty())
            game.TellAtStart(game.Tr("設定"), game.Tr("選んだ言語を次回のために記録できませんでした。\n{0}", notRemembered));
        // A seeded run is a reproducible new game: it neither reads nor writes the save.
        bool savesKept = true;
        if (!opt.seed) {
            if (std::optional<std::filesystem::path> folder = platform::DefaultSaveFolder()) {
                saves.emplace(*folder);
                game.UseSaves(*saves, opt.newGame);
            } else {
                std::fputs("veldane: neither XDG_DATA_HOME nor HOME names a folder: the game will not save\n", stderr);
                savesKept = false;
            }
        }
        // No folder for the player's files: said once, in one box for both kinds.
        const bool settingsKept = opt.seed || settings.has_value();
        if (!savesKept && !settingsKept)
            game.TellAtStart(game.Tr("冒険の記録"),
                             game.Tr("HOME も XDG_DATA_HOME も XDG_CONFIG_HOME も決まっていないため、今回の冒険も設定も記録しません。"));
        else if (!savesKept)
            game.TellAtStart(game.Tr("冒険の記録"),
                             game.Tr("HOME も XDG_DATA_HOME も決まっていないため、今回の冒険は記録しません。"));
        else if (!settingsKept)
            game.TellAtStart(game.Tr("設定"),
                             game.Tr("HOME も XDG_CONFIG_HOME も決まっていないため、設定は記録しません。"));
        game.Start();
        const int status = sdl.Run(app);
        // A last save that could not be written was said in a box; the status says it too.
        return game.ProgressLost() ? 1 : status;
    } catch (const platform::StartupError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    } catch (const platform::CatalogueError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    }
}

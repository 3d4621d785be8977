#include "support/headless_game.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>

#include "field/field_screen.h"
#include "support/memory_registry.h"
#include "ui/keys.h"

namespace veldane::headless {

namespace {

// Nothing is a file and nothing starts: the System Information program is never found.
class NoPrograms : public ProgramStarter {
public:
    bool FileExists(const std::string&) override { return false; }
    bool Start(const std::string&) override { return false; }
};

}  // namespace

MapFolder::MapFolder(const std::vector<std::string>& rows) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("veldane-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    std::string bytes;
    for (const auto& row : rows) bytes += row + "\r\n";
    WriteMap(bytes);
}

MapFolder::~MapFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool MapFolder::WriteMap(std::string_view bytes) {
    std::ofstream out(path_ / "MAP.TXT", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::vector<std::string> MapFolder::Filled(char fill, const std::vector<Cell>& cells) {
    std::vector<std::string> rows(200, std::string(200, fill));
    for (const Cell& c : cells) rows.at(c.y - 1).at(c.x - 1) = c.code;
    return rows;
}

HeadlessGame::HeadlessGame(const std::filesystem::path& dataDir, uint64_t seed, ui::Dialogs* dialogs,
                           SaveStore* saves, bool freshStart, const ui::Translator& translator,
                           const ui::TranslationSource* translations, ui::LanguageListener* languageListener,
                           const std::function<void(HeadlessGame&)>& beforeStart)
    : pictures_(ui::Pictures::Plain()),
      systemInfo_(std::make_unique<registry::MemoryRegistry>(), std::make_unique<NoPrograms>()),
      app_(clock_, dialogs ? *dialogs : script_),
      dataDir_(dataDir),
      saves_(saves),
      freshStart_(freshStart),
      translator_(translator),
      translations_(translations),
      languageListener_(languageListener) {
    app_.SetDesktop(presentation_.UsableDesktop());
    if (beforeStart) beforeStart(*this);
    StartGame(seed);
}

void HeadlessGame::StartGame(uint64_t seed) {
    game_ = std::make_unique<Game>(GameServices{app_, sound_, pictures_, systemInfo_, log_, translator_, translations_, languageListener_, &presentation_}, dataDir_, seed);
    if (saves_) game_->UseSaves(*saves_, freshStart_);
    game_->Start();
    app_.Collect();
}

void HeadlessGame::Restart(uint64_t seed) {
    app_.CloseAll();
    app_.Collect();
    game_.reset();
    StartGame(seed);
}

HeadlessGame::~HeadlessGame() { game_.reset(); }

void HeadlessGame::SetSystemInfo(std::unique_ptr<SystemInfo> info) { systemInfo_ = std::move(*info); }

namespace {

// The name the platform gives the key of a virtual key code.
std::string InputNameOf(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
    if (vk >= ui::keys::kF1 && vk < ui::keys::kF1 + 12) return "F" + std::to_string(vk - ui::keys::kF1 + 1);
    switch (vk) {
        case ui::keys::kLeft: return "Left";
        case ui::keys::kUp: return "Up";
        case ui::keys::kRight: return "Right";
        case ui::keys::kDown: return "Down";
        case ui::keys::kSpace: return "Space";
        case ui::keys::kEnter: return "Return";
        case ui::keys::kEscape: return "Escape";
        case ui::keys::kTab: return "Tab";
        case ui::keys::kBack: return "Backspace";
        default: return {};
    }
}


}  // namespace

void PressAsPlayer(ui::App& app, int vk, bool repeat, ui::Screen* on, const KeyBindings& bindings) {
    auto key = [&](int code) {
        if (on) app.KeyDownOn(*on, code, repeat);
        else app.KeyDown(code, repeat);
    };
    if (const std::optional<GameAction> action = bindings.ActionOf(InputNameOf(vk))) {
        if (const int code = ScreenKeyOf(*action)) key(code);
        else if (on) {
            // Commands belong to the main window.
        } else if (*action == GameAction::HowToPlay) app.RunCommand(ui::Command::HowToPlay, repeat);
        else if (*action == GameAction::About) app.RunCommand(ui::Command::About, repeat);
        else if (*action == GameAction::Settings) app.RunCommand(ui::Command::Settings, repeat);
        else if (*action == GameAction::MenuBar) app.RunCommand(ui::Command::MenuBar, repeat);
    } else if (!IsScreenKey(vk)) {
        key(vk);
    }
    app.Collect();
}

void HeadlessGame::Press(int vk) { PressAsPlayer(app_, vk); }

void HeadlessGame::PressOn(ui::Screen& screen, int vk) { PressAsPlayer(app_, vk, false, &screen); }

void HeadlessGame::Give(ui::Command command) {
    app_.RunCommand(command);
    app_.Collect();
}

void HeadlessGame::Repeat(int vk) { PressAsPlayer(app_, vk, /*repeat=*/true); }

void HeadlessGame::Press(std::initializer_list<int> keys) {
    for (int k : keys) Press(k);
}

void HeadlessGame::Advance(int64_t ms) { clock_.Advance(app_, ms); }

void HeadlessGame::Answer(int answer, std::string expectedText) { script_.Answer(answer, std::move(expectedText)); }

void HeadlessGame::Place(int x, int y) {
    GameState& s = state();
    s.Hero().X = static_cast<int16_t>(x);
    s.Hero().Y = static_cast<int16_t>(y);
    s.ViewX = static_cast<int16_t>(std::clamp(x - 3, 1, 194));
    s.ViewY = static_cast<int16_t>(std::clamp(y - 3, 1, 194));
    if (auto* f = game_->Field()) f->DrawView();
}

}  // namespace veldane::headless

#include "screens/about_screen.h"

#include <string>

#include "screens/howto_screen.h"
#include "screens/system_info.h"

namespace veldane {

namespace {
const ui::Font kTitleFont{ui::FontFace::PGothic, 14.25, true};
const ui::Font kTextFont{ui::FontFace::PGothic, 9, false};

// Whether two rectangles (left, top, width, height in twips) share any area.
bool Overlap(int l1, int t1, int w1, int h1, int l2, int t2, int w2, int h2) {
    return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}
}  // namespace

AboutScreen::AboutScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Side),
      cmdSysInfo(*this, 120, 2640, 1380, 345, game.Tr("ｼｽﾃﾑ情報(&S)..."), [this] { StartSysInfo(); }),
      cmdOK(*this, 1680, 2640, 1380, 345, "OK", [this] { game_.App().Close(*this); }),
      game_(game) {
    SetCaption(game_.Tr("ﾊﾞｰｼﾞｮﾝ情報"));
    // A dialog: it takes the keys while it is open, so Enter and Esc reach its OK button.
    SetDialog(true);
    SetBackColor(ui::colours::kLightGrey);
    picIcon.SetBackColor(ui::colours::kLightGrey);
    picIcon.SetPicture(game.Pictures().aboutIcon);
    lblTitle.SetFont(kTitleFont);
    lblVersion.SetFont(kTextFont);
    lblDescription.SetFont(kTextFont);
    // OK is both the default button (Enter) and the cancel button (Esc).
    cmdOK.SetDefault(true);
    cmdOK.SetCancel(true);
}

void AboutScreen::OnLoad() {
    SetSize(3135, 3045);
    SetLeft(kLeft);
    SetTop(kTop);
    // On a small desktop that place can lie over the field's view: move beside it then.
    if (const ui::Screen* field = game_.FieldWindow())
        if (Overlap(Left(), Top(), Width(), Height(), field->Left(), field->Top(), field->Width(), field->Height()))
            PlaceBesideField(*this, game_);
}

void AboutScreen::StartSysInfo() {
    SystemInfo& sys = game_.SysInfo();
    std::string sysInfoPath;
    bool started = false;
    if (GetKeyValue(sys.Registry(), registry::Root::LocalMachine, kMsInfoKey, kMsInfoValue, sysInfoPath)) {
        // The program's own path is recorded: it starts, or the attempt ends here.
        started = sys.Programs().Start(sysInfoPath);
    } else if (GetKeyValue(sys.Registry(), registry::Root::LocalMachine, kToolsLocationKey, kToolsLocationValue,
                           sysInfoPath)) {
        // Only the folder is recorded: the program must be in it.
        sysInfoPath += kMsInfoFile;
        started = sys.Programs().FileExists(sysInfoPath) && sys.Programs().Start(sysInfoPath);
    }
    if (!started) game_.App().MsgBox(game_.Tr("現時点ではｼｽﾃﾑ情報を使用できません"), "", ui::BoxButtons::OkOnly, this);
}

}  // namespace veldane

#include "../day/day_fixture.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

const std::string kSheet = "BuildDetModal/Content/";

// The controls that a building's sheet may show, and the dialog each opens; none where it depends on the
// building and its state, and then it only has to answer somehow.
const std::pair<std::string, std::string> kControls[] = {
    {"OkBtn", "BuildUpgradeModal"},
    {"OccTrigger", "TalnetTriggerModal"},
    {"ExtFunBtn", ""},
    {"Gly", ""},
    {"LevelUping/ElectricBtn", "BuildElectricUseModal"},
    {"Repair/Destroy/OkBtn", ""},
    {"Repair/Repairing/ElectricBtn", "BuildElectricUseModal"},
    {"Farmer/StartBtn", "BuildFarmerConfirmModal"},
    {"Farmer/TakeBtn", "BuildFarmerFinishModal"},
    {"Farmer/TipBtn/ElectricBtn", "BuildElectricUseModal"},
    {"ShengHua/StartBtn", ""},
    {"ShengHua/Tip", ""},
    {"ShengHua/Remaking/Tip", ""},
    {"ShengHua/Remaking/Icon", ""},
    {"ShengHua/Remaking/ElectricBtn", "BuildElectricUseModal"},
    {"Weapon/StartBtn", ""},
    {"Weapon/Tip", ""},
    {"Weapon/Remaking/Tip", ""},
    {"Weapon/Remaking/Icon", ""},
    {"Weapon/Remaking/ElectricBtn", "BuildElectricUseModal"},
};

class BuildSheetLinksTest : public DayTest {
 protected:
  void OpenSheet(const BuildInst& build) {
    Tap("DayPanel/BuildList/Viewport/Content/" + build.id);
    Frames(2);
    // An outcome that is due opens over the sheet.
    while (Ui().HasModal() && Ui().ActiveModal()->Name() != "BuildDetModal") Ui().CloseModal();
    Frames();
  }
  void CloseAll() {
    if (Ui().HasTipDialog()) Ui().CloseTipDialog();
    if (Ui().HasSharedDialog()) {
      Ui().CloseDialog();
      Ui().CloseDialog2();
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Wait(3);
  }
  void ExpectEverySheetAnswers() {
    ASSERT_EQ(Camp().Builds().size(), Tables().TbBuild.Size());
    for (const BuildPtr& build : Camp().Builds()) {
      const std::string kind(build->Kind().Key());
      OpenSheet(*build);
      ASSERT_TRUE(IsShown("BuildDetModal")) << kind;
      int tapped = 0;
      for (const auto& [control, opens] : kControls) {
        if (!IsShown(kSheet + control)) continue;
        ++tapped;
        Tap(kSheet + control);
        const std::string answer = Answer();
        EXPECT_NE(answer, "") << kind << ": " << control;
        EXPECT_TRUE(opens.empty() || IsShown(opens)) << kind << ": " << control << " led to " << answer;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << kind << ": " << control;
        CloseAll();
        OpenSheet(*build);
      }
      EXPECT_GE(tapped, 1) << kind;
      Tap(kSheet + "Close");
      WaitUntil([&] { return !Ui().HasModal(); }, 5, "the sheet to close");
      EXPECT_THAT(TakeErrors(), IsEmpty()) << kind;
    }
  }

  // What answered the tap: the dialog on top, or a note.
  std::string Answer() {
    Frames(2);
    if (Ui().HasSharedDialog()) return "a shared dialog";
    if (const Ref<Object> modal = Ui().ActiveModal(); modal && modal->Name() != "BuildDetModal")
      return modal->Name();
    if (IsShown("UiTip") || IsShown("InfoTip") || IsShown("UIJiBianTip")) return "a note";
    return {};
  }
};

// On a late day, when every building stands and much of their work is under way.
TEST_F(BuildSheetLinksTest, EveryControlOfEveryBuildingsSheetOnALateDayAnswers) {
  StartLateRun();
  EnterDay();
  ExpectEverySheetAnswers();
}

// Where every building has just been put up and is idle, and an engineer can shorten their waits.
TEST_F(BuildSheetLinksTest, EveryControlOfEveryNewBuildingsSheetAnswers) {
  for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
    if (!Camp().FindBuild(BuildId{kind.Id})) Erect(BuildId{kind.Id});
  }
  Recruit(kEngineerRole, 3);
  EnterDay();
  ExpectEverySheetAnswers();
}

}  // namespace
}  // namespace velkaro

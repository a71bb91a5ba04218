#include "../day/day_fixture.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

const std::string kSheet = "SurvivorDetModal/Content/";

// The controls that a survivor's sheet may show. Each opens a dialog or a note, even where it is greyed, to
// say why.
const char* const kControls[] = {
    "quZhu",
    "StatusInfo/Button",
    "StatusInfo/List/Viewport/Content/#0",
    "NengliInfo/Button",
    "WuqiInfo/EquipBtn",
    "WuqiInfo/FeatureBtn",
    "WuqiInfo/Feature",
    "WuqiInfo/Icon",
    "WuqiInfo/JinZhanTip",
    "GanRan/Status",
    "GanRan/Value",
    "Head/Energy",
    "Gly",
    "AttrInfo/NengLi/Help",
    "AttrInfo/NengLi/InfoItem1/OccTrigger",
    "AttrInfo/NengLi/InfoItem2/OccTrigger",
    "AttrInfo/NengLi/InfoItem3/OccTrigger",
    "AttrInfo/NengLi/SwitchToBasic",
    "AttrInfo/Basic/Help",
    "AttrInfo/Basic/SwitchToNengLi",
};

class SurvivorSheetControlsTest : public DayTest {
 protected:
  void OpenSheet(const SurvivorInst& survivor) {
    Tap("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/" + survivor.Id());
    Frames(2);
  }
  void CloseAll() {
    // A help note stays until it is tapped; others go by themselves.
    Wait(4);
    if (IsShown("InfoTip")) Tap("InfoTip");
    if (Ui().HasSharedDialog()) {
      Ui().CloseTipDialog();
      Ui().CloseDialog();
      Ui().CloseDialog2();
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
  // What answered the tap on that control.
  std::string Answer(std::string_view control) {
    Frames(2);
    if (Ui().HasSharedDialog()) return "a shared dialog";
    if (const Ref<Object> modal = Ui().ActiveModal(); modal && modal->Name() != "SurvivorDetModal")
      return modal->Name();
    if (IsShown("UiTip") || IsShown("InfoTip") || IsShown(kSheet + "EnergyTip")) return "a note";
    if (control.ends_with("SwitchToBasic") && IsShown(kSheet + "AttrInfo/Basic")) return "the basic view";
    if (control.ends_with("SwitchToNengLi") && IsShown(kSheet + "AttrInfo/NengLi")) return "the ability view";
    return {};
  }
};

// On a late day, with survivors at home, away, mutated, armed and infected.
TEST_F(SurvivorSheetControlsTest, EveryControlOfEverySurvivorsSheetAnswers) {
  StartLateRun();
  EnterDay();
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->IsDead()) continue;
    OpenSheet(*survivor);
    ASSERT_TRUE(IsShown("SurvivorDetModal")) << survivor->NickNameLocalization();
    int tapped = 0;
    for (const std::string control : kControls) {
      // The basic view lies behind its switch.
      if (control.starts_with("AttrInfo/Basic/") && IsShown(kSheet + "AttrInfo/NengLi/SwitchToBasic"))
        Tap(kSheet + "AttrInfo/NengLi/SwitchToBasic");
      if (!IsShown(kSheet + control)) continue;
      ++tapped;
      Tap(kSheet + control);
      const std::string where = survivor->NickNameLocalization() + ": " + control;
      EXPECT_NE(Answer(control), "") << where;
      EXPECT_THAT(TakeErrors(), IsEmpty()) << where;
      CloseAll();
      OpenSheet(*survivor);
    }
    EXPECT_GE(tapped, 8) << survivor->NickNameLocalization();
    Tap(kSheet + "Close");
    WaitUntil([&] { return !Ui().HasModal(); }, 5, "the sheet to close");
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

}  // namespace
}  // namespace velkaro

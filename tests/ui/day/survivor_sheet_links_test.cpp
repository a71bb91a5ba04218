/*
 * Checks the ways into a survivor's sheet and out of it. Portrait, figure and fighter row all have
 * to open the same sheet with its actions available, and each action has to lead to its dialog.
 * Expelling somebody must remove both the portrait in the strip and the figure in the field.
 */
#include "day_fixture.h"
#include "night/survivors/survivor_controller.h"
#include "ui/widgets/survivors/quzhu_confirm_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/talent_modal.h"

namespace velkaro {
namespace {

// The places of the day from which a survivor's sheet opens, always with its actions.
class SurvivorSheetLinksTest : public DayTest {
 protected:
  // Expects an idle survivor, since it opens the expulsion dialog to prove that the actions are
  // there. It then closes every modal without confirming, so the caller goes on from the bare day.
  // A failed ASSERT returns from this helper only, not from the test.
  void ExpectSheetOf(const SurvivorInst& survivor) {
    Frames();
    ASSERT_TRUE(Ui().HasModal<SurvivorDetModal>());
    EXPECT_EQ(Text("SurvivorDetModal/Content/Head/Txt1"), survivor.NickNameLocalization());
    // With actions, an idle survivor may be expelled.
    Tap("SurvivorDetModal/Content/quZhu");
    EXPECT_TRUE(Ui().HasModal<QuzhuConfirmModal>());
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
};

TEST_F(SurvivorSheetLinksTest, TheStripTheFigureAndTheWatchListOpenTheSheet) {
  Recruit(kDoctorRole)->isNew = true;
  EnterDay();
  Tap("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/" + Survivor(1).Id());
  // Opening the sheet from the strip also clears the mark of a newcomer.
  EXPECT_FALSE(Survivor(1).isNew);
  ExpectSheetOf(Survivor(1));

  SurvivorController& figure = *SurvivorController::Of(Survivor(0));
  // The figure has to stand still, or it could walk away from the spot before the tap lands there.
  figure.SetStopMove("posing", true);
  TapWorld(figure.Self().Position());
  ExpectSheetOf(Survivor(0));

  Tap("DayPanel/EndButton");
  Tap("FightConfirmModal/Content/FightList/Viewport/Content/" + Survivor(1).Id());
  ExpectSheetOf(Survivor(1));
}

TEST_F(SurvivorSheetLinksTest, AnExpelledSurvivorLeavesTheStripAndTheField) {
  // Holding the pointer keeps the survivor's data usable for the checks after the camp has let go
  // of it.
  const SurvivorPtr leaver = Recruit(kDoctorRole);
  EnterDay();
  Tap("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/" + leaver->Id());
  Tap("SurvivorDetModal/Content/quZhu");
  Tap("QuzhuConfirmModal/Content/OkBtn");
  Frames(2);
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(RowNames("DayPanel/Bottom/SurvivorPanel/SurvivorList"), std::vector{Survivor(0).Id()});
  EXPECT_EQ(SurvivorController::Of(*leaver), nullptr);
}

TEST_F(SurvivorSheetLinksTest, TheTalentButtonListsEveryOccupation) {
  EnterDay();
  Tap("DayPanel/TalentBtn");
  ASSERT_TRUE(Ui().HasModal<TalentModal>());
  // One row for each entry of the role table, whether or not anybody in the camp has that
  // occupation.
  EXPECT_EQ(RowNames("TalentModal/Content/List").size(), Tables().TbRole.DataList().size());
}

// Each of the sheet's actions leads to the dialog that does it.
TEST_F(SurvivorSheetLinksTest, TheSheetsActionsOpenTheirDialogs) {
  const SurvivorPtr survivor = Recruit(kDoctorRole);
  survivor->Weapon()->FeatureInst = {};
  // The buildings are put up before the day is entered, so they already stand when the sheet
  // offers its actions.
  Erect(kMutationLab);
  Erect(kWeaponWorkshop);
  Erect(kInfirmary);
  EnterDay();
  // Clears away the sheet and the dialog of the round before, because anything left on top would
  // catch the tap meant for the portrait.
  const auto openSheet = [&] {
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
    Tap("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/" + survivor->Id());
  };
  const std::pair<std::string, std::string> actions[] = {
      {"Content/StatusInfo/Button", "InventoryItemSurUseModal"},
      {"Content/WuqiInfo/EquipBtn", "SurvivorEquipsModal"},
      {"Content/NengliInfo/Button", "BuildShengHuaRemakeModal"},
      {"Content/WuqiInfo/FeatureBtn", "BuildWeaponRemakeModal"},
      {"Content/GanRan/Status", "GanRanKongZhiChooseModal"},
  };
  for (const auto& [control, dialog] : actions) {
    openSheet();
    Tap("SurvivorDetModal/" + control);
    Frames();
    // Looks the dialog up by name, so a single loop can cover five different types; a failure
    // names the control that was tapped.
    EXPECT_TRUE(Find(dialog)) << control;
  }
}

}  // namespace
}  // namespace velkaro

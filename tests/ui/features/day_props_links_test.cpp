#include "app/translation.h"
#include "engine/ui/label.h"
#include "ui/day/day_fixture.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

// The props that are used by day, and what using one from the props dialog leads to: its own dialog, or else
// the progress dialog of a prop that acts at once.
const std::pair<PropId, std::string> kDayProps[] = {
    {kSignalFlare, "ProgressModal"},          {kDecoySiren, "ProgressModal"},
    {kPiggyBank, "PiggyBankUseConfirmModal"}, {kZombieTrap, "ZombieBuHuoChooseModal"},
    {kSignalBooster, "ProgressModal"},        {kCamouflageNet, "Dialog"},
    {kTradersBell, "Prop13ChooseTypeModal"},  {kNightSchoolCourse, "Prop14UseModal"},
    {kSeedFund, "Prop15UseConfirmModal"},     {kSwapParcel, "Prop16ChooseModal"},
    {kGunsmithsKit, "Prop17UseModal"},        {kCropDuster, "ProgressModal"},
    {kSalvagedBattery, "ProgressModal"},      {kMaterialConverter, "Prop23ZhxUseModal"},
};

class DayPropsLinksTest : public DayTest {
 protected:
  Object& PropCell(PropId prop) const {
    const std::string name = Translate(TextId{Tables().TbProp[prop.Key()].Name});
    for (const Ref<Object>& cell : At("PropModal/Content/DayList/Viewport/Content").Children()) {
      if (!cell->IsDoomed() && cell->Child("Name").Get<Label>().Text() == name) return *cell;
    }
    throw std::runtime_error("no cell for " + name);
  }
  void CloseAll() {
    // A prop that acts at once does so when its progress is over.
    WaitUntil([&] { return !IsShown("ProgressModal"); }, 10, "the progress");
    Wait(4);
    if (Ui().HasSharedDialog()) {
      Ui().CloseTipDialog();
      Ui().CloseDialog();
      Ui().CloseDialog2();
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
  std::string OnTop() const {
    const Ref<Object> modal = Ui().ActiveModal();
    return modal ? modal->Name() : "nothing";
  }
};

// On a late day, with the radio's research and the camp's stores to spend, each of them is tapped in the
// props dialog and used.
TEST_F(DayPropsLinksTest, EachDayPropUsedFromThePropsDialogOpensItsDialog) {
  StartLateRun();
  // The siren has a special night to call off.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::TIDE;
  EnterDay();
  EXPECT_EQ(std::size(kDayProps), 14u);
  for (const auto& [prop, opens] : kDayProps) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(prop.Key()), 1);
    Tap("DayPanel/Right/PropBtn");
    Tap(PropCell(prop));
    Tap("InventoryUseAskModal/Content/OkBtn");
    Frames(2);
    EXPECT_TRUE(IsShown(opens)) << prop.Key() << " led to " << OnTop();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << prop.Key();
    CloseAll();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << prop.Key();
  }
}

}  // namespace
}  // namespace velkaro

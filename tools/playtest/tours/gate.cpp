// The people of the camp: visitors at the gate, the survivor table and infection care; the handbook; and the
// two endings with their epilogue.
#include "camp/builds/ext_fun_data.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/run_stage.h"
#include "config/tables.h"
#include "playtest/gallery.h"
#include "ui/day/visitors/survivor_new_one_modal.h"
#include "ui/day/visitors/survivor_new_two_modal.h"
#include "ui/features/infection/gan_ran_in_modals.h"
#include "ui/features/infection/gan_ran_kong_zhi_choose_modal.h"
#include "ui/features/infection/gan_ran_yi_zhi_modal.h"
#include "ui/features/infection/gan_ran_zhi_liao_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/survivors/survivor_list_modal.h"

namespace velkaro {
namespace {

// The common start of tours that need a camp with some history; it ends with the day open.
void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// Hands the modal on top to Show as its subject. The handle is dereferenced to get a plain
// pointer, so a modal has to be open at the call.
void ShowTop(Tour& tour, const std::string& name) { tour.Show(name, &*Canvas().ActiveModal()); }

const GalleryTour kVisitors("gate-visitors", [](Tour& tour) {
  EnterLateDay(tour);
  // Written after the day is open and before the button is tapped, so the visitors' modal is built
  // with the advertisement not yet watched.
  Camp().IsAdLookedNewSurvivor = false;
  tour.Tap("DayPanel/NewSurvivorBtn");
  ShowTop(tour, "gate-visitors");
  tour.Tap("SurvivorNewTwoModal/Content/Receive1Btn");
  tour.Show("gate-visitors-confirm");
  // The confirmation is a dialog and the visitors are a modal; they are closed by separate calls,
  // the upper one first.
  Canvas().CloseDialog();
  Canvas().CloseModal();

  Canvas().ShowModal<SurvivorNewOneModal>().SetSurvivor(Camp().GenNewSurvivor());
  ShowTop(tour, "gate-visitor-single");
});

const GalleryTour kTable("gate-table", [](Tour& tour) {
  EnterLateDay(tour);
  tour.Tap("DayPanel/Bottom/SurvivorPanel/MoreButton");
  ShowTop(tour, "gate-table");
  tour.Tap("SurvivorListModal/Content/NengLi/Switch");
  tour.Tap("SurvivorListModal/Content/Head/Th11");
  ShowTop(tour, "gate-table-basic");
  Canvas().CloseModal();

  // A camp grows by days, and so is come back to.
  tour.BootToTitle(tour.Options());
  // The people of the late run count towards the twenty: were there 8, Recruit would run 12 times.
  // The loop ends only because Recruit adds to Survivors(), and it comes before ContinueToDay so
  // that the day opens with all of them.
  StartLateRun();
  while (Camp().Survivors().size() < 20) Recruit(kDoctorRole, 3);
  tour.ContinueToDay();
  Canvas().ShowModal<SurvivorListModal>();
  ShowTop(tour, "gate-table-20");
  Canvas().CloseModal();

  // A run just begun gives the other extreme, the table at its shortest.
  tour.BootToTitle(tour.Options());
  StartNewRun();
  tour.ContinueToDay();
  Canvas().ShowModal<SurvivorListModal>();
  ShowTop(tour, "gate-table-1");
});

const GalleryTour kInfection("gate-infection", [](Tour& tour) {
  EnterLateDay(tour);
  const SurvivorPtr patient = Recruit(kFarmerRole, 4);
  patient->ganRanDu = 0.84f;
  // The material is looked up from the patient's own record, so that the stock fits the treatment
  // this survivor needs. It is added before the modals open.
  Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(patient->zhiliaoCaiLiaoId), 3, false);
  Canvas().ShowModal<GanRanKongZhiChooseModal>().Set(patient);
  ShowTop(tour, "gate-infection-choice");
  tour.Tap("GanRanKongZhiChooseModal/Content/ZhiLiaoBtn");
  ShowTop(tour, "gate-infection-treatment");
  // Closes the treatment alone. The choice modal stays open beneath, and the next tap needs it
  // there; after the suppression, two closes in a row clear both.
  Canvas().CloseModal();
  tour.Tap("GanRanKongZhiChooseModal/Content/YiZhiBtn");
  ShowTop(tour, "gate-infection-suppression");
  Canvas().CloseModal();
  Canvas().CloseModal();

  // Puts the patient in the middle of a treatment without passing any days: the work state, the
  // material count and the four remaining days are set together before the modal reads them.
  patient->WorkState = SurvivorWorkStateEnum::ZhiLiao;
  patient->zhiliaoCaiLiaoNum = 2;
  patient->zhiliaoRemainDay = 4;
  Canvas().ShowModal<GanRanZhiLiaoInModal>().Set(patient);
  ShowTop(tour, "gate-infection-treating");
  Canvas().CloseModal();
  // Taken out of treatment again, since the next modal shows suppression, which this tour pictures
  // with the patient at home.
  patient->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Canvas().ShowModal<GanRanYiZhiInModal>().Set(patient);
  ShowTop(tour, "gate-infection-suppressing");
  tour.Tap("GanRanYiZhiInModal/Content/StopBtn");
  tour.Show("gate-infection-stop");
});

const GalleryTour kHandbook("gate-handbook", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // Only some entries of each type are unlocked, so the pages can show found and unfound ones side
  // by side. This is lifetime data, so no run has to be started.
  for (const char* zombie : {"1", "2", "3", "5", "8"}) Stats().AddUnlockItem(TuJianItemType::Zombie, zombie);
  for (const char* supply : {"1", "2", "3", "13"}) Stats().AddUnlockItem(TuJianItemType::Supplier, supply);
  for (const char* prop : {"4", "9", "11"}) Stats().AddUnlockItem(TuJianItemType::Prop, prop);
  tour.Tap("EnterPanel/TuJianBtn");
  ShowTop(tour, "gate-handbook-zombies");
  tour.Tap("TuJianModal/Content/TypeList/Supplier");
  ShowTop(tour, "gate-handbook-supplies");
  tour.Tap("TuJianModal/Content/TypeList/Prop");
  ShowTop(tour, "gate-handbook-props");
  // The last part is a name and not a "#" index: it picks the entry called 4, one of the props
  // unlocked above.
  tour.Tap("TuJianModal/Content/InventoryItemList/Viewport/Content/4");
  ShowTop(tour, "gate-handbook-sheet");
});

// Waits by itself and gives Show a delay of 0, so that the moment of the picture in a running
// scene is set by the caller's seconds alone.
void Story(Tour& tour, const std::string& name, float seconds) {
  tour.Wait(seconds);
  tour.Show(name, nullptr, 0);
}

// Plays the epilogue through to the score, and expects the ending's last button to have just been
// tapped. The prefix keeps the pictures of the two endings apart: "gate-ending-cure" gives
// "gate-ending-cure-epilogue-title".
void Epilogue(Tour& tour, const std::string& prefix) {
  Story(tour, prefix + "-epilogue-title", 5);
  // The waits add up, as the recap runs on by itself: title at 5 seconds, recap at 5 + 6 + 6 = 17,
  // zombies at 31, log at 41, not counting the time that the steps themselves take.
  tour.Wait(6);
  Story(tour, prefix + "-epilogue-recap", 6);
  Story(tour, prefix + "-epilogue-recap-zombies", 14);
  Story(tour, prefix + "-epilogue-recap-log", 10);
  tour.Tap("GamePassModal/Scene2/SpeedBtns/SpeedBtn");
  // The list's length depends on the run, so its end is waited for, with a limit of 120, instead
  // of being timed. Tapping the speed button first shortens the way there.
  tour.WaitFor("GamePassModal/Scene2/List/Viewport/Content/End/Content/OkBtn", 120);
  tour.Wait(2);
  tour.Tap("GamePassModal/Scene2/List/Viewport/Content/End/Content/OkBtn");
  Story(tour, prefix + "-epilogue-win", 6);
  tour.Tap("GamePassModal/Scene3/OkBtn");
  // The score rolls up for a while after the figures come in.
  Story(tour, prefix + "-score", 7);
}

const GalleryTour kRescue("gate-ending-rescue", [](Tour& tour) {
  EnterLateDay(tour);
  // The ending is called directly, so the run need not be played to the point where it would come.
  Stage().ShowEnding(Ending::kNormal);
  Story(tour, "gate-ending-rescue-1", 7);
  tour.Tap("GameCompletionNormalModal/Scene1/OkBtn");
  Story(tour, "gate-ending-rescue-2", 10);
  tour.Tap("GameCompletionNormalModal/Scene2/Skip");
  // Skipping leaves the scene a second to settle before its button is tapped.
  tour.Wait(1);
  tour.Tap("GameCompletionNormalModal/Scene2/OkBtn");
  Story(tour, "gate-ending-rescue-3", 9);
  // The start of the chat is waited for, and the 14 seconds count from there, so a slower scene
  // before it does not shift the picture.
  tour.WaitFor("GameCompletionNormalModal/Scene4/Chat1", 60);
  Story(tour, "gate-ending-rescue-4", 14);
  tour.WaitFor("GameCompletionNormalModal/Scene4/OkBtn", 60);
  Story(tour, "gate-ending-rescue-5", 2);
  tour.Tap("GameCompletionNormalModal/Scene4/OkBtn");
  Epilogue(tour, "gate-ending-rescue");
});

const GalleryTour kCure("gate-ending-cure", [](Tour& tour) {
  EnterLateDay(tour);
  // The epilogue tells the ending by the finished antibody, as a run that reaches this ending has it.
  Camp().YiLiaoShiBuild()->extFunData.processVal = ExtFunData::kComplete;
  Stage().ShowEnding(Ending::kPerfect);
  // All four scenes follow one pattern: let it play, show it, tap its own OkBtn to go on. The
  // fourth tap leads into the epilogue, so Epilogue must come right after the loop.
  for (int scene = 1; scene <= 4; ++scene) {
    const std::string path = fmt::format("GameCompletionPerfectModal/Scene{}/OkBtn", scene);
    Story(tour, fmt::format("gate-ending-cure-{}", scene), scene == 1 ? 12 : 11);
    tour.Tap(path);
  }
  Epilogue(tour, "gate-ending-cure");
});

}  // namespace
}  // namespace velkaro

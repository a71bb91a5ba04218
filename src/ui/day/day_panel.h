#pragma once

#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;
enum class ZombieEventTypeEnum;

// The player's home by day: the camp's stores, its buildings and people, what is under way, what the day has
// brought, and the button that ends it. It follows the camp's events even while it is hidden.
class DayPanel : public BaseUi {
 public:
  // Has every picture that the screen and the rows of its lists may show as it opens rasterised, at the size
  // that the screen gives them, on a thread of their own, so that its first frame finds them ready.
  static void RasteriseAhead();

  // The hint for the first pile, which lies at that screen point.
  void ShowPileHint(Vec2 screenPoint);
  void HidePileHint();
  // Whether that part of the screen lies clear of its controls and far enough from the edges for the
  // gamepad's pointer, so that a tap anywhere in it reaches the field.
  bool LeavesInReach(const Rect& screenArea) const;

  // While a building is being placed, its sheet and buttons cover the right edge: the store buttons make way
  // for them, and the end-of-day hint waits until the sheet has gone.
  void MakeRoomForPlacing(bool placing);

  // Closes the day, once it is settled who fights.
  void LaunchToNight();
  // Clears away what belongs to the day (its hints, the marks of newcomers, the visitors, the dust, the
  // music) and fades to black, where `onBlack` goes on: into the night, or past a night that is skipped.
  void CloseTheDay(Action onBlack);

 private:
  // Its lists, and the row that adds a building to the first.
  static constexpr std::string_view kBuildRows = "BuildList/Viewport/Content";
  static constexpr std::string_view kPropRows = "PropList/Viewport/Content";
  static constexpr std::string_view kAddBuildTemplate = "Prefabs/Game/Day/BuildAddBtn";

  // day_panel.cpp: the screen's life, and the way into the night
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void FollowCamp();
  void GuideFight();
  void EndDay();
  void OnPlayLevelUp();
  void OnSurvivorLevelUp(SurvivorInst& survivor);

  // day_panel_stores.cpp: the top bar, the lists on the left and the buttons on the right
  void WireTopBar();
  void WireRightButtons();
  void ShowTop();
  void UpdateTalentAddTip();
  void HideTalentAddTips();
  void ShowTalentBonus(std::string_view marker, int bonus);
  void UpdateBuildList();
  void OnAddBuild();
  void UpdatePropList();
  void UpdateCangkuNew();
  void UpdateTanSuo();
  void FinishGuideTanSuo();
  void OnTanSuoStart();
  void DumpCanvas();

  // day_panel_notices.cpp: who has come, and what is coming
  void WireNotices();
  void WireSpecialNights();
  void OnNewSurvivorClick();
  void UpdateNewSurvivorTip();
  void UpdateTradeTip();
  void UpdateTalentTip();
  void UpdateZombieEventTips();
  void UpdateZombieEventTip(ZombieEventTypeEnum type, std::string_view button, AudioId sound);
  void OnZombieInfoClick();
  void UpdateZombieInfoTip();
  void OfferZombieGuide();
  void FinishZombieGuide();
  void OnYiQingClick();
  void UpdateYiQing();

  Timer _guideFight;
  // The end-of-day hint is due, and shows whenever no building is being placed.
  bool _isFightHintDue = false;
  bool _isPlacing = false;
  // A new kind of zombie is waiting to be shown.
  bool _zombieNewTip = false;
};

}  // namespace velkaro

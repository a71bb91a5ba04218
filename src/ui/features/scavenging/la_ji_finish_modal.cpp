/*
 * Hands over the reward of a cleared pile and then shows it. Set stores the pile and the worker,
 * calls Receive to change the camp, and only then draws, so levels, energy and infection on screen
 * are those after the reward. IsEffect decides between the figure with a line of text and the list
 * of items. The dialog's own pointer keeps the pile alive after Receive has taken it off the
 * camp's list.
 */
#include "ui/features/scavenging/la_ji_finish_modal.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/save_checks.h"
#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "night/piles/la_jis.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "ui/features/scavenging/la_ji_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/item_slot_item_cont.h"

namespace velkaro {
namespace {

using enum LaJiRewardTypeEnum;

constexpr AudioId kTapSound{"468"};
constexpr AudioId kOkSound{"523"};

constexpr TextId kCured{"2643"};
constexpr TextId kLevelledUp{"2640"};
constexpr TextId kZombiesWeakened{"2641"};
constexpr TextId kRefreshed{"2642"};

// The zombie that stands for them all when the pile has made them weaker.
constexpr std::string_view kZombieSkeleton = "Skeleton/Zombie/1/zombie1_SkeletonData";
constexpr float kZombieScale = 2;

// Must agree with the switches in Receive and ShowEffect. A type not named here is shown as items,
// just as Receive's default hands out items.
bool IsEffect(LaJiRewardTypeEnum type) {
  return type == GanRan || type == LevelUp || type == ZombieLevelReduce || type == Energy;
}

}  // namespace

void LaJiFinishModal::OnCreate() {
  AddEventListener("Content/Help").PlaySound(kTapSound).OnClick(this, [] {
    Canvas().ShowModal<LaJiHelpModal>("Prefabs/Game/UIPanel/LaJi/LaJiHelpModal");
  });
  AddCloseListener("Content/OkBtn", kOkSound);
}

void LaJiFinishModal::Set(std::shared_ptr<LaJiInst> laJiInst, std::shared_ptr<SurvivorInst> survivorInst) {
  _laJiInst = std::move(laJiInst);
  _survivorInst = std::move(survivorInst);
  Receive();
  LaJiModal::ShowPile(*this, *_laJiInst);
  if (IsEffect(_laJiInst->RewardType)) {
    ShowEffect();
  } else {
    ShowItems();
  }
}

// Meant to run once for a pile, since nothing here records that the reward was given: a second
// call would give it again.
void LaJiFinishModal::Receive() {
  // The worker must be set even for a pile of items, as the reference is taken before the type is
  // looked at.
  SurvivorInst& worker = *_survivorInst;
  const int size = _laJiInst->Size;
  switch (_laJiInst->RewardType) {
    case GanRan:
      // Held at 0 from below. With a cure of 0.1 per size, a pile of size 2 takes 0.2, so an
      // infection of 0.15 ends at 0, not at -0.05.
      worker.ganRanDu = std::max(0.0f, worker.ganRanDu - Global(kPileCurePerSize) * static_cast<float>(size));
      Game().NotifySurvivorChange();
      break;
    case LevelUp:
      // One level for each step of size, with a single notification after the last.
      for (int i = 0; i < size; ++i) worker.LevelUp(false);
      Game().NotifySurvivorLevelUp(worker);
      break;
    case ZombieLevelReduce: AddToTally(Camp().zombieLevelReduce, size); break;
    case Energy:
      // The energy may go past the survivor's usual maximum.
      worker.AddEnergyIgnoreMax(size * Global(kPileEnergyPerSize));
      Game().NotifySurvivorChange();
      break;
    default:
      for (const RewardItem& reward : _laJiInst->RewardItems)
        Camp().Warehouse().AddItem(reward.inventoryItem, reward.num);
      break;
  }
  // Compares pointers, so it removes this very pile and not another with equal contents. Refresh
  // follows the removal so that it no longer finds the pile on the list.
  std::erase(Camp().LaJis, _laJiInst);
  LaJis::Instance().Refresh();
}

void LaJiFinishModal::ShowItems() {
  // ShowItems and ShowEffect set the same three parts to opposite states, so neither relies on how
  // the prefab starts.
  SetShown("Content/List", true);
  SetShown("Content/Mask", false);
  SetShown("Content/Name", false);
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(_laJiInst->RewardItems, [](const RewardItem& reward, Object& cell) {
        cell.Get<ItemSlotItemCont>().SetItem(reward, true, reward.num);
      });
}

void LaJiFinishModal::ShowEffect() {
  SetShown("Content/List", false);
  SetShown("Content/Mask", true);
  SetShown("Content/Name", true);
  Skeleton& figure = Get<Skeleton>("Content/Mask/Skin");
  const SurvivorInst& worker = *_survivorInst;
  const int size = _laJiInst->Size;
  const std::string name = worker.NickNameLocalization();
  switch (_laJiInst->RewardType) {
    case GanRan:
      SetSkin(figure, worker);
      SetLabel("Content/Name", {kCured,
                                {MyUtil::ToPercentShow(Global(kPileCurePerSize) * static_cast<float>(size)),
                                 MyUtil::ToPercentShow(worker.ganRanDu), name}});
      break;
    case LevelUp:
      SetSkin(figure, worker);
      // Names the levels gained and the level reached, as Receive has already raised the worker.
      SetLabel("Content/Name", {kLevelledUp, {size, worker.Level(), name}});
      break;
    case ZombieLevelReduce:
      figure.SetData(kZombieSkeleton);
      figure.Play("walk", /*loop=*/true);
      figure.Self().SetScale(kZombieScale);
      SetLabel("Content/Name", {kZombiesWeakened, {size, Camp().ZombieLevel()}});
      break;
    // Only energy gets here, because Set calls ShowEffect just for the types in IsEffect.
    default:
      SetSkin(figure, worker);
      SetLabel("Content/Name", {kRefreshed, {size * Global(kPileEnergyPerSize), worker.Energy(), name}});
      break;
  }
}

}  // namespace velkaro

/*
 * Draws the administrator slot of a building and opens the dialog behind it. Set picks one of
 * three looks: the administrator, a lock with the level needed, or a pulsing add button. OnClick
 * asks the building again instead of relying on what was drawn, so a click follows the state of
 * that moment.
 */
#include "ui/buildings/staff/build_gly_view.h"

#include "app/audio_manager.h"
#include "camp/builds/build_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "ui/buildings/staff/build_gly_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kLockedUntil{"2209"};

constexpr AudioId kLockedSound{"482"};
constexpr AudioId kOpenSound{"483"};

constexpr Vec2 kLockedTipOffset{0, -130};
constexpr float kBeckonSeconds = 1;

}  // namespace

void BuildGlyView::OnCreate() { AddEventListener(Self()).OnClick(this, &BuildGlyView::OnClick); }

void BuildGlyView::Set(std::shared_ptr<BuildInst> build) {
  _buildInst = std::move(build);
  // Tested before the lock, so an administrator is shown even where IsUnlockGly is false.
  if (const SurvivorPtr administrator = _buildInst->Gly()) {
    SetShown("AddBtn", false);
    SetShown("Lock", false);
    SetShown("Icon", true);
    SetLabel("Icon/Name", administrator->NickNameLocalization());
    SetSkin(Get<Skeleton>("Icon/Portrait"), *administrator);
    return;
  }
  SetShown("Icon", false);
  if (!_buildInst->IsUnlockGly()) {
    SetShown("AddBtn", false);
    SetShown("Lock", true);
    SetLabelArgs("Lock/Tip", {Global(kAdministratorUnlockLevel)});
    return;
  }
  SetShown("AddBtn", true);
  SetShown("Lock", false);
  auto& beckon = Get<Widget>("AddBtn/Image");
  // Set may run again while the endless fade is playing, and two of them would fight over one
  // opacity. From 0 the image takes 1 second to reach full opacity and 1 second back.
  KillTweens(beckon);
  beckon.SetOpacity(0);
  TweenFade(beckon, 1, kBeckonSeconds).SetEase(Ease::Linear).Loops(kLoopForever, LoopKind::Yoyo);
}

void BuildGlyView::OnClick(Object& clicked) const {
  if (!_buildInst) return;
  // The lock stops only a building without an administrator; with one, the dialog opens
  // regardless.
  if (!_buildInst->HasGly() && !_buildInst->IsUnlockGly()) {
    PlayAudioEffect(kLockedSound);
    Canvas().ShowTip(UITipParam({kLockedUntil, {Global(kAdministratorUnlockLevel)}})
                         .SetPos(MyHelper::BottomPos(clicked))
                         .SetWorldPos()
                         .SetOffset(kLockedTipOffset));
    return;
  }
  PlayAudioEffect(kOpenSound);
  Canvas().ShowModal<BuildGlyModal>().Set(_buildInst);
}

}  // namespace velkaro

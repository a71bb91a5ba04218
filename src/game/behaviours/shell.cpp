/*
 * Registers the app's outer layer: the app object, autosave, loading, background music and ads.
 */
#include "app/random_bgm_player.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "game/game_app.h"
#include "game/game_auto_save.h"
#include "game/scenes/load_panel.h"
#include "platform/postcard_ad.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {

void RegisterShellBehaviours() {
  // GameApp is registered like any screen, so a template can name it.
  RegisterBehaviours<GameApp, GameAutoSave, LoadPanel, PostcardAd, RandomBgmPlayer>();
  RegisterBehaviours<DialogAd, SelAdShowModal>();
}

}  // namespace velkaro

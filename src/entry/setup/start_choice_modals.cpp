/*
 * Lets the player pick the occupation and the weapon of the first survivor, each through a list
 * dialog and a detail dialog. The two base classes know neither kind: they read a StartChoiceKind
 * record of member pointers, functions and widget paths, which the small subclasses at the end
 * pass up. A dialog holds its pending id in _chooseId and writes it to RunSetup() when OK or
 * Choose is clicked. Both dialogs of a pair write to the same setup field, so the later click
 * wins.
 */
#include "entry/setup/start_choice_modals.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/items/inventory_item.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "rules/game_utils.h"
#include "rules/run_rules.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/card.h"
#include "ui/widgets/items/weapon_det_cont.h"

namespace velkaro {

// What sets the occupations apart from the weapons in these dialogs.
struct StartChoiceKind {
  std::vector<std::string> (*offered)();
  std::string CardListManage::*chosen;
  // A call through this pointer needs parentheses around the member access, because a call binds
  // tighter than the .* operator.
  bool (CardListManage::*isUnlock)(std::string_view) const;
  GameUtils::UnlockMap (*unlockMap)();
  std::string_view detailTemplate;
  TextId (*name)(std::string_view id);
  // The list item's icon: which of its two is shown, its picture and their sizes.
  std::string_view icon;
  // List items carry both icons, so BindItem hides this one and shows the other.
  std::string_view otherIcon;
  std::string_view iconImage;
  std::string (*picture)(std::string_view id);
  float iconSide;
  // The page of the detail.
  std::string_view page;
  void (*showPage)(Object& page, std::string_view id);
  TextId alreadyChosen;
  AudioId chooseSound;
};

namespace {

constexpr TextId kNeedsRule{"2126"};
constexpr AudioId kCloseSound{"2000013"};
constexpr AudioId kOkSound{"462"};
constexpr AudioId kItemSound{"464"};

template <class Row>
std::vector<std::string> IdsOf(const std::vector<const Row*>& rows) {
  std::vector<std::string> ids;
  for (const Row* row : rows) ids.push_back(row->Id);
  return ids;
}

// The dialogs keep a reference to this record, so it must outlive them, as a namespace constant
// does. The lambdas capture nothing, which is what lets them convert to plain function pointers.
const StartChoiceKind kRoles{
    .offered = [] { return IdsOf(GameUtils::OpenRoles()); },
    .chosen = &CardListManage::StartRoleId,
    .isUnlock = &CardListManage::IsRoleUnlock,
    .unlockMap = GameUtils::FaZheIdToUnlockRoleIds,
    .detailTemplate = FaZheConfigOccDetailModal::kTemplate,
    .name = [](std::string_view id) { return TextId{Tables().TbRole[std::string(id)].Name}; },
    .icon = "OccIcon",
    .otherIcon = "WeaponIcon",
    .iconImage = "OccIcon/Icon",
    .picture = GameUtils::RoleIcon,
    .iconSide = 50,
    .page = "Content/Mask/Card",
    .showPage =
        [](Object& page, std::string_view id) {
          page.Get<Card>().SetData(CardData::ToCardData(Tables().TbRole[std::string(id)]));
        },
    .alreadyChosen = TextId{"2141"},
    .chooseSound = AudioId{"466"},
};

const StartChoiceKind kWeapons{
    .offered = [] { return IdsOf(GameUtils::OpenWeapons()); },
    .chosen = &CardListManage::StartWeaponId,
    .isUnlock = &CardListManage::IsWeaponUnlock,
    .unlockMap = GameUtils::FaZheIdToUnlockWeaponIds,
    .detailTemplate = FaZheConfigWeaponDetailModal::kTemplate,
    .name = [](std::string_view id) { return TextId{Tables().TbWeapon[std::string(id)].Name}; },
    .icon = "WeaponIcon",
    .otherIcon = "OccIcon",
    .iconImage = "WeaponIcon/Image",
    .picture = GameUtils::WeaponIcon,
    .iconSide = 80,
    .page = "Content/Mask/Weapon",
    .showPage =
        [](Object& page, std::string_view id) {
          // The page takes an item rather than a table row, so one is made for display at the
          // setup's StartWeaponLevel.
          const ItemPtr weapon = InventoryItem::GetNewWeaponItem(id, RunSetup().StartWeaponLevel());
          page.Get<WeaponDetCont>().SetData(*weapon);
        },
    .alreadyChosen = TextId{"2149"},
    .chooseSound = AudioId{"467"},
};

// The name of the first rule that unlocks the row.
std::string UnlockingRuleName(const StartChoiceKind& kind, std::string_view id) {
  // If several rules list the id, the first in the map's order gives the name. If none does, the
  // result is an empty string, and the tip is filled with that.
  for (const auto& [rule, ids] : kind.unlockMap()) {
    if (std::ranges::find(ids, id) != ids.end()) {
      return Translate(TextId{Tables().TbFaZhe[static_cast<int>(rule)].Name});
    }
  }
  return {};
}

}  // namespace

void StartChoiceListModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/OkBtn").PlaySound(kOkSound).OnClick(this, [this] {
    RunSetup().*_kind.chosen = _chooseId;
    Canvas().CloseModal();
  });
}

void StartChoiceListModal::OnActiveModal() {
  // Must come before the refresh, since BindItem compares each id with it to set the ticks. A tick
  // that was not confirmed is dropped here.
  _chooseId = RunSetup().*_kind.chosen;
  Get<ListContext>("Content/List/Viewport/Content")
      .RefreshWithToggle(_kind.offered(), std::bind_front(&StartChoiceListModal::BindItem, this));
}

void StartChoiceListModal::BindItem(const std::string& id, Object& item) {
  item.Child(_kind.otherIcon).SetActive(false);
  item.Child(_kind.icon).SetActive(true);
  auto& picture = item.Get<Image>(_kind.iconImage);
  picture.SetPicture(_kind.picture(id));
  MyUtil::ImageFitParent(picture, _kind.iconSide);
  item.Child("Disable").SetActive(!(RunSetup().*_kind.isUnlock)(id));
  SetLabel(item.Child("Name"), _kind.name(id));
  auto& toggle = item.Get<Toggle>();
  toggle.SetOnSilently(id == _chooseId);
  toggle.OnChanged.Connect(this, [this, id](bool on) {
    // When the tick moves from A to B, A reports off and B reports on. Ignoring off keeps B,
    // whichever report comes first.
    if (on) _chooseId = id;
  });
  AddEventListener(item).PlaySound(kItemSound).OnClick(this, [this, id] {
    Canvas().ShowModal<StartChoiceDetailModal>(_kind.detailTemplate).Set(id);
  });
}

void StartChoiceDetailModal::OnCreate() {
  AddEventListener("Content/ChooseBtn").PlaySound(_kind.chooseSound).OnClick(this, [this] {
    // No check is needed here, because Refresh shows the button only for an unlocked id that is
    // not yet chosen.
    RunSetup().*_kind.chosen = _chooseId;
    Canvas().CloseModal();
  });
}

void StartChoiceDetailModal::Set(std::string_view id) {
  // The switcher's callback is the one place that sets _chooseId, so the id shown and the id that
  // Choose stores stay the same.
  Get<LeftRightSwitcher>(_kind.page)
      .Refresh(_kind.offered(), std::string(id), [this](const std::string& page) {
        _chooseId = page;
        Refresh();
      });
}

void StartChoiceDetailModal::Refresh() {
  const bool isChosen = _chooseId == RunSetup().*_kind.chosen;
  const bool isUnlocked = (RunSetup().*_kind.isUnlock)(_chooseId);
  SetShown("Content/ChooseBtn", !isChosen && isUnlocked);
  SetShown("Content/Tip", isChosen || !isUnlocked);
  // Being chosen goes before being locked: a stored id that is locked still gets the tip that it
  // is already chosen. An unlocked id that is not chosen gets the button and no tip.
  if (isChosen) {
    SetLabel("Content/Tip", _kind.alreadyChosen);
  } else if (!isUnlocked) {
    SetLabel("Content/Tip", {kNeedsRule, {UnlockingRuleName(_kind, _chooseId)}});
  }
  _kind.showPage(Child(_kind.page), _chooseId);
}

FaZheConfigOccModal::FaZheConfigOccModal() : StartChoiceListModal(kRoles) {}
FaZheConfigOccDetailModal::FaZheConfigOccDetailModal() : StartChoiceDetailModal(kRoles) {}
FaZheConfigWeaponModal::FaZheConfigWeaponModal() : StartChoiceListModal(kWeapons) {}
FaZheConfigWeaponDetailModal::FaZheConfigWeaponDetailModal() : StartChoiceDetailModal(kWeapons) {}

}  // namespace velkaro

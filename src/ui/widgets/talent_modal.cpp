/*
 * Lists every role of the role table with its number of survivors and its talent level, and opens
 * the details of the one tapped. The list is filled in OnActiveModal, which reads counts and
 * levels from the camp each time it runs. The handlers refer to the table's own rows, so the table
 * must stay loaded while the list can be tapped.
 */
#include "ui/widgets/talent_modal.h"

#include <array>

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "config/unit_rows.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/talent_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"182"};
constexpr AudioId kHelpSound{"180"};
constexpr AudioId kHelpCloseSound{"181"};
constexpr TextId kHelp{"840"};
constexpr int kHelpOffset = 40;
constexpr Color kAtCapColor{1, 0, 0, 1};

// Each occupation has a sound of its own, the first of them "183".
// Role n plays sound 182 + n.
constexpr std::array kRoleSounds{AudioId{"183"}, AudioId{"184"}, AudioId{"185"}, AudioId{"186"},
                                 AudioId{"187"}, AudioId{"188"}, AudioId{"189"}, AudioId{"190"},
                                 AudioId{"191"}, AudioId{"192"}, AudioId{"193"}, AudioId{"194"},
                                 AudioId{"195"}, AudioId{"196"}, AudioId{"197"}, AudioId{"198"}};

// Role ids are text and start at 1, the array at 0: "1" gives the first sound, "16" the last. An
// id that is no number, or lies outside 1 to 16, gives an empty sound, which the caller skips.
AudioId RoleSound(std::string_view roleId) {
  const std::optional<int> role = TryParseInt(roleId);
  if (!role || *role < 1 || *role > static_cast<int>(kRoleSounds.size())) return {};
  return kRoleSounds[static_cast<size_t>(*role - 1)];
}

// Serves both the row and its "No" part, which must therefore have children with the same names.
void ShowRole(Object& part, const cfg::Role& role, int count, int level) {
  auto& icon = part.Get<Image>("IconBg/Icon");
  icon.SetPicture(TableHelper::InventoryIcon(role.Icon));
  icon.SetNativeSize();
  BaseUi::SetLabel(part.Child("Name"), TextId(role.Name));
  BaseUi::SetLabel(part.Child("Count"), fmt::format("x{}", count));
  BaseUi::SetLabel(part.Child("Level"), fmt::format("Lv.{}", level));
}

}  // namespace

void TalentModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/Help").PlaySound(kHelpSound).OnClick(this, [](Object& help) {
    Canvas().ShowInfoTip({kHelp, {Global(kOccupationLevelCap), Global(kCampTalentLevelCap)}}, help,
                         kHelpOffset, 0, kHelpCloseSound);
  });
}

void TalentModal::OnActiveModal() {
  const int cap = Global(kCampTalentLevelCap);
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(Tables().TbRole.DataList(),
               [this, cap](const cfg::Role& role, Object& item) { BindRole(role, item, cap); });
}

void TalentModal::BindRole(const cfg::Role& role, Object& item, int cap) {
  const RoleId id{role.Id};
  const int count = static_cast<int>(Camp().OccupationSurvivors(id).size());
  const int level = Camp().OccupationLevel(id);
  item.SetName(role.Id);
  ShowRole(item, role, count, level);
  item.Child("No").SetActive(count == 0);
  // The "No" part has its own icon and labels, so it needs filling too, but only when it is shown.
  if (count == 0) ShowRole(item.Child("No"), role, count, level);
  if (level >= cap) item.Get<Label>("Level").SetColor(kAtCapColor);

  // Captures the role by reference, and TalentDetModal keeps its address, so BindRole needs a role
  // from the table and not a local copy.
  AddEventListener(item).OnClick(this, [&role] {
    if (const AudioId sound = RoleSound(role.Id); !sound.IsEmpty()) PlayAudioEffect(sound);
    Canvas().ShowModal<TalentDetModal>().SetTalent(role);
  });
}

}  // namespace velkaro

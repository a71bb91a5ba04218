#include "entry/resolution_modal.h"

#include "app/resolution.h"
#include "config/tables.h"
#include "engine/ui/toggle.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr TextId kFullScreen{"2527"};
constexpr TextId kWindowSize{"2528"};
constexpr TextId kWindowResized{"2530"};

// With 3 rows in the table, the valid indices run from 0 to 3: 1 is the first row and 3 the last.
// The range is not checked here, so callers keep to the lines that OnStart made.
glm::ivec2 SizeOfLine(int index) {
  if (index == 0) return {0, 0};
  const cfg::Resolution& row = Tables().TbResolution.DataList()[index - 1];
  return {row.Width, row.Height};
}

}  // namespace

UiText ResolutionModal::NameOf(glm::ivec2 size) {
  // Width 0 alone marks full screen, so a window size needs a width other than 0.
  return size.x == 0 ? UiText(kFullScreen) : UiText(kWindowSize, {size.x, size.y});
}

void ResolutionModal::OnCreate() {
  AddCloseListener("Content/Close");
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &ResolutionModal::Confirm);
}

void ResolutionModal::OnStart() {
  // One line more than the table has rows, for full screen.
  const int lines = static_cast<int>(Tables().TbResolution.DataList().size()) + 1;
  Get<ListContext>("Content/List").RefreshCount(lines, std::bind_front(&ResolutionModal::BindLine, this));
  Get<ToggleGroup>("Content/List").SetAllowsNone(false);
}

void ResolutionModal::BindLine(int index, Object& line) {
  const glm::ivec2 size = SizeOfLine(index);
  const glm::ivec2 saved = GetSaveResolution();
  SetLabel(line.Child("Text"), NameOf(size));
  AddEventListener(line).PlaySound(kDialogOkSound);
  auto& toggle = line.Get<Toggle>();
  toggle.OnChanged.Connect(this, [this, index](bool on) {
    // Switching lines also reports the toggle that goes off; reacting to that one would put the
    // old index back.
    if (on) _chooseIndex = index;
  });
  // A saved width of 0 selects the full-screen line. Otherwise both width and height have to
  // match, so a saved size that the table does not list matches no line.
  toggle.SetOn(saved.x == 0 ? index == 0 : size == saved);
}

void ResolutionModal::Confirm() const {
  // With no index noted, OK just closes the dialog and leaves the saved resolution untouched.
  if (_chooseIndex) {
    const glm::ivec2 size = SizeOfLine(*_chooseIndex);
    const bool fullScreen = *_chooseIndex == 0;
    // Saving comes first, since ApplySavedResolution takes no size and works from what is stored.
    SaveResolution(size.x, size.y, fullScreen);
    ApplySavedResolution();
    if (!fullScreen) Canvas().ShowTip2({kWindowResized, {size.x, size.y}});
  }
  Canvas().CloseModal();
}

}  // namespace velkaro

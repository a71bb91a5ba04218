#include "app/resolution.h"

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"

#include <optional>

namespace velkaro {
namespace {

std::optional<glm::ivec2> TryParseResolution(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, 'x');
  if (pieces.size() != 2) return std::nullopt;
  const glm::ivec2 size{TryParseInt(pieces[0]).value_or(-1), TryParseInt(pieces[1]).value_or(-1)};
  if (size.x < 0 || size.y < 0) return std::nullopt;
  // Full screen is 0x0; one side 0 is no size at all.
  if ((size.x == 0) != (size.y == 0)) return std::nullopt;
  return size;
}

// A window that stands for a size chosen, and that size: the window that a choice too big for the display was
// scaled down to, or the one under the logos, where the key went to full screen before the choice was read.
// The key back from full screen to that window restores the choice. It goes with the process's other state,
// so that a game booted again starts with none.
struct ScaledChoice {
  glm::ivec2 chosen;
  glm::ivec2 window;
};
struct LastScaledChoiceKeeper {
  std::optional<ScaledChoice> last;
};
std::optional<ScaledChoice>& LastScaledChoice() { return Service<LastScaledChoiceKeeper>().last; }

}  // namespace

glm::ivec2 GetSaveResolution() {
  if (const auto stored = TryParseResolution(PersistentData::GetString(SK_RESOLUTION))) return *stored;
  const cfg::Resolution& row = Tables().TbResolution[Global(kDefaultResolutionId)];
  return {row.Width, row.Height};
}

void SaveResolution(int width, int height, bool fullScreen) {
  PersistentData::SetString(SK_RESOLUTION, fullScreen ? "0x0" : fmt::format("{}x{}", width, height));
  PersistentData::Save();
}

void ApplySavedResolution() {
  const Vec2 wanted = GetSaveResolution();
  const Vec2 display = Screen().DisplaySize();
  if (wanted.x == 0 || wanted.y == 0) {
    Screen().SetResolution(display, true);
    return;
  }
  const Vec2 size = wanted * std::min({1.0f, display.x / wanted.x, display.y / wanted.y});
  const glm::ivec2 window{RoundToInt(size.x), RoundToInt(size.y)};
  LastScaledChoice() =
      window == glm::ivec2(wanted) ? std::nullopt : std::optional(ScaledChoice{wanted, window});
  Screen().SetResolution(window, false);
}

void TakeFullScreenSwitchAtStart(glm::ivec2 windowedSize, bool fullScreen) {
  const std::optional<glm::ivec2> stored = TryParseResolution(PersistentData::GetString(SK_RESOLUTION));
  if (fullScreen) {
    if (stored && stored->x != 0) LastScaledChoice() = ScaledChoice{*stored, windowedSize};
    SaveResolution(windowedSize.x, windowedSize.y, true);
  } else if (GetSaveResolution().x == 0) {
    SaveResolution(windowedSize.x, windowedSize.y, false);
  }
}

void SwitchSavedFullScreen(glm::ivec2 windowedSize, bool fullScreen) {
  const std::optional<ScaledChoice>& scaled = LastScaledChoice();
  if (!fullScreen && scaled && scaled->window == windowedSize) windowedSize = scaled->chosen;
  SaveResolution(windowedSize.x, windowedSize.y, fullScreen);
  ApplySavedResolution();
}

}  // namespace velkaro

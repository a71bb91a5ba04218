#pragma once

#include "engine/core/math.h"

// The player's choice of window size.
namespace velkaro {

// Width and height; 0x0 is the full screen. Until the player has chosen, the tables' default.
glm::ivec2 GetSaveResolution();
void SaveResolution(int width, int height, bool fullScreen);
// A size that the display cannot hold is scaled down until it fits.
void ApplySavedResolution();
// The full-screen key, kept as the player's choice like one made in the settings, and applied. Back to the
// window that a choice too big for the display was scaled down to, the choice stays.
void SwitchSavedFullScreen(glm::ivec2 windowedSize, bool fullScreen);
// The last full-screen key pressed while the game started, before the choice was read, kept as the choice as
// one pressed later is. The window under the logos is not yet at the stored size, so the key back to it, then
// or later, keeps a stored one.
void TakeFullScreenSwitchAtStart(glm::ivec2 windowedSize, bool fullScreen);

}  // namespace velkaro

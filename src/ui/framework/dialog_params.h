#pragma once

#include "engine/core/id.h"

namespace velkaro {

inline constexpr AudioId kDialogOkSound{"2000012"};
inline constexpr AudioId kDialogCancelSound{"2000013"};

// The sounds of a dialog's buttons. An empty id is silence.
struct DialogParams {
  AudioId OkAudioId = kDialogOkSound;
  AudioId CancelAudioId = kDialogCancelSound;
};

}  // namespace velkaro

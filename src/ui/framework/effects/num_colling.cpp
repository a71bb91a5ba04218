/*
 * Counts the number in a label down once a second and then switches its own object off.
 */
#include "ui/framework/effects/num_colling.h"

#include "engine/core/numbers.h"
#include "engine/ui/label.h"

namespace velkaro {

Routine NumColling::CountDown() {
  auto& label = Get<Label>("Text");
  // A start of 0 or less hides it without a wait.
  for (int seconds = ParseInt(label.Text()); seconds > 0;) {
    co_await Seconds(1);
    label.SetText(--seconds);
  }
  Self().SetActive(false);
}

}  // namespace velkaro

#include "engine/core/service.h"

#include <vector>

namespace velkaro {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void detail::AddServiceReset(void (*reset)()) { Resets().push_back(reset); }

void ResetServices() {
  // A destructor may bring a service back, which then joins the list.
  while (!Resets().empty()) {
    const auto reset = Resets().back();
    Resets().pop_back();
    reset();
  }
}

}  // namespace velkaro

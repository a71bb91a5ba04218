#include "engine/core/service.h"

#include <vector>

namespace velkaro {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

std::vector<void (*)()>& Farewells() {
  static std::vector<void (*)()> farewells;
  return farewells;
}

void CallLast(std::vector<void (*)()>& functions) {
  const auto function = functions.back();
  functions.pop_back();
  function();
}

}  // namespace

void detail::AddServiceFarewell(void (*farewell)()) { Farewells().push_back(farewell); }
void detail::AddServiceReset(void (*reset)()) { Resets().push_back(reset); }

void ResetServices() {
  // A destructor may bring a service back, which then joins the list.
  while (!Resets().empty()) CallLast(Farewells().empty() ? Resets() : Farewells());
}

}  // namespace velkaro

#pragma once

#include <memory>

#include "camp/builds/build_handler.h"
#include "rules/ids.h"

// Makes the handler of a kind of building. The handlers are entered at start-up.
namespace velkaro::BuildHandlerFactory {

using Maker = std::shared_ptr<BuildHandler> (*)();

// An unknown kind gets the weapon workshop's.
std::shared_ptr<BuildHandler> CreateHandler(BuildId kind);

void Register(BuildId kind, Maker make);
template <class Handler>
void Register(BuildId kind) {
  Register(kind, []() -> std::shared_ptr<BuildHandler> { return std::make_shared<Handler>(); });
}

}  // namespace velkaro::BuildHandlerFactory

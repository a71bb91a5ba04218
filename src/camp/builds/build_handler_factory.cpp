/*
 * Keeps one table from a building kind's key to its maker. Register fills it, and CreateHandler
 * calls the maker found there.
 */
#include "camp/builds/build_handler_factory.h"

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"

namespace velkaro::BuildHandlerFactory {
namespace {

struct Registry {
  OrderedMap<std::string, Maker> makers;
};

}  // namespace

std::shared_ptr<BuildHandler> CreateHandler(BuildId kind) {
  const auto& makers = Service<Registry>().makers;
  const Maker* make = makers.Find(kind.Key());
  // The error below needs both keys to be missing, the kind's and the workshop's.
  if (!make) make = makers.Find(kWeaponWorkshop.Key());
  if (!make) throw Error("The buildings' handlers have not been registered");
  return (*make)();
}

void Register(BuildId kind, Maker make) { Service<Registry>().makers[kind.Key()] = make; }

}  // namespace velkaro::BuildHandlerFactory

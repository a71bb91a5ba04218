/*
 * Describes the machine from SDL, uname and the locale variables; the graphics field is left for
 * the window to fill once it has a renderer.
 */
#include "engine/app/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/service.h"

namespace velkaro {
namespace {

std::string UserLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* variable = std::getenv(name);
    const std::string value = variable ? variable : "";
    // The first variable that is not empty wins, cut at its first separator: "zh_TW:en" and
    // "zh_TW.UTF-8" both give "zh_TW".
    if (!value.empty()) return value.substr(0, value.find_first_of(":.@"));
  }
  return "en";
}

}  // namespace

DeviceInfo::DeviceInfo()
    : processorCount(SDL_GetCPUCount()), memoryMegabytes(SDL_GetSystemRAM()), locale(UserLocale()) {
  utsname system{};
  uname(&system);
  name = system.nodename;
  model = "PC";
  operatingSystem = std::string(system.sysname) + " " + system.release;
  processor = system.machine;
}

DeviceInfo& Device() { return Service<DeviceInfo>(); }

}  // namespace velkaro

#pragma once

#include <string>

namespace velkaro {

// The machine, for logs and for the first choice of language.
struct DeviceInfo {
  std::string name;
  std::string model;
  std::string operatingSystem;
  std::string processor;
  int processorCount = 0;
  int memoryMegabytes = 0;
  // Empty until a window is open.
  std::string graphics;
  // The user's locale, such as "zh_TW" or "en".
  std::string locale;

  DeviceInfo();
};

// A test may change it.
DeviceInfo& Device();

}  // namespace velkaro

#pragma once

#include <string_view>

namespace velkaro {

// Something that a unit does, and that named reasons can halt.
class HealtherStopable {
 public:
  // Tells whether any reason holds afterwards.
  virtual bool SetStop(std::string_view fromKey, bool stop) = 0;

 protected:
  ~HealtherStopable() = default;
};

}  // namespace velkaro

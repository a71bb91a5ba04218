#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace velkaro {

// Plain lines for developers, for the day's diagnostic file.
struct DiagnosticLines {
  Signal<const std::string&> OnLine;  // written by debug builds only
  Signal<const std::string&> OnLineInEveryBuild;
};

inline DiagnosticLines& Diagnostics() { return Service<DiagnosticLines>(); }

// Notes one of the nightly rolls and the percentage that it was up against.
inline void LogRoll(std::string_view name, int roll, int chance) {
  Diagnostics().OnLine.Raise(fmt::format("{} rv:{} prob:{}", name, roll, chance));
}

}  // namespace velkaro

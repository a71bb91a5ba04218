/*
 * Appends logged records, except those of level Info or Assert, as JSON to a text file named after
 * the day. The listener hands each record to OnHandleLog, which builds the text and passes it to
 * writeText. Diagnostic lines take the same last step into another folder.
 */
#include "app/log_files.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace velkaro {
namespace {

std::string DateText(const DateTime& time) {
  return fmt::format("{:03}-{:02}-{:02}", time.year, time.month, time.day);
}

}  // namespace

LogFiles::LogFiles()
    : _clock(Clock()),
      _errorFolder(DataFolder() / "Debug/Error"),
      _diagnosticFolder(DataFolder() / "Debug/Log"),
      _listener([this](const LogRecord& record) { OnHandleLog(record); }) {}

void LogFiles::SetDevice(DeviceTexts device) {
  const std::scoped_lock lock(_mutex);
  _device = std::move(device);
}

void LogFiles::writeText(const std::filesystem::path& folder, std::string_view message) {
  // Held through the whole append, so that entries from two threads don't mix.
  const std::scoped_lock lock(_mutex);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // An empty message still creates the folder, but no file.
  if (message.empty()) return;
  std::ofstream(folder / (DateText(_clock.Now()) + ".txt"), std::ios::app) << message << "\n\n";
}

void LogFiles::OnHandleLog(const LogRecord& record) {
  if (record.level == LogLevel::Info || record.level == LogLevel::Assert) return;
  // LogInfoJson has released the mutex by the time writeText takes it. The mutex is not recursive,
  // so nesting the two would deadlock.
  writeText(_errorFolder, LogInfoJson(record));
}

std::string LogFiles::LogInfoJson(const LogRecord& record) {
  const DateTime now = _clock.Now();
  const std::scoped_lock lock(_mutex);
  const Json info = Json::Object{{"condition", record.message},
                                 {"stackTrace", ""},
                                 {"type", static_cast<int>(record.level)},
                                 {"time", fmt::format("{} {:02}:{:02}", DateText(now), now.hour, now.minute)},
                                 {"ver", _device.ver},
                                 {"deviceUniqueIdentifier", ""},
                                 {"deviceName", _device.deviceName},
                                 {"operatingSystem", _device.operatingSystem},
                                 {"systemMemorySize", _device.systemMemorySize},
                                 {"deviceModel", _device.deviceModel}};
  return info.Dump();
}

LogFiles& Logs() { return Service<LogFiles>(); }

}  // namespace velkaro

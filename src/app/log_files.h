#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace velkaro {

class WallClock;

// The record of what went wrong on this machine: from its first use on, every warning and error is appended
// to the day's file in "Debug/Error/" under the data folder. Any thread may log and write.
class LogFiles {
 public:
  // Copied into every record.
  struct DeviceTexts {
    std::string ver;
    std::string deviceName;
    std::string operatingSystem;
    int systemMemorySize = 0;  // megabytes
    std::string deviceModel;
  };

  LogFiles();

  void SetDevice(DeviceTexts device);
  // A plain line for developers, in "Debug/Log/".
  void WriteDiagnostic(std::string_view message) { writeText(_diagnosticFolder, message); }
  // Appends to the day's file in a folder. What cannot be written is dropped.
  void writeText(const std::filesystem::path& folder, std::string_view message);

 private:
  void OnHandleLog(const LogRecord& record);
  std::string LogInfoJson(const LogRecord& record);

  const WallClock& _clock;
  const std::filesystem::path _errorFolder;
  const std::filesystem::path _diagnosticFolder;
  // For the files and the device texts.
  std::mutex _mutex;
  DeviceTexts _device;
  // Last, so that it never calls into a half-made or half-destroyed object.
  LogListener _listener;
};

// Main thread only; the reference may be handed to others.
LogFiles& Logs();

}  // namespace velkaro

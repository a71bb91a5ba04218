#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/preference_keys.h"
#include "engine/core/signal.h"

// The game's way into the stored preferences. Nothing reaches the disk before `Save`, so whoever makes a
// change worth keeping calls that next.
namespace velkaro::PersistentData {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float fallback = 0);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string_view value);

// A flag is stored inverted: "0" is true, and anything else is false.
bool GetBool(std::string_view key);
void SetBool(std::string_view key, bool value);

// An enumeration is stored by name, through its own `EnumName(T)` and `ParseEnum(text, T&)`. Reading throws
// when the stored text is none of its names.
template <class T>
T GetEnum(std::string_view key) {
  T value{};
  ParseEnum(GetString(key), value);
  return value;
}
template <class T>
void SetEnum(std::string_view key, T value) {
  SetString(key, EnumName(value));
}

bool HasKey(std::string_view key);
void Delete(std::string_view key);
// The saved run and the lifetime record go too.
void DeleteAll();
void Save();

// Raised once for each save that has not reached the disk, whose file then stays as the last save left it.
Signal<>& OnSaveFailed();

// Holds back every `Save` while it lives and makes them one write when it ends: for a change that spans
// several keys, such as a new run and the lifetime record, and must reach the disk whole or not at all.
class OneWrite {
 public:
  OneWrite();
  ~OneWrite();
  OneWrite(const OneWrite&) = delete;
  OneWrite& operator=(const OneWrite&) = delete;
};

// Keeps every other copy of the game off the data folder for as long as this one runs, so that two copies
// cannot each store their own run over the other's. False when another copy holds it; a folder that
// cannot be written to keeps nobody off.
bool HoldDataFolder();

// "Save" in the current directory, made if it is missing.
std::filesystem::path SaveDir();
// A file in `SaveDir`; empty when there is none.
std::string ReadText(std::string_view key);

}  // namespace velkaro::PersistentData

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

// Everything that outlives the process: the saved run, the lifetime record and the settings, as one file of
// keys and values. The file is replaced whole or not at all, the copy before it is kept as the fallback, and
// a file that cannot be read is set aside, never overwritten.
class Preferences {
 public:
  // Reads "preferences.json" in the folder, by default the game's data folder.
  Preferences();
  explicit Preferences(const std::filesystem::path& folder);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const { return _values.Find(key); }

  // A value of another kind counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { _values[key] = value; }
  void SetFloat(std::string_view key, float value) { _values[key] = value; }
  void SetString(std::string_view key, std::string_view value) { _values[key] = value; }
  void Delete(std::string_view key);
  void DeleteAll() { _values = Json::Object(); }

  // Writes what has changed. A failure is logged, leaves the old file whole and gives false.
  bool Save();

  // Keeps the text under a key, which its reader has refused, in a file of its own beside the preferences.
  // Gives that file, or nothing when there was no text or it could not be written.
  std::filesystem::path SetAside(std::string_view key) const;
  // The first file that could not be read on opening and has been moved out of the way; empty if none.
  const std::filesystem::path& SetAsideOnOpening() const { return _setAsideOnOpening; }

 private:
  bool Load(const std::filesystem::path& file);
  std::filesystem::path FreeName(std::string_view stem) const;

  std::filesystem::path _file;
  std::filesystem::path _fallback;
  Json _values = Json::Object();
  // What a newer version wrote in the file beside the values.
  NewerFields _newerFileFields;
  // The last good content on disk.
  std::string _stored;
  // An unreadable file could not be moved out of the way.
  bool _blocked = false;
  std::filesystem::path _setAsideOnOpening;
};

Preferences& Prefs();

}  // namespace velkaro

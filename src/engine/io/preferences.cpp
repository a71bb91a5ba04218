/*
 * Keeps keys and values in memory and stores them as one checksummed JSON file with a fallback
 * copy. Opening tries the main file, then the fallback, and moves aside what cannot be decoded.
 * The setters change only memory until Save encodes everything and compares it with _stored, the
 * text last read or written. _values is an object at all times, which Delete and the setters rely
 * on.
 */
#include "engine/io/preferences.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/json_archive.h"
#include "engine/io/sha1.h"

namespace velkaro {

namespace fs = std::filesystem;

namespace {

// The file around the values. The checksum catches damage that leaves the file valid JSON.
struct StoredFile {
  void Serialize(JsonArchive& archive) {
    archive.Field("checksum", checksum);
    archive.Field("values", values);
    archive.KeepUnknown(newerFields);
  }

  std::string checksum;
  Json values;
  NewerFields newerFields;
};

// The checksum covers the values on one line, while the file is written with an indent, so the
// layout does not matter to it.
std::string Encode(const Json& values, const NewerFields& newerFields) {
  return JsonArchive::Write(StoredFile{Sha1Hex(values.Dump()), values, newerFields}).Dump(1);
}

StoredFile Decode(std::string_view text) {
  StoredFile file;
  JsonArchive::Read(Json::Parse(text), file);
  // The values are dumped again for the comparison, so Parse followed by Dump must give back the
  // same text, key order included. Otherwise good files would be refused.
  if (!file.values.IsObject() || file.checksum != Sha1Hex(file.values.Dump())) throw Error("wrong checksum");
  return file;
}

}  // namespace

Preferences::Preferences() : Preferences(DataFolder()) {}

Preferences::Preferences(const fs::path& folder)
    : _file(folder / "preferences.json"), _fallback(folder / "preferences.previous.json") {
  // The fallback is read only when the main file gave nothing. If both fail, the values stay an
  // empty object.
  if (!Load(_file)) Load(_fallback);
}

bool Preferences::Load(const fs::path& file) {
  std::error_code failure;
  if (!fs::exists(file, failure)) return false;
  try {
    std::string text = ReadFile(file);
    StoredFile stored = Decode(text);
    // Members change only after decoding has succeeded, so a refused file leaves no trace in them.
    _values = std::move(stored.values);
    _newerFileFields = std::move(stored.newerFields);
    _stored = std::move(text);
    return true;
  } catch (const Error& error) {
    // The stem keeps the two files apart: the fallback becomes
    // "preferences.previous.unreadable-1.json".
    const fs::path aside = FreeName(file.stem().string());
    fs::rename(file, aside, failure);
    // Once set it stays set, and Save then refuses to write, since it would replace the file that
    // could not be moved.
    _blocked = _blocked || failure;
    if (!failure && _setAsideOnOpening.empty()) _setAsideOnOpening = aside;
    LogWarning("{} is unreadable ({}); keeping it as {}", file.string(), error.what(), aside.string());
    return false;
  }
}

fs::path Preferences::FreeName(std::string_view stem) const {
  std::error_code ignored;
  // Counts up to the first unused name, so copies set aside earlier are not overwritten.
  for (int number = 1;; ++number) {
    fs::path name = _file.parent_path() / fmt::format("{}.unreadable-{}.json", stem, number);
    if (!fs::exists(name, ignored)) return name;
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = Find(key);
  return value && value->IsInteger() ? SaturateToInt(value->AsInt64()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Json* value = Find(key);
  // Whole numbers count as another kind. SetFloat stores even 2 as a double, written as 2.0, so
  // its values read back here.
  return value && value->IsNumber() && !value->IsInteger() ? value->AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = Find(key);
  return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::Delete(std::string_view key) {
  // The key is copied because it may view a name inside _values, and erasing moves entries over
  // one another while the names are still being compared.
  std::erase_if(_values.AsObject(),
                [key = std::string(key)](const auto& entry) { return entry.first == key; });
}

bool Preferences::Save() {
  try {
    if (_blocked) throw Error("an unreadable file is in the way");
    std::string text = Encode(_values, _newerFileFields);
    // The file is looked for as well, because after a start from the fallback the text can be the
    // same while the main file is missing.
    if (text == _stored && fs::exists(_file)) return true;
    // The fallback is written first, from the last good text. If the second write fails, that
    // content is still on disk.
    if (!_stored.empty()) WriteFileAtomically(_fallback, _stored);
    WriteFileAtomically(_file, text);
    // Updated only after both writes, so a failed save is tried again in full next time.
    _stored = std::move(text);
    return true;
  } catch (const std::exception& error) {
    LogError("Cannot save {}: {}", _file.string(), error.what());
    return false;
  }
}

fs::path Preferences::SetAside(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) return {};
  const std::string text = value->IsString() ? value->AsString() : value->Dump();
  // Named by content, so that refusing the same text at every start keeps one copy, and a copy kept at an
  // earlier start stands even when the disk refuses writes now.
  const fs::path file =
      _file.parent_path() / fmt::format("{}.unreadable-{}.json", key, Sha1Hex(text).substr(0, 8));
  // The whole text is compared, as the name holds only eight digits of the hash.
  if (TryReadFile(file) == text) return file;
  try {
    WriteFileAtomically(file, text);
    return file;
  } catch (const std::exception& error) {
    LogException(error);
    return {};
  }
}

Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace velkaro

#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/io/json.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// A plain object that lists its saved fields once, for writing and reading alike:
//
//   void Serialize(JsonArchive& archive) {
//     archive.Field("level", _level);
//     archive.Field("weapon", _weapon);
//   }
template <class T>
concept Serializable = requires(T& record, JsonArchive& archive) {
  record.Serialize(archive);
};

// Writes or reads the fields of one record. A field is a bool, int, int64_t, float, string, enumeration (as
// its number), point, record, or a vector or shared pointer of those, or a JSON value taken as it is. Null
// is never written: an empty pointer is written as a default record. On reading, a missing or null field
// keeps its value, an unknown key is ignored unless the record keeps it (`KeepUnknown`), and a value of the
// wrong kind throws an error that names its path.
class JsonArchive {
 public:
  bool IsReading() const { return _source != nullptr; }

  template <class T>
  void Field(std::string_view key, T& value) {
    if (!IsReading()) return void(_written.emplace_back(key, Write(value)));
    _known.push_back(key);
    if (const Json* json = _source->Find(key)) {
      ++_found;
      if (json->IsNull()) return;
      try {
        Read(*json, value);
      } catch (const Error& error) {
        throw Error("{}: {}", key, error.what());
      }
    }
  }

  // Last in a `Serialize`: keeps the fields of a record stored by a newer version that this one does not
  // know, and writes them back after the known ones.
  void KeepUnknown(NewerFields& unknown) {
    if (!IsReading()) {
      for (const auto& field : unknown._fields) {
        const auto known = [&](const auto& written) { return written.first == field.first; };
        if (std::ranges::none_of(_written, known)) _written.push_back(field);
      }
      return;
    }
    unknown._fields.clear();
    // A record that this version wrote has nothing else, and is not searched.
    if (_found == _source->AsObject().size()) return;
    for (const auto& field : _source->AsObject()) {
      if (std::ranges::find(_known, std::string_view(field.first)) == _known.end()) {
        unknown._fields.push_back(field);
      }
    }
  }

  template <class T>
  static Json Write(const T& value) {
    if constexpr (Serializable<T>) {
      JsonArchive archive;
      const_cast<T&>(value).Serialize(archive);
      return std::move(archive._written);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }
  static Json Write(Vec2 point) { return Json::Object{{"x", point.x}, {"y", point.y}}; }
  template <class T>
  static Json Write(const std::shared_ptr<T>& record) {
    return Write(record ? *record : *std::make_shared<T>());
  }
  template <class T>
  static Json Write(const std::vector<T>& list) {
    Json::Array items;
    for (const T& item : list) items.push_back(Write(item));
    return items;
  }

  static void Read(const Json& json, bool& value) { value = json.AsBool(); }
  static void Read(const Json& json, int& value) { value = json.AsInt(); }
  static void Read(const Json& json, int64_t& value) { value = json.AsInt64(); }
  static void Read(const Json& json, float& value) { value = json.AsFloat(); }
  static void Read(const Json& json, std::string& value) { value = json.AsString(); }
  static void Read(const Json& json, Json& value) { value = json; }
  static void Read(const Json& json, Vec2& point) {
    point = {json.At("x").AsFloat(), json.At("y").AsFloat()};
  }
  template <class T>
  static void Read(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(json.AsInt());
    } else {
      if (!json.IsObject()) throw Error("expected an object");
      JsonArchive archive;
      archive._source = &json;
      value.Serialize(archive);
    }
  }
  template <class T>
  static void Read(const Json& json, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    Read(json, *record);
  }
  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json& item : json.AsArray()) Read(item, list.emplace_back());
  }

 private:
  const Json* _source = nullptr;
  // The keys asked for while reading, and how many of them the record holds, for `KeepUnknown`: those of a
  // record that keeps its unknown fields are spelled out in its `Serialize`.
  std::vector<std::string_view> _known;
  size_t _found = 0;
  Json::Object _written;
};

template <Serializable T>
std::string ToJson(const T& record) {
  return JsonArchive::Write(record).Dump();
}

template <Serializable T>
void FromJson(std::string_view text, T& record) {
  JsonArchive::Read(Json::Parse(text), record);
}

}  // namespace velkaro

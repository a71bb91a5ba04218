/*
 * Marks the records of a JSON tree with their own paths, and later lists the marks that are still
 * there, so that a test can tell which unknown fields were kept.
 */
#include "support/newer_fields.h"

#include <fmt/format.h>

#include "engine/io/json.h"

namespace velkaro {
namespace {

constexpr const char* kNewerKey = "fromANewerVersion";

void CollectNewerFields(const Json& value, std::vector<std::string>& places) {
  if (value.IsArray()) {
    for (const Json& item : value.AsArray()) CollectNewerFields(item, places);
  } else if (value.IsObject()) {
    for (const auto& [key, field] : value.AsObject()) {
      if (key == kNewerKey) places.push_back(field.At("at").AsString());
      CollectNewerFields(field, places);
    }
  }
}

}  // namespace

void AddNewerFields(Json& value, const std::string& path) {
  if (value.IsArray()) {
    for (size_t i = 0; i < value.AsArray().size(); ++i) {
      AddNewerFields(value.AsArray()[i], fmt::format("{}/{}", path, i));
    }
  } else if (value.IsObject()) {
    // The children go first and the mark is added last, so the walk does not enter the mark, which
    // is an object too. In {"a":[{}]} the inner record gets "/a/0" and the outer one an empty
    // path.
    for (auto& [key, field] : value.AsObject()) AddNewerFields(field, path + "/" + key);
    value.AsObject().emplace_back(kNewerKey, Json::Object{{"at", path}});
  }
}

std::vector<std::string> NewerFieldsIn(const Json& value) {
  std::vector<std::string> places;
  CollectNewerFields(value, places);
  return places;
}

}  // namespace velkaro

/*
 * Converts between JSON text and Json values, with nlohmann's ordered_json as the step between.
 * Parse builds a Document and FromDocument copies it into a Json; Dump goes the other way through
 * AsDocument. The typed readers all rest on As, which throws when the variant holds another kind,
 * while Find, At and operator[] look up keys by a linear search.
 */
#include "engine/io/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

using Document = nlohmann::ordered_json;

// Deeper than any real file, and far short of the stack.
constexpr int kMaxDepth = 100;

Json FromDocument(const Document& node) {
  if (node.is_boolean()) return node.get<bool>();
  // Past INT64_MAX an unsigned number would turn negative as an int64_t, so it becomes a double
  // and may lose its last digits.
  if (node.is_number_unsigned() && node.get<uint64_t>() > INT64_MAX) return node.get<double>();
  if (node.is_number_integer()) return node.get<int64_t>();
  if (node.is_number()) return node.get<double>();
  if (node.is_string()) return node.get<std::string>();
  if (node.is_array()) {
    Json::Array items;
    items.reserve(node.size());
    for (const Document& item : node) items.push_back(FromDocument(item));
    return items;
  }
  if (node.is_object()) {
    Json::Object fields;
    fields.reserve(node.size());
    for (const auto& [key, value] : node.items()) fields.emplace_back(key, FromDocument(value));
    return fields;
  }
  return {};
}

// Whole numbers are tested before IsNumber, which is true for them as well, so that 3 is written
// as 3 and not as 3.0. A null matches no case and leaves the node null.
Document AsDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  Document node;
  if (json.IsArray()) {
    node = Document::array();
    for (const Json& item : json.AsArray()) node.push_back(AsDocument(item));
  } else if (json.IsObject()) {
    node = Document::object();
    for (const auto& [key, value] : json.AsObject()) node[key] = AsDocument(value);
  }
  return node;
}

}  // namespace

Json::Json(float value) {
  // JSON has no infinity and no not-a-number, and a save must stay readable.
  constexpr float kLargest = 3.4e38f;
  // The detour through text drops the noise of widening: 0.1f becomes the double 0.1 and not
  // 0.10000000149011612. Infinity becomes 3.4e38 and not-a-number becomes 0.
  const std::string digits =
      fmt::format("{}", std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest));
  double shortest = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
  _value = shortest;
}

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    // Thrown while the text is still being parsed, before FromDocument would recurse through the
    // nesting.
    if (depth > kMaxDepth) throw Error("Bad JSON: nested too deeply");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception& error) {
    throw Error("Bad JSON: {}", error.what());
  }
}

std::string Json::Dump(int indent) const {
  // Text that is not valid UTF-8 gets replacement characters, where the default handling would
  // throw.
  return AsDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

template <class T>
const T& Json::As(std::string_view kind) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  throw Error("expected {}", kind);
}

bool Json::AsBool() const { return As<bool>("true or false"); }
int64_t Json::AsInt64() const { return As<int64_t>("a whole number"); }
double Json::AsDouble() const {
  // A whole number can be read as a double, but not the reverse: AsInt64 refuses 3.0.
  return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }

int Json::AsInt() const {
  const int value = SaturateToInt(AsInt64());
  // A changed value shows that it did not fit: 3000000000 cannot come back equal from an int, so
  // it throws.
  if (value != AsInt64()) throw Error("{} is out of range", AsInt64());
  return value;
}

float Json::AsFloat() const {
  // Checked before the cast, because converting a double beyond the range of float is undefined.
  // 1e39 throws here.
  if (std::abs(AsDouble()) > double{std::numeric_limits<float>::max()})
    throw Error("{} is out of range", AsDouble());
  return static_cast<float>(AsDouble());
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  // The first match wins if a key occurs twice.
  for (const auto& [name, value] : AsObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* value = Find(key)) return *value;
  throw Error("\"{}\" is missing", key);
}

Json& Json::operator[](std::string_view key) {
  if (IsNull()) _value = Object();
  if (const Json* value = Find(key)) return const_cast<Json&>(*value);
  // Adding a key may move the fields, so references got earlier from this object may no longer be
  // valid. A value that is neither null nor an object throws in AsObject.
  return AsObject().emplace_back(key, Json()).second;
}

}  // namespace velkaro

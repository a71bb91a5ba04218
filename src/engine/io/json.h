#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velkaro {

// A JSON value. Objects keep their keys in order. Reading a value as the wrong kind throws.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : _value(value) {}
  Json(int value) : _value(int64_t{value}) {}
  Json(int64_t value) : _value(value) {}
  // Written with the fewest digits that read back the same.
  Json(float value);
  Json(double value) : _value(value) {}
  Json(std::string value) : _value(std::move(value)) {}
  Json(std::string_view value) : _value(std::string(value)) {}
  Json(const char* value) : _value(std::string(value)) {}
  Json(Array value) : _value(std::move(value)) {}
  Json(Object value) : _value(std::move(value)) {}

  // Throws an error that says where the text is wrong.
  static Json Parse(std::string_view text);
  // On one line, unless an indent is given.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return _value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Object>(_value); }

  bool AsBool() const;
  // A number that does not fit throws too.
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
  const Object& AsObject() const;
  Object& AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

  // Null when the key is missing or this is no object.
  const Json* Find(std::string_view key) const;
  // Throws when the key is missing.
  const Json& At(std::string_view key) const;
  // Adds the key when it is missing; a null value becomes an object first.
  Json& operator[](std::string_view key);

  bool operator==(const Json&) const = default;

 private:
  template <class T>
  const T& As(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace velkaro

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

// What a template says about one object. Each behaviour of the object reads the attributes that it knows; one
// that nobody reads is an error. Numbers and colours may be given by their names in the theme.
class Attributes {
 public:
  struct Entry {
    std::string name;
    std::string value;
    mutable bool read = false;
  };

  // `place` is the file and line, for errors.
  explicit Attributes(std::string place = {}) : _place(std::move(place)) {}

  // Each of these leaves `value` alone if the attribute is absent, and says whether it was there.
  bool Read(std::string_view name, std::string& value) const;
  bool Read(std::string_view name, bool& value) const;
  bool Read(std::string_view name, int& value) const;
  bool Read(std::string_view name, float& value) const;
  // "x y", or one number for both.
  bool Read(std::string_view name, Vec2& value) const;
  // "top right bottom left", "vertical horizontal", or one number for all.
  bool Read(std::string_view name, Insets& value) const;
  bool Read(std::string_view name, Color& value) const;
  bool Read(std::string_view name, std::vector<std::string>& words) const;
  // "x y x y ...".
  bool Read(std::string_view name, std::vector<Vec2>& points) const;

  template <class T>
  bool Read(std::string_view name, T& value,
            std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
    const std::string* text = Find(name);
    if (!text) return false;
    for (const auto& [word, choice] : choices) {
      if (word == *text) {
        value = choice;
        return true;
      }
    }
    Fail(name, "is not one of the choices");
  }

  // The attribute, or a default.
  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }

  // A number within an attribute that its reader has taken apart.
  float Number(std::string_view name, std::string_view word) const;
  [[noreturn]] void Fail(std::string_view name, std::string_view why) const;

  const std::string& Place() const { return _place; }
  const std::vector<Entry>& Entries() const { return _entries; }
  const std::string* Find(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  std::optional<std::string> Take(std::string_view name);

 private:
  std::vector<float> Numbers(std::string_view name) const;

  std::string _place;
  std::vector<Entry> _entries;
};

}  // namespace velkaro

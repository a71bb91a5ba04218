/*
 * Spoils a JSON text in one random way, to try how a reader copes with it: cut short, one bit
 * flipped, or one value swapped for an unfitting one. The random stream alone decides, so the same
 * seed and text give the same damage.
 */
#include "support/damaged_json.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/io/json.h"

namespace velkaro {
namespace {

constexpr const char* kWrongValues[] = {"null",
                                        "true",
                                        "[]",
                                        "{}",
                                        "[[]]",
                                        "[{}]",
                                        "[null]",
                                        "\"\"",
                                        "\"99\"",
                                        "0",
                                        "-1",
                                        "99",
                                        "0.5",
                                        "1e38",
                                        "-1e300",
                                        "2147483647",
                                        "-2147483648",
                                        "2147483648",
                                        "9223372036854775807"};

// Lists the value itself before those inside it: {"a":[1,2]} gives the object, the array, 1 and 2.
// The pointers lead into the tree, so they hold only while its shape is unchanged.
void CollectValues(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) CollectValues(item, values);
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) CollectValues(value, values);
  }
}

std::string ReplaceAValue(const std::string& text, RandomStream& random) {
  Json root = Json::Parse(text);
  std::vector<Json*> values;
  CollectValues(root, values);
  // The root may be drawn too, which replaces the whole document.
  Json* victim = random.Pick(values);
  *victim = Json::Parse(random.Pick(kWrongValues));
  return root.Dump();
}

}  // namespace

std::string DamageJson(std::string text, RandomStream& random) {
  // The text must not be empty, as the place has to be a character in it. Of six equal chances,
  // one cuts, one flips a bit and four replace a value.
  const int place = random.Range(0, static_cast<int>(text.size()));
  switch (random.Range(0, 6)) {
    case 0: return text.substr(0, place);
    case 1: text[place] = static_cast<char>(text[place] ^ (1 << random.Range(0, 8))); return text;
    default: return ReplaceAValue(text, random);
  }
}

}  // namespace velkaro

#pragma once

#include <string>
#include <string_view>

#include "engine/core/id.h"
#include "engine/core/strings.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// For a label that says more than one row of the language table: a second row, or a suffix such as a count.
// It takes over the text that its `Label` has, and follows a change of language as that would.
//
// Attributes: text2, split, suffix, remove-repeat-color.
class I18NTextLabel : public Behaviour {
 public:
  TextId ID() const { return TextId(_id); }
  void SetID(TextId id) { Change(_id, id.Key()); }
  TextId ID2() const { return TextId(_id2); }
  void SetID2(TextId id) { Change(_id2, id.Key()); }
  // What stands between the two.
  const std::string& Split() const { return _split; }
  void SetSplit(std::string_view split) { Change(_split, split); }
  const FormatArgs& ParamArr() const { return _paramArr; }
  void SetParamArr(FormatArgs args);
  const std::string& Suffix() const { return _suffix; }
  void SetSuffix(std::string suffix);

  void UpdateTranslation();

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void TakeOverLabel();
  void Change(std::string& field, std::string_view value);

  std::string _id;
  std::string _id2;
  std::string _split;
  FormatArgs _paramArr;
  std::string _suffix;
  bool _removeRepeatColor = false;
};

}  // namespace velkaro

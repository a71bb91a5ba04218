#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;
class Label;

// The blinking line that tells how far a building's project has come, under its button and in its progress
// dialog. Each kind of project says it in its own words.
class ExtFunTipText : public BaseUi {
 public:
  // The line of the kind that the building's handler names, added to the label if it has none yet.
  static ExtFunTipText& Ensure(Object& label, std::string_view typeName);

  void SetBuildInst(const std::shared_ptr<BuildInst>& build);

 protected:
  struct Wording {
    TextId idle;
    TextId running;
  };
  virtual Wording Words() const = 0;

 private:
  void OnDisable() override;

  Sequence _sequence;
};

// The radio station's transmitter (DianTai).
class DianTaiTextUI : public ExtFunTipText {
 protected:
  Wording Words() const override;
};

// The infirmary's antibody (YiLiaoShi).
class YiLiaoShiTextUI : public ExtFunTipText {
 protected:
  Wording Words() const override;
};

}  // namespace velkaro

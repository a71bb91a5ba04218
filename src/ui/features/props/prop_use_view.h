#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// A dialog about one prop at work over several nights, opened from the day screen's list of them: while it
// runs, or once it is over.
class PropUseView : public BaseUi {
 public:
  void Set(std::shared_ptr<PropUseInst> propUseInst);

 protected:
  virtual void Show() = 0;
  PropUseInst& Use() const { return *_propUseInst; }
  // Ends the use for good.
  void Remove() const;

  std::shared_ptr<PropUseInst> _propUseInst;
};

// Opens the dialog of a use of "14", "15", "16" or "23" that fits how far it has got. False for others.
bool OpenPropUse(const std::shared_ptr<PropUseInst>& use);

}  // namespace velkaro

#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// The outcome of an expedition (TanSuo) that has come home: who came back hurt or not at all, and what they
// brought. Its OK hands the finds and the experience over and ends the record, so they come once.
class TanSuoFinishModal : public BaseUi {
 public:
  void Set(std::shared_ptr<PropUseInst> propUseInst);

 private:
  void OnCreate() override;
  void Reveal(int memberCells, bool anybodyBack);
  void Confirm();

  std::shared_ptr<PropUseInst> _propUseInst;
};

}  // namespace velkaro

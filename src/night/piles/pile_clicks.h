#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace velkaro {

struct KongTouInst;

// A tap on a pile asks who should clear it, or shows what was found.
class LaJiMonoClick : public Behaviour, public PressListener {
 private:
  void OnPointerClick(const PointerEvent& event) override;
};

// A tap on an air-drop crate opens it.
class KongTouMonoClick : public Behaviour, public PressListener {
 public:
  std::shared_ptr<KongTouInst> Inst;

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace velkaro

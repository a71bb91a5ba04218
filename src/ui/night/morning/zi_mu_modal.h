#pragma once

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

struct ReportInst;

// The morning news (ZiMu): the night's reports, pinned up one after another. Its button is the only way into
// the day.
class ZiMuModal : public BaseUi {
 public:
  // Has its backdrop rasterised ahead, which is most of what its first frame costs.
  static void RasteriseAhead();
  // The run has just been started or resumed, so there is no night to fade out of.
  ZiMuModal& SetFromStart();
  // Leaves the panel beneath it open.
  void SetFromGuide() { _isFromGuide = true; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void QueueCard(const ReportInst& report, Object& row, std::string_view half);
  void Announce(const ReportInst& report);
  void ScrollTo(const Object& row) const;
  void Skip();
  void Confirm();

  bool _isFromStart = false;
  bool _isFromGuide = false;
  // Deaths whose cards are still to come.
  int _needBlinkWarningRemain = 0;
  Sequence _reveal;
};

}  // namespace velkaro

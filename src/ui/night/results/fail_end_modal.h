#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class CampManager;
class Sequence;

// The final score of a run, lost, won or given up. Nothing is booked before its button: that writes the run
// into the lifetime record, deletes its save and returns to the title screen.
class FailEndModal : public BaseUi {
 public:
  // A null camp is the live run, which is also what it shows without this call.
  void Set(std::shared_ptr<const CampManager> campManager, bool fromPass);

  int BaseScore() const;
  // Of the difficulty and the run's rules.
  float FaZheFactor() const;
  int FinalScore() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  const CampManager& Run() const;
  void ShowFigures() const;
  void Reveal();
  void RevealRows(const Sequence& reveal);
  void RollScore() const;
  void Confirm();

  std::shared_ptr<const CampManager> _campManager;
  bool _isBooked = false;
};

}  // namespace velkaro

#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

class CampManager;
class Sequence;

// The final score of a run, lost, won or given up. Its button returns to the title screen, and books the run
// first: writes it into the lifetime record and deletes its save. A won run is booked as soon as it is shown,
// in the same write as the win, because a copy left behind would be won and booked again.
class FailEndModal : public BaseUi {
 public:
  // What it shows behind a won run and behind a lost one, as its template says.
  static constexpr std::string_view kWonBackdrop = "Result/Victory";
  static constexpr std::string_view kLostBackdrop = "Result/Defeat";

  // A null camp is the live run, which is also what it shows without this call. A won run is booked here.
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
  void Book();

  std::shared_ptr<const CampManager> _campManager;
  bool _isConfirmed = false;
  bool _isBooked = false;
};

}  // namespace velkaro

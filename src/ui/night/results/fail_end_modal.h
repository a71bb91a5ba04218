#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

class CampManager;
class Sequence;

// The final score of a run, lost, won or given up. The run is booked as soon as the score is shown: written
// into the lifetime record and its save deleted, in one write, so that a game stopped while the score rolls
// leaves the run over. The live run's win is booked earlier still, as it is reached (`BookWin`). Its button
// returns to the title screen.
class FailEndModal : public BaseUi {
 public:
  // What it shows behind a won run and behind a lost one, as its template says.
  static constexpr std::string_view kWonBackdrop = "Result/Victory";
  static constexpr std::string_view kLostBackdrop = "Result/Defeat";

  // A null camp is the live run, which is also what it shows without this call; its win has been booked.
  void Set(std::shared_ptr<const CampManager> campManager, bool fromPass);
  // Books the live run as won with its score, as its ending is reached, before the story of the ending plays.
  static void BookWin(bool perfect);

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
  static void Book(const CampManager& run);

  std::shared_ptr<const CampManager> _campManager;
  bool _isConfirmed = false;
  bool _isBooked = false;
};

}  // namespace velkaro

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace velkaro {

class Picture;

// Flips the image or sprite of its object through pictures, from the first whenever it is enabled.
//
// Attributes: sprites.
class FlipBook : public Behaviour {
 protected:
  void Configure(const Attributes& attributes) override;
  void ShowFrame(const Picture* frame) const;

  std::vector<const Picture*> _sprites;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  virtual Routine Play() = 0;
};

// Loops, or plays once and then destroys or hides its object.
//
// Attributes: interval, loop, finish-hide.
class SpritesAnim : public FlipBook {
 protected:
  virtual void OnFinish();

 private:
  void Configure(const Attributes& attributes) override;
  Routine Play() override;

  float _interval = 0.04f;
  bool _isLoop = false;
  bool _isFinishHide = false;
};

// Plays for ever, and after each pass rests for as long as the pass took.
class SpriteAnimation : public FlipBook {
 private:
  Routine Play() override;
};

}  // namespace velkaro

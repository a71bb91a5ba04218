#pragma once

namespace velkaro {

// A piece of a skill under its unit's "Effect", which rests while the unit's skills are suppressed.
class IHealtherSkillComponent {
 public:
  virtual void SetSkillInvalid(bool invalid) = 0;

 protected:
  ~IHealtherSkillComponent() = default;
};

}  // namespace velkaro

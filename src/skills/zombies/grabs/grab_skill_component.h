#pragma once

#include <string>
#include <string_view>

#include "combat/healther_controller.h"
#include "combat/skills/continue_skill_component.h"
#include "rules/healther_skill_handler.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {

// A zombie's hold on one victim. Every `Seize` is followed by exactly one `Release`: when its time is up, or
// when the zombie dies or leaves.
class GrabSkillComponent : public ContinueSkillComponent {
 protected:
  virtual void Seize(HealtherController& zombie, HealtherController& victim) = 0;
  // Either figure may be gone by now. One that is only dead must still be rid of its stops, for it may rise
  // again.
  virtual void Release() = 0;
  void OnSkillFinish() final;

  const cfg::Zombie& Kind() const { return *_holder->ZombieData(); }
  // Null once the victim has died or left.
  HealtherController* LiveVictim() const;
  // The zombie plays its "skill" and then loops the pose.
  void StrikePose(std::string_view pose);
  // The zombie walks and attacks again.
  void DropPose(std::string_view stopKey);
  // A skeletal effect of that name at the victim's feet, not yet playing.
  Skeleton& AttachEffect(std::string name, std::string_view skeleton);

  static constexpr std::string_view kHoldAnim = "skill sustained";

  HealtherPtr _holder;
  // Null between uses.
  HealtherPtr _victim;
  // The figure that was seized: a survivor who is revived gets another.
  Ref<HealtherController> _victimFigure;

 private:
  void OnTrigger(ZombieInst* zombie, const HealtherPtr& target) final;
};

// The skill of a zombie that does nothing but carry such a component.
template <class Grab>
class GrabSkillHandler : public HealtherSkillHandler {
 public:
  void OnInit(HealtherController& zombie) override { zombie.AddEffectComponent<Grab>().Set(zombie); }
};

}  // namespace velkaro

/*
 * Supplies the stops of the day and night walkthroughs as two fixed tables, in the order written.
 * Each table is built the first time its function is called, and callers get only a view of it.
 * The stops name objects of the two screens by path, so renaming or moving such an object there
 * means changing its path here too.
 */
#include "ui/day/guide/guide_steps.h"

namespace velkaro {

// The first stop lights three elements but has one reach, so a hand goes only to ZombieInfoBtn,
// the first path; the other two are lit without one. Reordering the paths would therefore move the
// hand.
std::span<const GuideStep> DayGuideSteps() {
  static const GuideStep kSteps[] = {
      {.elements = {"DayPanel/ZombieInfoBtn", "DayPanel/TalentBtn", "DayPanel/YiQing"},
       .handReaches = {0.85f},
       .tips = {{{TextId{"913"}, "Icon/zombie"},
                 {TextId{"914"}, "Icon/talent"},
                 {TextId{"915"}, "Icon/epidemic"}}}},
      {.elements = {"DayPanel/Top"},
       .handReaches = {0.75f},
       .tips = {{{TextId{"916"}, "InventoryIcon/foodwater"},
                 {TextId{"917"}, "Icon/coin"},
                 {TextId{"918"}, "Icon/electricity"}}}},
      {.elements = {"DayPanel/BuildList"},
       .handReaches = {0.75f},
       .tips = {{{TextId{"919"}, "Icon/home"},
                 {TextId{"920"}, "Icon/build"},
                 {TextId{"921"}, "Icon/repair"}}}},
      {.elements = {"DayPanel/Bottom/SurvivorPanel"},
       .handReaches = {0.8f},
       .tips = {{{TextId{"922"}, "Icon/survivors"},
                 {TextId{"923"}, "Icon/energy"},
                 {TextId{"924"}, "Icon/infection"}}}},
      {.elements = {"DayPanel/Right"},
       .handReaches = {0.8f},
       .tips = {{{TextId{"925"}, "InventoryIcon/wuzhi"},
                 {TextId{"926"}, "InventoryIcon/weapon"},
                 {TextId{"927"}, "Icon/map"}}}},
      {.elements = {"DayPanel/EndButton"},
       .handReaches = {0.75f},
       .tips = {{{TextId{"928"}, "Icon/night"},
                 {TextId{"929"}, "Icon/rest"},
                 {TextId{"930"}, "Icon/calendar"}}}},
  };
  // The span owns nothing. It stays valid after the return because the table is static; a plain
  // local array would leave it dangling.
  return kSteps;
}

// The last stop pairs its lists by position: 0.86 belongs to PauseButton and 0.7 to SurvivorList.
// A path inserted in front has to bring its own reach along.
std::span<const GuideStep> NightGuideSteps() {
  static const GuideStep kSteps[] = {
      {.elements = {"NightPanel/Top"},
       .handReaches = {0.75f},
       .tips = {{{TextId{"931"}, "Icon/clock"},
                 {TextId{"932"}, "Icon/home"},
                 {TextId{"933"}, "Icon/chest"}}}},
      {.elements = {"NightPanel/BuildList"},
       .handReaches = {0.82f},
       .tips = {{{TextId{"934"}, "Icon/critical"},
                 {TextId{"935"}, "Icon/hourglass"},
                 {TextId{"936"}, "Icon/durability"}}}},
      {.elements = {"NightPanel/PropList"},
       .handReaches = {0.82f},
       .tips = {{{TextId{"937"}, "InventoryIcon/prop"},
                 {TextId{"938"}, "Icon/hourglass"},
                 {TextId{"939"}, "Icon/trader"}}}},
      {.elements = {"NightPanel/PauseButton", "NightPanel/SurvivorList"},
       .handReaches = {0.86f, 0.7f},
       .tips = {{{TextId{"940"}, "Icon/pin"},
                 {TextId{"941"}, "Icon/tactics"},
                 {TextId{"942"}, "Icon/pause"}}}},
  };
  return kSteps;
}

}  // namespace velkaro

/*
 * Shows the basic interface elements from one template, with the engine booted without the game,
 * and fills in the label, number, choice and field by hand.
 */
#include "engine/scene/template.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

const GalleryTour kKit("kit", [](Tour& tour) {
  tour.BootEngineOnly();
  Instantiate("Gallery/Kit", Scene().Root());
  tour.At("Kit/Content/Title").Get<Label>().SetText("The kit");
  tour.At("Kit/Content/Price/Num").Get<Label>().SetText(120);
  tour.At("Kit/Content/Choice").Get<Dropdown>().SetOptions({"1280 x 720", "1920 x 1080", "3840 x 2160"});
  // The tap gives the field the focus; the typed text goes there.
  tour.Tap("Kit/Content/Field");
  tour.Type("VELKARO-2026");
  tour.Show("kit");
  tour.Tap("Kit/Content/Choice");
  // The open list is found by a path of its own, outside Kit, and only after the tap.
  tour.Show("kit-dropdown", &tour.At("DropdownList/List"));
});

}  // namespace

}  // namespace velkaro

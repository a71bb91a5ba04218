/*
 * Fills four labels: the building's current durability and defence, and beside each the growth
 * from its row, where 5 reads "(+5)".
 */
#include "ui/buildings/build_attr_view.h"

#include "camp/builds/build_inst.h"
#include "config/build_rows.h"

namespace velkaro {

void BuildAttrView::Set(const BuildInst& build) const {
  SetLabel("Durable/Value", build.durable);
  SetLabel("Durable/Value/Add", fmt::format("(+{})", build.buildData().DurableGrow));
  SetLabel("Defense/Value", build.defense);
  SetLabel("Defense/Value/Add", fmt::format("(+{})", build.buildData().DefenseGrow));
}

}  // namespace velkaro

#include "rules/table_helper.h"

#include "config/tables.h"

namespace velkaro::TableHelper {

bool IsOpenFromStart(const cfg::Role& role) { return role.OpenStatus == 1; }

std::string InventoryIcon(std::string_view icon) { return fmt::format("InventoryIcon/{}", icon); }

}  // namespace velkaro::TableHelper

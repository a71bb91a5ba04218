/*
 * Copies a role's row into a card; the values must follow `CardData`'s field order.
 */
#include "camp/setup/card_data.h"

#include "config/unit_rows.h"

namespace velkaro {

CardData CardData::ToCardData(const cfg::Role& role) {
  return {role.Id, role.Name, role.Intro, role.Desc, role.Param0, role.Param1, role.Icon};
}

}  // namespace velkaro

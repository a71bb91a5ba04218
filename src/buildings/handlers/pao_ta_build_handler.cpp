#include "buildings/handlers/pao_ta_build_handler.h"

#include "camp/lifetime/stat_data.h"

namespace velkaro {

void PaoTaBuildHandler::OnNightUse(BuildInst&) { ++Stats().usePaoTaCounter; }

}  // namespace velkaro

/*
 * Holds the current stage, at first the do-nothing `RunStage`; `SetStage` takes ownership and
 * destroys the previous one.
 */
#include "camp/run_stage.h"

#include "engine/core/service.h"

namespace velkaro {
namespace {

struct StageSlot {
  std::unique_ptr<RunStage> stage = std::make_unique<RunStage>();
};

}  // namespace

RunStage& Stage() { return *Service<StageSlot>().stage; }

void SetStage(std::unique_ptr<RunStage> stage) { Service<StageSlot>().stage = std::move(stage); }

}  // namespace velkaro

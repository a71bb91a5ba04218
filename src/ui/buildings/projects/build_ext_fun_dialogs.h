#pragma once

#include <memory>

#include "rules/ids.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// Asks the player to pay for a building's project (its "extended function"): the radio station's transmitter
// or the infirmary's antibody research. Once paid, the project starts with the scientists' head start.
class BuildExtFunConfirmModal : public BaseUi {
 public:
  void SetBuildInst(std::shared_ptr<BuildInst> build, AudioId okAudioId, AudioId cancelAudioId);

 private:
  void OnCreate() override;
  void Confirm();

  std::shared_ptr<BuildInst> _buildInst;
  AudioId _okAudioId;
  AudioId _cancelAudioId;
};

// How far a building's project has come, with the scientists' share in it.
class BuildExtFunProcessModal : public BaseUi {
 public:
  void SetBuildInst(std::shared_ptr<BuildInst> build);

 protected:
  void OnCreate() override;

  std::shared_ptr<BuildInst> _buildInst;
};

// The antibody research's progress, from where the player also hands volunteers to human trials (KangTi:
// antibody).
class BuildKangTiProcessModal : public BuildExtFunProcessModal {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
};

}  // namespace velkaro

#pragma once

#include <string>

namespace velkaro {

// A scene that the game can switch to: its name, and what it shows first.
class BaseScene {
 public:
  explicit BaseScene(std::string sceneName) : _sceneName(std::move(sceneName)) {}
  virtual ~BaseScene() = default;

  const std::string& SceneName() const { return _sceneName; }
  // Once the scene has loaded: gives its canvas a manager, and shows the first panel.
  void Enter();

 protected:
  virtual void OnEnter() = 0;

 private:
  std::string _sceneName;
};

// The title screen.
class EnterScene final : public BaseScene {
 public:
  EnterScene() : BaseScene("Enter") {}

 private:
  void OnEnter() override;
};

// The run.
class GameScene final : public BaseScene {
 public:
  GameScene() : BaseScene("Game") {}

 private:
  void OnEnter() override;
};

}  // namespace velkaro

#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace velkaro {

// One choice of several. It shows it in its label "Value", and opens the template "Ui/DropdownList" on a tap.
class Dropdown : public Button {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  // Chooses the first, silently.
  void SetOptions(std::vector<std::string> options);
  int Index() const { return _index; }
  // Raises `OnChanged` if it changes anything.
  void SetIndex(int index);
  // While it is open.
  Ref<Object> OpenList() const { return _list; }

  Signal<int> OnChanged;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Open();
  void Close();
  void Show();

  std::vector<std::string> _options;
  int _index = 0;
  Ref<Object> _list;
};

}  // namespace velkaro

/*
 * Keeps the options and the chosen index, shows the choice in a label, and on a click builds a
 * list of option buttons from templates. Picking an option closes the list and then goes through
 * SetIndex, which updates the label before it raises `OnChanged`.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace velkaro {

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  _index = 0;
  Close();
  Show();
}

void Dropdown::SetIndex(int index) {
  // The range is checked first, so a bad index is never stored by the exchange.
  if (index < 0 || index >= static_cast<int>(_options.size()) || std::exchange(_index, index) == index)
    return;
  Show();
  OnChanged.Raise(index);
}

void Dropdown::OnCreate() { OnClick.Connect(this, &Dropdown::Open); }

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Open() {
  Close();
  // The list is put directly on the canvas, so an open dropdown must have one above it.
  _list = Instantiate("Ui/DropdownList", Self().TryGetInParents<CanvasRoot>()->Self());
  _list->Get<Button>("Beside").OnClick.Connect(this, &Dropdown::Close);
  for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
    Object& option = Instantiate("Ui/DropdownOption", _list->Child("List/Options"));
    option.Get<Label>("Text").SetText(_options[static_cast<size_t>(i)]);
    option.Child("Chosen").SetActive(i == _index);
    option.Get<Button>().OnClick.Connect(this, [this, i] {
      Close();
      SetIndex(i);
    });
  }
  Widget& list = _list->Get<Widget>("List");
  list.SetWidth(Get<Widget>().Width());
  list.PlaceAt({0.5f, 1}, Get<Widget>().WorldRect().At({0.5f, 0}));
  list.KeepOnScreen();
}

void Dropdown::Close() {
  if (_list) _list->Destroy();
}

void Dropdown::Show() {
  // With no options the index is still 0, so emptiness is tested before indexing.
  Get<Label>("Value").SetText(_options.empty() ? "" : _options[static_cast<size_t>(_index)]);
}

}  // namespace velkaro

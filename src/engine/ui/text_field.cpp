/*
 * Edits a text at its end while it has the focus. `Focus` connects the keyboard and the presses
 * through `_editing`, typed text and backspace go through `SetText`, and `Blur` drops those
 * connections and reports the end.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/ui/label.h"

namespace velkaro {

void TextField::SetText(std::string_view text) {
  // A copy of its own, so the argument of `OnChanged` stays the same even if a listener sets the
  // text again.
  const std::string limited(FirstCharacters(text, _limit));
  if (std::exchange(_text, limited) == limited) return;
  Show();
  OnChanged.Raise(limited);
}

void TextField::Focus() {
  if (!IsRunning() || std::exchange(_hasFocus, true)) return;
  Input().SetTypist(_editing);
  Input().OnTextTyped.Connect(_editing, [this](const std::string& typed) { SetText(_text + typed); });
  Input().OnTypingKey.Connect(_editing, [this](const std::string& key) { OnKey(key); });
  Pointer().OnAnyPress.Connect(_editing, [this](Ref<Object> hit) {
    if (!hit || !hit->IsWithin(Self())) Blur();
  });
  Show();
}

void TextField::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("limit", _limit);
}

void TextField::OnFrame() {
  if (_hasFocus) Get<Widget>("Caret").SetOpacity(std::fmod(Time().RealNow(), 1.0f) < 0.6f ? 1 : 0);
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void TextField::OnKey(const std::string& key) {
  // Counts characters rather than bytes. On an empty text nothing changes, so no signal is raised.
  if (key == "backspace") SetText(FirstCharacters(_text, std::max(0, CharacterCount(_text) - 1)));
  if (key == "return" || key == "keypad enter" || key == "escape") Blur();
}

void TextField::Blur() {
  // Being hidden after an edit has ended gets no further, so `OnEndEdit` is raised once for each
  // focus.
  if (!std::exchange(_hasFocus, false)) return;
  // Comes before the signal, so that a listener may call `Focus` again and keep its new
  // connections.
  _editing.RenewLife();
  Show();
  OnEndEdit.Raise(std::string(_text));
}

void TextField::Show() {
  Label& label = Get<Label>("Text");
  label.SetText(_text);
  Child("Placeholder").SetActive(_text.empty() && !_hasFocus);
  Child("Caret").SetActive(_hasFocus);

  // While typing, the end of a long text stays in view.
  constexpr float kCaretRoom = 8;
  const Widget& text = label.Get<Widget>();
  // A text of 250 in a parent of 200 moves left by 58; one that fits stays at 0.
  const float shift =
      _hasFocus ? std::min(0.0f, text.ParentWidget()->Width() - kCaretRoom - text.Width()) : 0;
  label.Self().SetAnchoredPosition({shift, 0});
  Child("Caret").SetAnchoredPosition({shift, 0});
}

}  // namespace velkaro

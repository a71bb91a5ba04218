#include "ui/framework/effects/verbatim_text.h"

#include "engine/scene/attributes.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

// In bytes, with any tags before it: half a tag would be shown as text.
size_t NextCharacterLength(std::string_view text) {
  const size_t tagEnd = text.starts_with('<') ? text.find('>') : std::string_view::npos;
  if (tagEnd == std::string_view::npos) return FirstCharacters(text, 1).size();
  return tagEnd + 1 + NextCharacterLength(text.substr(tagEnd + 1));
}

}  // namespace

void VerbatimText::Configure(const Attributes& attributes) { attributes.Read("delay", _delay); }

Routine VerbatimText::Type() {
  auto& label = Get<Label>();
  const std::string text = label.Text();
  const std::string id = label.GetTextId().String();
  const FormatArgs args = label.Args();
  for (size_t typed = 0; typed < text.size(); typed += NextCharacterLength(text.substr(typed))) {
    label.SetText(text.substr(0, typed));
    co_await Seconds(_delay);
  }
  // With its row back, the label follows a change of language again.
  if (id.empty()) {
    label.SetText(text);
  } else {
    label.SetText(TextId(id), args);
  }
}

}  // namespace velkaro

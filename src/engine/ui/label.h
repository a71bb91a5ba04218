#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/id.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "engine/render/drawable.h"
#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace velkaro {

// Where labels get their words. The game sets it.
class TextSource {
 public:
  using Lookup = std::function<std::string(TextId id, const FormatArgs& args)>;

  // Every label shows its text anew. `language` is a tag such as "ja" or "zh-TW"; it picks the glyphs' forms.
  void Set(std::string language, Lookup lookup);
  const std::string& Language() const { return _language; }
  // Until the game has set it, the id itself.
  std::string Look(TextId id, const FormatArgs& args) const {
    return _lookup ? _lookup(id, args) : id.String();
  }

 private:
  std::string _language = "en";
  Lookup _lookup;
};

TextSource& Texts();

// Rich text (`<color=#RRGGBB>`, `<size=30>`, `<b>`) in its widget. It wraps at the widget's width, and
// shrinks as far as `min-font-size` when it does not fit. Its colour is that of the text outside any colour
// tag.
//
// Attributes: text (an id), literal, font (body, bold, heading), font-size, min-font-size, stroke,
// stroke-color, caps, wrap, align (left, center, right), valign (top, middle, bottom).
class Label : public Drawable, private WidgetContent {
 public:
  // As it is shown, with its tags.
  const std::string& Text() const;
  // Without them.
  std::string PlainText() const;

  // A text as it stands: a name or a number.
  void SetText(const FormatArg& text);
  // A row of the language table. The label follows a change of language.
  void SetText(TextId id, FormatArgs args = {});
  // For the id that it has, as a rule from its template.
  void SetArgs(FormatArgs args);
  // Empty for a text that was set as it stands.
  TextId GetTextId() const { return TextId(_id); }
  const FormatArgs& Args() const { return _args; }

  float FontSize() const { return _style.size; }
  void SetFontSize(float size);
  float MinFontSize() const { return _minSize; }
  void SetMinFontSize(float size);

  // The room that the text takes in the widget as it is now.
  Vec2 TextSize() const;
  int LineCount() const;
  // It does not fit, even shrunk.
  bool Overflows() const;

  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<Label>(*this); }
  void OnAttach() override;

 private:
  friend class TextSource;

  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  void Changed();
  std::shared_ptr<const TextBlock> Shape(float fontSize, float width) const;
  const TextBlock& Fitted() const;

  std::string _id;
  FormatArgs _args;
  TextStyle _style;
  Color _strokeColor;
  Color _greyColor;
  float _stroke = 0;
  float _minSize = 24;
  float _verticalAlign = 0.5f;
  bool _wraps = true;

  mutable std::optional<std::string> _text = "";
  mutable std::shared_ptr<const TextBlock> _fitted;
  mutable Vec2 _fittedTo{0};
};

}  // namespace velkaro

/*
 * Turns an id or a literal into words, and the words into a shaped block that fits the widget.
 * Both steps are cached and filled on demand from const methods: `_text` holds the words,
 * `_fitted` the block, and `_fittedTo` the room it was made for. Setters end in Changed, which
 * drops what is stale and asks for a layout where the size may depend on the text. The layout
 * measures at the full font size through Shape; drawing and the size queries go through Fitted,
 * which may shrink the text.
 */
#include "engine/ui/label.h"

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/attributes.h"
#include "engine/scene/kit.h"
#include "engine/scene/scene.h"

namespace velkaro {
namespace {

// Rounding must not make a text that was just measured wrap or shrink.
constexpr float kSlack = 0.5f;

bool Fits(const TextBlock& block, Vec2 room) {
  // A single line may lean on the spacing above and below it.
  const float height = block.lines.size() == 1 ? block.size.y * 0.7f : block.size.y;
  return !block.brokeAWord && block.size.x <= room.x + kSlack && height <= room.y + kSlack;
}

}  // namespace

void TextSource::Set(std::string language, Lookup lookup) {
  _language = std::move(language);
  _lookup = std::move(lookup);
  // Labels with a literal are told too: they keep their words, but are shaped again for the new
  // language.
  for (const Ref<Label>& label : Scene().Root().AllInChildren<Label>()) label->Changed();
}

TextSource& Texts() { return Service<TextSource>(); }

const std::string& Label::Text() const {
  if (!_text) {
    // Set first, so that there is a text to return if the lookup fails, and the lookup is not
    // repeated on each call.
    _text = "";
    Guarded([this] { _text = Texts().Look(TextId(_id), _args); });
  }
  return *_text;
}

std::string Label::PlainText() const { return ReplaceAll(WithoutTags(Text()), "\u00A0", " "); }

void Label::SetText(const FormatArg& text) {
  // A label with an id goes on even if it shows the same words, because it has to drop the id and
  // stop following the language.
  if (_id.empty() && _text == text.Text()) return;
  _id.clear();
  _args.clear();
  _text = text.Text();
  Changed();
}

void Label::SetText(TextId id, FormatArgs args) {
  _id = id.String();
  // Changed resets the text only where there is an id, so with an empty one the old words have to
  // be cleared here.
  _text = "";
  SetArgs(std::move(args));
}

void Label::SetArgs(FormatArgs args) {
  _args = std::move(args);
  Changed();
}

void Label::SetFontSize(float size) {
  _style.size = size;
  Changed();
}

void Label::SetMinFontSize(float size) {
  _minSize = size;
  Changed();
}

Vec2 Label::TextSize() const { return Fitted().size; }
int Label::LineCount() const { return static_cast<int>(Fitted().lines.size()); }

bool Label::Overflows() const {
  // Fitted also brings `_fittedTo` up to date, so it has to run before that is read, here as in
  // Draw.
  const TextBlock& block = Fitted();
  return !block.glyphs.empty() && !Fits(block, _fittedTo);
}

void Label::Draw(Painter& painter) const {
  const TextBlock& block = Fitted();
  const Widget& widget = *Self().AsWidget();
  const Rect rect = widget.LocalRect();
  // Room of 200 and a text of 120 leave 80, so centred text starts 40 in. For a text too large
  // this is negative, and centred text spills out equally on both sides.
  const Vec2 spare = _fittedTo - block.size;
  const Vec2 topLeft{rect.min.x + widget.Padding().left + spare.x * _style.align,
                     rect.max.y - widget.Padding().top - spare.y * _verticalAlign};
  const Color color = painter.state.greyed ? _greyColor.WithAlpha(Alpha()) : GetColor();
  painter.DrawText(block, Self().ToWorld(), topLeft, color, _stroke, _strokeColor);
}

void Label::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  // Has to come before the id is read, since that empties `_text`, which is written through here.
  attributes.Read("literal", *_text);
  if (attributes.Read("text", _id)) _text.reset();
  attributes.Read("font", _style.face,
                  {{"body", FontFace::Body}, {"bold", FontFace::Bold}, {"heading", FontFace::Heading}});
  attributes.Read("font-size", _style.size);
  attributes.Read("min-font-size", _minSize);
  attributes.Read("caps", _style.capitals);
  attributes.Read("wrap", _wraps);
  attributes.Read("align", _style.align, {{"left", 0}, {"center", 0.5f}, {"right", 1}});
  attributes.Read("valign", _verticalAlign, {{"top", 0}, {"middle", 0.5f}, {"bottom", 1}});
  attributes.Read("stroke", _stroke);
  _strokeColor = attributes.Get("stroke-color", Theme().GetColor("ink"));
  _greyColor = Theme().GetColor("muted");
}

void Label::OnAttach() {
  Self().GetOrAdd<Widget>().SetContent(this);
  // The template that this is a copy of may have been measured in another language.
  Changed();
}

float Label::NaturalWidth() const {
  // A width of 0 asks Shape for unwrapped text.
  return std::ceil(Shape(_style.size, 0)->size.x) + Self().AsWidget()->Padding().Total().x;
}

float Label::NaturalHeight(float width) const {
  const Vec2 padding = Self().AsWidget()->Padding().Total();
  return Shape(_style.size, width - padding.x)->size.y + padding.y;
}

void Label::Changed() {
  // A literal has no other copy than `_text`, so only words that can be looked up again are
  // dropped.
  if (!_id.empty()) _text.reset();
  _fitted.reset();
  Widget& widget = *Self().AsWidget();
  // With both sides fixed, the text cannot alter the widget's size.
  if (widget.WidthRule().kind != Extent::Kind::Fixed || widget.HeightRule().kind != Extent::Kind::Fixed)
    widget.InvalidateLayout();
}

std::shared_ptr<const TextBlock> Label::Shape(float fontSize, float width) const {
  TextStyle style = _style;
  style.size = fontSize;
  auto unwrapped = ShapeText(Text(), style, 0, Texts().Language());
  // Text that fits unwrapped within the slack is never shaped at a width, so rounding cannot wrap
  // it.
  if (!_wraps || width <= 0 || unwrapped->size.x <= width + kSlack) return unwrapped;
  return ShapeText(Text(), style, width, Texts().Language());
}

const TextBlock& Label::Fitted() const {
  const Widget& widget = *Self().AsWidget();
  const Vec2 room = widget.Size() - widget.Padding().Total();
  // A resized widget is noticed here by its room, without a call to Changed.
  if (_fitted && room == _fittedTo) return *_fitted;
  _fittedTo = room;
  float size = _style.size;
  for (_fitted = Shape(size, room.x); !Fits(*_fitted, room) && size > _minSize;
       _fitted = Shape(size, room.x)) {
    // From 29 with a minimum of 24, the sizes tried are 29, 27, 25 and 24. The block at the
    // minimum is kept even if it does not fit, which Overflows then reports.
    size = std::max(_minSize, size - 2);
  }
  return *_fitted;
}

}  // namespace velkaro

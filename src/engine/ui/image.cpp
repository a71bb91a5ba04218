/*
 * Paints a plain colour or a fitted picture into the widget's rectangle, and tells the layout what
 * size the picture asks for. Straight fills cut a rectangle through FilledPart, while circular
 * ones travel in the brush as a sweep. Covers repeats the fitting of Draw without painting, so a
 * change to one has to be made in the other.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/scene/attributes.h"

namespace velkaro {

void Image::SetPicture(const Picture* picture) {
  _plain = false;
  // The natural size comes from the picture, so a different one needs a new layout and the same
  // one does not.
  if (std::exchange(_picture, picture) != picture) Self().AsWidget()->InvalidateLayout();
}

void Image::SetPicture(std::string_view path) { SetPicture(&Picture::Load(path)); }

void Image::SetNativeSize() {
  if (_picture) Self().AsWidget()->SetSize(_picture->Size());
}

// A NaN, as from 0/0, fails the comparison and gives 0; 1.5 gives 1.
void Image::SetFill(float fill) { _fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

void Image::Draw(Painter& painter) const {
  Rect rect = Self().AsWidget()->LocalRect();
  Brush brush{.color = GetColor(), .pixelSize = _sliceScale};
  const bool sweeps = _fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::Anticlockwise;
  // The sign carries the direction: a fill of 0.25 is 0.25 clockwise and -0.25 anticlockwise.
  if (sweeps && _fill < 1) brush.sweep = _fillFrom == FillFrom::Clockwise ? _fill : -_fill;
  if (_plain) return painter.FillRect(Self().ToWorld(), FilledPart(rect), brush);

  const Picture* picture = _picture;
  if (painter.state.greyed && _greyPicture) {
    picture = _greyPicture;
    // The grey picture stands in for the greying, which must not be applied on top of it.
    painter.state.greyed = false;
  }
  if (!picture) return;
  // A sliced picture is drawn into the shortened rectangle; a whole one, below, keeps its
  // rectangle and has its crop cut instead.
  if (picture->IsSliced()) return painter.DrawPicture(*picture, Self().ToWorld(), FilledPart(rect), brush);

  const Vec2 scales = rect.Size() / picture->Size();
  // A 200x100 picture in a 100x100 widget has scales of 0.5 and 1. Contain takes 0.5 and draws it
  // 100x50; Cover takes 1 and draws it 200x100.
  brush.pixelSize = _fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
  if (_fit == Fit::Cover) {
    // Cover can reach beyond the widget, so the clip is narrowed to the widget's bounds on the
    // screen. This has to use `rect` before it is enlarged below.
    const Rect shown = (painter.state.worldToScreen * Self().ToWorld()).Bounds(rect);
    painter.state.clip = painter.state.clip.Intersection(shown);
  }
  if (_fit != Fit::Stretch) rect = Rect::Around(rect.Center(), picture->Size() * brush.pixelSize);
  brush.crop = FilledPart(brush.crop);
  painter.DrawPicture(*picture, Self().ToWorld(), rect, brush);
}

bool Image::Covers(const Painter& painter) const {
  // As `Draw` puts on a whole picture.
  if (_plain || !_picture || _picture->IsSliced() || _fill < 1 || (painter.state.greyed && _greyPicture))
    return false;
  Rect rect = Self().AsWidget()->LocalRect();
  const Vec2 scales = rect.Size() / _picture->Size();
  const Brush brush{
      .color = GetColor(),
      .pixelSize = _fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)};
  Painter fitted = painter;
  if (_fit == Fit::Cover) {
    const Rect shown = (painter.state.worldToScreen * Self().ToWorld()).Bounds(rect);
    fitted.state.clip = fitted.state.clip.Intersection(shown);
  }
  if (_fit != Fit::Stretch) rect = Rect::Around(rect.Center(), _picture->Size() * brush.pixelSize);
  // `fitted` has the clip narrowed to the widget, while the last argument is the painter's own
  // clip, the area that has to be covered.
  return fitted.Covers(*_picture, Self().ToWorld(), rect, brush, painter.state.clip);
}

void Image::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  if (const std::string* path = attributes.Find("picture")) _picture = &Picture::Load(*path);
  if (const std::string* path = attributes.Find("grey-picture")) _greyPicture = &Picture::Load(*path);
  // Needs `_picture` to be read already: a colour given with a picture tints it, and only a colour
  // alone makes a plain image.
  _plain = !_picture && attributes.Find("color");
  attributes.Read("fit", _fit, {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}});
  attributes.Read("slice-scale", _sliceScale);
  SetFill(attributes.Get("fill", _fill));
  attributes.Read("fill-from", _fillFrom,
                  {{"left", FillFrom::Left},
                   {"right", FillFrom::Right},
                   {"top", FillFrom::Top},
                   {"bottom", FillFrom::Bottom},
                   {"clockwise", FillFrom::Clockwise},
                   {"anticlockwise", FillFrom::Anticlockwise}});
}

// The other methods use AsWidget without a check, so the widget has to exist from here on.
void Image::OnAttach() { Self().GetOrAdd<Widget>().SetContent(this); }

// A frame around other widgets takes its size from them, and what fills its room asks for none.
float Image::NaturalWidth() const {
  const Widget& widget = *Self().AsWidget();
  if (!_picture || widget.WidthRule().kind == Extent::Kind::Fill) return 0;
  const Vec2 size = _picture->Size();
  // With children a sliced picture asks only for the room of its slices, not for its whole size.
  if (_picture->IsSliced())
    return (Self().ChildCount() > 0 ? _picture->Slices().Total() : size).x * _sliceScale;
  // A fixed height sets the width by the proportions: 50 high with a 200x100 picture gives 50 *
  // 200 / 100 = 100.
  return widget.HeightRule().kind == Extent::Kind::Fixed ? widget.HeightRule().value * size.x / size.y
                                                         : size.x;
}

float Image::NaturalHeight(float width) const {
  if (!_picture || Self().AsWidget()->HeightRule().kind == Extent::Kind::Fill) return 0;
  const Vec2 size = _picture->Size();
  if (_picture->IsSliced())
    return (Self().ChildCount() > 0 ? _picture->Slices().Total() : size).y * _sliceScale;
  return width * size.y / size.x;
}

// With a fill of 0.25 and a rectangle from 0 to 100, Left keeps 0 to 25 and Right keeps 75 to 100.
// Since y grows upwards, Top keeps the end at `max`. The circular fills get the whole rectangle
// back, as the brush's sweep does the cutting.
Rect Image::FilledPart(const Rect& rect) const {
  switch (_fillFrom) {
    case FillFrom::Left: return {rect.min, rect.At({_fill, 1})};
    case FillFrom::Right: return {rect.At({1 - _fill, 0}), rect.max};
    case FillFrom::Top: return {rect.At({0, 1 - _fill}), rect.max};
    case FillFrom::Bottom: return {rect.min, rect.At({1, _fill})};
    default: return rect;
  }
}

}  // namespace velkaro

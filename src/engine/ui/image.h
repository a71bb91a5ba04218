#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/ui/widget.h"

namespace velkaro {

class Picture;

// Shows a picture in its widget, or with no picture a plain colour. A sliced picture keeps its corners; any
// other keeps its proportions. Unless the template gives a size, it has the picture's own.
//
// Attributes: picture, grey-picture, fit (contain, cover, stretch), slice-scale, fill, fill-from (left,
// right, top, bottom, clockwise, anticlockwise).
class Image : public Drawable, private WidgetContent {
 public:
  enum class Fit { Contain, Cover, Stretch };
  enum class FillFrom { Left, Right, Top, Bottom, Clockwise, Anticlockwise };

  const Picture* GetPicture() const { return _picture; }
  // With null it shows nothing.
  void SetPicture(const Picture* picture);
  void SetPicture(std::string_view path);
  bool IsBlank() const { return !_picture && !_plain; }
  // Gives the widget the picture's own size.
  void SetNativeSize();

  // How much of it is shown, from 0 to 1.
  float Fill() const { return _fill; }
  void SetFill(float fill);

  void Draw(Painter& painter) const override;
  bool Covers(const Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<Image>(*this); }
  void OnAttach() override;

 private:
  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  Rect FilledPart(const Rect& rect) const;

  const Picture* _picture = nullptr;
  const Picture* _greyPicture = nullptr;
  Fit _fit = Fit::Contain;
  FillFrom _fillFrom = FillFrom::Left;
  float _fill = 1;
  float _sliceScale = 1;
  bool _plain = false;
};

}  // namespace velkaro

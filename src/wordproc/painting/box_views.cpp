/*
 * Paints labels and works out the extents and layers that the host's views report. A view paints
 * straight from the box it refers to, while its drawable holds a copy of that box. Labels go
 * through PeintPuce either way, so both look the same.
 */
#include "wordproc/painting/box_views.h"

#include <cmath>

#include "docx/codecs/units.h"
#include "wordproc/painting/paragraph_painter.h"

namespace kz {
namespace {

// Sets the pictures side by side from the label's left edge, then the text after them: at x 10
// with two pictures 8 wide, the pictures go to 10 and 18 and the text to 26.
void PeintPuce(const CBoitePuce& label, IDrawingSurface& surface, int32_t options) {
  double x = label.rectangle.x;
  const auto place = [&](CBoite& box) {
    box.rectangle = {x, label.rectangle.y, box.rectangle.width, box.rectangle.height};
  };

  if (label.Picture()) {
    // A copy, because placing a box changes its rectangle and the label is const.
    CBoiteImage picture = *label.Picture();
    for (int i = 0; i < label.PictureCount(); ++i, x += picture.rectangle.width) {
      place(picture);
      picture.Peint(surface);
    }
  }
  if (label.Text()) {
    CBoiteParagraphe text = *label.Text();
    place(text);
    CCacheMarques glyphs;
    CPeintreParagraphe(text, glyphs, options).PeintParagraphe(surface);
  }
}

class CDessinBoite final : public IDrawable {
 public:
  explicit CDessinBoite(const CBoiteEnLigne& box) : box_(box.pclClone()) {}

  CXRectangle Rectangle() const override { return RectangleEntier(box_->rectangle); }
  void Paint(IDrawingSurface& surface) override { box_->Peint(surface); }

 private:
  const std::unique_ptr<const CBoiteEnLigne> box_;
};

class CBoitePuceRef final : public IDrawable {
 public:
  CBoitePuceRef(const CBoitePuce& box, int32_t options) : box_(box), options_(options) {}

  CXRectangle Rectangle() const override { return RectangleEntier(box_.rectangle); }
  void Paint(IDrawingSurface& surface) override { PeintPuce(box_, surface, options_); }

 private:
  const CBoitePuce box_;
  const int32_t options_;
};

}  // namespace

// Rounds down, where FooterExtent rounds up: 56.7 gives 56 here and 57 there.
int32_t CVuePage::HeaderExtent() const { return TruncateToInt32(std::floor(page_.header_extent)); }

int32_t CVuePage::FooterExtent() const { return TruncateToInt32(std::ceil(page_.footer_extent)); }

Ref<IDrawable> CVueBoite::Drawable() const { return MakeRef<CDessinBoite>(box_); }

BoxLayer CVueBoite::Layer() const {
  // Tested first, so a frame lies behind the text whatever its wrap.
  if (box_.nGetType() == BoxKind::kFrame || box_.wrap == WrapMode::kBehindText) return BoxLayer::kBehindText;
  return box_.wrap == WrapMode::kInFrontOfText ? BoxLayer::kInFrontOfText : BoxLayer::kWithText;
}

void CVuePuce::Paint(IDrawingSurface& surface) { PeintPuce(box_, surface, options_); }

Ref<IDrawable> CVuePuce::Drawable() const { return MakeRef<CBoitePuceRef>(box_, options_); }

}  // namespace kz

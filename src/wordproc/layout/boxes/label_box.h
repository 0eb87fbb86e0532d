#pragma once

#include <string>
#include <string_view>

#include "docx/codecs/number_formats.h"
#include "wordproc/layout/boxes/inline_boxes.h"
#include "wordproc/layout/boxes/paragraph_box.h"

namespace kz {

// What a label needs of the layout.
class ILabelLayout {
 public:
  virtual RealPoint Pen() const = 0;
  // Fills the box with the text, at the pen.
  virtual void TexteLibelle(CBoiteParagraphe& box, std::u16string_view text, const IFormatRunDocx* format) = 0;

 protected:
  ~ILabelLayout() = default;
};

// The label of a list item: a picture bullet, a text or both, then a separator. It takes one position.
class CBoitePuce final : public CBoite {
 public:
  static constexpr BoxKind kKind = BoxKind::kLabel;

  explicit CBoitePuce(CBoite* parent) : CBoite(parent) {}
  CBoitePuce(const CBoitePuce& other);

  std::span<CLigneTexte> Items() override { return label_ ? label_->Items() : std::span<CLigneTexte>(); }
  const IFormatRunDocx* pGetSource() const override { return label_ ? label_->source : nullptr; }
  BoxKind nGetType() const override { return kKind; }
  VisitAnswer nAccepte(IVisiteurBoites& visitor, bool) const override { return visitor.nVisitePuce(*this); }
  std::optional<TextSpan> Positions() const override;
  int Index() const { return AddPositions(paragraph_start, offset); }

  // Both give the box its place and width, and no height. The format may be null.
  void DefinitLibelle(ILabelLayout& layout, std::u16string_view text, const IFormatRunDocx* format,
                      LevelSuffix separator);
  // The picture is shown `count` times, at its own size when the text has 18 points.
  void DefinitImagePuce(ILabelLayout& layout, const IPlacementImageDocx& placement, int count,
                        const IFormatRunDocx* format, LevelSuffix separator);
  // A label that shows nothing lies at the pen.
  void CalculeEtenduePuce(RealPoint pen);

  SRectangleReel RectangleSansSeparateur() const;
  // A label that has been given nothing has no separator.
  bool bSeparateurTabulation() const { return separator_ == LevelSuffix::kUnset || separator_ == LevelSuffix::kTab; }

  // Null when there is none. They are painted from the label's own x and y, whatever theirs are.
  CBoiteParagraphe* Text() { return label_.get(); }
  const CBoiteParagraphe* Text() const { return label_.get(); }
  const CBoiteImage* Picture() const { return picture_.get(); }
  int PictureCount() const { return picture_count_; }
  // The room that the drawn pictures take before the text; their height, which the line must hold.
  double PicturesWidth() const { return DrawsPictures() ? picture_count_ * picture_->rectangle.width : 0; }
  double PicturesHeight() const { return DrawsPictures() ? picture_->rectangle.height : 0; }

  // The position of the paragraph, and that of the label within it.
  int32_t paragraph_start = -1;
  int32_t offset = -1;

 private:
  int picture_count_ = -1;
  std::unique_ptr<CBoiteImage> picture_;
  std::unique_ptr<CBoiteParagraphe> label_;
  LevelSuffix separator_ = LevelSuffix::kNothing;

  bool DrawsPictures() const { return picture_ && picture_count_ > 0; }
};

}  // namespace kz

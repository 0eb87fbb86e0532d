/*
 * Builds a list label from pictures, a text and a separator, then measures it. DefinitImagePuce
 * sets the picture and goes on to DefinitLibelle with an empty text, which ends in
 * CalculeEtenduePuce. The pictures come first and the text's width is added to theirs.
 */
#include "wordproc/layout/boxes/label_box.h"

#include "docx/properties/run_format.h"

namespace kz {
namespace {

// In points: the size of text beside which a picture bullet has its own size.
constexpr double kBulletFontSize = 18;

// An unset suffix counts as a tab, so "1." becomes "1." and a tab. With kNothing an empty text
// stays empty, and DefinitLibelle then makes no text box.
std::u16string AjouteSeparateur(std::u16string_view text, LevelSuffix separator) {
  std::u16string label(text);
  if (separator == LevelSuffix::kUnset || separator == LevelSuffix::kTab) label += u'\t';
  if (separator == LevelSuffix::kSpace) label += u' ';
  return label;
}

// Copies the box itself, since each label owns its own.
template <class Box>
std::unique_ptr<Box> CopyOf(const std::unique_ptr<Box>& box) {
  return box ? std::make_unique<Box>(*box) : nullptr;
}

}  // namespace

CBoitePuce::CBoitePuce(const CBoitePuce& other)
    : CBoite(other),
      paragraph_start(other.paragraph_start),
      offset(other.offset),
      picture_count_(other.picture_count_),
      picture_(CopyOf(other.picture_)),
      label_(CopyOf(other.label_)),
      separator_(other.separator_) {}

std::optional<TextSpan> CBoitePuce::Positions() const {
  if (Index() < 0) return std::nullopt;
  return TextSpan{Index(), 1};
}

void CBoitePuce::DefinitLibelle(ILabelLayout& layout, std::u16string_view text, const IFormatRunDocx* format,
                                LevelSuffix separator) {
  separator_ = separator;
  if (const std::u16string label = AjouteSeparateur(text, separator); !label.empty()) {
    // The text box has the label's parent, not the label, so both rectangles are in the same
    // coordinates.
    label_ = std::make_unique<CBoiteParagraphe>(Parent());
    layout.TexteLibelle(*label_, label, format);
    // Set after the layout has filled the box, so that nothing set there underlines the label.
    label_->underline = UnderlineStyle::kNone;
  }
  CalculeEtenduePuce(layout.Pen());
}

void CBoitePuce::DefinitImagePuce(ILabelLayout& layout, const IPlacementImageDocx& placement, int count,
                                  const IFormatRunDocx* format, LevelSuffix separator) {
  const double size = format ? RoundFontSize(format->vdGetTaille()) : kDefaultFontSize;
  // A picture 9 pixels wide beside text of 12 points becomes 9 * 12 / 18 = 6 pixels wide.
  const auto scaled = [&](int32_t length) { return MicrometreVersPixel(length) * size / kBulletFontSize; };
  const RealPoint pen = layout.Pen();

  picture_ = std::make_unique<CBoiteImage>(Parent());
  picture_->DefinitSource(&placement);
  picture_->rectangle = {pen.x, pen.y, scaled(placement.nGetLargeur()), scaled(placement.nGetHauteur())};
  // Must be set before DefinitLibelle, which measures the label with it.
  picture_count_ = count;
  DefinitLibelle(layout, {}, format, separator);
}

void CBoitePuce::CalculeEtenduePuce(RealPoint pen) {
  rectangle = {pen.x, pen.y, 0, 0};
  if (label_) rectangle = {label_->rectangle.x, label_->rectangle.y, label_->rectangle.width, 0};
  if (picture_) {
    const SRectangleReel& picture = picture_->rectangle;
    // Two pictures of 6 pixels and a text of 10 give a width of 22. A count of zero or less adds
    // no room.
    rectangle = {picture.x, picture.y, PicturesWidth() + rectangle.width, 0};
  }
}

SRectangleReel CBoitePuce::RectangleSansSeparateur() const {
  SRectangleReel area = rectangle;
  // The separator is appended last, so the last item is taken for it: with "1." 14 wide and a tab
  // of 20, the width goes from 34 to 14.
  if (separator_ != LevelSuffix::kNothing && label_ && !label_->items.empty())
    area.width -= label_->items.back().Width();
  return area;
}

}  // namespace kz

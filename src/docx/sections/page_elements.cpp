#include "docx/sections/page_elements.h"

#include <algorithm>
#include <span>

#include "docx/codecs/measure.h"
#include "docx/codecs/name_list.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

enum class Sign { kNotNegative, kAny };

// One attribute in twips, and the field that holds it in micrometres.
template <class Record>
struct Length {
  std::string_view name;
  int32_t Record::*field;
  int32_t default_twips;
  Sign sign = Sign::kNotNegative;

  AttributeRule<TwipsCodec> Rule() const { return {Wml(name), TwipsCodec{}}; }
};

// The lengths that one element states together.
template <class Record>
struct Lengths {
  std::span<const Length<Record>> all;

  Record Defaults() const {
    Record record;
    for (const auto& length : all) record.*length.field = TwipsToMicrometres(length.default_twips);
    return record;
  }

  Record Read(const CElementDocx& element) const {
    Record record;
    for (const auto& length : all) record.*length.field = TwipsToMicrometres(element.Get(length.Rule()));
    return record;
  }

  // A length that does not change keeps its spelling.
  void Write(CElementDocx& element, const Record& record) const {
    for (const auto& length : all) {
      const int32_t twips = MicrometresToTwips(record.*length.field);
      if (twips == element.Find(length.Rule())) continue;
      element.Set(length.Rule(), length.sign == Sign::kAny ? twips : std::max(twips, 0));
    }
  }

  void WriteDefaults(CElementDocx& element) const {
    for (const auto& length : all) element.Set(length.Rule(), length.default_twips);
  }
};

constexpr Length<Size> kSizeLengths[] = {{"w", &Size::width, 11906}, {"h", &Size::height, 16838}};
constexpr Lengths<Size> kSize{kSizeLengths};

constexpr Length<PageMargins> kMarginLengths[] = {
    {"top", &PageMargins::top, 1417, Sign::kAny},
    {"right", &PageMargins::right, 1417},
    {"bottom", &PageMargins::bottom, 1417, Sign::kAny},
    {"left", &PageMargins::left, 1417},
    {"header", &PageMargins::header, 708},
    {"footer", &PageMargins::footer, 708},
    {"gutter", &PageMargins::gutter, 0},
};
constexpr Lengths<PageMargins> kMargins{kMarginLengths};

// Portrait is the absence of the attribute.
constexpr std::string_view kOrientationNames[] = {"landscape"};
constexpr AttributeRule kOrientation{Wml("orient"), NameListCodec(PageOrientation::kLandscape, kOrientationNames)};

// By BorderSide.
constexpr std::string_view kBorderSides[] = {"top", "bottom", "left", "right"};
constexpr ChildRule kBorders[] = {{"top", kBorder}, {"left", kBorder}, {"bottom", kBorder}, {"right", kBorder}};

constexpr AttributeRule kColumnSpace{Wml("space"), TwipsCodec{}};
constexpr int32_t kDefaultColumnSpace = 708;
constexpr AttributeRule kLinePitch{Wml("linePitch"), IntegerCodec<int32_t>{}};
constexpr int32_t kDefaultLinePitch = 360;

}  // namespace

Size CElementDocxPgSz::DefaultSize() { return kSize.Defaults(); }
Size CElementDocxPgSz::GetSize() const { return kSize.Read(*this); }
void CElementDocxPgSz::SetSize(const Size& size) { kSize.Write(*this, size); }
PageOrientation CElementDocxPgSz::GetOrientation() const { return Get(kOrientation); }
void CElementDocxPgSz::SetOrientation(PageOrientation orientation) { Set(kOrientation, orientation); }
void CElementDocxPgSz::vInitialiseDefaut() { kSize.WriteDefaults(*this); }

PageMargins CElementDocxPgMar::DefaultMargins() { return kMargins.Defaults(); }
PageMargins CElementDocxPgMar::GetMargins() const { return kMargins.Read(*this); }
void CElementDocxPgMar::SetMargins(const PageMargins& margins) { kMargins.Write(*this, margins); }
void CElementDocxPgMar::vInitialiseDefaut() { kMargins.WriteDefaults(*this); }

CElementDocxBordure* CElementDocxPgBorders::Border(BorderSide side) const {
  return FindBorder(this, kBorderSides, side);
}

ChildRules CElementDocxPgBorders::ChildSchema() const { return kBorders; }

void CElementDocxCols::vInitialiseDefaut() { Set(kColumnSpace, kDefaultColumnSpace); }

void CElementDocxDocGrid::vInitialiseDefaut() { Set(kLinePitch, kDefaultLinePitch); }

}  // namespace kz

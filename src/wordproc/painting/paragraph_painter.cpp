#include "wordproc/painting/paragraph_painter.h"

#include <algorithm>
#include <cmath>

#include "docx/codecs/units.h"

namespace kz {
namespace {

constexpr Color kMarkColor = Rgb(0xFF, 0x80, 0);

// In heights of the font.
constexpr double kSubscriptDrop = 0.141;
constexpr double kSuperscriptRise = 0.4;

// More than any sheet of paper has room for. A file can ask for a tab that is kilometres wide.
constexpr int kMaxLeaders = 10'000;

constexpr double kUnderlineLift = 2;
// In thicknesses.
constexpr double kDoubleLineGap = 3;
constexpr double kHeavyWidth = 4;

struct UnderlinePen {
  UnderlineStyle style;
  DashStyle dash;
  // In thicknesses: how wide the line is, and how far it is raised.
  double width = 1;
  double rise = 0;
};

// Any other style is a plain line.
constexpr UnderlinePen kUnderlinePens[] = {
    {UnderlineStyle::kThick, DashStyle::kSolid, kHeavyWidth, 0.5},
    {UnderlineStyle::kDotted, DashStyle::kDot},
    {UnderlineStyle::kDottedHeavy, DashStyle::kDot, kHeavyWidth, 1},
    {UnderlineStyle::kDash, DashStyle::kDash},
    {UnderlineStyle::kDashedHeavy, DashStyle::kDash, kHeavyWidth, 1},
    {UnderlineStyle::kDashLong, DashStyle::kDash},
    {UnderlineStyle::kDashLongHeavy, DashStyle::kDash, kHeavyWidth, 1},
    {UnderlineStyle::kDotDash, DashStyle::kDashDot},
    {UnderlineStyle::kDashDotHeavy, DashStyle::kDashDot, kHeavyWidth, 1},
    {UnderlineStyle::kDotDotDash, DashStyle::kDashDotDot},
    {UnderlineStyle::kDashDotDotHeavy, DashStyle::kDashDotDot, kHeavyWidth, 1},
};

UnderlinePen PenOf(UnderlineStyle style) {
  const auto* found = std::ranges::find(kUnderlinePens, style, &UnderlinePen::style);
  return found != std::end(kUnderlinePens) ? *found : UnderlinePen{style, DashStyle::kSolid};
}

void StrokeRule(IDrawingSurface& surface, const CXStylo& pen, RealPoint start, double length) {
  CXChemin path;
  path.AjouteCommande2(start.x, start.y, start.x + length, start.y);
  surface.StrokePath(pen, path);
}

// A copy of a paragraph box, which paints it with the options that were in force when it was made.
class CPositionTexte final : public ITextDrawable {
 public:
  CPositionTexte(const CBoiteParagraphe& box, int32_t options) : box_(box), options_(options) {}

  CXRectangle Rectangle() const override { return RectangleEntier(box_.rectangle); }
  void Paint(IDrawingSurface& surface) override {
    CPeintreParagraphe(box_, glyphs_, options_).PeintParagraphe(surface);
  }
  int ItemCount() const override { return static_cast<int>(box_.items.size()); }
  Ref<ITextObject> ItemText(int index) const override {
    return index >= 0 && index < ItemCount() ? box_.items[index].text : nullptr;
  }
  bool IsUnderlined() const override { return box_.underline != UnderlineStyle::kNone; }
  Color TextColor() const override { return box_.text_color; }
  Color UnderlineColor() const override { return box_.underline_color; }
  Color HighlightColor() const override { return box_.highlight_color; }

 private:
  const CBoiteParagraphe box_;
  CCacheMarques glyphs_;
  const int32_t options_;
};

}  // namespace

Ref<ITextDrawable> CPeintreParagraphe::pclInstantane() const { return MakeRef<CPositionTexte>(box_, options_); }

void CPeintreParagraphe::PeintParagraphe(IDrawingSurface& surface) {
  surface_ = &surface;
  pen_x_ = box_.rectangle.x;

  SRectangleReel text_area = box_.rectangle;
  text_area.height -= std::clamp(box_.space_below, 0.0, text_area.height);
  const CXRectangle area = RectangleEntier(text_area);
  box_.shading.Paint(surface, RealRectangle(area.x, area.y, area.width, area.height));
  if (!bCouleurAucune(box_.highlight_color) && box_.highlight_color != kAutomaticColor) {
    surface.FillRectangle(CXPinceau(box_.highlight_color), area);
  }

  // Spaces are underlined up to the text that follows them; at the end of a line nothing follows.
  double underline_end = pen_x_;
  double text_end = pen_x_;
  // The start of the spaces that the strike line crosses once text follows them; -1 when there are none.
  double struck_spaces = -1;
  const IFont* struck_font = nullptr;
  for (const CLigneTexte& item : box_.items) {
    const double item_x = pen_x_;
    switch (item.kind) {
      case LineItemKind::kWord:
      case LineItemKind::kNonBreakingHyphen:
        if (struck_spaces >= 0 && item.text) {
          StrikeSpaces(struck_spaces, pen_x_, item.text->Font());
          struck_spaces = -1;
        }
        PeintTexte(item);
        if (box_.underline == UnderlineStyle::kWords && item.text) {
          PeintSoulignement(item_x, pen_x_, UnderlineStyle::kSingle);
        }
        break;
      case LineItemKind::kSpace:
        if (box_.strike_offset > 0 && item.text && struck_spaces < 0) {
          struck_spaces = pen_x_;
          struck_font = &item.text->Font();
        }
        PeintEspace(item);
        break;
      case LineItemKind::kTab:
        struck_spaces = -1;
        PeintTabulation(item);
        break;
      default: PeintMarque(item); continue;
    }
    underline_end = pen_x_;
    if (item.kind != LineItemKind::kSpace) text_end = pen_x_;
  }
  if (box_.underline != UnderlineStyle::kWords && box_.underline != UnderlineStyle::kNone) {
    PeintSoulignement(box_.rectangle.x, box_.ends_line ? text_end : underline_end, box_.underline);
  }
  // Spaces at the end of a box lead to the next box of the line, unless the line ends here.
  if (struck_spaces >= 0 && !box_.ends_line) StrikeSpaces(struck_spaces, underline_end, *struck_font);
}

double CPeintreParagraphe::TextY(const IFont& font) {
  if (box_.vertical_position == VerticalPosition::kSubscript) return Baseline() + FontHeight(font) * kSubscriptDrop;
  if (box_.vertical_position == VerticalPosition::kSuperscript) return Baseline() - FontHeight(font) * kSuperscriptRise;
  return Baseline();
}

void CPeintreParagraphe::StrikeSpaces(double from, double to, const IFont& font) {
  StrokeRule(*surface_, CXStylo(1, BlackIfAutomatic(box_.text_color)), {from, TextY(font) - box_.strike_offset},
             to - from);
}

void CPeintreParagraphe::PeintTexte(const CLigneTexte& item) {
  if (!item.text) return;
  const RealPoint origin{pen_x_, TextY(item.text->Font())};

  const Color color = BlackIfAutomatic(box_.text_color);
  surface_->DrawText(*item.text, CXPinceau(color), origin);
  if (box_.strike_offset > 0) {
    StrokeRule(*surface_, CXStylo(1, color), {origin.x, origin.y - box_.strike_offset}, item.MeasuredExtent().width);
  }
  pen_x_ += item.Width();
}

void CPeintreParagraphe::PeintMarque(const CLigneTexte& item) {
  if (const ITextObject* glyph = GlyphOf(item)) {
    DrawGlyph(*glyph, pen_x_);
    pen_x_ += glyph->Extent().width;
  }
}

void CPeintreParagraphe::PeintEspace(const CLigneTexte& item) {
  if (const ITextObject* glyph = GlyphOf(item)) DrawGlyph(*glyph, pen_x_);
  pen_x_ += item.Width();
}

void CPeintreParagraphe::PeintTabulation(const CLigneTexte& item) {
  if (item.text) PaintLeader(*item.text, item.Width());
  if (const ITextObject* glyph = GlyphOf(item)) PaintTabMark(*glyph, item);
  pen_x_ += item.Width();
}

// From right to left, which leaves about one leader free at each end.
void CPeintreParagraphe::PaintLeader(const ITextObject& leader, double tab_width) {
  const double step = leader.Extent().width;
  if (step <= 0) return;
  double x = tab_width - 2 * step;
  for (int count = 0; x > 0 && count < kMaxLeaders; ++count, x -= step) {
    surface_->DrawText(leader, CXPinceau(box_.text_color), {pen_x_ + x, Baseline()});
  }
}

// Centred, or else the right end of the glyph only.
void CPeintreParagraphe::PaintTabMark(const ITextObject& glyph, const CLigneTexte& tab) {
  const double spare = tab.Width() - glyph.Extent().width;
  if (spare >= 0) return DrawGlyph(glyph, pen_x_ + spare / 2);

  const auto whole = [](double length) { return TruncateToInt32(std::floor(length)); };
  const double top = box_.rectangle.y;
  const double height = FontHeight(tab.font ? *tab.font : glyph.Font());
  surface_->SaveState();
  surface_->ClipToRectangle({whole(pen_x_ + 1), whole(top), whole(pen_x_ + tab.Width()), whole(top + height)},
                            ClipMode::kIntersect);
  DrawGlyph(glyph, pen_x_ + spare);
  surface_->RestoreState();
}

void CPeintreParagraphe::PeintSoulignement(double from, double to, UnderlineStyle style) {
  const double thickness = std::floor(std::max(box_.underline_thickness, 1.0));
  const UnderlinePen rule = PenOf(style);
  CXStylo pen(1, box_.underline_color == kAutomaticColor ? box_.text_color : box_.underline_color);
  pen.FixeEpaisseur(thickness * rule.width);
  pen.FixeStyle4();
  pen.dash = rule.dash;

  const double y = Baseline() + box_.underline_position - kUnderlineLift - thickness * rule.rise;
  // Widths have fractions: a line that stopped at a whole pixel would leave a gap before the next box.
  const double length = to - from;
  if (style == UnderlineStyle::kDouble) StrokeRule(*surface_, pen, {from, y - thickness * kDoubleLineGap}, length);
  StrokeRule(*surface_, pen, {from, y}, length);
}

const ITextObject* CPeintreParagraphe::GlyphOf(const CLigneTexte& item) {
  return options_ != 0 ? glyphs_.pclGlyphe(*surface_, item.kind) : nullptr;
}

void CPeintreParagraphe::DrawGlyph(const ITextObject& glyph, double x) {
  surface_->DrawText(glyph, CXPinceau(kMarkColor), {x, Baseline()});
}

double CPeintreParagraphe::FontHeight(const IFont& font) {
  return font.Metrics(surface_->MetricsContext().get()).height;
}

}  // namespace kz

/*
 * Records drawing calls as lines of text instead of painting them. The drawing methods of the
 * surface append to lines_, with positions written by Describe, which adds origin_, and colours by
 * Ink. Text has a fixed width per character, so layout does not depend on installed fonts;
 * MeasureText makes a FixedText, and DrawText gets its characters back through CharactersOf.
 * Images are decoded for real unless the file claims to be a metafile, and frames come from the
 * ordinary FramePainter, so their sides are recorded as strokes.
 */
#include "host/components/painter/recording_painter.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/encoding.h"
#include "host/components/painter/frame_painter.h"
#include "host/components/painter/image.h"
#include "host/components/painter/path_shapes.h"

namespace kz::host {
namespace {

// The width of one UTF-16 unit, so a surrogate pair is 20 wide.
constexpr double kUnitWidth = 10;
constexpr FontMetrics kMetrics{.height = 20, .ascent = 16, .descent = 4};

class FixedFont final : public IFont {
 public:
  void SetDescription(const FontDescription& description) override { description_ = description; }
  FontDescription Description() const override { return description_; }
  // Just the face counts: any other change to the description leaves the metrics as they are.
  FontMetrics Metrics(Counted*) const override {
    return description_.face == RecordingSurface::kMissingFace ? FontMetrics() : kMetrics;
  }

 private:
  FontDescription description_;
};

// Keeps the font alive and copies the characters, so the view passed in may end before the text
// does.
class FixedText final : public ITextObject {
 public:
  FixedText(IFont& font, std::u16string_view characters) : font_(&font), characters_(characters) {}

  RealSize Extent() const override { return {XOfOffset(Size()), kMetrics.height}; }
  // Offsets outside the text are pulled to its ends: for three characters, -1 gives 0 and 9 gives
  // 30.
  double XOfOffset(int offset) const override { return std::clamp(offset, 0, Size()) * kUnitWidth; }
  // Gives the character under x and whether x is in its second half. For three characters, 14
  // gives character 1 and false, 15 gives character 1 and true, and 30 or more gives character 2
  // and true.
  Hit OffsetUnderX(double x) const override {
    if (x <= 0) return {0, false};
    if (x >= Extent().width) return {CharacterCount() - 1, true};
    const int offset = static_cast<int>(x / kUnitWidth);
    return {offset, x - XOfOffset(offset) >= kUnitWidth / 2};
  }
  IFont& Font() const override { return *font_; }
  // Empty text counts as one character, so that OffsetUnderX answers 0 and not -1 to the right of
  // it.
  int CharacterCount() const override { return std::max(Size(), 1); }

  std::u16string_view Characters() const { return characters_; }

 private:
  int Size() const { return static_cast<int>(characters_.size()); }

  const Ref<IFont> font_;
  const std::u16string characters_;
};

// A real image, or else a pretended metafile, whose rendered copy has the format "RENDERED".
class RecordingImage final : public IImageHote {
 public:
  explicit RecordingImage(bool for_drawing) : real_(MakeRef<Image>(for_drawing)) {}

  bool Load(const CXTamponOctets& bytes, int options, int flag) override {
    const std::string_view file(reinterpret_cast<const char*>(bytes.Bytes().data()), bytes.Size());
    // Set anew by each load, so that a real file loaded after a metafile shows its own format
    // again.
    pretended_ = file.starts_with("EMF") ? u"EMF" : u"";
    return !pretended_.empty() || real_->Load(bytes, options, flag);
  }
  std::u16string_view FormatName() const override { return pretended_.empty() ? real_->FormatName() : pretended_; }
  int32_t Width() const override { return real_->Width(); }
  int32_t Height() const override { return real_->Height(); }
  Ref<IImageHote> RenderedCopy(Counted* surface, Size size, int first_flag, int second_flag) override {
    if (pretended_.empty()) return real_->RenderedCopy(surface, size, first_flag, second_flag);
    // The requested size is not used, and the copy's real_ stays unloaded.
    auto copy = MakeRef<RecordingImage>(true);
    copy->pretended_ = u"RENDERED";
    return copy;
  }

 private:
  const Ref<Image> real_;
  // Empty means that real_ answers. It views string literals only, so what it points to outlives
  // the image.
  std::u16string_view pretended_;
};

// %g keeps six significant digits and drops trailing zeros: 10.0 is written as 10, 2.50 as 2.5,
// and 1234567 as 1.23457e+06.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The automatic colour is written as black, so the two cannot be told apart in a line. The alpha
// is added when it is not opaque: black at 128 gives " #000000/128".
std::string Ink(Color color, uint8_t alpha) {
  if (color == kAutomaticColor) color = kBlack;
  char text[16];
  std::snprintf(text, sizeof text, " #%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return alpha == kOpaque ? text : text + ("/" + std::to_string(alpha));
}

// The dash is written as the number of its enumerator, so reordering DashStyle changes the
// recorded lines.
std::string Ink(const CXStylo& pen) {
  const std::string ink = Ink(pen.color, pen.alpha) + " width " + Number(pen.exact_width);
  return pen.dash == DashStyle::kSolid ? ink : ink + " dash " + std::to_string(static_cast<int>(pen.dash));
}

std::string ClipVerb(ClipMode mode) { return mode == ClipMode::kIntersect ? "clip" : "clip out"; }

// The corners must go along x first: (0,0), (10,0), (10,5), (0,5) passes, but the same rectangle
// listed as (0,0), (0,5), (10,5), (10,0) does not. The comparison is exact, without tolerance.
bool IsUprightRectangle(const Shape& shape) {
  const std::vector<RealPoint>& p = shape.points;
  return shape.closed && p.size() == 4 && p[1] == RealPoint{p[2].x, p[0].y} && p[3] == RealPoint{p[0].x, p[2].y};
}

}  // namespace

void RecordingSurface::DrawLine(const CXStylo& pen, Point from, Point to) {
  lines_.push_back("line " + Describe(RealPoint(from.x, from.y)) + " " + Describe(RealPoint(to.x, to.y)) + Ink(pen));
}

void RecordingSurface::DrawRectangle(const CXStylo& pen, const CXRectangle& rectangle) {
  lines_.push_back("outline" + Describe(rectangle) + Ink(pen));
}

void RecordingSurface::FillRectangle(const CXPinceau& brush, const CXRectangle& rectangle) {
  // The pattern counts only for a patterned brush; for other types it is left out of the line.
  const bool hatched = brush.nGetType() == BrushType::kPatterned && brush.pattern != BrushPattern::kPlain;
  lines_.push_back("fill" + Describe(rectangle) + Ink(brush.color, brush.alpha) +
                   (hatched ? " hatch " + std::to_string(static_cast<int>(brush.pattern)) : ""));
}

void RecordingSurface::ClipToRectangle(const CXRectangle& rectangle, ClipMode mode) {
  lines_.push_back(ClipVerb(mode) + Describe(rectangle));
}

Ref<IFont> RecordingSurface::CreateFont() { return MakeRef<FixedFont>(); }

void RecordingSurface::DrawImage(IImageHote& image, COptionsDessinImage& options, const CXRectangle& rectangle) {
  const bool stretched = options.mode == COptionsDessinImage::kStretch;
  lines_.push_back("image " + Utf16ToUtf8(image.FormatName()) + Describe(rectangle) +
                   (stretched ? "" : " unstretched"));
}

void RecordingSurface::StrokePath(const CXStylo& pen, const CXChemin& path) {
  lines_.push_back("stroke" + Describe(path) + Ink(pen));
}

void RecordingSurface::FillPath(const CXDescriptionRemplissage& fill, const CXChemin& path) {
  lines_.push_back("fill" + Describe(path) + Ink(fill.color, fill.alpha));
}

void RecordingSurface::ClipToPath(const CXChemin& path, ClipMode mode) {
  lines_.push_back(ClipVerb(mode) + Describe(path));
}

CXRectangle RecordingSurface::Bounds(const CXChemin& path, const CXMatrice& transform) {
  return BoundsOf(path, transform);
}

Ref<ITextObject> RecordingSurface::MeasureText(IFont& font, std::u16string_view text, bool) {
  return MakeRef<FixedText>(font, text);
}

void RecordingSurface::DrawText(const ITextObject& text, const CXPinceau& brush, RealPoint origin) {
  lines_.push_back("text \"" + Utf16ToUtf8(CharactersOf(text)) + "\" " + Describe(origin) +
                   Ink(brush.color, brush.alpha));
}

// The text must come from the MeasureText of a RecordingSurface; the cast throws std::bad_cast for
// any other ITextObject.
std::u16string_view RecordingSurface::CharactersOf(const ITextObject& text) {
  return dynamic_cast<const FixedText&>(text).Characters();
}

// The origin is added when the line is written, so moving it later leaves recorded lines
// unchanged.
std::string RecordingSurface::Describe(RealPoint point) const {
  return Number(origin_.x + point.x) + "," + Number(origin_.y + point.y);
}

// Every shape brings its own leading space, so callers put the verb directly in front. With the
// origin at (2, 3), a rectangle from (0, 0) to (10, 5) gives " [2,3 10x5]"; its size is a
// difference and takes no origin. Other shapes list their points.
std::string RecordingSurface::Describe(const CXChemin& path) const {
  std::string text;
  for (const Shape& shape : ShapesOf(path)) {
    const std::vector<RealPoint>& points = shape.points;
    if (IsUprightRectangle(shape)) {
      const std::string size = Number(points[2].x - points[0].x) + "x" + Number(points[2].y - points[0].y);
      text += " [" + Describe(points[0]) + " " + size + "]";
    } else {
      for (const RealPoint point : points) text += " " + Describe(point);
    }
  }
  return text;
}

// Goes through a path, so that a rectangle and a path with the same corners are written alike.
std::string RecordingSurface::Describe(const CXRectangle& rectangle) const {
  CXChemin path;
  path.AjouteRectangle(rectangle);
  return Describe(path);
}

Ref<Counted> RecordingPainter::CreateMeasuringSurface(Size, int, int) { return MakeRef<RecordingSurface>(); }

// The surface itself is not kept: its presence alone says that the image is for drawing and must
// be decoded on loading.
Ref<Counted> RecordingPainter::CreateImage(Counted* surface, int, CXError*) {
  return MakeRef<RecordingImage>(surface != nullptr);
}

Ref<Counted> RecordingPainter::CreateFramePainter() { return MakeRef<FramePainter>(); }

}  // namespace kz::host

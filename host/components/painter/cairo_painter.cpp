#include "host/components/painter/cairo_painter.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/text/encoding.h"
#include "host/components/painter/frame_painter.h"
#include "host/components/painter/image.h"
#include "host/components/painter/path_shapes.h"
#include "host/components/painter/symbol_fonts.h"

namespace kz::host {
namespace {

constexpr double kPixelsPerInch = 96;

// Pango's objects are not thread-safe: all of them are used under this one lock, under which no other is taken.
std::mutex& PangoLock() {
  static std::mutex lock;
  return lock;
}

// One context for all measuring, at 96 pixels to the inch and without hinting.
PangoContext* SharedContext() {
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* made = pango_font_map_create_context(map);
    g_object_unref(map);
    pango_cairo_context_set_resolution(made, kPixelsPerInch);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

double FromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }

class ShapingFont final : public IFont {
 public:
  ~ShapingFont() override {
    const std::lock_guard guard(PangoLock());
    if (description_) pango_font_description_free(description_);
  }

  void SetDescription(const FontDescription& description) override {
    const std::lock_guard guard(PangoLock());
    wanted_ = description;
    encoding_ = EncodingOfFace(description.face);
    if (description_) pango_font_description_free(description_);
    description_ = pango_font_description_new();
    const std::string face = Utf16ToUtf8(description.face);
    const char* shown_by = ShowingFaces(encoding_);
    pango_font_description_set_family(description_, shown_by ? shown_by : face.empty() ? "sans-serif" : face.c_str());
    // A negative height is the em; a positive one the whole cell, which is close enough to it here.
    const int pixels = description.height == 0 ? 13 : std::abs(description.height);
    pango_font_description_set_absolute_size(description_, pixels * PANGO_SCALE);
    pango_font_description_set_weight(
        description_, description.weight >= FontDescription::kBoldWeight ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description_, description.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Lines are counted in the whole cell of the face, the leading that it asks for included, which goes above the
    // text; in whole pixels, like the metrics of the documents' own platform.
    PangoFontMetrics* metrics = pango_context_get_metrics(SharedContext(), description_, nullptr);
    const double ascent = FromPango(pango_font_metrics_get_ascent(metrics));
    const double descent = FromPango(pango_font_metrics_get_descent(metrics));
    const double cell = std::max(FromPango(pango_font_metrics_get_height(metrics)), ascent + descent);
    pango_font_metrics_unref(metrics);
    metrics_ = {.height = std::round(cell), .descent = std::round(descent)};
    metrics_.ascent = metrics_.height - metrics_.descent;
  }
  FontDescription Description() const override { return wanted_; }
  // A face that is not installed has a stand-in, so the height is never 0.
  FontMetrics Metrics(Counted*) const override { return metrics_; }

  // Under the lock.
  const PangoFontDescription* Pango() const { return description_; }
  SymbolEncoding Encoding() const { return encoding_; }

 private:
  FontDescription wanted_;
  SymbolEncoding encoding_ = SymbolEncoding::kNone;
  PangoFontDescription* description_ = nullptr;
  FontMetrics metrics_;
};

}  // namespace

// A stretch of glyphs of one font, with the text behind them: each cluster gives the bytes of the text and the number
// of glyphs that show them, in the order of the glyphs.
struct ShapedRun {
  cairo_scaled_font_t* font;
  // From the left end of the baseline.
  std::vector<cairo_glyph_t> glyphs;
  std::string text;
  std::vector<cairo_text_cluster_t> clusters;
};

// The glyphs of the words drawn one after the other in one font and one colour, shown in one operation: a page of
// them costs a few operations instead of one a word. Their text goes with them, so that a document made of the page
// can be searched and copied.
class GlyphBatch {
 public:
  void Add(const ShapedRun& run, RealPoint origin) {
    // Text without a glyph to carry it would have nothing to be found at.
    if (run.glyphs.empty()) return;
    if (run.font != font_) Flush();
    font_ = run.font;
    for (const cairo_glyph_t& glyph : run.glyphs) {
      glyphs_.push_back({glyph.index, origin.x + glyph.x, origin.y + glyph.y});
    }
    text_ += run.text;
    clusters_.insert(clusters_.end(), run.clusters.begin(), run.clusters.end());
  }
  void SetColor(Color color, uint8_t alpha) {
    if (color != color_ || alpha != alpha_) Flush();
    color_ = color;
    alpha_ = alpha;
  }
  void Flush() {
    if (context_ && font_ && !glyphs_.empty()) {
      cairo_set_source_rgba(context_, RedOf(color_) / 255.0, GreenOf(color_) / 255.0, BlueOf(color_) / 255.0,
                            alpha_ / 255.0);
      cairo_set_scaled_font(context_, font_);
      cairo_show_text_glyphs(context_, text_.data(), static_cast<int>(text_.size()), glyphs_.data(),
                             static_cast<int>(glyphs_.size()), clusters_.data(), static_cast<int>(clusters_.size()),
                             cairo_text_cluster_flags_t{});
    }
    glyphs_.clear();
    text_.clear();
    clusters_.clear();
    font_ = nullptr;
  }

  cairo_t* context_ = nullptr;

 private:
  cairo_scaled_font_t* font_ = nullptr;
  Color color_ = kBlack;
  uint8_t alpha_ = kOpaque;
  std::vector<cairo_glyph_t> glyphs_;
  std::string text_;
  std::vector<cairo_text_cluster_t> clusters_;
};

namespace {

// Appends the UTF-8 text behind a cluster and answers its length. Cairo refuses a text that holds a noncharacter or a
// null, and the text of every glyph of the page after it would be lost: those become U+FFFD.
int AppendText(std::string& out, std::string_view text) {
  const size_t before = out.size();
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t next = 1; next < length && at + next < text.size(); ++next) {
      code = code << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    }
    const bool refused = code == 0 || (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
    out.append(refused ? "\xEF\xBF\xBD" : text.substr(at, length));
    at += length;
  }
  return static_cast<int>(out.size() - before);
}

// A text object is one line, and the layout would start a new one at a line or paragraph separator, and end its text
// at a null: everything after them would be neither measured nor drawn. They are shown as a space, and a null or a
// half of a surrogate pair without its other half as the replacement character, each in the room of one character.
char32_t KeptOnTheLine(char32_t character) {
  switch (character) {
    case u'\n':
    case u'\r':
    case 0x2028:
    case 0x2029: return u' ';
    case 0: return 0xFFFD;
    default: return IsHighSurrogate(character) || IsLowSurrogate(character) ? 0xFFFD : character;
  }
}

// A shaped piece of text. Its layout is made once and only read afterwards, under the lock.
class PangoText final : public ITextObject {
 public:
  PangoText(Ref<IFont> font, std::u16string_view characters) : font_(std::move(font)), count_(characters.size()) {
    // The text that the font shows, and where each UTF-16 unit of the given one starts in it. A font of symbols
    // shows other characters than its codes, which may take two units.
    const SymbolEncoding encoding = static_cast<ShapingFont&>(*font_).Encoding();
    std::u16string shown;
    shown.reserve(characters.size());
    offsets_.reserve(characters.size() + 1);
    size_t byte = 0;
    for (size_t unit = 0; unit < characters.size(); ++unit) {
      offsets_.push_back(static_cast<int>(byte));
      const char16_t c = characters[unit];
      if (IsHighSurrogate(c) && unit + 1 < characters.size() && IsLowSurrogate(characters[unit + 1])) {
        offsets_.push_back(static_cast<int>(byte));
        shown.append(characters.substr(unit, 2));
        byte += 4;
        ++unit;
        continue;
      }
      const char32_t character = KeptOnTheLine(ShownCharacter(encoding, c));
      if (character > 0xFFFF) {
        shown.push_back(static_cast<char16_t>(0xD7C0 + (character >> 10)));
        shown.push_back(static_cast<char16_t>(0xDC00 | (character & 0x3FF)));
        byte += 4;
      } else {
        shown.push_back(static_cast<char16_t>(character));
        byte += character < 0x80 ? 1 : character < 0x800 ? 2 : 3;
      }
    }
    utf8_ = Utf16ToUtf8(shown);
    offsets_.push_back(static_cast<int>(utf8_.size()));

    const std::lock_guard guard(PangoLock());
    layout_ = pango_layout_new(SharedContext());
    pango_layout_set_font_description(layout_, static_cast<ShapingFont&>(*font_).Pango());
    pango_layout_set_text(layout_, utf8_.data(), static_cast<int>(utf8_.size()));
    FitMissingGlyphs();
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const FontMetrics metrics = font_->Metrics(nullptr);
    extent_ = {FromPango(logical.width), metrics.height};
    baseline_ = FromPango(pango_layout_get_baseline(layout_));
    // Drawing shows the shaped glyphs themselves, which is much cheaper than showing the layout again.
    if (PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, 0)) {
      double x = 0;
      for (GSList* item = line->runs; item; item = item->next) {
        ShapedRun shaped = Shape(*static_cast<const PangoGlyphItem*>(item->data), x);
        if (shaped.font) runs_.push_back(std::move(shaped));
      }
    }
  }
  ~PangoText() override {
    const std::lock_guard guard(PangoLock());
    for (const ShapedRun& run : runs_) cairo_scaled_font_destroy(run.font);
    g_object_unref(layout_);
  }

  RealSize Extent() const override { return characters() == 0 ? RealSize{0, extent_.height} : extent_; }
  double XOfOffset(int offset) const override {
    if (offset <= 0) return 0;
    if (offset >= characters()) return extent_.width;
    const std::lock_guard guard(PangoLock());
    PangoRectangle position;
    pango_layout_index_to_pos(layout_, offsets_[offset], &position);
    return FromPango(position.x);
  }
  Hit OffsetUnderX(double x) const override {
    if (x <= 0 || characters() == 0) return {0, false};
    if (x >= extent_.width) return {CharacterCount() - 1, true};
    int index = 0;
    int trailing = 0;
    {
      const std::lock_guard guard(PangoLock());
      pango_layout_xy_to_index(layout_, static_cast<int>(x * PANGO_SCALE), 0, &index, &trailing);
      // A letter with combining marks is one place for the caret, but the layout answers its leading half wherever
      // it is hit: the half is found from the letter's cell, and a hit in its trailing half goes after its marks.
      int count = 0;
      const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout_, &count);
      const long first = g_utf8_pointer_to_offset(utf8_.data(), utf8_.data() + index);
      long next = first + 1;
      while (next < count - 1 && !attributes[next].is_cursor_position) ++next;
      if (next > first + 1) {
        PangoRectangle cell;
        pango_layout_index_to_pos(layout_, index, &cell);
        const double into = x - FromPango(cell.x);
        const double width = FromPango(cell.width);
        if (width == 0 || 2 * into / width <= 1) return {Unit(index), false};
        const int end = static_cast<int>(g_utf8_offset_to_pointer(utf8_.data(), next) - utf8_.data());
        return {std::clamp(static_cast<int>(std::ranges::lower_bound(offsets_, end) - offsets_.begin()) - 1, 0,
                           CharacterCount() - 1),
                true};
      }
    }
    // Both halves of a surrogate pair start at the same byte: a hit before the pair is on its first half, a hit after
    // it on its second, so that the caret never lands between them.
    if (trailing == 0) return {Unit(index), false};
    return {std::clamp(static_cast<int>(std::ranges::upper_bound(offsets_, index) - 1 - offsets_.begin()), 0,
                       CharacterCount() - 1),
            true};
  }
  IFont& Font() const override { return *font_; }
  int CharacterCount() const override { return std::max(characters(), 1); }

  // Adds the glyphs to what the surface shows next.
  void Draw(GlyphBatch& batch, RealPoint origin) const {
    for (const ShapedRun& run : runs_) batch.Add(run, origin);
  }

 private:
  int characters() const { return static_cast<int>(count_); }
  // The first unit that starts at a byte of the shown text.
  int Unit(int byte) const {
    const auto last = std::ranges::upper_bound(offsets_, byte) - 1;
    return std::clamp(static_cast<int>(std::ranges::lower_bound(offsets_, *last) - offsets_.begin()), 0,
                      CharacterCount() - 1);
  }

  // A character that no face has takes the room of the box that shows it, its face's glyph 0, rather than that of the
  // wider box of figures that the shaping gives it. The line is then measured anew whenever it is asked.
  void FitMissingGlyphs() {
    const auto missing = [](const PangoGlyphItem& run) {
      return std::ranges::any_of(std::span(run.glyphs->glyphs, run.glyphs->num_glyphs),
                                 [](const PangoGlyphInfo& info) { return info.glyph & PANGO_GLYPH_UNKNOWN_FLAG; });
    };
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, 0);
    bool any = false;
    for (GSList* item = line ? line->runs : nullptr; item && !any; item = item->next) {
      any = missing(*static_cast<const PangoGlyphItem*>(item->data));
    }
    if (!any) return;
    line = pango_layout_get_line(layout_, 0);
    for (GSList* item = line->runs; item; item = item->next) {
      const PangoGlyphItem& run = *static_cast<const PangoGlyphItem*>(item->data);
      if (!missing(run)) continue;
      cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
      if (!font) continue;
      const cairo_glyph_t box{0, 0, 0};
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(font, &box, 1, &extents);
      const int width = static_cast<int>(std::lround(extents.x_advance * PANGO_SCALE));
      if (width <= 0) continue;
      for (PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) info.geometry.width = width;
      }
    }
  }

  // The glyphs of a run, from x on, in their clusters. Glyphs of one cluster follow each other and share the start of
  // its text; its text ends where the next cluster of the run begins, in the order of the text. A cluster of no glyph
  // (a character that shows nothing) keeps its text.
  ShapedRun Shape(const PangoGlyphItem& run, double& x) const {
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
    ShapedRun shaped{font ? cairo_scaled_font_reference(font) : nullptr, {}, {}, {}};
    const PangoGlyphString& glyphs = *run.glyphs;
    std::vector<int> starts(glyphs.log_clusters, glyphs.log_clusters + glyphs.num_glyphs);
    std::ranges::sort(starts);
    const std::string_view text = std::string_view(utf8_).substr(run.item->offset, run.item->length);
    for (int glyph = 0; glyph < glyphs.num_glyphs;) {
      const int start = glyphs.log_clusters[glyph];
      const auto next = std::ranges::upper_bound(starts, start);
      const int end = next == starts.end() ? static_cast<int>(text.size()) : *next;
      cairo_text_cluster_t cluster{end - start, 0};
      for (; glyph < glyphs.num_glyphs && glyphs.log_clusters[glyph] == start; ++glyph) {
        const PangoGlyphInfo& info = glyphs.glyphs[glyph];
        if (info.glyph != PANGO_GLYPH_EMPTY) {
          // A character that no face has shows the face's own missing-glyph box, its glyph 0.
          const unsigned long index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
          shaped.glyphs.push_back({index, x + FromPango(info.geometry.x_offset), FromPango(info.geometry.y_offset)});
          ++cluster.num_glyphs;
        }
        x += FromPango(info.geometry.width);
      }
      if (cluster.num_bytes == 0 && cluster.num_glyphs == 0) continue;
      cluster.num_bytes = AppendText(shaped.text, text.substr(start, cluster.num_bytes));
      shaped.clusters.push_back(cluster);
    }
    return shaped;
  }

  const Ref<IFont> font_;
  const size_t count_;
  std::string utf8_;
  std::vector<int> offsets_;
  PangoLayout* layout_ = nullptr;
  RealSize extent_;
  double baseline_ = 0;
  std::vector<ShapedRun> runs_;
};

// Words come again and again: each is shaped once for each font.
class WordCache {
 public:
  Ref<ITextObject> Find(const Ref<IFont>& font, std::u16string_view text) {
    const Key key{font.get(), std::u16string(text)};
    {
      const std::lock_guard guard(lock_);
      if (const auto found = words_.find(key); found != words_.end()) return found->second;
    }
    Ref<ITextObject> made = MakeRef<PangoText>(font, text);
    const std::lock_guard guard(lock_);
    // The cache keeps the font alive, so its address names it for as long as the entry lives.
    if (words_.size() > kMaxWords) words_.clear();
    return words_.try_emplace(key, made).first->second;
  }

 private:
  static constexpr size_t kMaxWords = 200000;
  using Key = std::pair<const IFont*, std::u16string>;
  std::mutex lock_;
  std::map<Key, Ref<ITextObject>> words_;
};

WordCache& Words() {
  static WordCache cache;
  return cache;
}

// Fonts, one for each description, for the same reason.
class FontCache {
 public:
  Ref<IFont> Find(const FontDescription& description) {
    const auto key = std::tuple(description.face, description.height, description.weight, description.italic);
    const std::lock_guard guard(lock_);
    Ref<IFont>& font = fonts_[key];
    if (!font) {
      font = MakeRef<ShapingFont>();
      font->SetDescription(description);
    }
    return font;
  }

 private:
  std::mutex lock_;
  std::map<std::tuple<std::u16string, int32_t, int32_t, bool>, Ref<IFont>> fonts_;
};

// What a surface gives: a font that is described only later. It becomes a shared one once it has its description.
class FontHandle final : public IFont {
 public:
  void SetDescription(const FontDescription& description) override {
    static FontCache cache;
    font_ = cache.Find(description);
  }
  FontDescription Description() const override { return font_ ? font_->Description() : FontDescription(); }
  FontMetrics Metrics(Counted* context) const override { return font_ ? font_->Metrics(context) : FontMetrics(); }
  const Ref<IFont>& Shared() {
    if (!font_) SetDescription({});
    return font_;
  }

 private:
  Ref<IFont> font_;
};

void SetColor(cairo_t* context, Color color, uint8_t alpha) {
  if (color == kAutomaticColor) color = kBlack;
  cairo_set_source_rgba(context, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0, alpha / 255.0);
}

// The pixels as cairo has them: premultiplied, in native-endian ARGB.
cairo_surface_t* SurfaceOf(GdkPixbuf* pixels) {
  const int width = gdk_pixbuf_get_width(pixels);
  const int height = gdk_pixbuf_get_height(pixels);
  const int channels = gdk_pixbuf_get_n_channels(pixels);
  const int stride = gdk_pixbuf_get_rowstride(pixels);
  const guchar* source = gdk_pixbuf_read_pixels(pixels);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_flush(surface);
  unsigned char* target = cairo_image_surface_get_data(surface);
  const int target_stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const guchar* in = source + static_cast<ptrdiff_t>(y) * stride;
    auto* out = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * target_stride);
    for (int x = 0; x < width; ++x, in += channels) {
      const uint32_t alpha = channels == 4 ? in[3] : 255;
      const auto premultiplied = [&](guchar value) { return (value * alpha + 127) / 255; };
      out[x] = alpha << 24 | premultiplied(in[0]) << 16 | premultiplied(in[1]) << 8 | premultiplied(in[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

CairoSurface::CairoSurface(cairo_t* context)
    : context_(context ? cairo_reference(context) : nullptr), batch_(std::make_unique<GlyphBatch>()) {
  batch_->context_ = context_;
  if (context_) cairo_get_matrix(context_, &base_);
}

CairoSurface::~CairoSurface() {
  batch_->Flush();
  if (context_) cairo_destroy(context_);
}

void CairoSurface::SetOrigin(RealPoint origin) {
  batch_->Flush();
  if (!context_) return;
  cairo_set_matrix(context_, &base_);
  cairo_translate(context_, origin.x, origin.y);
}

void CairoSurface::SetPen(const CXStylo& pen) {
  batch_->Flush();
  SetColor(context_, pen.color, pen.alpha);
  cairo_set_line_width(context_, std::max(pen.exact_width, 1.0));
  const double width = std::max(pen.exact_width, 1.0);
  const double dash[] = {3 * width, width};
  const double dot[] = {width, width};
  const double dash_dot[] = {3 * width, width, width, width};
  const double dash_dot_dot[] = {3 * width, width, width, width, width, width};
  switch (pen.dash) {
    case DashStyle::kDash: cairo_set_dash(context_, dash, 2, 0); break;
    case DashStyle::kDot: cairo_set_dash(context_, dot, 2, 0); break;
    case DashStyle::kDashDot: cairo_set_dash(context_, dash_dot, 4, 0); break;
    case DashStyle::kDashDotDot: cairo_set_dash(context_, dash_dot_dot, 6, 0); break;
    default: cairo_set_dash(context_, nullptr, 0, 0); break;
  }
}

void CairoSurface::DrawLine(const CXStylo& pen, Point from, Point to) {
  if (!context_) return;
  SetPen(pen);
  cairo_move_to(context_, from.x, from.y);
  cairo_line_to(context_, to.x, to.y);
  cairo_stroke(context_);
}

void CairoSurface::DrawRectangle(const CXStylo& pen, const CXRectangle& r) {
  if (!context_) return;
  SetPen(pen);
  cairo_rectangle(context_, r.x, r.y, r.width, r.height);
  cairo_stroke(context_);
}

void CairoSurface::FillRectangle(const CXPinceau& brush, const CXRectangle& r) {
  batch_->Flush();
  if (!context_ || brush.nGetType() == BrushType::kNone) return;
  SetColor(context_, brush.color, brush.alpha);
  cairo_rectangle(context_, r.x, r.y, r.width, r.height);
  if (brush.nGetType() != BrushType::kPatterned || brush.pattern == BrushPattern::kPlain) {
    cairo_fill(context_);
    return;
  }
  cairo_save(context_);
  cairo_clip(context_);
  AddHatch(brush.pattern, r);
  cairo_set_line_width(context_, 1);
  cairo_set_dash(context_, nullptr, 0, 0);
  cairo_stroke(context_);
  cairo_restore(context_);
}

// Lines a pixel wide, one every kHatchStep pixels, on a grid that the origin fixes, so that the hatches of
// neighbouring rectangles meet.
void CairoSurface::AddHatch(BrushPattern pattern, const CXRectangle& r) {
  constexpr int kHatchStep = 8;
  const auto first = [](int from) { return static_cast<int>(std::floor(from / double{kHatchStep})) * kHatchStep; };
  const bool rows = pattern == BrushPattern::kHorizontal || pattern == BrushPattern::kCross;
  const bool columns = pattern == BrushPattern::kVertical || pattern == BrushPattern::kCross;
  const bool rising = pattern == BrushPattern::kDiagonal || pattern == BrushPattern::kDiagonalCross;
  const bool falling = pattern == BrushPattern::kReverseDiagonal || pattern == BrushPattern::kDiagonalCross;
  const int left = r.x;
  const int top = r.y;
  const int right = r.x + r.width;
  const int bottom = r.y + r.height;
  for (int y = first(top); rows && y < bottom; y += kHatchStep) {
    cairo_move_to(context_, left, y + 0.5);
    cairo_line_to(context_, right, y + 0.5);
  }
  for (int x = first(left); columns && x < right; x += kHatchStep) {
    cairo_move_to(context_, x + 0.5, top);
    cairo_line_to(context_, x + 0.5, bottom);
  }
  // Rising lines are those on which x + y is constant, falling ones those on which x - y is.
  for (int sum = first(left + top); rising && sum < right + bottom; sum += kHatchStep) {
    cairo_move_to(context_, sum - top, top);
    cairo_line_to(context_, sum - bottom, bottom);
  }
  for (int difference = first(left - bottom); falling && difference < right - top; difference += kHatchStep) {
    cairo_move_to(context_, difference + top, top);
    cairo_line_to(context_, difference + bottom, bottom);
  }
}

void CairoSurface::Clip(ClipMode mode) {
  if (mode == ClipMode::kExclude) {
    // Everything but the path: the path inside a rectangle that holds any page, filled even-odd.
    cairo_rectangle(context_, -1e6, -1e6, 2e6, 2e6);
    cairo_set_fill_rule(context_, CAIRO_FILL_RULE_EVEN_ODD);
  }
  cairo_clip(context_);
  cairo_set_fill_rule(context_, CAIRO_FILL_RULE_WINDING);
}

void CairoSurface::ClipToRectangle(const CXRectangle& r, ClipMode mode) {
  batch_->Flush();
  if (!context_) return;
  cairo_new_path(context_);
  cairo_rectangle(context_, r.x, r.y, r.width, r.height);
  Clip(mode);
}

void CairoSurface::SaveState() {
  batch_->Flush();
  if (context_) cairo_save(context_);
}

void CairoSurface::RestoreState() {
  batch_->Flush();
  if (context_) cairo_restore(context_);
}

Ref<IFont> CairoSurface::CreateFont() { return MakeRef<FontHandle>(); }

void CairoSurface::DrawImage(IImageHote& image, COptionsDessinImage&, const CXRectangle& r) {
  batch_->Flush();
  Image* real = dynamic_cast<Image*>(&image);
  GdkPixbuf* pixels = real ? real->Pixels() : nullptr;
  if (!context_ || !pixels || r.width <= 0 || r.height <= 0) return;
  const int width = gdk_pixbuf_get_width(pixels);
  const int height = gdk_pixbuf_get_height(pixels);
  cairo_save(context_);
  cairo_translate(context_, r.x, r.y);
  cairo_scale(context_, static_cast<double>(r.width) / width, static_cast<double>(r.height) / height);
  cairo_surface_t* source = SurfaceOf(pixels);
  cairo_set_source_surface(context_, source, 0, 0);
  cairo_surface_destroy(source);
  cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_GOOD);
  cairo_rectangle(context_, 0, 0, width, height);
  cairo_fill(context_);
  cairo_restore(context_);
}

void CairoSurface::AddPath(const CXChemin& path) {
  cairo_new_path(context_);
  for (const Shape& shape : ShapesOf(path)) {
    if (shape.points.empty()) continue;
    cairo_move_to(context_, shape.points[0].x, shape.points[0].y);
    for (size_t point = 1; point < shape.points.size(); ++point) {
      cairo_line_to(context_, shape.points[point].x, shape.points[point].y);
    }
    if (shape.closed) cairo_close_path(context_);
  }
}

void CairoSurface::StrokePath(const CXStylo& pen, const CXChemin& path) {
  if (!context_) return;
  SetPen(pen);
  AddPath(path);
  cairo_stroke(context_);
}

void CairoSurface::FillPath(const CXDescriptionRemplissage& fill, const CXChemin& path) {
  batch_->Flush();
  if (!context_) return;
  SetColor(context_, fill.color, fill.alpha);
  AddPath(path);
  cairo_fill(context_);
}

void CairoSurface::ClipToPath(const CXChemin& path, ClipMode mode) {
  batch_->Flush();
  if (!context_) return;
  AddPath(path);
  Clip(mode);
}

CXRectangle CairoSurface::Bounds(const CXChemin& path, const CXMatrice& transform) { return BoundsOf(path, transform); }

Ref<ITextObject> CairoSurface::MeasureText(IFont& font, std::u16string_view text, bool) {
  FontHandle* handle = dynamic_cast<FontHandle*>(&font);
  const Ref<IFont> shared = handle ? handle->Shared() : Ref<IFont>(&font);
  return Words().Find(shared, text);
}

void CairoSurface::DrawText(const ITextObject& text, const CXPinceau& brush, RealPoint origin) {
  const PangoText* pango = dynamic_cast<const PangoText*>(&text);
  if (!context_ || !pango || text.Extent().width == 0) return;
  batch_->SetColor(brush.color == kAutomaticColor ? kBlack : brush.color, brush.alpha);
  pango->Draw(*batch_, origin);
}

Ref<Counted> CairoPainter::CreateImage(Counted* surface, int, CXError*) { return MakeRef<Image>(surface != nullptr); }

Ref<Counted> CairoPainter::CreateFramePainter() { return MakeRef<FramePainter>(); }

}  // namespace kz::host

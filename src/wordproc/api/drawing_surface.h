#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "docx/api/host_image.h"
#include "foundation/core/ref.h"
#include "foundation/drawing/brush.h"
#include "foundation/drawing/fill.h"
#include "foundation/drawing/geometry.h"
#include "foundation/drawing/path.h"
#include "foundation/drawing/pen.h"
#include "wordproc/api/image_options.h"

// What the engine measures and draws with. It owns no font and no pixel: all of this comes from the host's painter.
// Lengths are pixels, 96 to the inch.
namespace kz {

struct FontDescription {
  static constexpr size_t kMaxFaceLength = 31;
  static constexpr int32_t kNormalWeight = 400;
  static constexpr int32_t kBoldWeight = 700;

  std::u16string face;
  // A negative height is the size of the em.
  int32_t height = 0;
  // 0 counts as normal.
  int32_t weight = 0;
  bool italic = false;
  // The painter gives it its meaning.
  uint8_t quality = 0;

  bool operator==(const FontDescription&) const = default;
};

struct FontMetrics {
  // Ascent plus descent; 0 when the face is not available.
  double height = 0;
  double ascent = 0;
  double descent = 0;
  double external_leading = 0;
};

// Once it has measured a text a font is not changed, and any thread may use it, on any surface.
class IFont : public virtual Counted {
 public:
  virtual void SetDescription(const FontDescription& description) = 0;
  virtual FontDescription Description() const = 0;
  // The context is a surface's, or null.
  virtual FontMetrics Metrics(Counted* context) const = 0;
};

// A measured piece of text. It has its own copy of the characters and never changes, so any thread may use it, on any
// surface. Offsets and counts are UTF-16 units.
class ITextObject : public virtual Counted {
 public:
  struct Hit {
    int offset = 0;
    // In the second half of that character.
    bool trailing = false;
  };

  virtual RealSize Extent() const = 0;
  virtual double XOfOffset(int offset) const = 0;
  // Left of the text it answers the first character, and right of it the last one, trailing.
  virtual Hit OffsetUnderX(double x) const = 0;
  virtual IFont& Font() const = 0;
  virtual int CharacterCount() const = 0;
};

enum class ClipMode : int32_t { kIntersect = 0, kExclude = 1 };

// One thread uses a surface at a time. A colour that is still automatic draws black.
class IDrawingSurface : public virtual Counted {
 public:
  virtual void DrawLine(const CXStylo& pen, Point from, Point to) = 0;
  virtual void DrawRectangle(const CXStylo& pen, const CXRectangle& rectangle) = 0;
  virtual void FillRectangle(const CXPinceau& brush, const CXRectangle& rectangle) = 0;
  virtual void ClipToRectangle(const CXRectangle& rectangle, ClipMode mode) = 0;
  // These keep and restore the clip, and come in pairs.
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;
  // For IFont::Metrics. It may be null.
  virtual Ref<Counted> MetricsContext() = 0;
  virtual Ref<IFont> CreateFont() = 0;
  virtual void DrawImage(IImageHote& image, COptionsDessinImage& options, const CXRectangle& rectangle) = 0;
  virtual void StrokePath(const CXStylo& pen, const CXChemin& path) = 0;
  virtual void FillPath(const CXDescriptionRemplissage& fill, const CXChemin& path) = 0;
  virtual void ClipToPath(const CXChemin& path, ClipMode mode) = 0;
  // The smallest whole rectangle around the transformed points.
  virtual CXRectangle Bounds(const CXChemin& path, const CXMatrice& transform) = 0;
  // An empty text stands for a break: it counts one character, has no width, and is as high as the font. `in_place`
  // says that the characters are the document's own and not a converted copy.
  virtual Ref<ITextObject> MeasureText(IFont& font, std::u16string_view text, bool in_place) = 0;
  // `origin` is the left end of the baseline.
  virtual void DrawText(const ITextObject& text, const CXPinceau& brush, RealPoint origin) = 0;
};

}  // namespace kz

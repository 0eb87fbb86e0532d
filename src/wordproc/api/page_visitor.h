#pragma once

#include <cstdint>

#include "foundation/text/string.h"
#include "wordproc/api/drawing_surface.h"

// How the host sees the pages. A view is valid during the call that offers it; a drawable may be kept, and outlives its
// page and its document.
//
// A page's coordinates start at the x and y of its margin rectangle, and those of a zone's content at the zone's x and
// y within them. The host moves the origin of its surface there before it paints.
namespace kz {

enum class VisitAnswer : int32_t {
  kContinue = 0,
  // Passes over the content of a page or of a zone.
  kSkip = 1,
  kStop = 2,
  // Passes over the following things of the same sort.
  kStopLevel = 3,
};

enum class ZonePhase : int32_t { kBefore = 0, kAfter = 1 };

// A copy of something on a page.
class IDrawable : public virtual Counted {
 public:
  int vnGetType() const { return 1; }
  virtual CXRectangle Rectangle() const = 0;
  virtual void Paint(IDrawingSurface& surface) = 0;
};

// A copy of a stretch of text.
class ITextDrawable : public IDrawable {
 public:
  virtual int ItemCount() const = 0;
  // Null for an item that has no text.
  virtual Ref<ITextObject> ItemText(int index) const = 0;
  virtual bool IsUnderlined() const = 0;
  virtual Color TextColor() const = 0;
  virtual Color UnderlineColor() const = 0;
  virtual Color HighlightColor() const = 0;
};

class IVuePage {
 public:
  int vnGetType() const { return 2; }
  virtual CXRectangle Rectangle() const = 0;
  // Its x and y are the left margin and the header's distance; its right and bottom are the right margin and the
  // footer's distance.
  virtual CXRectangle MarginRectangle() const = 0;
  // The room for the header and for the footer.
  virtual int32_t HeaderExtent() const = 0;
  virtual int32_t FooterExtent() const = 0;

 protected:
  ~IVuePage() = default;
};

class IVueZone {
 public:
  int vnGetType() const { return 1; }
  virtual CXRectangle Rectangle() const = 0;

 protected:
  ~IVueZone() = default;
};

// The text of one run on one line.
class IVueParagraphe {
 public:
  int vnGetType() const { return 1; }
  virtual CXRectangle Rectangle() const = 0;
  CXChaine GetTexteVide() const { return {}; }
  virtual int FirstIndex() const = 0;
  virtual void PeintParagraphe(IDrawingSurface& surface) = 0;
  // The offset from the first index that is nearest to `x`, which counts from the left of the rectangle.
  virtual int OffsetUnderX(int32_t x) const = 0;
  virtual int CharacterCount() const = 0;
  virtual Ref<ITextDrawable> pclInstantane() const = 0;

 protected:
  ~IVueParagraphe() = default;
};

// Text lies between the first two.
enum class BoxLayer : int32_t { kBehindText = 0, kWithText = 1, kInFrontOfText = 2 };

// A picture, the frame of a paragraph, or the rule of a bar tab.
class IVueBoite {
 public:
  int vnGetType() const { return 3; }
  virtual CXRectangle Rectangle() const = 0;
  virtual void Paint(IDrawingSurface& surface) = 0;
  virtual Ref<IDrawable> Drawable() const = 0;
  // Negative for a frame and for a rule.
  virtual int Index() const = 0;
  virtual BoxLayer Layer() const = 0;

 protected:
  ~IVueBoite() = default;
};

// The label of a list item.
class IVuePuce {
 public:
  int vnGetType() const { return 1; }
  virtual int Index() const = 0;
  virtual CXRectangle Rectangle() const = 0;
  virtual void Paint(IDrawingSurface& surface) = 0;
  virtual Ref<IDrawable> Drawable() const = 0;

 protected:
  ~IVuePuce() = default;
};

enum class OverlayMode : int32_t { kPosition = 0, kHighlightedRange = 1 };

// What one page shows of a caret or a selection, in the page's coordinates.
class IVueCurseur {
 public:
  int vnGetType() const { return 4; }
  virtual CXRectangle Rectangle() const = 0;
  virtual void Paint(IDrawingSurface& surface) = 0;
  // True for a caret.
  virtual bool Blinks() const = 0;
  virtual OverlayMode Mode() const = 0;
  // 1 for a position that does not follow edits, else 0.
  virtual int32_t Tag() const = 0;

 protected:
  ~IVueCurseur() = default;
};

// Is offered each page, then its header, body and footer unless they are empty, then its overlays. It is called under
// the document's lock, and must not change the document.
class IVisiteurHote {
 public:
  // An older visitor is told of no zone and no label.
  static constexpr int kVersionWithZones = 3;

  virtual int nGetVersion() const { return kVersionWithZones; }
  virtual VisitAnswer nVisitePage(IVuePage&) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisiteParagraphe(IVueParagraphe&) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisiteCurseur(IVueCurseur&) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisiteBoite(IVueBoite&) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisiteEntete(IVueZone&, ZonePhase) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisiteCorps(IVueZone&, ZonePhase) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisitePied(IVueZone&, ZonePhase) { return VisitAnswer::kContinue; }
  virtual VisitAnswer nVisitePuce(IVuePuce&) { return VisitAnswer::kContinue; }

 protected:
  ~IVisiteurHote() = default;
};

}  // namespace kz

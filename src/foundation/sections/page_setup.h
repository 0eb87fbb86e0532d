#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/ref.h"
#include "foundation/drawing/geometry.h"
#include "foundation/undo/undo_record.h"

namespace kz {

class CListeEcouteurs;

enum class PageOrientation : int32_t { kPortrait = 0, kLandscape = 1 };

// Where a section starts.
enum class SectionBreak : int32_t {
  kNone = 0,
  kNextPage = 1,
  kNextColumn = 2,
  kContinuous = 3,
  kEvenPage = 4,
  kOddPage = 5,
};

// The page properties of one section of a document. Lengths are micrometres.
class IPageSetup {
 public:
  enum class Property { kSize, kMargins, kOrientation, kBreak };

  virtual Size GetPageSize() const = 0;
  virtual void SetPageSize(const Size& size) = 0;
  virtual Edges GetPageMargins() const = 0;
  virtual void SetPageMargins(const Edges& margins) = 0;
  virtual PageOrientation GetOrientation() const = 0;
  virtual void SetOrientation(PageOrientation orientation) = 0;
  virtual SectionBreak vnGetTypeSaut() const = 0;
  virtual void vSetTypeSaut(SectionBreak kind) = 0;

  // Called before an undoable write, to create whatever the setter needs. The answer, which may be null, is undone
  // after the old value has been written back, and leaves the section stored exactly as it was.
  virtual Ref<IAnnulation> PrepareWrite(Property property) = 0;

 protected:
  ~IPageSetup() = default;
};

// What a section accessor needs of a document.
class ISectionedDocument {
 public:
  // Notified when the document is reset or destroyed.
  virtual CListeEcouteurs& DetachListeners() = 0;
  // In document order.
  virtual std::vector<IPageSetup*> CollectSections() = 0;

 protected:
  ~ISectionedDocument() = default;
};

}  // namespace kz

#pragma once

#include <cstdint>
#include <optional>

#include "docx/properties/paragraph_enumerations.h"
#include "wordproc/api/drawing_surface.h"

namespace kz {

enum class LineItemKind : int32_t {
  kWord = 0,
  kSpace = 1,
  kParagraphMark = 2,
  kLineBreak = 3,
  kPageBreak = 4,
  kTab = 5,
  kSectionMark = 6,
  kNonBreakingHyphen = 7,
};

// The smallest piece of a line. It is a value, whose copies share the measured text and the font. An item without
// measured text takes its positions and draws no text.
struct CLigneTexte {
  LineItemKind kind = LineItemKind::kWord;
  // The first and the last character, within the text of the run content.
  int32_t first = -1;
  int32_t last = -1;
  // A tab keeps its leader here.
  Ref<ITextObject> text;
  Ref<IFont> font;
  // What a tab stop or justification adds to the measured width.
  double extra_width = 0;
  // The place of a tab that ignores the paragraph's stops.
  std::optional<SPositionTabulation> positioned_tab;

  RealSize MeasuredExtent() const { return text ? text->Extent() : RealSize(); }
  double Width() const { return MeasuredExtent().width + extra_width; }
  bool IsMark() const { return kind == LineItemKind::kParagraphMark || kind == LineItemKind::kSectionMark; }
};

inline RealSize EtendueElement(const CLigneTexte& item) { return {item.Width(), item.MeasuredExtent().height}; }

// The number of characters.
inline int LongueurElementLigne(const CLigneTexte& item) {
  if (item.text) return item.text->CharacterCount();
  return item.first >= 0 && item.last >= 0 ? item.last - item.first + 1 : 0;
}

}  // namespace kz

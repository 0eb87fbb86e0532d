#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "wordproc/layout/boxes/line_item.h"

namespace kz {

class IContenuRunDocx;
class IFormatRunDocx;
struct CEtatMiseEnPage;

// The font of a format, with every size in pixels. Superscript and subscript have half the size.
FontDescription DescriptionPourFormat(const IFormatRunDocx* format);
// The pass's font for a format; a face that the painter does not have falls back to the usual one.
Ref<IFont> pclPolicePourFormat(CEtatMiseEnPage& state, const IFormatRunDocx* format);

// Cuts run content, or the text of a label, into the items that lines are made of, each measured once.
class CConstructeurElementsLigne {
 public:
  explicit CConstructeurElementsLigne(CEtatMiseEnPage& state) : state_(state) {}

  // The items of the run content. Each position that the content takes has an item, even one that draws nothing.
  std::vector<CLigneTexte> Construit(IContenuRunDocx& content);
  std::vector<CLigneTexte> ConstruitTexte(std::u16string_view text, const IFormatRunDocx* format);
  // The longest piece of a word, from `first` to at most `last`, that fits at the pen; nothing when no character
  // does. A piece never ends between the two halves of a surrogate pair.
  std::optional<CLigneTexte> pclCoupe(IContenuRunDocx& content, int first, int last);
  // The first character of the word, or its first pair, whether it fits or not.
  CLigneTexte FirstCharacter(IContenuRunDocx& content, int first, int last);

 private:
  void Cut(std::u16string_view text, const IFormatRunDocx* format, int start, int end);
  void vAjouteElement(LineItemKind kind, std::u16string_view text, const IFormatRunDocx* format, int start, int end);
  CLigneTexte Piece(IContenuRunDocx& content, const Ref<IFont>& font, int first, int last);
  // The font and the capitals of a format, resolved once for all the items of a run.
  const Ref<IFont>& FontOf(const IFormatRunDocx* format);

  CEtatMiseEnPage& state_;
  std::vector<CLigneTexte> items_;
  const IFormatRunDocx* resolved_ = nullptr;
  Ref<IFont> font_;
  bool capitals_ = false;
};

}  // namespace kz

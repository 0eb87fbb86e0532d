/*
 * Maps between character offsets, x distances and items for the items of one run, and trims or
 * extends those items. Lookups walk the items in order, taking each one's length or width off the
 * argument until the rest falls inside an item. Methods that cut the list work out the width again
 * before they return; adding a mark does not.
 */
#include "wordproc/layout/boxes/paragraph_box.h"

#include <algorithm>

namespace kz {

int CBoiteParagraphe::nGetPremierCaractere() const {
  return paragraph_start + offset + (items.empty() ? 0 : items.front().first);
}

int CBoiteParagraphe::nGetNombreCaracteres() const {
  // Text at offsets 0 to 4 with a mark after it holds 4, 4 in the mark, so the count is 4 - 0 + 1
  // + 1 = 6. A box of marks alone gets no extra one.
  if (items.empty()) return 0;
  // A mark repeats the offset of the item before it.
  const bool mark_follows_text = items.back().IsMark() && !items.front().IsMark();
  return items.back().last - items.front().first + 1 + mark_follows_text;
}

void CBoiteParagraphe::AppendMark(LineItemKind kind, Ref<IFont> font) {
  const int32_t last = items.empty() ? 0 : items.back().last;
  items.reserve(items.size() + 1);
  items.push_back({kind, last, last, nullptr, std::move(font)});
}

void CBoiteParagraphe::GardeElements(int count) {
  // A negative count turns into a huge size_t, so the list then stays whole.
  items.resize(std::min<size_t>(count, items.size()));
  RecalculeLargeur();
}

void CBoiteParagraphe::RetireElementsDebut(int number) {
  const bool had_text = !items.empty() && !items.front().IsMark();
  items = {items.begin() + std::min<size_t>(number + 1, items.size()), items.end()};
  // After text 0 to 4 is cut away, a mark at 4 moves to 5, so the box starts at 5 and counts one
  // character.
  if (had_text && !items.empty() && items.front().IsMark()) {
    // Marks that are left alone need an offset of their own.
    for (CLigneTexte& mark : items) mark.first = ++mark.last;
  }
  RecalculeLargeur();
}

void CBoiteParagraphe::RecalculeLargeur() {
  rectangle.width = 0;
  for (const CLigneTexte& item : items) rectangle.width += item.Width();
}

int CBoiteParagraphe::nIndexSousX(double x) const {
  int count = 0;
  for (const CLigneTexte& item : items) {
    if (item.IsMark()) continue;
    const double width = item.Width();
    if (x <= width) {
      // A tab is one character however wide, and its leader tells nothing of where in it the point lies.
      if (!item.text || item.kind == LineItemKind::kTab) return count + (x > 0 && x >= width / 2);
      const ITextObject::Hit hit = item.text->OffsetUnderX(x);
      return count + hit.offset + hit.trailing;
    }
    x -= width;
    count += LongueurElementLigne(item);
  }
  return count;
}

double CBoiteParagraphe::dXDeIndex(int character) const {
  double x = 0;
  for (const CLigneTexte& item : items) {
    const int count = item.text ? item.text->CharacterCount() : 1;
    if (character < count) return item.text ? x + item.text->XOfOffset(character) : x;
    x += item.Width();
    character -= count;
    // The offset just past the last item ends here with the right edge; without this test it would
    // fall out of the loop and give 0.
    if (character == 0) return x;
  }
  return 0;
}

// With lengths 3 and 4, offset 5 gives item 1, offset 2. Offset 7 gives nothing, though dXDeIndex
// still has an x for such an end.
std::optional<CBoiteParagraphe::ItemPlace> CBoiteParagraphe::pclElementAuDecalage(int character) const {
  for (int number = 0; const CLigneTexte& item : items) {
    const int count = LongueurElementLigne(item);
    if (character < count) return ItemPlace{number, character};
    character -= count;
    ++number;
  }
  return std::nullopt;
}

}  // namespace kz

#include <algorithm>
#include <optional>
#include <vector>

#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/layout/worker/layout_worker.h"
#include "wordproc/layout/worker/line_boxes.h"

// What the caret asks of the last layout: the box of a position, the boundaries of lines and words, and the position
// on another line. A line is the boxes of one laid-out row; frames, rules and floating pictures are on none.
namespace kz {
namespace {

bool IsMark(LineItemKind kind) { return kind == LineItemKind::kParagraphMark; }
bool IsWord(const CLigneTexte& item) { return item.kind == LineItemKind::kWord; }

CBoiteParagraphe* PreviousParagraph(const CBoite& box) { return pclEnParagraphe(box.Previous()); }
CBoiteParagraphe* NextParagraph(const CBoite& box) { return pclEnParagraphe(box.Next()); }

// The position of a box that shows one, or -1.
int IndexOf(const CBoite& box) {
  const std::optional<TextSpan> span = box.Positions();
  return span ? span->start : -1;
}

struct Row {
  const CBoitePage* page;
  std::vector<CBoite*> boxes;
  // The top of its text and labels, which all start at the line's top; none while it holds only pictures.
  std::optional<double> text_top;
  double bottom = 0;
};

// The rows of the bodies, in order. A picture stands on the baseline, below the top of its line but above its bottom;
// the text of a line that a picture begins starts above the picture's bottom.
std::vector<Row> RowsOf(const std::vector<std::unique_ptr<CBoitePage>>& pages) {
  std::vector<Row> rows;
  for (const auto& page : pages) {
    bool page_has_row = false;
    for (CBoite* box = page->body.First(); box; box = box->Next()) {
      if (!StandsOnALine(*box)) continue;
      const bool picture = pclEnLigne(box) != nullptr;
      bool starts_row = !page_has_row;
      if (!starts_row) {
        const Row& row = rows.back();
        const bool below = box->rectangle.y >= row.bottom;
        starts_row = picture || !row.text_top ? below : box->rectangle.y != *row.text_top;
      }
      if (starts_row) rows.push_back({page.get(), {}, std::nullopt, box->rectangle.y});
      page_has_row = true;
      Row& row = rows.back();
      row.boxes.push_back(box);
      if (!picture && !row.text_top) row.text_top = box->rectangle.y;
      row.bottom = std::max(row.bottom, box->rectangle.bottom());
    }
  }
  return rows;
}

// The row of a box. A floating picture has the row of the text after its anchor, or else of the text before it.
const Row* RowOf(const std::vector<Row>& rows, const CBoite& box) {
  const CBoite* on_line = &box;
  while (on_line && !StandsOnALine(*on_line)) on_line = on_line->Next();
  if (!on_line) {
    on_line = box.Previous();
    while (on_line && !StandsOnALine(*on_line)) on_line = on_line->Previous();
  }
  if (!on_line) return nullptr;
  const auto row =
      std::ranges::find_if(rows, [&](const Row& r) { return std::ranges::find(r.boxes, on_line) != r.boxes.end(); });
  return row == rows.end() ? nullptr : &*row;
}

// The caret's x in front of a position of a box.
double CaretX(const CBoite& box, int index) {
  const CBoiteParagraphe* paragraph = pclEnParagraphe(&box);
  return box.rectangle.x + (paragraph ? paragraph->dXDeIndex(index - paragraph->nGetPremierCaractere()) : 0);
}

bool Holds(const CBoite& box, int index) {
  if (!ShowsPositions(box)) return false;
  const TextSpan span = *box.Positions();
  return index >= span.start && index < span.end();
}

// The item that holds an offset of a box, and the offset within it.
struct ItemAt {
  int number = -1;
  int offset = 0;
};

std::optional<ItemAt> ItemOf(const CBoiteParagraphe& box, int index) {
  const auto place = box.pclElementAuDecalage(index - box.nGetPremierCaractere());
  if (!place) return std::nullopt;
  return ItemAt{place->number, place->offset};
}

int Count(const CLigneTexte& item) { return LongueurElementLigne(item); }

int Recule(const std::vector<CLigneTexte>& items, int i, int o, bool& first_step, bool& stop) {
  int d = 0;
  stop = false;
  if (o > 0) {
    const CLigneTexte& item = items[i];
    if (IsMark(item.kind)) {
      stop = true;
      return first_step ? -1 : 0;
    }
    if (!IsWord(item)) {
      if (!first_step) {
        stop = true;
        return 0;
      }
      first_step = false;
      d = -Count(item);
    } else {
      first_step = false;
      d = -o;
    }
  }
  for (int j = i - 1; j >= 0; --j) {
    const CLigneTexte& item = items[j];
    if (IsWord(item)) {
      d -= Count(item);
      first_step = false;
      continue;
    }
    if (IsMark(item.kind) || !first_step) {
      first_step = false;
      stop = true;
      break;
    }
    first_step = false;
    d -= 1;
  }
  return d;
}

int Avance(const std::vector<CLigneTexte>& items, int i, int o, bool& first_step, bool& stop) {
  int d = 0;
  stop = false;
  if (i < static_cast<int>(items.size()) && o < Count(items[i])) {
    const CLigneTexte& item = items[i];
    if (!IsWord(item)) {
      if (!first_step) {
        stop = true;
        return 0;
      }
      first_step = false;
      d = Count(item);
    } else {
      first_step = false;
      d = Count(item) - o;
    }
  }
  for (int j = i + 1; j < static_cast<int>(items.size()); ++j) {
    const CLigneTexte& item = items[j];
    if (IsWord(item)) {
      d += Count(item);
      continue;
    }
    if (!first_step) {
      stop = true;
      break;
    }
    first_step = false;
    d += 1;
  }
  return d;
}

int DebutMot(const CBoiteParagraphe* box, int index, ItemAt at) {
  bool first_step = true;
  bool stop = false;
  int total = 0;
  for (;;) {
    total += Recule(box->items, at.number, at.offset, first_step, stop);
    if (stop) break;
    box = PreviousParagraph(*box);
    if (!box || box->items.empty()) break;
    at = {static_cast<int>(box->items.size()) - 1, Count(box->items.back())};
  }
  return index + total;
}

int FinMot(const CBoiteParagraphe* box, int index, ItemAt at) {
  bool first_step = true;
  bool stop = false;
  int total = 0;
  while (box) {
    total += Avance(box->items, at.number, at.offset, first_step, stop);
    if (stop) break;
    box = NextParagraph(*box);
    at = {0, 0};
  }
  return index + total;
}

int MotSuivant(const CBoiteParagraphe* box, int index, ItemAt at) {
  int p = index - at.offset + Count(box->items[at.number]);
  bool in_word = IsWord(box->items[at.number]);
  int j = at.number + 1;
  while (box) {
    if (j >= static_cast<int>(box->items.size())) {
      box = NextParagraph(*box);
      j = 0;
      continue;
    }
    const CLigneTexte& item = box->items[j];
    if (in_word && IsWord(item)) {
      p += Count(item);
      ++j;
      continue;
    }
    in_word = false;
    if (item.kind != LineItemKind::kSpace) break;
    p += Count(item);
    ++j;
  }
  return p;
}

int MotPrecedent(const CBoiteParagraphe* box, int index, ItemAt at) {
  int p = index - at.offset;
  bool in_word = IsWord(box->items[at.number]) && at.offset >= 1;
  bool moved = false;
  int j = at.number;
  for (;;) {
    if (--j < 0) {
      box = PreviousParagraph(*box);
      if (!box || box->items.empty()) return p;
      j = static_cast<int>(box->items.size()) - 1;
    }
    const CLigneTexte& item = box->items[j];
    if (in_word && !IsWord(item)) return p;
    if (IsMark(item.kind)) return moved ? p : p - Count(item);
    if (IsWord(item)) in_word = true;
    moved = true;
    p -= Count(item);
  }
}

}  // namespace

CTraitementMiseEnPage::Place CTraitementMiseEnPage::FindBox(int index) const {
  // Pages start in order: the search begins on the last page that starts at or before the index.
  auto page = std::ranges::upper_bound(pages_, index, {}, [](const auto& p) { return p->nGetDebut(); });
  if (page != pages_.begin()) --page;
  for (; page != pages_.end(); ++page) {
    for (CBoite* box = (*page)->body.First(); box; box = box->Next()) {
      if (Holds(*box, index)) return {page->get(), box};
    }
  }
  return {};
}

std::optional<int> CTraitementMiseEnPage::FindBoundary(int from, TextBoundary boundary) {
  const CVerrouDocument lock(document_);
  const Place place = FindBox(from);
  if (!place.box) return std::nullopt;
  if (boundary == TextBoundary::kLineStart || boundary == TextBoundary::kLineEnd) {
    const std::vector<Row> rows = RowsOf(pages_);
    const Row* row = RowOf(rows, *place.box);
    if (!row) return std::nullopt;
    CBoiteParagraphe* first = nullptr;
    CBoiteParagraphe* last = nullptr;
    for (CBoite* box : row->boxes) {
      if (CBoiteParagraphe* paragraph = pclEnParagraphe(box)) {
        if (!first) first = paragraph;
        last = paragraph;
      }
    }
    if (!first) return std::nullopt;
    if (boundary == TextBoundary::kLineStart) return first->nGetPremierCaractere();
    return last->nGetPremierCaractere() + last->nGetNombreCaracteres() - 1;
  }

  // Forwards, no move goes past the last mark, and a picture or a label is passed as one character.
  const bool forwards = boundary == TextBoundary::kWordEnd || boundary == TextBoundary::kNextWord;
  const CBoiteParagraphe* box = pclEnParagraphe(place.box);
  if (!box) return forwards ? std::min(from + 1, TextLength() - 1) : from - 1;
  const std::optional<ItemAt> at = ItemOf(*box, from);
  if (!at) return boundary == TextBoundary::kPreviousWord ? std::max(from - 1, 1) : from - 1;
  switch (boundary) {
    case TextBoundary::kWordStart: return DebutMot(box, from, *at);
    case TextBoundary::kWordEnd: return std::min(FinMot(box, from, *at), TextLength() - 1);
    case TextBoundary::kNextWord: return std::min(MotSuivant(box, from, *at), TextLength() - 1);
    case TextBoundary::kPreviousWord: return MotPrecedent(box, from, *at);
    default: return std::nullopt;
  }
}

std::optional<int> CTraitementMiseEnPage::FindLine(int from, int count, double& x) {
  const CVerrouDocument lock(document_);
  const Place place = FindBox(from);
  if (!place.box) return std::nullopt;
  const std::vector<Row> rows = RowsOf(pages_);
  const Row* row = RowOf(rows, *place.box);
  if (!row) return std::nullopt;
  if (x < 0) x = CaretX(*place.box, from);
  const int64_t target = (row - rows.data()) + int64_t{count};
  if (target < 0) return 0;
  if (target >= static_cast<int64_t>(rows.size())) return TextLength() - 1;

  // The text or the picture under x; left of all, the first; in a gap, the one before it. A label is passed over.
  const std::vector<CBoite*>& boxes = rows[target].boxes;
  CBoite* chosen = nullptr;
  for (CBoite* box : boxes) {
    if (BoxAs<CBoitePuce>(box)) continue;
    if (!chosen || x >= box->rectangle.x) chosen = box;
  }
  if (!chosen) chosen = boxes.front();
  const bool beyond = x > chosen->rectangle.right();
  // The position after the last box of a line is the first of the next line.
  const bool ends_row = chosen == boxes.back();
  if (const CBoiteParagraphe* paragraph = pclEnParagraphe(chosen)) {
    const int count = paragraph->nGetNombreCaracteres();
    int offset = beyond ? count - 1 : paragraph->nIndexSousX(x - chosen->rectangle.x);
    if (ends_row) offset = std::min(offset, count - 1);
    return paragraph->nGetPremierCaractere() + offset;
  }
  const int index = IndexOf(*chosen);
  return beyond && !ends_row ? index + 1 : index;
}

std::optional<TextSpan> CTraitementMiseEnPage::FindUnit(int index, SelectionUnit unit) {
  const CVerrouDocument lock(document_);
  const Place place = FindBox(index);
  const CBoiteParagraphe* box = pclEnParagraphe(place.box);
  if (!box) return std::nullopt;
  if (unit == SelectionUnit::kWord) {
    const std::optional<ItemAt> at = ItemOf(*box, index);
    if (!at) return std::nullopt;
    const int start = DebutMot(box, index, *at);
    return TextSpan{start, FinMot(box, index, *at) - start};
  }
  if (unit == SelectionUnit::kParagraph) {
    const CBoiteParagraphe* last = box;
    while (const CBoiteParagraphe* next = NextParagraph(*last)) {
      if (next->paragraph_start != box->paragraph_start) break;
      last = next;
    }
    const int start = box->paragraph_start;
    return TextSpan{start, last->nGetPremierCaractere() + last->nGetNombreCaracteres() - start};
  }
  return std::nullopt;
}

}  // namespace kz

#include <algorithm>
#include <optional>
#include <ranges>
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

int nRecule(const std::vector<CLigneTexte>& items, int i, int o, bool& first_step, bool& stop) {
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

int nAvance(const std::vector<CLigneTexte>& items, int i, int o, bool& first_step, bool& stop) {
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

// Where a word move starts: a paragraph box of a body, a position that it shows, and the item that holds it.
struct CContexteNavigation {
  const CBoiteParagraphe* box;
  int index;
  ItemAt at;
  // The pages of the bodies, through which a move back goes on to the page before.
  const std::vector<std::unique_ptr<CBoitePage>>* pages = nullptr;
};

// The box before and the box after this one in reading order: a sibling, or else the last or the first box of the body
// of the page before or after.
const CBoite* PreviousInReading(const CBoite& box, const std::vector<std::unique_ptr<CBoitePage>>* pages) {
  if (const CBoite* previous = box.Previous()) return previous;
  const CBoitePage* page = box.pclGetPage();
  if (!pages || !page) return nullptr;
  auto place = std::ranges::find_if(*pages, [&](const auto& p) { return p.get() == page; });
  while (place != pages->begin()) {
    if (const CBoite* last = (*--place)->body.Last()) return last;
  }
  return nullptr;
}

const CBoite* NextInReading(const CBoite& box, const std::vector<std::unique_ptr<CBoitePage>>& pages) {
  if (const CBoite* next = box.Next()) return next;
  const CBoitePage* page = box.pclGetPage();
  auto place = std::ranges::find_if(pages, [&](const auto& p) { return p.get() == page; });
  while (place != pages.end() && ++place != pages.end()) {
    if (const CBoite* first = (*place)->body.First()) return first;
  }
  return nullptr;
}

// The first position of the paragraph that shows a box; -1 for a box that shows none.
int ParagraphOf(const CBoite& box) {
  if (const CBoiteParagraphe* paragraph = pclEnParagraphe(&box)) return paragraph->paragraph_start;
  if (const CBoiteEnLigne* picture = pclEnLigne(&box)) return picture->Index() >= 0 ? picture->paragraph_start : -1;
  if (const CBoitePuce* label = BoxAs<CBoitePuce>(&box)) return label->paragraph_start;
  return -1;
}

int nDebutMot(const CContexteNavigation& from) {
  const CBoiteParagraphe* box = from.box;
  const int index = from.index;
  ItemAt at = from.at;
  bool first_step = true;
  bool stop = false;
  int total = 0;
  for (;;) {
    total += nRecule(box->items, at.number, at.offset, first_step, stop);
    if (stop) break;
    box = PreviousParagraph(*box);
    if (!box || box->items.empty()) break;
    at = {static_cast<int>(box->items.size()) - 1, Count(box->items.back())};
  }
  return index + total;
}

int nFinMot(const CContexteNavigation& from) {
  const CBoiteParagraphe* box = from.box;
  const int index = from.index;
  ItemAt at = from.at;
  bool first_step = true;
  bool stop = false;
  int total = 0;
  while (box) {
    total += nAvance(box->items, at.number, at.offset, first_step, stop);
    if (stop) break;
    box = NextParagraph(*box);
    at = {0, 0};
  }
  return index + total;
}

int nMotSuivant(const CContexteNavigation& from) {
  const CBoiteParagraphe* box = from.box;
  const ItemAt at = from.at;
  int p = from.index - at.offset + Count(box->items[at.number]);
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

int nMotPrecedent(const CContexteNavigation& from) {
  const CBoiteParagraphe* box = from.box;
  const ItemAt at = from.at;
  int p = from.index - at.offset;
  bool in_word = IsWord(box->items[at.number]) && at.offset >= 1;
  bool moved = false;
  int j = at.number;
  for (;;) {
    if (--j < 0) {
      // The text goes on across pages. A label, a picture or a frame before the box ends the word; a move that has not
      // left its position yet goes one back, onto the label or the picture, or the mark before the frame.
      box = pclEnParagraphe(PreviousInReading(*box, from.pages));
      if (!box || box->items.empty()) return p < from.index ? p : std::max(from.index - 1, 0);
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

// The first and the last box of a row that the caret stands at: text or a picture, whichever begins or ends the line.
// A label is passed over. Null when the row holds only labels.
const CBoite* PremiereBoiteRangee(const Row& row) {
  const auto found = std::ranges::find_if(row.boxes, [](const CBoite* box) { return !BoxAs<CBoitePuce>(box); });
  return found != row.boxes.end() ? *found : nullptr;
}

const CBoite* DerniereBoiteRangee(const Row& row) {
  const auto found =
      std::ranges::find_if(std::views::reverse(row.boxes), [](const CBoite* box) { return !BoxAs<CBoitePuce>(box); });
  return found != std::views::reverse(row.boxes).end() ? *found : nullptr;
}

// Walks the bodies of the pages, where the positions of the text are shown: headers, footers and the caret are passed
// over, and each paragraph box, picture, frame, rule and label is offered in reading order.
class CVisiteurCorps : public IVisiteurBoites {
 public:
  VisitAnswer nVisitePage(const CBoitePage&) override { return VisitAnswer::kContinue; }
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) final { return Offer(box); }
  VisitAnswer nVisiteCurseur(const CCurseurTexte&) final { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) final { return Offer(box); }
  VisitAnswer nVisiteEntete(const CBoiteZone&, ZonePhase) final { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteCorps(const CBoiteZone&, ZonePhase) final { return VisitAnswer::kContinue; }
  VisitAnswer nVisitePied(const CBoiteZone&, ZonePhase) final { return VisitAnswer::kSkip; }
  VisitAnswer nVisitePuce(const CBoitePuce& box) final { return Offer(box); }

 protected:
  ~CVisiteurCorps() = default;
  virtual VisitAnswer Offer(const CBoite& box) = 0;
};

// Finds the box of a body that shows a position: the paragraph box whose characters hold it, or the picture or the
// label at it.
class CVisiteurIndex final : public CVisiteurCorps {
 public:
  explicit CVisiteurIndex(int index) : index_(index) {}

  VisitAnswer nVisitePage(const CBoitePage& page) override {
    page_ = &page;
    return VisitAnswer::kContinue;
  }

  CTraitementMiseEnPage::Place found;

 private:
  VisitAnswer Offer(const CBoite& box) override {
    if (!Holds(box, index_)) return VisitAnswer::kContinue;
    found = {page_, &box};
    return VisitAnswer::kStop;
  }

  const int index_;
  const CBoitePage* page_ = nullptr;
};

// Answers a position from the box that it is handed, and stops.
class PositionTarget : public IndexTarget {
 public:
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) final { return Answer(box); }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) final { return Answer(box); }
  VisitAnswer nVisitePuce(const CBoitePuce& box) final { return Answer(box); }

  std::optional<int> result;

 protected:
  ~PositionTarget() = default;
  virtual std::optional<int> PositionFrom(const CBoite& found) = 0;

 private:
  VisitAnswer Answer(const CBoite& found) {
    result = PositionFrom(found);
    return VisitAnswer::kStop;
  }
};

// The boundary of a line or of a word, seen from the position of the box that it is handed.
class CVisiteurLimite final : public PositionTarget {
 public:
  CVisiteurLimite(TextBoundary boundary, int from, const std::vector<std::unique_ptr<CBoitePage>>& pages,
                  CTraitementMiseEnPage& worker)
      : boundary_(boundary), from_(from), pages_(pages), worker_(worker) {}

 private:
  std::optional<int> PositionFrom(const CBoite& found) override {
    if (boundary_ == TextBoundary::kLineStart || boundary_ == TextBoundary::kLineEnd) {
      const std::vector<Row> rows = RowsOf(pages_);
      const Row* row = RowOf(rows, found);
      if (!row) return std::nullopt;
      if (boundary_ == TextBoundary::kLineStart) {
        const CBoite* first = PremiereBoiteRangee(*row);
        return first ? std::optional<int>(IndexOf(*first)) : std::nullopt;
      }
      // The last character of the line; a picture is its own.
      const CBoite* last = DerniereBoiteRangee(*row);
      return last ? std::optional<int>(last->Positions()->end() - 1) : std::nullopt;
    }

    // Forwards, no move goes past the last mark, and a picture or a label is passed as one character.
    const bool forwards = boundary_ == TextBoundary::kWordEnd || boundary_ == TextBoundary::kNextWord;
    const CBoiteParagraphe* box = pclEnParagraphe(&found);
    if (!box) return forwards ? std::min(from_ + 1, worker_.TextLength() - 1) : from_ - 1;
    const std::optional<ItemAt> at = ItemOf(*box, from_);
    if (!at) return boundary_ == TextBoundary::kPreviousWord ? std::max(from_ - 1, 1) : from_ - 1;
    const CContexteNavigation navigation{box, from_, *at, &pages_};
    switch (boundary_) {
      case TextBoundary::kWordStart: return nDebutMot(navigation);
      case TextBoundary::kWordEnd: return std::min(nFinMot(navigation), worker_.TextLength() - 1);
      case TextBoundary::kNextWord: return std::min(nMotSuivant(navigation), worker_.TextLength() - 1);
      case TextBoundary::kPreviousWord: return nMotPrecedent(navigation);
      default: return std::nullopt;
    }
  }

  const TextBoundary boundary_;
  const int from_;
  const std::vector<std::unique_ptr<CBoitePage>>& pages_;
  CTraitementMiseEnPage& worker_;
};

// The position under a column, that many lines away from the box that it is handed.
class CVisiteurLigne final : public PositionTarget {
 public:
  CVisiteurLigne(int from, int count, double& x, const std::vector<std::unique_ptr<CBoitePage>>& pages,
                 CTraitementMiseEnPage& worker)
      : from_(from), count_(count), x_(x), pages_(pages), worker_(worker) {}

 private:
  std::optional<int> PositionFrom(const CBoite& found) override {
    const std::vector<Row> rows = RowsOf(pages_);
    const Row* row = RowOf(rows, found);
    if (!row) return std::nullopt;
    if (x_ < 0) x_ = CaretX(found, from_);
    const int64_t target = (row - rows.data()) + int64_t{count_};
    if (target < 0) return 0;
    if (target >= static_cast<int64_t>(rows.size())) return worker_.TextLength() - 1;

    // The text or the picture under x; left of all, the first; in a gap, the one before it. A label is passed over.
    const std::vector<CBoite*>& boxes = rows[target].boxes;
    CBoite* chosen = nullptr;
    for (CBoite* box : boxes) {
      if (BoxAs<CBoitePuce>(box)) continue;
      if (!chosen || x_ >= box->rectangle.x) chosen = box;
    }
    if (!chosen) chosen = boxes.front();
    const bool beyond = x_ > chosen->rectangle.right();
    // The position after the last box of a line is the first of the next line.
    const bool ends_row = chosen == boxes.back();
    if (const CBoiteParagraphe* paragraph = pclEnParagraphe(chosen)) {
      const int count = paragraph->nGetNombreCaracteres();
      int offset = beyond ? count - 1 : paragraph->nIndexSousX(x_ - chosen->rectangle.x);
      if (ends_row) offset = std::min(offset, count - 1);
      return paragraph->nGetPremierCaractere() + offset;
    }
    const int index = IndexOf(*chosen);
    return beyond && !ends_row ? index + 1 : index;
  }

  const int from_;
  const int count_;
  double& x_;
  const std::vector<std::unique_ptr<CBoitePage>>& pages_;
  CTraitementMiseEnPage& worker_;
};

// The word or the paragraph around a position of the box that it is handed. A picture or a label is a word of its
// own.
class CVisiteurUnite final : public IndexTarget {
 public:
  CVisiteurUnite(SelectionUnit unit, int index, const std::vector<std::unique_ptr<CBoitePage>>& pages)
      : unit_(unit), index_(index), pages_(pages) {}

  VisitAnswer nVisitePage(const CBoitePage&) override { return VisitAnswer::kStop; }
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) override {
    if (unit_ == SelectionUnit::kWord) {
      if (const std::optional<ItemAt> at = ItemOf(box, index_)) {
        const CContexteNavigation navigation{&box, index_, *at, &pages_};
        const int start = nDebutMot(navigation);
        result = TextSpan{start, nFinMot(navigation) - start};
      }
      return VisitAnswer::kStop;
    }
    return Paragraph(box);
  }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) override { return Other(box); }
  VisitAnswer nVisitePuce(const CBoitePuce& box) override { return Other(box); }

  std::optional<TextSpan> result;

 private:
  VisitAnswer Other(const CBoite& box) {
    if (unit_ == SelectionUnit::kWord) result = box.Positions();
    return Paragraph(box);
  }
  VisitAnswer Paragraph(const CBoite& box) {
    if (unit_ != SelectionUnit::kParagraph) return VisitAnswer::kStop;
    // The paragraph goes on past its pictures, and onto the next page; frames and rules are passed over.
    const int start = ParagraphOf(box);
    int end = box.Positions()->end();
    for (const CBoite* next = NextInReading(box, pages_); next; next = NextInReading(*next, pages_)) {
      if (!ShowsPositions(*next)) continue;
      if (ParagraphOf(*next) != start) break;
      end = std::max(end, next->Positions()->end());
    }
    result = TextSpan{start, end - start};
    return VisitAnswer::kStop;
  }

  const SelectionUnit unit_;
  const int index_;
  const std::vector<std::unique_ptr<CBoitePage>>& pages_;
};

// The first position that a body shows, from the first page on.
class CVisiteurDebutTexte final : public CVisiteurCorps {
 public:
  int result = 0;

 private:
  // Frames and rules show no position.
  VisitAnswer Offer(const CBoite& box) override {
    if (!ShowsPositions(box)) return VisitAnswer::kContinue;
    result = box.Positions()->start;
    return VisitAnswer::kStop;
  }
};

// The length of the text: the end of the last position that the bodies show, walked from the last page back. A
// floating picture may stand after the text that follows its anchor, so the last page that shows positions is read
// whole.
class CVisiteurFinTexte final : public CVisiteurCorps {
 public:
  VisitAnswer nVisitePage(const CBoitePage&) override {
    return result > 0 ? VisitAnswer::kStop : VisitAnswer::kContinue;
  }

  int result = 0;

 private:
  VisitAnswer Offer(const CBoite& box) override {
    if (ShowsPositions(box)) result = std::max(result, box.Positions()->end());
    return VisitAnswer::kContinue;
  }
};

}  // namespace

CTraitementMiseEnPage::Place CTraitementMiseEnPage::FindBox(int index) const {
  // Pages start in order: the search begins on the last page that starts at or before the index.
  auto page = std::ranges::upper_bound(pages_, index, {}, [](const auto& p) { return p->nGetDebut(); });
  if (page != pages_.begin()) --page;
  CVisiteurIndex search(index);
  for (; page != pages_.end(); ++page) {
    if ((*page)->nAccepte(search, false) == VisitAnswer::kStop) break;
  }
  return search.found;
}

bool CTraitementMiseEnPage::bVisiteBoiteDIndex(int index, IVisiteurBoites& target) {
  const CVerrouDocument lock(document_);
  const Place place = FindBox(index);
  if (!place.box) return false;
  place.page->nAccepte(target, false);
  target.nVisiteCorps(place.page->body, ZonePhase::kBefore);
  place.box->nAccepte(target, false);
  return true;
}

int CTraitementMiseEnPage::FirstTextPosition() {
  CVisiteurDebutTexte walk;
  ParcourtBoites(walk, false);
  return walk.result;
}

int CTraitementMiseEnPage::TextLength() {
  CVisiteurFinTexte walk;
  ParcourtBoites(walk, true);
  return walk.result;
}

std::optional<int> CTraitementMiseEnPage::FindBoundary(int from, TextBoundary boundary) {
  const CVerrouDocument lock(document_);
  CVisiteurLimite limit(boundary, from, pages_, *this);
  bVisiteBoiteDIndex(from, limit);
  return limit.result;
}

std::optional<int> CTraitementMiseEnPage::FindLine(int from, int count, double& x) {
  const CVerrouDocument lock(document_);
  CVisiteurLigne line(from, count, x, pages_, *this);
  bVisiteBoiteDIndex(from, line);
  return line.result;
}

std::optional<TextSpan> CTraitementMiseEnPage::FindUnit(int index, SelectionUnit unit) {
  const CVerrouDocument lock(document_);
  CVisiteurUnite search(unit, index, pages_);
  bVisiteBoiteDIndex(index, search);
  return search.result;
}

}  // namespace kz

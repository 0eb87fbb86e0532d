/*
 * Replaces stretches of a story by a text, in one of two ways that NextReplacement chooses
 * between. TextReplacements rebuilds one text in a single pass when several stretches lie in it
 * and the new text is plain; CCommandeRemplacement does the rest, from typing a letter to joining
 * paragraphs. Its Apply goes to Insert when nothing is to be removed, else to Replace, and Write
 * turns control characters into items and breaks. The tree changes first, then the live positions,
 * and shift_ keeps the growth of the story.
 */
#include "wordproc/commands/replace_text.h"

#include <vector>

#include "docx/editing/text_editor.h"
#include "foundation/platform/letters.h"
#include "wordproc/commands/insertion_point.h"
#include "wordproc/positions/adjustment.h"

namespace kz {
namespace {

constexpr std::u16string_view kControlCharacters = u"\t\n\f\r\x1B";

CXChaine UpToTerminator(const CXChaine& text) {
  const size_t end = text.view().find(u'\0');
  return end == std::u16string_view::npos ? text : text.Gauche(static_cast<int>(end));
}

bool IsPlain(const CXChaine& text) {
  return text.view().find_first_of(kControlCharacters) == std::u16string_view::npos;
}

// Only the two characters that meet count: "ab" and "c" go together, as do "1" and "2", but not
// "a" and "1".
bool ContinuesWord(const CXChaine& older, const CXChaine& newer) {
  const char16_t last = older.nCarA(older.nLongueur() - 1);
  const char16_t first = newer.nCarA(0);
  const auto is_digit = [](char16_t character) { return character >= u'0' && character <= u'9'; };
  return (IsLetter(last) && IsLetter(first)) || (is_digit(last) && is_digit(first));
}

// The paragraphs that follow the covered marks.
std::vector<IParagrapheDocx*> ParagraphsToJoin(ParagraphIndex& index, const CTableauMorceaux& pieces) {
  std::vector<IParagrapheDocx*> paragraphs;
  for (const CMorceauPlage& piece : pieces) {
    if (!piece.IsMark()) continue;
    // The next paragraph starts one position after the mark; behind the story's last mark there is
    // nothing to join.
    if (const auto next = index.Containing(piece.paragraph_end + 1)) paragraphs.push_back(next->paragraph);
  }
  return paragraphs;
}

// The text that takes the new characters: the first one covered, or else a new one where the stretch starts.
CElementDocxT* ReceiverAt(const CMorceauPlage& first, CGroupeAnnulation& undo) {
  if (CElementDocxT* text = AsText(first.item)) return text;
  IContenuRunDocx* added = nullptr;
  // Without an item, the new text goes to the end of the paragraph.
  const Side side = first.item ? Side::kBefore : Side::kAfter;
  undo.Ajoute(first.paragraph->vpclGetConstructeur().InsertItem(NewItem::kText, first.item, side, &added));
  return AsText(added);
}

// Answers how many positions went. The receiver stays, even when nothing is left in it.
int RemoveItems(const CTableauMorceaux& pieces, const CElementDocxT* receiver, CGroupeAnnulation& undo) {
  int removed = 0;
  for (const CMorceauPlage& piece : pieces) {
    // Marks are not counted here: Replace() counts them with the paragraphs that it joins.
    if (!piece.item) continue;
    CElementDocxT* text = AsText(piece.item);
    // A text of five characters of which three are covered stays with the other two; one covered
    // whole is taken out, unless it is the receiver.
    const bool stays = text && (text == receiver || piece.count < std::ssize(text->CharacterView()));
    undo.Ajoute(stays ? CEditionTexteDocx(*text).ReplaceCharacters(piece.offset, piece.count, {})
                      : pclRetireArticle(*piece.item));
    removed += piece.count;
  }
  return removed;
}

}  // namespace

CCommandeRemplacement::CCommandeRemplacement(IContexteDocument& document, const CXChaine& text, TextSpan span)
    : document_(document), text_(UpToTerminator(text)), span_(span) {}

bool CCommandeRemplacement::vbFusionne(CCommande& command) {
  auto* newer = dynamic_cast<CCommandeRemplacement*>(&command);
  // Only pure insertions merge, and only when the newer starts where this one ended: after "ab" at
  // 5, a "c" at 7 gives a length and a shift of 3.
  if (!newer || !may_merge_ || !newer->may_merge_ || span_.length != 0 || newer->span_.length != 0 ||
      inserted_.end() != newer->inserted_.start || !ContinuesWord(text_, newer->text_)) {
    return false;
  }
  TakeRecordsOf(*newer);
  text_ += newer->text_;
  inserted_.length += newer->inserted_.length;
  shift_ += newer->shift_;
  return true;
}

bool CCommandeRemplacement::Apply(CGroupeAnnulation& undo) {
  if (span_.length == 0 && !text_.empty()) return Insert(undo);

  const CTableauMorceaux pieces = CollectPieces(document_.Paragraphs(), span_);
  if (pieces.empty()) return false;
  // When only a label is covered, nothing is removed, and the text goes in behind it as an
  // insertion.
  if (span_.length != 0 && !pieces.front().label_only) return Replace(pieces, undo);
  inserted_ = {pieces.front().Position(), 0};
  // Removing only a label or the story's last mark changes nothing; an empty insertion is a step of its own.
  if (text_.empty()) return span_.length == 0;
  return Insert(undo);
}

bool CCommandeRemplacement::Insert(CGroupeAnnulation& undo) {
  auto point = InsertionPoint::At(document_.Paragraphs(), span_.Normalized().start, undo);
  if (!point) return false;
  Write(*point);
  inserted_ = {point->Start(), point->Inserted()};
  shift_ = inserted_.length;
  AdjustPositionsFor(document_, *point, false, undo);
  return true;
}

bool CCommandeRemplacement::Replace(const CTableauMorceaux& pieces, CGroupeAnnulation& undo) {
  const CMorceauPlage& first = pieces.front();
  IParagrapheDocx& paragraph = *first.paragraph;
  // An empty text goes the long way, since RemoveItems() also takes out a text of which nothing
  // would be left.
  if (CElementDocxT* text = AsText(first.item); text && pieces.size() == 1 && !text_.empty() && IsPlain(text_)) {
    // Within one text, one splice does it: a long run is then not moved twice over for each replacement.
    undo.Ajoute(CEditionTexteDocx(*text).ReplaceCharacters(std::max(first.offset, 0), first.count, text_.view()));
    inserted_ = {first.Position(), text_.nLongueur()};
    shift_ = text_.nLongueur() - first.count;
    undo.Ajoute(AdjustPositionsInText(document_, {first.Position(), first.count, shift_}));
    return true;
  }
  // The label and the paragraphs to join are looked up before the first change: afterwards the
  // label may differ, and positions no longer fit the pieces.
  const int former_label = LabelLength(paragraph);
  const std::vector<IParagrapheDocx*> joined = ParagraphsToJoin(document_.Paragraphs(), pieces);

  CElementDocxT* receiver = text_.empty() ? nullptr : ReceiverAt(first, undo);
  int removed = RemoveItems(pieces, receiver, undo);
  for (IParagrapheDocx* next : joined) {
    // Each join takes away a mark and the label of the paragraph behind it, which is measured
    // before the join.
    removed += 1 + LabelLength(*next);
    undo.Ajoute(paragraph.vpclGetConstructeur().pclAjouteParagraphe(*next));
  }

  int inserted = 0;
  if (receiver) {
    InsertionPoint point(*receiver, std::max(first.offset, 0), first.Position(), undo);
    Write(point);
    inserted = point.Inserted();
    // A replacement such as a lone tab puts no characters in the receiver, which could otherwise
    // stay behind empty.
    if (receiver->CharacterView().empty()) undo.Ajoute(pclRetireArticle(*receiver));
  }

  // A paragraph without properties takes those of the one that it joins, and may get a label that way.
  const int label_shift = LabelLength(paragraph) - former_label;
  inserted_ = {first.Position() + label_shift, inserted};
  // With 4 positions removed, 2 inserted and a label of 1 gained, the story shrinks by 1.
  shift_ = inserted - removed + label_shift;
  undo.Ajoute(AdjustPositions(document_, {first.Position(), removed, inserted - removed}));
  undo.Ajoute(AdjustForLabel(document_, paragraph, first.paragraph_start, former_label > 0));
  return removed != 0 || inserted != 0 || label_shift != 0;
}

void CCommandeRemplacement::Write(InsertionPoint& point) {
  std::u16string_view rest = text_.view();
  const auto take = [&rest](std::u16string_view prefix) {
    const bool found = rest.starts_with(prefix);
    if (found) rest.remove_prefix(prefix.size());
    return found;
  };

  // Each round takes something off the front, so the loop ends. The pair \r\n is tried before a
  // lone \n, which is a line break: "a\tb\r\n" gives a, a tab, b and a new paragraph.
  while (!rest.empty()) {
    if (const auto plain = rest.substr(0, rest.find_first_of(kControlCharacters)); !plain.empty()) {
      point.InsertText(plain);
      rest.remove_prefix(plain.size());
    } else if (take(u"\r\n")) {
      point.BreakParagraph(InsertionPoint::Properties::kNone);
    } else if (take(u"\t")) {
      point.InsertItem(NewItem::kTab);
    } else if (take(u"\n")) {
      point.InsertItem(NewItem::kLineBreak);
    } else if (take(u"\f")) {
      point.InsertItem(NewItem::kPageBreak);
    } else if (take(u"\033A")) {
      point.InsertItem(NewItem::kColumnBreak);
    } else {
      // A lone \r is dropped, and so is an escape without its A; what follows is read as usual, so
      // that an escape and "B" leave "B".
      rest.remove_prefix(1);
    }
  }
}

namespace {

// The text of which the whole stretch is a part, and where that text starts.
std::pair<CElementDocxT*, int> TextHolding(ParagraphIndex& index, TextSpan span) {
  if (span.length <= 0) return {};
  const CTableauMorceaux pieces = CollectPieces(index, span);
  // Several pieces, or a count that falls short of the stretch, mean that it is not wholly inside
  // one text.
  if (pieces.size() != 1 || pieces.front().count != span.length) return {};
  return {AsText(pieces.front().item), pieces.front().item_start};
}

}  // namespace

bool TextReplacements::Apply(CGroupeAnnulation& undo) {
  const auto [text, text_start] = TextHolding(document_.Paragraphs(), spans_.front());
  if (!text) return false;
  const std::u16string_view former = text->CharacterView();
  CXChaine replaced;
  int copied = 0;
  for (const TextSpan& span : spans_) {
    const int offset = span.start - text_start;
    // A stretch that overlaps the one before, is out of order or reaches past the text ends the
    // command before the tree has changed.
    if (offset < copied || offset + span.length > std::ssize(former)) return false;
    // For "one two one" at 10, with stretches of 3 at 10 and 18 replaced by "x", this copies
    // nothing, then " two ", and the result is "x two x".
    replaced += former.substr(copied, offset - copied);
    replaced += text_.view();
    copied = offset + span.length;
  }
  replaced += former.substr(copied);
  undo.Ajoute(CEditionTexteDocx(*text).pclSetTexte(std::move(replaced)));

  // The live positions move as they would for one replacement after another.
  shift_ = 0;
  for (const TextSpan& span : spans_) {
    const int shift = text_.nLongueur() - span.length;
    // In that example the first shift is -2, so the second stretch is adjusted at 16, and shift_
    // ends at -4.
    undo.Ajoute(AdjustPositionsInText(document_, {span.start + shift_, span.length, shift}));
    shift_ += shift;
  }
  return true;
}

Ref<ReplacementCommand> NextReplacement(IContexteDocument& document, const CXChaine& text,
                                        std::span<const TextSpan> spans, int shift, size_t& taken) {
  taken = 1;
  const TextSpan first{spans.front().start + shift, spans.front().length};
  // Tabs and breaks need items of their own, and an empty text could leave an empty run, so these
  // go one stretch at a time.
  if (!text.empty() && IsPlain(text)) {
    if (const auto [holder, start] = TextHolding(document.Paragraphs(), first); holder) {
      const int end = start + static_cast<int>(holder->CharacterView().size());
      std::vector<TextSpan> inside{first};
      for (; taken < spans.size(); ++taken) {
        const TextSpan next{spans[taken].start + shift, spans[taken].length};
        // The first stretch that does not follow the others within this text ends the batch, and
        // is not counted in `taken`.
        if (next.length <= 0 || next.start < inside.back().end() || next.end() > end) break;
        inside.push_back(next);
      }
      if (inside.size() > 1) return MakeRef<TextReplacements>(document, text, std::move(inside));
      taken = 1;
    }
  }
  return MakeRef<CCommandeRemplacement>(document, text, first);
}

}  // namespace kz

#include "wordproc/commands/insert_document.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/editing/part_operations.h"
#include "docx/editing/tree_edit.h"
#include "docx/numbering/numbering_part.h"
#include "docx/pictures/picture_operations.h"
#include "docx/tables/table.h"
#include "wordproc/commands/insertions.h"
#include "wordproc/history/history.h"
#include "wordproc/positions/adjustment.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

constexpr std::string_view kNoteReferences[] = {"footnoteReference", "endnoteReference", "commentReference",
                                                "commentRangeStart", "commentRangeEnd"};

// Notes and comments are not copied. A reference would name another one, or none, for which readers refuse the file.
void DropNoteReferences(CElementDocx& element) {
  for (int index = static_cast<int>(element.Children().size()) - 1; index >= 0; --index) {
    CElementDocx& child = *element.Children()[index];
    if (std::ranges::count(kNoteReferences, child.LocalName()) > 0) {
      element.Enfants().Supprime(index);
    } else {
      DropNoteReferences(child);
    }
  }
}

void CopyDeclarations(IContexteDocument& document, const CDocumentDocx& source, CGroupeAnnulation& undo) {
  CPartieDocx& part = *document.piGetModele()->Content()->pclGetPartie();
  undo.Ajoute(pclAjouteDeclarationsEspaceNoms(part, source.MainPart()->Declarations()));
}

// Ids stay as they are, so one that the target already has stands for the target's list.
void CopyNumbering(IContexteDocument& document, const CDocumentDocx& source, IParagrapheDocx& paragraph,
                   CGroupeAnnulation& undo) {
  const INumerotationDocx* numbering = paragraph.vpiGetFormatParagraphe()->vpiGetNumerotation();
  const auto* lists = source.RegisteredPart<CPartieDocxNumbering>();
  const CElementDocxNum* list = numbering && lists ? lists->pclChercheNum(numbering->vnGetNumId()) : nullptr;
  if (!list) return;

  auto* own_lists = document.Model().RegisteredPart<CPartieDocxNumbering>();
  if (!own_lists) return undo.Ajoute(COperationsParagraphes::pclCopieNumerotation(document.Model(), *lists));
  if (own_lists->pclChercheNum(numbering->vnGetNumId())) return;

  undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *list));
  const CElementDocx* definition = lists->pclChercheAbstractNum(list->AbstractNumId());
  if (definition && !own_lists->pclChercheAbstractNum(list->AbstractNumId())) {
    undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *definition));
  }
}

// Puts an element right in front of a later sibling, unless it is there already.
Ref<IAnnulation> MoveBefore(CElementDocx& element, CElementDocx& next) {
  const int index = next.IndexInParent() - 1;
  if (element.IndexInParent() == index) return nullptr;
  TreeEdit edit;
  edit.Move(element, *next.Parent(), index);
  return edit.Finish();
}

void ForEachParagraphIn(CElementDocx& element, const std::function<void(IParagrapheDocx&)>& action) {
  for (const OwnedElement& child : element.Children()) {
    if (auto* paragraph = child->As<CElementDocxP>()) {
      action(*paragraph);
    } else {
      ForEachParagraphIn(*child, action);
    }
  }
}

// Inserts a copy of one paragraph between the halves of a broken one, after the copies that are already there.
class CCommandeInsertionParagraphe final : public RecordingCommand {
 public:
  // `mark_position` is the end of the paragraph that the copy follows.
  CCommandeInsertionParagraphe(IContexteDocument& document, Ref<CDocumentDocx> source, IParagrapheDocx& paragraph,
                               int mark_position, bool first, bool last)
      : document_(document),
        source_(std::move(source)),
        paragraph_(paragraph),
        mark_position_(mark_position),
        first_(first),
        last_(last) {}

  // Once executed: the end of the copy.
  int NextMarkPosition() const { return next_mark_position_; }

 private:
  bool Apply(CGroupeAnnulation& undo) override {
    const auto previous = document_.Paragraphs().Containing(mark_position_);
    const auto tail = previous ? document_.Paragraphs().At(previous->number + 1) : std::nullopt;
    if (!tail) return false;

    if (first_) _CopieEspacesNoms(undo);
    _CopieNumerotation(undo);
    IParagrapheDocx* copy = nullptr;
    undo.Ajoute(document_.piGetModele()->vpclGetOperationsParagraphes().pclInsereCopieParagraphe(*previous->paragraph,
                                                                                                 paragraph_, &copy));
    if (!copy) return false;
    // Tables copied since the previous paragraph stand between it and the tail: the copy goes behind them.
    undo.Ajoute(MoveBefore(copy->Element(), tail->paragraph->Element()));
    DropNoteReferences(copy->Element());
    _CopieRelations(*copy, undo);

    const ParagraphPlace place = first_ ? JoinHead(*previous, *copy, undo) : Announce(*copy, tail->start, undo);
    next_mark_position_ = place.end;
    if (last_) Join(place, *tail->paragraph, IntervalEdit::Removal(place.end, 1 + LabelLength(*tail->paragraph)), undo);
    return true;
  }

  // Both answer where the paragraph that now ends with the copy lies.
  ParagraphPlace JoinHead(const ParagraphPlace& head, IParagrapheDocx& copy, CGroupeAnnulation& undo) {
    // An empty head gives way to the properties of the copy.
    CElementDocx* properties = head.paragraph->Element().FirstChild(ETypeNoeudDocx::kPPr);
    if (properties && head.start == head.end) undo.Ajoute(pclRetireElement(*properties));
    Join(head, copy, IntervalEdit::Insertion(head.end, ContentLength(copy)), undo);
    return PlaceFrom(*head.paragraph, head.start);
  }

  ParagraphPlace Announce(IParagrapheDocx& copy, int start, CGroupeAnnulation& undo) {
    const ParagraphPlace place = PlaceFrom(copy, start);
    undo.Ajoute(AdjustPositions(document_, IntervalEdit::Insertion(start, place.end + 1 - start)));
    return place;
  }

  static ParagraphPlace PlaceFrom(IParagrapheDocx& paragraph, int start) {
    return {.paragraph = &paragraph,
            .start = start,
            .content_start = start + LabelLength(paragraph),
            .end = start + nLongueurParagraphe(&paragraph)};
  }

  void Join(const ParagraphPlace& place, IParagrapheDocx& next, IntervalEdit edit, CGroupeAnnulation& undo) {
    undo.Ajoute(place.paragraph->vpclGetConstructeur().pclAjouteParagraphe(next));
    undo.Ajoute(AdjustPositions(document_, edit));
    undo.Ajoute(AdjustForLabel(document_, *place.paragraph, place.start, place.content_start > place.start));
  }

  void _CopieEspacesNoms(CGroupeAnnulation& undo) { CopyDeclarations(document_, *source_, undo); }
  void _CopieNumerotation(CGroupeAnnulation& undo) { CopyNumbering(document_, *source_, paragraph_, undo); }

  void _CopieRelations(IParagrapheDocx& copy, CGroupeAnnulation& undo) {
    undo.Ajoute(ImportRelationshipsOf(copy.Element(), *source_->MainPart()));
  }

  IContexteDocument& document_;
  const Ref<CDocumentDocx> source_;
  IParagrapheDocx& paragraph_;
  const int mark_position_;
  const bool first_;
  const bool last_;
  int next_mark_position_ = 0;
};

// Inserts a copy of a table, with all that it holds, between the halves of a broken paragraph, after the copies that
// are already there. A table has no positions, so none moves.
class CCommandeInsertionTableau final : public RecordingCommand {
 public:
  // `mark_position` is the end of the paragraph that the copies so far end with.
  CCommandeInsertionTableau(IContexteDocument& document, Ref<CDocumentDocx> source, CElementDocxTbl& table,
                            int mark_position, bool first)
      : document_(document), source_(std::move(source)), table_(table), mark_position_(mark_position), first_(first) {}

 private:
  bool Apply(CGroupeAnnulation& undo) override {
    const auto previous = document_.Paragraphs().Containing(mark_position_);
    const auto tail = previous ? document_.Paragraphs().At(previous->number + 1) : std::nullopt;
    if (!tail) return false;
    CElementDocx& next = tail->paragraph->Element();
    CNoeudDocx& parent = *next.Parent();

    if (first_) CopyDeclarations(document_, *source_, undo);
    ForEachParagraphIn(table_,
                       [&](IParagrapheDocx& paragraph) { CopyNumbering(document_, *source_, paragraph, undo); });
    OwnedElement copy = table_.Clone(&parent);
    DropNoteReferences(*copy);
    RenumberDrawings(*copy);
    TreeEdit edit;
    CElementDocx& inserted = edit.Insert(std::move(copy), parent, next.IndexInParent());
    undo.Ajoute(edit.Finish());
    undo.Ajoute(ImportRelationshipsOf(inserted, *source_->MainPart()));
    return true;
  }

  IContexteDocument& document_;
  const Ref<CDocumentDocx> source_;
  CElementDocxTbl& table_;
  const int mark_position_;
  const bool first_;
};

}  // namespace

void InsertDocument(IContexteDocument& document, const Ref<CDocumentDocx>& source, int position) {
  // The paragraphs that have positions, and the tables, whose paragraphs have none and come along with them.
  std::vector<CElementDocx*> blocks;
  const CNoeudDocx* body = source->Content();
  for (const OwnedElement& child : body ? body->Children() : ElementSpan()) {
    auto* paragraph = child->As<CElementDocxP>();
    if ((paragraph && !paragraph->IsBareSectionBreak()) || child->As<CElementDocxTbl>()) blocks.push_back(child.get());
  }
  if (blocks.empty()) return;

  CHistoriqueCommandes& history = document.History();
  const CHistoriqueCommandes::Group group(history);
  const auto split = MakeRef<CCommandeSautParagraphe>(document, position);
  if (!history.ExecuteEtEnregistre(split)) return;

  // The first block joins the text before the position when it is a paragraph, and the last the text after it.
  int mark_position = split->MarkPosition();
  const size_t count = blocks.size();
  for (size_t number = 0; number < count; ++number) {
    const bool first = number == 0, last = number == count - 1;
    if (auto* table = blocks[number]->As<CElementDocxTbl>()) {
      history.ExecuteEtEnregistre(MakeRef<CCommandeInsertionTableau>(document, source, *table, mark_position, first));
      continue;
    }
    const auto command = MakeRef<CCommandeInsertionParagraphe>(document, source, *blocks[number]->As<CElementDocxP>(),
                                                               mark_position, first, last);
    if (history.ExecuteEtEnregistre(command)) mark_position = command->NextMarkPosition();
  }
}

}  // namespace kz

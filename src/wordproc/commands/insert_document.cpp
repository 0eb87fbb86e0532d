#include "wordproc/commands/insert_document.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/editing/part_operations.h"
#include "docx/numbering/numbering_part.h"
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

  void _CopieEspacesNoms(CGroupeAnnulation& undo) {
    CPartieDocx& part = *document_.piGetModele()->Content()->pclGetPartie();
    undo.Ajoute(pclAjouteDeclarationsEspaceNoms(part, source_->MainPart()->Declarations()));
  }

  // Ids stay as they are, so one that the target already has stands for the target's list.
  void _CopieNumerotation(CGroupeAnnulation& undo) {
    const INumerotationDocx* numbering = paragraph_.vpiGetFormatParagraphe()->vpiGetNumerotation();
    const auto* lists = source_->RegisteredPart<CPartieDocxNumbering>();
    const CElementDocxNum* list = numbering && lists ? lists->pclChercheNum(numbering->vnGetNumId()) : nullptr;
    if (!list) return;

    auto* own_lists = document_.Model().RegisteredPart<CPartieDocxNumbering>();
    if (!own_lists) return undo.Ajoute(COperationsParagraphes::pclCopieNumerotation(document_.Model(), *lists));
    if (own_lists->pclChercheNum(numbering->vnGetNumId())) return;

    undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *list));
    const CElementDocx* definition = lists->pclChercheAbstractNum(list->AbstractNumId());
    if (definition && !own_lists->pclChercheAbstractNum(list->AbstractNumId())) {
      undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *definition));
    }
  }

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

}  // namespace

void InsertDocument(IContexteDocument& document, const Ref<CDocumentDocx>& source, int position) {
  ParagraphIndex paragraphs(source.get());
  const int count = paragraphs.Count();
  if (count == 0) return;

  CHistoriqueCommandes& history = document.History();
  const CHistoriqueCommandes::Group group(history);
  const auto split = MakeRef<CCommandeSautParagraphe>(document, position);
  if (!history.ExecuteEtEnregistre(split)) return;

  int mark_position = split->MarkPosition();
  for (int number = 0; number < count; ++number) {
    const auto command = MakeRef<CCommandeInsertionParagraphe>(document, source, *paragraphs.At(number)->paragraph,
                                                               mark_position, number == 0, number == count - 1);
    if (history.ExecuteEtEnregistre(command)) mark_position = command->NextMarkPosition();
  }
}

}  // namespace kz

/*
 * Turns the calls made on a story into commands that the history runs and records. Under wraps
 * nearly all of them: it takes the document's lock, and gives a neutral answer once Detache has
 * cleared the document. The keys go through the position registry, whose visitors come back to
 * Replace to delete and insert. A pending typing format belongs to one position; Replace takes
 * hold of it before the insertion moves the caret, then applies it to the new text within the same
 * undo group.
 */
#include "wordproc/editing/editor.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "foundation/errors/error.h"
#include "foundation/errors/host_failure.h"
#include "wordproc/commands/insert_document.h"
#include "wordproc/commands/insertions.h"
#include "wordproc/commands/replace_text.h"
#include "wordproc/editing/field_refresh.h"
#include "wordproc/history/history.h"
#include "wordproc/positions/registry.h"

namespace kz {
namespace {

// Runs an operation under the document's lock. Without document, or when memory is short, the answer is neutral.
template <class Operation>
auto Under(IContexteDocument* document, Operation operation) {
  using Answer = std::invoke_result_t<Operation>;
  // Answer() is zero, empty or null; for an operation without result it is a void expression,
  // which may be returned too.
  if (!document) return Answer();
  try {
    // Operations nest: vTabulation holds this lock while vSaisit takes it again, so the lock must
    // admit its holder a second time.
    const CVerrouDocument lock(document);
    return operation();
  } catch (const std::bad_alloc&) {
    // The lock is already released here, since leaving the try block destroyed it. Exceptions of
    // other types pass through to the caller.
    SignaleEchecHote(nullptr);
    return Answer();
  }
}

// The format counts levels from 0 and SetListLevel from 1, so a stored level 0 answers 1.
int ListLevelOf(IParagrapheDocx& paragraph) {
  return AddPositions(paragraph.vpiGetFormatParagraphe()->vpiGetNumerotation()->vnGetNiveau(), 1);
}

bool StartsWithTab(IParagrapheDocx& paragraph) {
  bool is_tab = false;
  // The callback stops at the first item, which alone decides. A paragraph without items leaves
  // the answer false.
  ForEachItem(paragraph, [&](IParagraphItem& first, int) {
    is_tab = first.vpiGetContenuRun() && first.vpiGetContenuRun()->vnGetGenre() == RunContentKind::kTab;
    return false;
  });
  return is_tab;
}

}  // namespace

// Listening to position changes is what ends a typing format when the caret moves.
CEditeurDocument::CEditeurDocument(IContexteDocument& document)
    : document_(&document),
      position_subscription_(document.pclGetObservateurs().positions.pclAjouteEcouteurParam(
          *this, &CEditeurDocument::_SurChangementPosition, Hold::kWeak)) {}

void CEditeurDocument::Detache() {
  // No position change reaches the editor after this, though others may still hold it.
  position_subscription_.Reset();
  document_ = nullptr;
}

int CEditeurDocument::vnNombreAnnulations() const { return document_ ? History().UndoCount() : 0; }
int CEditeurDocument::vnNombreRetablissements() const { return document_ ? History().RedoCount() : 0; }

void CEditeurDocument::Annule() {
  Under(document_, [&] { History().Annule(); });
}

void CEditeurDocument::Refait() {
  Under(document_, [&] { History().Refait(); });
}

void CEditeurDocument::vActiveEnregistrement(bool recording) {
  Under(document_, [&] { History().SetRecording(recording); });
}

void CEditeurDocument::DebutGroupe() {
  Under(document_, [&] { History().DebutGroupe(); });
}

void CEditeurDocument::FinGroupe() {
  Under(document_, [&] { History().FinGroupe(); });
}

void CEditeurDocument::FinFusion() {
  Under(document_, [&] { History().FinFusion(); });
}

CXChaine CEditeurDocument::TexteDePlage(int start, int length) {
  return Under(document_, [&] { return TextOf(document_->Paragraphs(), {start, length}); });
}

void CEditeurDocument::vRemplaceTexte(const CXChaine& text, int start, int length) {
  Under(document_, [&] { Replace(text, {start, length}); });
}

std::optional<TextSpan> CEditeurDocument::Replace(const CXChaine& text, TextSpan span) {
  // The insertion moves the caret, which drops the typing format.
  const Ref<CFormatCaractere> format = span.length == 0 ? pclFormatSaisieA(span.start) : nullptr;
  // The reference taken above keeps the format alive. A format pending at some other position is
  // dropped here as well.
  OublieFormatSaisie();
  std::optional<CHistoriqueCommandes::Group> group;
  // Inserting and formatting are two commands, and the group makes them one undo step. Without a
  // format there is a single command and no need of a group. The early return below closes it too.
  if (format) group.emplace(History());

  const auto command = MakeRef<CCommandeRemplacement>(*document_, text, span);
  if (!History().ExecuteEtEnregistre(command)) return std::nullopt;
  if (format && command->Inserted().length > 0) ApplyTypingFormat(command->Inserted(), *format);
  // Callers go on from this place, not from the span that they asked for, because the two can
  // differ.
  return command->Inserted();
}

void CEditeurDocument::ReplaceAll(std::span<const TextSpan> spans, const CXChaine& text) {
  Under(document_, [&] {
    const CHistoriqueCommandes::Group group(History());
    int shift = 0;
    for (size_t first = 0, taken = 0; first < spans.size(); first += taken) {
      // The stretches keep their original positions, and `shift` carries them to the present ones:
      // if a stretch at 10 grows by one, the next, given at 20, is found at 21. One command may
      // cover several stretches; `taken` tells how many, and must be at least 1 for the loop to
      // end.
      const auto command = NextReplacement(*document_, text, spans.subspan(first), shift, taken);
      // A command that was not carried out moved nothing, so it adds no shift.
      if (History().ExecuteEtEnregistre(command)) shift += command->Shift();
    }
    if (!spans.empty()) OublieFormatSaisie();
  });
}

void CEditeurDocument::vInsereParagraphe(int position) {
  Under(document_, [&] { History().Run<CCommandeSautParagraphe>(*document_, position); });
}

void CEditeurDocument::InsereElement(IParagraphItem* item, int position) {
  if (!item) return;
  Under(document_, [&] {
    if (const IPlacementImageDocx* picture = item->vpiGetPlacementImage()) {
      History().Run<CCommandeInsertionElement>(*document_, *picture, position);
    } else if (const CElementDocxT* text = AsText(item)) {
      // A replacement of length 0 picks up the typing format pending at that position.
      Replace(text->vGetTexte(), {position, 0});
    }
    // The picture's command does not pass through Replace, so the format is dropped here.
    OublieFormatSaisie();
  });
}

void CEditeurDocument::InsereTexteAvant(CElementDocx& anchor, const CXChaine& text, bool add_separate_mark) {
  Under(document_, [&] { History().Run<CCommandeInsertionTexte>(*document_, anchor, text, add_separate_mark); });
}

void CEditeurDocument::InsereDocumentObjet(IDocumentHolder* source, int position) {
  const Ref<IDocumentTexte> document = source ? source->piGetDocumentInterne() : nullptr;
  if (!document) return;
  // Held until the insertion is over, because vInsereDocument copies the source's model. This
  // document's own lock is taken inside that call.
  const CVerrouDocument lock(dynamic_cast<IContexteDocument*>(document.get()));
  vInsereDocument(document->vpclGetModeleBrut(), position);
}

void CEditeurDocument::vInsereDocument(CDocumentDocx* model, int position) {
  if (!model) return;
  Under(document_, [&] {
    // The model may be this document's own, and may be changed or gone by the time of a redo.
    CXError error;
    if (const Ref<CDocumentDocx> copy = model->pclCopieSimple(error)) InsertDocument(*document_, copy, position);
  });
}

void CEditeurDocument::vMetAJourChamps(int start, int length) {
  Under(document_, [&] {
    const CHistoriqueCommandes::Group group(History());
    // A window must not have a negative length, so a start of 10 with length -4 becomes 6 with
    // length 4.
    RefreshFields(*document_, kAllFields, TextSpan{start, length}.Normalized());
  });
}

// Deletes the selection of a position, or else `count` positions before it.
class CEditeurDocument::CVisiteurSuppression {
 public:
  CVisiteurSuppression(CEditeurDocument& editor, int count) : editor_(editor), count_(count) {}

  bool operator()(CPositionCurseur& position) const {
    TextSpan span = position.Span();
    // With the caret at 5, a count of 1 gives the length -1 and so the stretch from 4 to 5; a
    // negative count deletes forwards. The negation is done in 64 bits because the least int has
    // no positive counterpart.
    if (span.length == 0) span.length = AddPositions(0, -int64_t{count_});
    const bool backwards = span.length < 0;
    span = span.Normalized();
    // Cuts off what lies before the story: the caret at 3 with a count of 5 gives {-2, 5}, which
    // becomes {0, 3}. At 0 nothing is left to delete.
    if (span.start < 0) span = {0, AddPositions(span.length, span.start)};
    // The adjustment collapses a selection that went, and leaves what could not go selected. A deletion that took
    // nothing is no step, and leaves the selection too.
    if (span.length > 0 && editor_.Replace({}, span) && backwards) position.Reduit();
    return false;
  }

 private:
  CEditeurDocument& editor_;
  const int count_;
};

// Types a text over the selection of a position.
class CEditeurDocument::CVisiteurSaisie {
 public:
  CVisiteurSaisie(CEditeurDocument& editor, const CXChaine& text) : editor_(editor), text_(text) {}

  bool operator()(CPositionCurseur& position) const {
    const TextSpan selection = position.Span();
    // A join may give the paragraph a label, which moves the place of the text. A selection of what stays, a label
    // or the last mark, is typed in front of.
    std::optional<TextSpan> gap = selection;
    if (selection.length != 0) gap = editor_.Replace({}, selection).value_or(TextSpan{selection.Normalized().start, 0});
    // After a selection was deleted no typing format is pending, since that Replace dropped it. At
    // a bare caret the format still applies here.
    const auto typed = gap ? editor_.Replace(text_, {gap->start, 0}) : std::nullopt;
    // A selection of what cannot be deleted, a label or the last mark, does not get there by itself.
    if (typed && !text_.empty() && !position.IsFixed()) position.MoveTo({typed->end(), 0});
    return false;
  }

 private:
  CEditeurDocument& editor_;
  const CXChaine& text_;
};

void CEditeurDocument::vSupprime(int count) {
  Under(document_, [&] {
    // At a label the key changes the list level by one, whatever the count.
    if (const auto label = _bSurEtiquetteListe(true)) {
      const int level = ListLevelOf(*label->paragraph);
      // Right after the label, level 3 becomes 2, and level 1 becomes 0, which ends the list for
      // this paragraph. With the caret before that point, a paragraph at level 1 stays as it is.
      if (label->after_label || level != 1) SetListLevel(*label->paragraph, level - 1);
      return;
    }
    document_->pclGetPositions().ForEachPosition(CVisiteurSuppression(*this, count));
  });
}

void CEditeurDocument::vTabulation(int count) {
  Under(document_, [&] {
    if (const auto label = _bSurEtiquetteListe(false)) {
      return SetListLevel(*label->paragraph, AddPositions(ListLevelOf(*label->paragraph), 1));
    }
    CXChaine tabs;
    tabs.RepeteCaractere(u'\t', count);
    vSaisit(tabs);
  });
}

void CEditeurDocument::vSaisit(const CXChaine& text) {
  Under(document_, [&] { document_->pclGetPositions().ForEachPosition(CVisiteurSaisie(*this, text)); });
}

// The caller holds the lock and has checked the document. For a paragraph that starts at 20 and
// has its content at 23, a bare caret from 20 to 23 is at the label, and 23 is after it. A
// paragraph whose content begins at its start has no label.
std::optional<CEditeurDocument::LabelPlace> CEditeurDocument::_bSurEtiquetteListe(bool backwards) const {
  const CRegistrePositions& positions = document_->pclGetPositions();
  const int caret = positions.nPositionCurseur();
  const auto place = positions.bCurseurSeul() ? document_->Paragraphs().Containing(caret) : std::nullopt;
  if (!place || place->start == place->content_start || caret > place->content_start) return std::nullopt;

  const bool after_label = caret == place->content_start;
  // Where the content already starts with a tab, another one is typed and the level stays.
  // Deletion does not look at this.
  if (after_label && !backwards && StartsWithTab(*place->paragraph)) return std::nullopt;
  return LabelPlace{place->paragraph, after_label};
}

// One format is kept at a time: asking at another position replaces the earlier one. The reference
// is good until the format is forgotten, unless the caller holds its own.
CFormatCaractere& CEditeurDocument::pclGetFormatSaisie(int position, const IFormatRunDocx& current) {
  if (!pclFormatSaisieA(position)) {
    typing_format_ = MakeRef<CFormatCaractere>(current);
    typing_position_ = position;
  }
  return *typing_format_;
}

CFormatCaractere* CEditeurDocument::pclFormatSaisieA(int position) const {
  return position == typing_position_ ? typing_format_.get() : nullptr;
}

void CEditeurDocument::OublieFormatSaisie() {
  typing_format_ = nullptr;
  typing_position_ = -1;
}

}  // namespace kz

/*
 * Turns the language's 1-based positions into the 0-based spans of a live range and back. The
 * document is reached through the range at each access, so once the range has lost it, text reads
 * answer an empty string and text writes do nothing, while positions still come from the range.
 * Copies share one range, so a move through one shows in the other.
 */
#include "wordproc/types/objects/fragment_object.h"

#include <utility>

#include "wordproc/editing/editor.h"
#include "wordproc/types/objects/document_object.h"

namespace kz {

Ref<CDocFragment> CDocFragment::Over(IContexteDocument& document, TextSpan span) {
  auto fragment = MakeRef<CDocFragment>();
  fragment->range_ = pclCreePlage(document, span.start, span.length);
  return fragment;
}

Ref<CDocFragment> CDocFragment::pclCreeDocFragment(CDocument* document, int32_t start, int32_t length) {
  CDocumentTexte* internal = document ? document->Internal() : nullptr;
  if (!internal) return MakeRef<CDocFragment>();
  const CVerrouDocument lock(*internal);
  // Start 3 becomes offset 2. In a document of length 100, start -1 becomes 99, the offset of the
  // last character.
  const int first = start >= 0 ? start - 1 : AddPositions(internal->Paragraphs().Length(), start);
  return Over(*internal, {first, length});
}

int32_t CDocFragment::nGetDebut() const { return range_ ? AddPositions(range_->Span().start, 1) : 0; }

void CDocFragment::SetDebut(int32_t start) {
  if (!range_) return;
  const CVerrouDocument lock(Context());
  const TextSpan span = range_->Span();
  const int first = AddPositions(start, -1);
  // The end is carried over from the span read before the move: with a span from 4 to 10, start 7
  // gives offset 6 and length 4. The offset is widened before the minus sign, since the smallest
  // int has no positive counterpart in 32 bits.
  range_->SetSpan({first, AddPositions(span.end(), -int64_t{first})});
}

int32_t CDocFragment::nGetFin() const { return range_ ? range_->Span().end() : 0; }

void CDocFragment::SetFin(int32_t end) {
  if (!range_) return;
  const CVerrouDocument lock(Context());
  // The 1-based last character equals the 0-based end, so no 1 is taken off: offset 4 and end 10
  // give length 6.
  range_->SetLongueur(AddPositions(end, -int64_t{range_->Span().start}));
}

Ref<CDocStyle> CDocFragment::pclGetStyle() {
  if (!style_) {
    style_ = CDocStyle::pclCreeDocStyle();
    if (IContexteDocument* document = Context()) style_->Lie(document, range_);
  }
  return style_;
}

CXChaine CDocFragment::sGetTexte() const {
  IContexteDocument* document = Context();
  if (!document) return {};
  const TextSpan span = range_->Span();
  return document->pclGetEditeur().TexteDePlage(span.start, span.length);
}

void CDocFragment::SetTexte(const CXChaine& text) {
  if (IContexteDocument* document = Context()) {
    const TextSpan span = range_->Span();
    document->pclGetEditeur().vRemplaceTexte(text, span.start, span.length);
  }
}

void CDocFragment::SetIndicateur(bool on) {
  if (!range_) return;
  IContexteDocument* document = Context();
  const CVerrouDocument lock(document);
  if (range_->IsHighlighted() == on) return;
  range_->SetHighlighted(on);
  if (ILayoutEngine* layout = document ? document->ExistingLayout() : nullptr) layout->vDemandeAffichage();
}

void CDocFragment::CopieVM(const CDocFragment& source) {
  if (&source == this) return;
  range_ = source.range_;
  // The kept style was made over the former range, so the next pclGetStyle must build one over the
  // shared range.
  style_ = nullptr;
}

}  // namespace kz

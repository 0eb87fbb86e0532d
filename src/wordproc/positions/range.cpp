#include "wordproc/positions/range.h"

#include <atomic>
#include <optional>

#include "wordproc/positions/registry.h"
#include "wordproc/search/text_search.h"

namespace kz {
namespace {

std::atomic<uint64_t> last_identity{0};

// Those that the stretch reaches into, or whose mark it takes: a paragraph {start, end - start} and the stretch {b, m}
// overlap when end >= b and b + m > start. A bare caret has the one that holds it, so that a caret at a paragraph's
// start or in an empty paragraph is in that paragraph.
std::vector<ParagraphPlace> ParagraphsIn(ParagraphIndex& index, TextSpan window) {
  std::vector<ParagraphPlace> places;
  auto place = index.Containing(std::max(window.start, 0));
  if (place && window.length == 0) return {*place};
  for (; place && place->start < window.end(); place = index.At(place->number + 1)) places.push_back(*place);
  return places;
}

}  // namespace

struct CPlageTexte::Caches {
  uint64_t revision = 0;
  std::optional<CTableauMorceaux> pieces;
  std::optional<std::vector<ParagraphPlace>> paragraphs;
  std::optional<std::vector<TextSpan>> words;
};

CPlageTexte::CPlageTexte(IContexteDocument& context, TextSpan span)
    : context_(&context), span_(span), identity_(++last_identity) {
  context.pclGetPositions().InscritPlage(*this);
}

CPlageTexte::~CPlageTexte() { CRegistrePositions::DesinscritPlage(*this); }

const CTableauMorceaux& CPlageTexte::ActualisePlage() {
  auto& pieces = CurrentCaches().pieces;
  if (!pieces) pieces = context_ ? CollectPieces(context_->Paragraphs(), span_) : CTableauMorceaux();
  return *pieces;
}

const std::vector<ParagraphPlace>& CPlageTexte::Paragraphs() {
  auto& places = CurrentCaches().paragraphs;
  if (!places)
    places = context_ ? ParagraphsIn(context_->Paragraphs(), span_.Normalized()) : std::vector<ParagraphPlace>();
  return *places;
}

const std::vector<TextSpan>& CPlageTexte::Words() {
  auto& words = CurrentCaches().words;
  if (!words) words = context_ ? FindWords(context_->Paragraphs(), span_.Normalized()) : std::vector<TextSpan>();
  return *words;
}

void CPlageTexte::Invalide() { caches_ = nullptr; }

CPlageTexte::Caches& CPlageTexte::CurrentCaches() {
  const uint64_t revision = context_ ? context_->Paragraphs().Revision() : 0;
  if (!caches_ || caches_->revision != revision) caches_ = std::make_unique<Caches>(Caches{revision});
  return *caches_;
}

void CPlageTexte::OublieContexte() {
  context_ = nullptr;
  Invalide();
}

Ref<CPlageTexte> pclCreePlage(IContexteDocument& context, int start, int length) {
  const CVerrouDocument lock(context);
  auto range = MakeRef<CPlageTexte>(context, TextSpan{start, length});
  return range->ActualisePlage().empty() ? nullptr : range;
}

Ref<CPlageTexte> pclCreePlageSuivante(IContexteDocument& context, int index) {
  const CVerrouDocument lock(context);
  auto range = MakeRef<CPlageTexte>(context, TextSpan{index, 0});
  range->CurrentCaches().pieces = CVisiteurPlage(range->Span(), true).Collect(context.Paragraphs());
  return range->ActualisePlage().empty() ? nullptr : range;
}

}  // namespace kz

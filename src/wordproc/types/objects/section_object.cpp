/*
 * Reads and writes the page setup of a section through the one target that Lie binds and the other
 * methods share. Reads hold a lock over the document and fall back to defaults without a target;
 * writes start from Writable, which gives null once the document is gone, and pass the change to
 * the section commands. A value that cannot be used is dropped without an error.
 */
#include "wordproc/types/objects/section_object.h"

namespace kz {
namespace {

// The breaks of the language, from 1.
constexpr SectionBreak kBreaks[] = {SectionBreak::kNextPage, SectionBreak::kEvenPage, SectionBreak::kOddPage,
                                    SectionBreak::kContinuous};

}  // namespace

void CDocSection::Lie(IContexteDocument* document, CElementDocx* section, SectionScope scope) {
  const CVerrouDocument lock(document);
  // A null document unbinds the section, whatever the other arguments hold.
  target_ = document ? MakeSectionTarget(document, section, scope) : nullptr;
}

int32_t CDocSection::nGetOrientation() const {
  const CVerrouDocument lock(Document());
  return target_ && target_->nGetOrientation() == PageOrientation::kLandscape ? 1 : 0;
}

void CDocSection::SetOrientation(int32_t orientation) {
  const CCibleSection* target = Writable();
  if (target && (orientation == 0 || orientation == 1)) ChangeOrientation(*target, PageOrientation{orientation});
}

Edges CDocSection::Margins() const {
  const CVerrouDocument lock(Document());
  return target_ ? target_->GetMarges() : Edges();
}

Size CDocSection::PageSize() const {
  const CVerrouDocument lock(Document());
  return target_ ? target_->GetTaille() : Size();
}

void CDocSection::SetMargin(int32_t Edges::*side, double millimetres) {
  const CCibleSection* target = Writable();
  const std::optional<int32_t> length = Micrometres(millimetres);
  if (target && length) ChangeMargin(*target, side, *length);
}

void CDocSection::SetSize(int32_t Size::*side, double millimetres) {
  const CCibleSection* target = Writable();
  const std::optional<int32_t> length = Micrometres(millimetres);
  if (target && length) ChangePageDimension(*target, side, *length);
}

int32_t CDocSection::nGetTypeSaut() const {
  const CVerrouDocument lock(Document());
  // An unbound section takes the default branch and reads 1, as does a break kind without a case
  // here.
  switch (target_ ? target_->nGetTypeSaut() : SectionBreak::kNextPage) {
    case SectionBreak::kContinuous: return 4;
    case SectionBreak::kEvenPage: return 2;
    case SectionBreak::kOddPage: return 3;
    default: return 1;
  }
}

void CDocSection::SetTypeSaut(int32_t kind) {
  const CCibleSection* target = Writable();
  // The bounds keep kind - 1 inside the table: 3 picks kBreaks[2], the odd page, which
  // nGetTypeSaut reads back as 3.
  if (target && kind >= 1 && kind <= static_cast<int32_t>(std::size(kBreaks))) {
    ChangeSectionBreak(*target, kBreaks[kind - 1]);
  }
}

}  // namespace kz

/*
 * Finds a paragraph's surroundings in the tree, its section and the breaks on either side, and
 * hands out views of its style, layout and numbering. The three views are made on first request
 * and kept, bound or not, until DropViews releases them, so repeated reads answer the same object.
 * Breaks and section are not kept: each request walks the paragraph's siblings again under the
 * document's lock.
 */
#include "wordproc/types/objects/paragraph_object.h"

#include "docx/sections/section_mark.h"
#include "wordproc/editing/editor.h"

namespace kz {
namespace {

// The kind that the language gives the break that starts a section.
int32_t BreakKind(const CElementDocxSectPr* section) {
  if (!section) return 0;
  switch (section->vnGetTypeSaut()) {
    // These three share the number 1, so it cannot be turned back into the model's exact value.
    case SectionBreak::kNone:
    case SectionBreak::kNextPage:
    case SectionBreak::kNextColumn: return 1;
    case SectionBreak::kContinuous: return 4;
    case SectionBreak::kEvenPage: return 2;
    case SectionBreak::kOddPage: return 3;
  }
  return 0;
}

// The body keeps a mark before the first paragraph of each section. Walking from the paragraph's neighbour in that
// direction, the break lies between the paragraph and the next one when exactly one mark comes first.
int32_t BreakBeside(const CElementDocxP& paragraph, int step) {
  const CNoeudDocx* parent = paragraph.Parent();
  if (!parent) return 0;
  const ElementSpan children = parent->Children();
  const CElementDocxMarqueSection* mark = nullptr;
  // Step is 1 or -1. Among the children paragraph A, mark, paragraph B, the walk from A forwards
  // and the walk from B backwards meet the same mark, so the break after A equals the break before
  // B.
  for (int index = paragraph.IndexInParent() + step; index >= 0 && index < static_cast<int>(children.size());
       index += step) {
    const CElementDocx& child = *children[index];
    if (child.vnGetType() == ETypeNoeudDocx::kP) return mark ? BreakKind(mark->Section()) : 0;
    // Nodes of other types are passed over and do not hide a break that lies behind them.
    if (child.vnGetType() != ETypeNoeudDocx::kSectionMark) continue;
    if (mark) return BreakKind(mark->Section());
    mark = child.As<CElementDocxMarqueSection>();
  }
  // Running out of siblings answers 0 even with a mark in hand: the mark before the very first
  // paragraph starts a section but parts no two paragraphs.
  return 0;
}

// The section whose mark comes last before the paragraph among its neighbours.
CElementDocxSectPr* SectionOf(const CElementDocxP& paragraph) {
  const CNoeudDocx* parent = paragraph.Parent();
  if (!parent) return nullptr;
  const ElementSpan children = parent->Children();
  // The nearest mark wins: among mark 1, A, B, mark 2, C, both A and B get the section of mark 1
  // and C that of mark 2. Only siblings are searched, so a paragraph whose parent holds no mark
  // before it gets null.
  for (int index = paragraph.IndexInParent() - 1; index >= 0; --index) {
    if (const auto* mark = children[index]->As<CElementDocxMarqueSection>()) return mark->Section();
  }
  return nullptr;
}

}  // namespace

void CDocParagrapheNumerotation::Lie(IContexteDocument* document, IParagrapheDocx* paragraph) {
  target_ = MakeRef<CAccesNumerotation>(document, paragraph);
}

// A negative level reads as 0, the same answer as for an unbound object.
int32_t CDocParagrapheNumerotation::nGetNiveau() const { return Bound() ? std::max(Bound()->nGetNiveau(), 0) : 0; }

void CDocParagrapheNumerotation::SetNiveau(int32_t level) {
  if (Bound()) ChangeListLevel(*target_, level);
}

// Only the level is taken over; this object stays on its own paragraph. An unbound source reads as
// level 0, and that 0 is then written.
void CDocParagrapheNumerotation::CopieVM(const CDocParagrapheNumerotation& source) {
  IContexteDocument* document = Document();
  if (&source == this || !Bound()) return;
  const int32_t level = source.nGetNiveau();
  CEditeurDocument& editor = document->pclGetEditeur();
  // The two group calls must stay paired, so no return may come between them.
  editor.DebutGroupe();
  ChangeListLevel(*target_, level);
  editor.FinGroupe();
}

// The views go first because they are bound to the former paragraph. Those already handed out keep
// that binding, as only the references held here are released. Without document the reference is
// emptied too.
void CDocParagraphe::Lie(IContexteDocument* document, const ParagraphReference& reference) {
  DropViews();
  AttacheDocument(document);
  reference_ = document ? reference : ParagraphReference();
}

void CDocParagraphe::CopieVM(const CDocParagraphe& source) {
  if (&source != this) Lie(source.Document(), source.reference_);
}

void CDocParagraphe::DropViews() {
  style_ = nullptr;
  layout_ = nullptr;
  numbering_ = nullptr;
}

Ref<CDocStyle> CDocParagraphe::pclGetStyle() {
  if (!style_) {
    style_ = CDocStyle::pclCreeDocStyle();
    if (CElementDocxP* paragraph = Node()) style_->Lie(Document(), paragraph);
  }
  return style_;
}

Ref<CDocMiseEnPage> CDocParagraphe::pclGetMiseEnPage() {
  if (!layout_) {
    layout_ = CDocMiseEnPage::pclCreeDocMiseEnPage();
    if (CElementDocxP* paragraph = Node()) layout_->Lie(Document(), paragraph);
  }
  return layout_;
}

Ref<CDocParagrapheNumerotation> CDocParagraphe::pclGetNumerotation() {
  if (!numbering_) {
    numbering_ = CDocParagrapheNumerotation::pclCreeDocParagrapheNumerotation();
    if (CElementDocxP* paragraph = Node()) numbering_->Lie(Document(), paragraph);
  }
  return numbering_;
}

int32_t CDocParagraphe::nGetSautAvant() const {
  const CVerrouDocument lock(Document());
  const CElementDocxP* paragraph = Node();
  return paragraph ? BreakBeside(*paragraph, -1) : 0;
}

int32_t CDocParagraphe::nGetSautApres() const {
  const CVerrouDocument lock(Document());
  const CElementDocxP* paragraph = Node();
  return paragraph ? BreakBeside(*paragraph, 1) : 0;
}

// An object is answered in every case; it stays unbound when the paragraph has no node or no mark
// precedes it.
Ref<CDocSection> CDocParagraphe::pclGetSection() const {
  Ref<CDocSection> section = CDocSection::pclCree();
  const CVerrouDocument lock(Document());
  const CElementDocxP* paragraph = Node();
  if (CElementDocxSectPr* properties = paragraph ? SectionOf(*paragraph) : nullptr) {
    section->Lie(Document(), properties, SectionScope::kOne);
  }
  return section;
}

}  // namespace kz

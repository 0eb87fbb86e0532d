/*
 * Reads and writes the page setup of one section through the children of its sectPr, and finds the
 * header or footer that a page of it takes. Getters leave the tree alone and answer a default
 * where the child is absent, while most setters go through Stated, which creates the child with
 * its default content first. A header or footer is looked for in the section itself and then
 * backwards through the sections that SectionsOf lists for the body.
 */
#include "docx/sections/section_properties.h"

#include <algorithm>
#include <vector>

#include "docx/codecs/one_value.h"
#include "docx/sections/header_footer.h"
#include "docx/sections/page_elements.h"
#include "docx/sections/section_mark.h"
#include "docx/sections/settings.h"
#include "docx/tree/snapshot.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// An entry without a type has only its name here, which still fixes its place among the others.
constexpr ChildRule kChildren[] = {
    {"headerReference", kHeaderReference},
    {"footerReference", kFooterReference},
    {"footnotePr"},
    {"endnotePr"},
    {"type", ETypeNoeudDocx::kType},
    {"pgSz", kPgSz},
    {"pgMar", kPgMar},
    {"paperSrc"},
    {"pgBorders", kPgBorders},
    {"lnNumType"},
    {"pgNumType"},
    {"cols", kCols},
    {"formProt"},
    {"vAlign"},
    {"noEndnote"},
    {"titlePg", kTitlePg},
    {"textDirection"},
    {"bidi"},
    {"rtlGutter"},
    {"docGrid", kDocGrid},
    {"printerSettings"},
    {"sectPrChange"},
};

// The order follows SectionBreak from kNextPage on, since the codec gets only the first value and
// this list. "evenPage", at index 3, stands for the value three after kNextPage, so a name put in
// the middle would shift those behind it.
constexpr std::string_view kBreakNames[] = {"nextPage", "nextColumn", "continuous", "evenPage", "oddPage"};
constexpr ChildValue kBreak{"type", AttributeRule{Wml("val"), NameListCodec(SectionBreak::kNextPage, kBreakNames)}};
constexpr ChildValue kHasTitlePage{"titlePg", kOnOffVal};

// The section's child of that class, created with its default content when there is none.
template <class T>
T& Stated(CElementDocxSectPr& section) {
  // Takes the last child, as the getters do, so where a file repeats an element a value that is
  // set is also the one read back. The default content matters when only one attribute is then
  // set: SetOrientation on a section without pgSz still leaves a complete page size.
  if (T* child = section.LastChild<T>()) return *child;
  T& child = section.EnsureChild<T>();
  child.vInitialiseDefaut();
  return child;
}

// A first page without titlePg takes the default kind, as does an even page when the section has
// no package or the settings do not ask for even headers. Whether the first page differs is up to
// the section, but even pages are decided for the whole document.
HeaderFooterType TypeWantedFor(const CElementDocxSectPr& section, PageKind page) {
  if (page == PageKind::kFirst && kHasTitlePage.Get(&section)) return HeaderFooterType::kFirst;
  const PackageDocx* package = section.Package();
  if (page == PageKind::kEven && package && HasEvenAndOddHeaders(*package)) return HeaderFooterType::kEven;
  return HeaderFooterType::kDefault;
}

}  // namespace

Size CElementDocxSectPr::GetPageSize() const {
  const auto* page = LastChild<CElementDocxPgSz>();
  return page ? page->GetSize() : CElementDocxPgSz::DefaultSize();
}

void CElementDocxSectPr::SetPageSize(const Size& size) { Stated<CElementDocxPgSz>(*this).SetSize(size); }

Edges CElementDocxSectPr::GetPageMargins() const {
  const PageMargins all = GetAllMargins();
  return {all.left, all.top, all.right, all.bottom};
}

void CElementDocxSectPr::SetPageMargins(const Edges& margins) {
  const PageMargins old = GetAllMargins();
  // Edges runs left, top, right, bottom but PageMargins runs top, left, bottom, right, so the
  // values are reordered here. Header, footer and gutter have no counterpart in Edges and keep
  // their old values, or the defaults when there was no pgMar.
  SetAllMargins({margins.top, margins.left, margins.bottom, margins.right, old.header, old.footer, old.gutter});
}

PageMargins CElementDocxSectPr::GetAllMargins() const {
  const auto* margins = LastChild<CElementDocxPgMar>();
  return margins ? margins->GetMargins() : CElementDocxPgMar::DefaultMargins();
}

void CElementDocxSectPr::SetAllMargins(const PageMargins& margins) {
  Stated<CElementDocxPgMar>(*this).SetMargins(margins);
}

PageOrientation CElementDocxSectPr::GetOrientation() const {
  const auto* page = LastChild<CElementDocxPgSz>();
  return page ? page->GetOrientation() : PageOrientation::kPortrait;
}

void CElementDocxSectPr::SetOrientation(PageOrientation orientation) {
  Stated<CElementDocxPgSz>(*this).SetOrientation(orientation);
}

SectionBreak CElementDocxSectPr::vnGetTypeSaut() const { return kBreak.Find(this).value_or(SectionBreak::kNextPage); }

// kNextPage is stated by having no "type" child, which vnGetTypeSaut reads back as kNextPage. A
// value outside the list of names takes the same branch, so it is never handed to the codec.
void CElementDocxSectPr::vSetTypeSaut(SectionBreak kind) {
  if (kind > SectionBreak::kNextPage && kind <= SectionBreak::kOddPage) {
    kBreak.Set(*this, kind);
  } else {
    RemoveChildren(kBreak.child);
  }
}

// Saves just the child that the matching setter touches. Size and orientation both live in pgSz,
// so each property other than kBreak and kMargins ends there.
Ref<IAnnulation> CElementDocxSectPr::PrepareWrite(Property property) {
  if (property == Property::kBreak) return SaveChildren(*this, {kBreak.child});
  return SaveChildren(*this, {property == Property::kMargins ? "pgMar" : "pgSz"});
}

IBordureDocx* CElementDocxSectPr::vpiGetBordure(BorderSide side) const {
  const auto* borders = LastChild<CElementDocxPgBorders>();
  return borders ? borders->Border(side) : nullptr;
}

IReferenceEnTetePiedDocx* CElementDocxSectPr::vpiGetEntete(PageKind page) const {
  return ReferenceInForce(kHeaderReference, page);
}

IReferenceEnTetePiedDocx* CElementDocxSectPr::vpiGetPied(PageKind page) const {
  return ReferenceInForce(kFooterReference, page);
}

// The section of the page decides which kind of header or footer the page takes; a section that names none of that
// kind continues the one of the section before, whatever kinds that section shows itself.
IReferenceEnTetePiedDocx* CElementDocxSectPr::ReferenceInForce(ETypeNoeudDocx type, PageKind page) const {
  const HeaderFooterType wanted = TypeWantedFor(*this, page);
  if (auto* own = OwnReference(type, wanted)) return own;
  // A sectPr outside a body has no sections before it, so only its own references count.
  const CNoeudDocx* body = Ancestor(kBody);
  if (!body) return nullptr;

  const std::vector<CElementDocxSectPr*> sections = SectionsOf(*body);
  // Searching from the back lands on this section and then moves to earlier ones. With sections A,
  // B, C and this one being B, the walk skips C, asks B again without result, then asks A. A
  // section that is not in the list inherits nothing.
  for (auto section = std::find(sections.rbegin(), sections.rend(), this); section != sections.rend(); ++section) {
    if (auto* inherited = (*section)->OwnReference(type, wanted)) return inherited;
  }
  return nullptr;
}

IReferenceEnTetePiedDocx* CElementDocxSectPr::OwnReference(ETypeNoeudDocx type, HeaderFooterType wanted) const {
  // Where a section names the same kind twice, the later reference wins.
  IReferenceEnTetePiedDocx* last = nullptr;
  for (const OwnedElement& child : Children()) {
    if (child->vnGetType() != type) continue;
    auto& reference = static_cast<HeaderFooterReference&>(*child);
    if (reference.Type() == wanted) last = &reference.Story();
  }
  return last;
}

ChildRules CElementDocxSectPr::ChildSchema() const { return kChildren; }

void CElementDocxSectPr::vInitialiseDefaut() {
  // Appends without looking for children that are already there, so it is meant for an empty
  // sectPr. The names stand in the order of kChildren.
  for (const std::string_view name : {"pgSz", "pgMar", "cols", "docGrid"}) AppendChild(name).vInitialiseDefaut();
}

}  // namespace kz

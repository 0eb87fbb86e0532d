#include "foundation/sections/section_target.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kz {
namespace {

template <class Value, class Argument>
struct PageProperty {
  IPageSetup::Property id;
  Value (IPageSetup::*get)() const;
  void (IPageSetup::*set)(Argument);

  Ref<IAnnulation> Write(IPageSetup* section, const Value& value) const {
    if (!section) return nullptr;
    const Value old_value = (section->*get)();
    if (old_value == value) return nullptr;

    auto undo = MakeRef<CGroupeAnnulation>();
    undo->Ajoute(section->PrepareWrite(id));
    (section->*set)(value);
    undo->Ajoute(RestoreValue(*section, set, old_value));
    // A section stores lengths in coarser units, so a different length can be the same one there.
    if ((section->*get)() != old_value) return undo;
    undo->Annule();
    return nullptr;
  }
};

using Id = IPageSetup::Property;
constexpr PageProperty<Size, const Size&> kSize{Id::kSize, &IPageSetup::GetPageSize, &IPageSetup::SetPageSize};
constexpr PageProperty<Edges, const Edges&> kMargins{Id::kMargins, &IPageSetup::GetPageMargins,
                                                     &IPageSetup::SetPageMargins};
constexpr PageProperty<PageOrientation, PageOrientation> kOrientation{Id::kOrientation, &IPageSetup::GetOrientation,
                                                                      &IPageSetup::SetOrientation};
constexpr PageProperty<SectionBreak, SectionBreak> kBreak{Id::kBreak, &IPageSetup::vnGetTypeSaut,
                                                          &IPageSetup::vSetTypeSaut};

Size Turned(const Size& size) { return {size.height, size.width}; }

// Top and bottom margins may be negative; left and right ones may not.
Edges Turned(const Edges& margins, bool to_landscape) {
  const auto side = [](int32_t margin) { return std::abs(std::max(margin, -INT32_MAX)); };
  if (to_landscape) return {side(margins.top), margins.right, side(margins.bottom), margins.left};
  return {side(margins.bottom), margins.left, side(margins.top), margins.right};
}

enum class Continuous { kKept, kBecomesNextPage };

Ref<IAnnulation> Turn(IPageSetup* section, PageOrientation orientation, Continuous continuous) {
  if (!section || section->GetOrientation() == orientation) return nullptr;

  auto undo = MakeRef<CGroupeAnnulation>();
  if (continuous == Continuous::kBecomesNextPage && section->vnGetTypeSaut() == SectionBreak::kContinuous) {
    undo->Ajoute(kBreak.Write(section, SectionBreak::kNextPage));
  }
  undo->Ajoute(kSize.Write(section, Turned(section->GetPageSize())));
  undo->Ajoute(kMargins.Write(section, Turned(section->GetPageMargins(), orientation == PageOrientation::kLandscape)));
  undo->Ajoute(kOrientation.Write(section, orientation));
  return undo;
}

}  // namespace

CCibleSection::CCibleSection(ISectionedDocument* document, SectionFinder find_section)
    : CObservateurDocument(document), find_section_(std::move(find_section)) {}

PageOrientation CCibleSection::nGetOrientation() const {
  const IPageSetup* own = section();
  return own ? own->GetOrientation() : PageOrientation::kPortrait;
}

Size CCibleSection::GetTaille() const {
  const IPageSetup* own = section();
  return own ? own->GetPageSize() : Size{};
}

Edges CCibleSection::GetMarges() const {
  const IPageSetup* own = section();
  return own ? own->GetPageMargins() : Edges{};
}

SectionBreak CCibleSection::nGetTypeSaut() const {
  const IPageSetup* own = section();
  return own ? own->vnGetTypeSaut() : SectionBreak::kNextPage;
}

Ref<IAnnulation> CCibleSection::pclFixeOrientation(PageOrientation orientation) {
  return Turn(section(), orientation, Continuous::kBecomesNextPage);
}

Ref<IAnnulation> CCibleSection::pclFixeTaille(const Size& size) { return kSize.Write(section(), size); }

Ref<IAnnulation> CCibleSection::pclFixeMarges(const Edges& margins) { return kMargins.Write(section(), margins); }

Ref<IAnnulation> CCibleSection::pclFixeTypeSaut(SectionBreak kind) { return kBreak.Write(section(), kind); }

Ref<IAnnulation> CCibleSection::pclFixeDimension(const OneLength<Size>& change) {
  Size size = GetTaille();
  size.*change.side = change.length;
  return pclFixeTaille(size);
}

Ref<IAnnulation> CCibleSection::pclFixeMarge(const OneLength<Edges>& change) {
  Edges margins = GetMarges();
  margins.*change.side = change.length;
  return pclFixeMarges(margins);
}

void CCibleSection::Detache() {
  find_section_ = nullptr;
  CObservateurDocument::Detache();
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeOrientation(PageOrientation orientation) {
  return ChangeEach([&](IPageSetup& each) { return Turn(&each, orientation, Continuous::kKept); });
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeTaille(const Size& size) {
  const PageOrientation reference = nGetOrientation();
  return ChangeEach(
      [&](IPageSetup& each) { return kSize.Write(&each, each.GetOrientation() == reference ? size : Turned(size)); });
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeMarges(const Edges& margins) {
  const PageOrientation reference = nGetOrientation();
  const Edges turned = Turned(margins, reference == PageOrientation::kPortrait);
  return ChangeEach(
      [&](IPageSetup& each) { return kMargins.Write(&each, each.GetOrientation() == reference ? margins : turned); });
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeDimension(const OneLength<Size>& change) {
  return ChangeEach([&](IPageSetup& each) {
    Size size = each.GetPageSize();
    size.*change.side = change.length;
    return kSize.Write(&each, size);
  });
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeMarge(const OneLength<Edges>& change) {
  return ChangeEach([&](IPageSetup& each) {
    Edges margins = each.GetPageMargins();
    margins.*change.side = change.length;
    return kMargins.Write(&each, margins);
  });
}

Ref<IAnnulation> CCibleSectionAnnulable::pclFixeTypeSaut(SectionBreak kind) {
  return ChangeEach([&](IPageSetup& each) { return kBreak.Write(&each, kind); });
}

Ref<IAnnulation> CCibleSectionAnnulable::ChangeEach(const std::function<Ref<IAnnulation>(IPageSetup&)>& change) {
  if (!document()) return nullptr;
  auto undo = MakeRef<CGroupeAnnulation>();
  for (IPageSetup* each : document()->CollectSections()) undo->Ajoute(change(*each));
  return undo->OrNull();
}

}  // namespace kz

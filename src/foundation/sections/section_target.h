#pragma once

#include <functional>

#include "foundation/listeners/document_observer.h"
#include "foundation/sections/page_setup.h"

namespace kz {

// One side of the page or one margin, with its new length.
template <class Lengths>
struct OneLength {
  int32_t Lengths::*side;
  int32_t length;
};

// Reads and changes the page setup of one section. A setter answers the record that undoes it, or null when it changed
// nothing. Without a section the getters answer portrait, zeros and a next-page break.
class CCibleSection : public CObservateurDocument<ISectionedDocument> {
 public:
  // Answers the section, or null while it is not in the document: edits may take it out and bring it back.
  using SectionFinder = std::function<IPageSetup*()>;

  CCibleSection(ISectionedDocument* document, SectionFinder find_section);

  PageOrientation nGetOrientation() const;
  // Also turns the page and its margins, and makes a continuous section start on the next page.
  virtual Ref<IAnnulation> pclFixeOrientation(PageOrientation orientation);

  Size GetTaille() const;
  virtual Ref<IAnnulation> pclFixeTaille(const Size& size);

  Edges GetMarges() const;
  virtual Ref<IAnnulation> pclFixeMarges(const Edges& margins);

  // Change one length and keep the others.
  virtual Ref<IAnnulation> pclFixeDimension(const OneLength<Size>& change);
  virtual Ref<IAnnulation> pclFixeMarge(const OneLength<Edges>& change);

  SectionBreak nGetTypeSaut() const;
  virtual Ref<IAnnulation> pclFixeTypeSaut(SectionBreak kind);

  // Forgets the section along with the document.
  void Detache() override;

  IPageSetup* section() const { return find_section_ ? find_section_() : nullptr; }

 private:
  SectionFinder find_section_;
};

// Reads its own section and writes every section of the document. A whole size or set of margins reaches a section of
// the other orientation turned to match; one length reaches each section as it is, beside that section's other
// lengths. A change of orientation leaves the kind of break alone.
class CCibleSectionAnnulable final : public CCibleSection {
 public:
  using CCibleSection::CCibleSection;

  Ref<IAnnulation> pclFixeOrientation(PageOrientation orientation) override;
  Ref<IAnnulation> pclFixeTaille(const Size& size) override;
  Ref<IAnnulation> pclFixeMarges(const Edges& margins) override;
  Ref<IAnnulation> pclFixeDimension(const OneLength<Size>& change) override;
  Ref<IAnnulation> pclFixeMarge(const OneLength<Edges>& change) override;
  Ref<IAnnulation> pclFixeTypeSaut(SectionBreak kind) override;

 private:
  Ref<IAnnulation> ChangeEach(const std::function<Ref<IAnnulation>(IPageSetup&)>& change);
};

}  // namespace kz

#pragma once

#include <cstdint>

#include "docx/package/part.h"
#include "docx/tree/story.h"

namespace kz {

// The pages that a header or footer is meant for.
enum class HeaderFooterType : uint32_t { kDefault = 0, kEven, kFirst };

// How a section names one of its headers or footers. A walk of the document does not follow it.
class HeaderFooterReference : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  HeaderFooterType Type() const;
  // Null when the relationship is missing, or leads to another type of part.
  CPartieDocx* TargetPart() const;
  IReferenceEnTetePiedDocx& Story() { return story_; }

 private:
  class TargetStory final : public IReferenceEnTetePiedDocx {
   public:
    explicit TargetStory(const HeaderFooterReference& reference) : reference_(reference) {}
    CNoeudDocx* Content() const override { return reference_.TargetPart(); }

   private:
    const HeaderFooterReference& reference_;
  };

  TargetStory story_{*this};
};

using CElementDocxHeaderReference = TypedElement<ETypeNoeudDocx::kHeaderReference, HeaderFooterReference>;
using CElementDocxFooterReference = TypedElement<ETypeNoeudDocx::kFooterReference, HeaderFooterReference>;

// The paragraphs and tables of one header or footer.
class HeaderFooterPart : public CPartieDocx {
 public:
  using CPartieDocx::CPartieDocx;

  ChildRules ChildSchema() const override;
  // One empty paragraph.
  void vInitialiseDefaut() override;
};

using CPartieDocxHeader = TypedPart<ETypeNoeudDocx::kHeaderPart, HeaderFooterPart>;
using CPartieDocxFooter = TypedPart<ETypeNoeudDocx::kFooterPart, HeaderFooterPart>;

}  // namespace kz

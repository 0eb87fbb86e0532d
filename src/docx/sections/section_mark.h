#pragma once

#include <cstddef>
#include <vector>

#include "docx/sections/section_properties.h"
#include "docx/tree/handle.h"

namespace kz {

// The body keeps a mark in front of each section, so that a walk meets a section before its paragraphs. Marks exist
// only in memory, and edits leave them where they are. One follows its sectPr wherever that moves in the body.
class CElementDocxMarqueSection final : public TypedElement<ETypeNoeudDocx::kSectionMark> {
 public:
  // The section that starts here. While the paragraph that ends a section is out of the tree, that section is part of
  // the next, as it would be in the saved file: its mark answers the next section, and the next mark null.
  CElementDocxSectPr* Section() const;

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  bool vbDoitEcrire() const override { return false; }

 private:
  friend void MarkSections(CNoeudDocx& body);
  friend std::vector<CElementDocxSectPr*> SectionsOf(const CNoeudDocx& body);

  // Shared by the marks of one body.
  struct SectionList : Counted {
    std::vector<NodeHandle<CElementDocxSectPr>> sections;
  };

  Ref<const SectionList> list_;
  size_t index_ = 0;
};

// Replaces the marks of a body with one for each sectPr that it holds now. The copy of a body needs this.
void MarkSections(CNoeudDocx& body);
// For a body that is new or has just been read: appends a default sectPr unless one is its child, and marks the
// sections. Answers the sectPr that it appended, or null.
CElementDocxSectPr* CompleteSections(CNoeudDocx& body);

// The marked sections that are in the tree, in document order.
std::vector<CElementDocxSectPr*> SectionsOf(const CNoeudDocx& body);

}  // namespace kz

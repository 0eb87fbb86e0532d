#include "docx/sections/section_mark.h"

#include <memory>
#include <utility>

namespace kz {
namespace {

using SectionHandles = std::vector<NodeHandle<CElementDocxSectPr>>;

// Appends the properties of the sections that end in this element.
void CollectSections(const CElementDocx& element, SectionHandles& sections) {
  using enum ETypeNoeudDocx;
  switch (element.vnGetType()) {
    case kSectPr: sections.emplace_back(element.As<CElementDocxSectPr>()); break;
    case kP:
    case kPPr:
    case kTbl:
    case kTr:
    case kTc:
      for (const OwnedElement& child : element.Children()) CollectSections(*child, sections);
      break;
    default: break;
  }
}

// Empties the body. Answers its children without the marks, last first.
std::vector<OwnedElement> TakeContentBackwards(CTableauEnfantsDocx& children) {
  std::vector<OwnedElement> content;
  content.reserve(children.Count());
  while (OwnedElement child = children.Detache(children.Count() - 1)) {
    if (child->vnGetType() != ETypeNoeudDocx::kSectionMark) content.push_back(std::move(child));
  }
  return content;
}

}  // namespace

CElementDocxSectPr* CElementDocxMarqueSection::Section() const {
  if (!list_) return nullptr;
  const SectionHandles& sections = list_->sections;
  if (index_ > 0 && !sections[index_ - 1].InTree()) return nullptr;
  for (size_t index = index_; index < sections.size(); ++index) {
    if (CElementDocxSectPr* section = sections[index].InTree()) return section;
  }
  return nullptr;
}

WalkStep CElementDocxMarqueSection::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  CElementDocxSectPr* section = Section();
  return section ? visitor.OnSection(*section) : WalkStep::kNext;
}

void MarkSections(CNoeudDocx& body) {
  CTableauEnfantsDocx& children = body.Enfants();
  std::vector<OwnedElement> content = TakeContentBackwards(children);
  const auto list = MakeRef<CElementDocxMarqueSection::SectionList>();

  // The children from `start` on wait for the end of their section.
  int start = 0;
  for (; !content.empty(); content.pop_back()) {
    const size_t known = list->sections.size();
    CollectSections(*content.back(), list->sections);
    children.nAjoute(std::move(content.back()));

    // A table may end several sections. Their marks all stand before it.
    for (size_t index = known; index < list->sections.size(); ++index) {
      auto mark = std::make_unique<CElementDocxMarqueSection>();
      mark->list_ = list;
      mark->index_ = index;
      children.Insere(std::move(mark), index == known ? start : children.Count() - 1);
    }
    if (list->sections.size() > known) start = children.Count();
  }
}

CElementDocxSectPr* CompleteSections(CNoeudDocx& body) {
  CElementDocxSectPr* appended = nullptr;
  if (!body.LastChild<CElementDocxSectPr>()) {
    appended = &body.AppendChild<CElementDocxSectPr>();
    appended->vInitialiseDefaut();
  }
  MarkSections(body);
  return appended;
}

std::vector<CElementDocxSectPr*> SectionsOf(const CNoeudDocx& body) {
  std::vector<CElementDocxSectPr*> sections;
  const auto* mark = body.FirstChild<CElementDocxMarqueSection>();
  if (!mark || !mark->list_) return sections;
  for (const auto& handle : mark->list_->sections) {
    if (CElementDocxSectPr* section = handle.InTree()) sections.push_back(section);
  }
  return sections;
}

}  // namespace kz

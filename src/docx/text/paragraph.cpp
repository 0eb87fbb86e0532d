/*
 * Walks a paragraph for visitors, passing over one that only carries a section break, and finds
 * its first run content by such a walk.
 */
#include "docx/text/paragraph.h"

#include "docx/text/run.h"
#include "docx/text/run_content.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"r", kR}, {"pPr", kPPr}, {"hyperlink", kHyperlink}, {"fldSimple", kFldSimple}};

class FirstRunContentFinder final : public IVisiteurNoeudsDocx {
 public:
  IContenuRunDocx* Content() const { return content_; }

  WalkStep OnRunContent(IContenuRunDocx& content) override {
    content_ = &content;
    // Stopping at once keeps the first item; a walk that went on would overwrite it with later
    // ones.
    return WalkStep::kStop;
  }

 private:
  IContenuRunDocx* content_ = nullptr;
};

}  // namespace

CElementDocx* CElementDocxP::SectionBreak() const {
  const CElementDocx* properties = FirstChild(kPPr);
  return properties ? properties->LastChild(kSectPr) : nullptr;
}

// The break lies inside pPr, so one child and a break mean that pPr is all there is. An empty
// paragraph without a break is still offered.
bool CElementDocxP::IsBareSectionBreak() const { return Children().size() == 1 && SectionBreak(); }

WalkStep CElementDocxP::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  // kNext rather than kStop, so that the walk goes on past the hidden paragraph.
  return IsBareSectionBreak() ? WalkStep::kNext : EnterIfAsked(visitor.OnParagraph(*this), *this, visitor);
}

WalkStep CElementDocxP::VisitContent(IVisiteurNoeudsDocx& visitor) { return VisitInlineContent(*this, visitor); }

ChildRules CElementDocxP::ChildSchema() const { return kChildren; }

IContenuRunDocx* FirstRunContentOf(IParagrapheDocx& paragraph) {
  FirstRunContentFinder finder;
  // The answer is not needed: the content stays null when nothing was found.
  paragraph.VisitContent(finder);
  return finder.Content();
}

}  // namespace kz

#include "docx/text/paragraph.h"

#include "docx/pictures/placement.h"
#include "docx/text/run.h"
#include "docx/text/run_content.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"r", kR}, {"pPr", kPPr}, {"hyperlink", kHyperlink}, {"fldSimple", kFldSimple}};

class FirstItemFinder final : public IVisiteurNoeudsDocx {
 public:
  IParagraphItem* Item() const { return item_; }

  WalkStep OnRunContent(IContenuRunDocx& content) override { return StopAt(content); }
  WalkStep OnPicture(IPlacementImageDocx& picture) override { return StopAt(picture); }

 private:
  WalkStep StopAt(IParagraphItem& item) {
    item_ = &item;
    return WalkStep::kStop;
  }

  IParagraphItem* item_ = nullptr;
};

}  // namespace

CElementDocx* CElementDocxP::SectionBreak() const {
  const CElementDocx* properties = FirstChild(kPPr);
  return properties ? properties->LastChild(kSectPr) : nullptr;
}

bool CElementDocxP::IsBareSectionBreak() const { return Children().size() == 1 && SectionBreak(); }

WalkStep CElementDocxP::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  return IsBareSectionBreak() ? WalkStep::kNext : EnterIfAsked(visitor.OnParagraph(*this), *this, visitor);
}

WalkStep CElementDocxP::VisitContent(IVisiteurNoeudsDocx& visitor) { return VisitInlineContent(*this, visitor); }

ChildRules CElementDocxP::ChildSchema() const { return kChildren; }

IParagraphItem* FirstItemOf(IParagrapheDocx& paragraph) {
  FirstItemFinder finder;
  paragraph.VisitContent(finder);
  return finder.Item();
}

}  // namespace kz

#pragma once

#include "wordproc/layout/boxes/inline_boxes.h"
#include "wordproc/layout/boxes/page_box.h"

// Which boxes the caret and the selections see.
namespace kz {

// Whether the box shows at least one position. Frames and rules show none, nor does the empty line that a section
// break leaves at the top of a page.
inline bool ShowsPositions(const CBoite& box) {
  const std::optional<TextSpan> span = box.Positions();
  return span && span->start >= 0 && span->length > 0;
}

// Whether the box stands on a laid-out line: a floating picture is placed apart from the text around it.
inline bool StandsOnALine(const CBoite& box) {
  const CBoiteEnLigne* picture = pclEnLigne(&box);
  return ShowsPositions(box) && (!picture || picture->wrap == WrapMode::kInline);
}

// What the search for the box of a position hands that box to: it is told the page and the body first. What it does
// with the box is its own; it is told of no overlay, header or footer.
class IndexTarget : public IVisiteurBoites {
 public:
  VisitAnswer nVisitePage(const CBoitePage& page) override {
    page_ = &page;
    return VisitAnswer::kStop;
  }
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe&) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteCurseur(const CCurseurTexte&) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne&) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteEntete(const CBoiteZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteCorps(const CBoiteZone& zone, ZonePhase phase) override {
    zone_ = phase == ZonePhase::kBefore ? &zone : nullptr;
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisitePied(const CBoiteZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisitePuce(const CBoitePuce&) override { return VisitAnswer::kSkip; }

 protected:
  ~IndexTarget() = default;

  const CBoitePage* page_ = nullptr;
  const CBoiteZone* zone_ = nullptr;
};

}  // namespace kz

/*
 * Leads a visitor through tables, rows and cells. Each element first announces itself, and its
 * children are offered only if the visitor answers kEnter. Rows differ in that they also report
 * their end.
 */
#include "docx/tables/table.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kTableChildren[] = {{"tblPr", kTblPr}, {"tblGrid", kTblGrid}, {"tr", kTr}};
constexpr ChildRule kRowChildren[] = {{"tblPrEx", kTblPrEx}, {"trPr", kTrPr}, {"tc", kTc}};
constexpr ChildRule kCellChildren[] = {{"tcPr", kTcPr}, {"p", kP}, {"tbl", kTbl}};

}  // namespace

ChildRules CElementDocxTbl::ChildSchema() const { return kTableChildren; }

WalkStep CElementDocxTbl::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  const WalkStep step = visitor.OnTable(*this);
  return step == WalkStep::kEnter ? VisitContent(visitor) : step;
}

WalkStep CElementDocxTr::VisitContent(IVisiteurNoeudsDocx& visitor) {
  // A stop inside the cells ends the walk at once, without OnRowEnd. Otherwise the answer to
  // OnRowEnd decides how the walk goes on.
  return VisitChildren(visitor) == WalkStep::kStop ? WalkStep::kStop : visitor.OnRowEnd(*this);
}

ChildRules CElementDocxTr::ChildSchema() const { return kRowChildren; }

WalkStep CElementDocxTr::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  const WalkStep step = visitor.OnRow(*this);
  if (step == WalkStep::kStop) return step;
  // A visitor that skips the cells still gets OnRowEnd, so whatever it opened in OnRow can be
  // closed there. After kStop it hears nothing more.
  return step == WalkStep::kEnter ? VisitContent(visitor) : visitor.OnRowEnd(*this);
}

ChildRules CElementDocxTc::ChildSchema() const { return kCellChildren; }

WalkStep CElementDocxTc::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  const WalkStep step = visitor.OnCell(*this);
  return step == WalkStep::kEnter ? VisitContent(visitor) : step;
}

}  // namespace kz

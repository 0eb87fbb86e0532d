/*
 * Lists what a run may hold, and gives the walk shared by paragraphs, runs, hyperlinks and simple
 * fields, which offers children in order until a visitor stops it.
 */
#include "docx/text/run.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Their order in a file is free, so the commonest come first.
constexpr ChildRule kChildren[] = {
    {"rPr", kRPr},
    {"t", kT},
    {"tab", kTabRun},
    {"br", kBr},
    {"fldChar", kFldChar},
    {"instrText", kInstrText},
    {"lastRenderedPageBreak", kLastRenderedPageBreak},
    {"drawing", kDrawing},
    {"pict", kPict},
    {"object", kObject},
    {"fldSimple", kFldSimple},
    {"cr", kCr},
    {"sym", kSym},
    {"ptab", kPTab},
    {"noBreakHyphen", kNoBreakHyphen},
    {"softHyphen", kSoftHyphen},
    {"dayShort", kDayShort},
    {"dayLong", kDayLong},
    {"monthShort", kMonthShort},
    {"monthLong", kMonthLong},
    {"yearShort", kYearShort},
    {"yearLong", kYearLong},
    {"annotationRef", kAnnotationRef},
    {"footnoteRef", kFootnoteRef},
    {"endnoteRef", kEndnoteRef},
    {"separator", kSeparator},
    {"continuationSeparator", kContinuationSeparator},
    {"pgNum", kPgNum},
};

}  // namespace

// The run itself is not offered, only its items, so a visitor gets no call here for where a run
// begins or ends.
WalkStep CElementDocxR::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) { return VisitInlineContent(*this, visitor); }

ChildRules CElementDocxR::ChildSchema() const { return kChildren; }

WalkStep VisitInlineContent(const CNoeudDocx& holder, IVisiteurNoeudsDocx& visitor) {
  // By index, since a visitor may add or remove children as it goes.
  for (size_t index = 0; index < holder.Children().size(); ++index) {
    // Looked up anew at each turn, as is the size, because an edit by the visitor may have changed
    // the list.
    CElementDocx& child = *holder.Children()[index];
    if (child.vnGetType() == kRPr || child.vnGetType() == kPPr) continue;
    // A kStop from deep inside passes up through each holder that walks this way and so ends the
    // whole walk; after any other answer the next child has its turn.
    if (child.vnAccepteVisiteur(visitor) == WalkStep::kStop) return WalkStep::kStop;
  }
  return WalkStep::kNext;
}

}  // namespace kz

/*
 * Builds a plain string during a walk over the document: paragraph ends clear a flag, paragraph
 * starts read it to place line ends, and run content is appended in the order visited.
 */
#include "docx/document/plain_text_visitor.h"

#include <string_view>

#include "docx/text/run_content.h"

namespace kz {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string_view PlainTextOf(const IContenuRunDocx& content) {
  switch (content.vnGetGenre()) {
    case RunContentKind::kBreak:
    case RunContentKind::kCarriageReturn: return kLineEnd;
    case RunContentKind::kNoBreakHyphen: return u"-";
    case RunContentKind::kTab: return u"\t";
    default: return content.Text();
  }
}

}  // namespace

WalkStep CVisiteurTexteBrut::nDebutParagraphe(IParagrapheDocx&) {
  if (separate_paragraphs_ && !first_paragraph_) text_ += kLineEnd;
  return WalkStep::kEnter;
}

WalkStep CVisiteurTexteBrut::nFinParagraphe(IParagrapheDocx&, IParagrapheDocx*, bool) {
  // Cleared at the end of a paragraph, with or without text, so an empty first paragraph still
  // gets a line end after it.
  first_paragraph_ = false;
  return WalkStep::kEnter;
}

WalkStep CVisiteurTexteBrut::nContenuRun(IContenuRunDocx& content) {
  text_ += PlainTextOf(content);
  return WalkStep::kEnter;
}

}  // namespace kz

/*
 * Translates between the short form used in content tests and real XML, and gathers the paragraphs
 * and items of a document by walking it with a visitor. Expand serves Load on the way in, and Body
 * undoes it on the saved result.
 */
#include "tests/docx/support/content_test.h"

#include <algorithm>

#include "docx/pictures/placement.h"

namespace kz {
namespace {

struct Collector final : IVisiteurNoeudsDocx {
  // The walk can run in the constructor because both vectors, though declared further down, are
  // initialised before its body starts.
  explicit Collector(CDocumentDocx& document) { document.vnAccepteVisiteur(*this); }

  WalkStep OnParagraph(IParagrapheDocx& paragraph) override {
    paragraphs.push_back(&paragraph);
    // kEnter leads the walk into the paragraph, without which its items would not be visited.
    return WalkStep::kEnter;
  }
  WalkStep OnRunContent(IContenuRunDocx& content) override { return Add(content); }
  WalkStep OnPicture(IPlacementImageDocx& picture) override { return Add(picture); }
  WalkStep Add(IParagraphItem& item) {
    items.push_back(&item);
    return WalkStep::kNext;
  }

  std::vector<IParagrapheDocx*> paragraphs;
  std::vector<IParagraphItem*> items;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string ContentTest::Expand(std::string_view short_form) {
  std::string xml;
  for (size_t at = 0; at < short_form.size(); ++at) {
    xml += short_form[at] == '\'' ? '"' : short_form[at];
    // A closing tag is handled at its slash rather than at its <, so the prefix lands after it:
    // </p> becomes </w:p>. A name that reaches a colon before a space, slash or > keeps its own
    // prefix.
    const bool starts_name = xml.ends_with("</") || (xml.ends_with('<') && short_form[at + 1] != '/');
    if (starts_name && short_form[short_form.find_first_of(": />", at + 1)] != ':') xml += "w:";
  }
  return xml;
}

std::string ContentTest::Body() const {
  constexpr std::string_view kLastSection = "<sectPr/>";
  std::string body = SavedBody(*document_);
  ReplaceAll(body, "<w:", "<");
  ReplaceAll(body, "</w:", "</");
  std::ranges::replace(body, '"', '\'');
  // The comparison needs the short form, so it follows the replacements. A last section that is no
  // longer empty stays in the result.
  if (body.ends_with(kLastSection)) body.resize(body.size() - kLastSection.size());
  return body;
}

std::vector<IParagrapheDocx*> ContentTest::Paragraphs() const { return Collector(*document_).paragraphs; }
std::vector<IParagraphItem*> ContentTest::Items() const { return Collector(*document_).items; }

}  // namespace kz

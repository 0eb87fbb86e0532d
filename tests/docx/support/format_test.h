/*
 * Turns pieces of markup into an opened document and hands out the formats of its elements. The
 * string helpers nest, as in P(R(RPr(...))), and their result goes to Load, which has to run
 * before an accessor is called because the accessors read `document_`.
 */
#pragma once

#include <string>
#include <string_view>

#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "tests/docx/support/docx_test.h"

namespace kz {

// For the tests of formatting: one document, and the formats of its paragraphs and texts.
class FormatTest : public DocxTest {
 protected:
  // With empty document defaults, unless the styles start with some.
  void Load(std::string_view body, std::string styles = {}, std::string_view numbering = {}) {
    // Only the very start is checked: styles that bring their own defaults must have them first,
    // or a second, empty set goes in front of them.
    if (!styles.starts_with("<w:docDefaults")) styles.insert(0, Defaults("", ""));
    TestPackage package;
    package.Body(body).Part(ETypeNoeudDocx::kStylesPart, styles);
    // Without numbering the package gets no such part at all, rather than an empty one.
    if (!numbering.empty()) package.Part(ETypeNoeudDocx::kNumberingPart, numbering);
    document_ = Open(package);
  }

  static std::string Defaults(const std::string& run, const std::string& paragraph) {
    return "<w:docDefaults><w:rPrDefault><w:rPr>" + run + "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>" + paragraph +
           "</w:pPr></w:pPrDefault></w:docDefaults>";
  }
  static std::string Val(const std::string& name, const std::string& value) {
    return "<w:" + name + " w:val=\"" + value + "\"/>";
  }
  static std::string Style(const std::string& type, const std::string& id, const std::string& content) {
    return "<w:style w:type='" + type + "' w:styleId='" + id + "'>" + content + "</w:style>";
  }
  static std::string RPr(const std::string& content) { return "<w:rPr>" + content + "</w:rPr>"; }
  static std::string PPr(const std::string& content) { return "<w:pPr>" + content + "</w:pPr>"; }
  static std::string R(const std::string& properties = {}) { return "<w:r>" + properties + "<w:t>x</w:t></w:r>"; }
  static std::string P(const std::string& content) { return "<w:p>" + content + "</w:p>"; }

  // The index counts in document order; the element has to exist, since the result is dereferenced
  // at once.
  IFormatParagrapheDocx& Paragraph(int index = 0) { return *FindElement<CElementDocxP>(*document_, index); }
  // The same element as Paragraph gives for that index, seen through its run format.
  IFormatRunDocx& Mark(int index = 0) { return *FindElement<CElementDocxP>(*document_, index); }
  IFormatRunDocx& Text(int index = 0) { return *FindElement<CElementDocxT>(*document_, index); }

  // What is saved inside the only element of that tag in the body.
  std::string SavedIn(std::string_view tag) { return ContentOf(SavedBody(*document_), tag); }

  Ref<CDocumentDocx> document_;
};

}  // namespace kz

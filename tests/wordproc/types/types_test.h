#pragma once

#include <vector>

#include "tests/docx/support/test_image.h"
#include "tests/wordproc/setters/setter_test.h"
#include "wordproc/types/collections/collections.h"

namespace kz {

// The items of a collection, as the objects they are; none for a null one.
template <class Object>
std::vector<Ref<Object>> ItemsOf(const Ref<ICollectionVM>& collection) {
  std::vector<Ref<Object>> items;
  for (int32_t index = 0; collection && index < collection->Count(); ++index) {
    items.push_back(dynamic_cast<Object*>(collection->ItemAt(index).get()));
  }
  return items;
}

// For the tests of the document types on the engine's own document.
class TypesTest : public SetterTest {
 protected:
  // List 1 has the levels 0 to 2.
  static TestPackage WithList(std::string_view body) {
    return TestPackage().Body(body).Part(
        ETypeNoeudDocx::kNumberingPart,
        R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"/><w:lvl w:ilvl="1"/><w:lvl w:ilvl="2"/>)"
        R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)");
  }
  static std::string Link(const std::string& runs) { return "<w:hyperlink>" + runs + "</w:hyperlink>"; }
  static inline const std::string kTab = "<w:r><w:tab/></w:r>";

  Ref<CDocument> Value() { return MakeRef<CDocument>(document_); }
  std::vector<Ref<CDocParagraphe>> ParagraphObjects() { return ItemsOf<CDocParagraphe>(Value()->pclGetParagraphes()); }
  Ref<CDocParagraphe> ParagraphObject(int index) { return ParagraphObjects().at(index); }
  Ref<CDocFragment> Fragment(int start, int length) {
    return CDocFragment::pclCreeDocFragment(Value().get(), start, length);
  }
};

}  // namespace kz

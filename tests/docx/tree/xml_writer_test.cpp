#include "docx/tree/xml_writer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "docx/tree/declarations.h"
#include "docx/tree/prefix_scope.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "host/components/xml/xml_component.h"

namespace kz {
namespace {

class Output final : public IPuitsXmlHote {
 public:
  int64_t nEcrit(std::string_view bytes) override {
    largest_block = std::max(largest_block, bytes.size());
    text += bytes;
    return static_cast<int64_t>(bytes.size());
  }

  std::string text;
  size_t largest_block = 0;
};

// Writes an element that holds the text, through the context or else straight to the host's writer.
template <class Text>
Output Written(const Text& text, bool through_context) {
  Output output;
  CXError error;
  const NamespaceDeclarations declarations;
  PrefixScope scope(declarations, false);
  const Ref<IEcrivainXmlHote> writer = host::XmlComponent().piCreeEcrivain(output);
  CContexteEcritureXml context(*writer, scope, error);
  EXPECT_TRUE(writer->bDebutDocument("UTF-8", error) && writer->bDebutElement("t", error, {}));
  if constexpr (std::is_same_v<Text, std::u16string>) {
    EXPECT_TRUE(through_context ? context.bEcritTexteUnicode(text) : writer->bEcritTexteUnicode(text, error));
  } else {
    EXPECT_TRUE(through_context ? context.bEcritTexte(text) : writer->bEcritTexte(text, error));
  }
  EXPECT_TRUE(writer->bFinElement("t", error, {}) && writer->bFinDocument(error));
  return output;
}

// A long text reaches the writer in slices, so what the writer gathers stays small, and no slice ends inside a
// character: each is written as it is in the whole text.
TEST(XmlWriteContext, ALongTextGoesToTheWriterInSlicesThatSplitNoCharacter) {
  const std::string long_text(1'000'000, '&');
  std::vector<std::string> texts = {long_text, "short"};
  // A character of each length, and a row of bytes that are no character, around every place where a slice may end.
  for (const std::string_view piece : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80\x80\x80\x80\x80"}) {
    for (size_t before = 16'370; before < 16'390; ++before) {
      texts.push_back(std::string(before, 'a') + std::string(piece) + std::string(20'000, 'b'));
    }
  }
  for (const std::string& text : texts) {
    const Output sliced = Written(text, true);
    EXPECT_TRUE(sliced.text == Written(text, false).text) << text.size();
    EXPECT_LT(sliced.largest_block, 200'000u);
  }

  std::vector<std::u16string> wide_texts = {std::u16string(300'000, u'<')};
  for (size_t before = 16'380; before < 16'390; ++before) {
    wide_texts.push_back(std::u16string(before, u'a') + u"\U0001F600\xD800" + std::u16string(20'000, u'b'));
  }
  for (const std::u16string& text : wide_texts) {
    const Output sliced = Written(text, true);
    EXPECT_TRUE(sliced.text == Written(text, false).text) << text.size();
    EXPECT_LT(sliced.largest_block, 200'000u);
  }
}

}  // namespace
}  // namespace kz

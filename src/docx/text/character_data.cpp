/*
 * Decides when a text needs xml:space="preserve", then writes attributes ahead of children and
 * text, since XML takes no attribute once an element's content has begun.
 */
#include "docx/text/character_data.h"

#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

constexpr KnownName kSpace{XmlNamespace::kXml, "space"};

bool IsWhiteSpace(char16_t character) {
  return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

}  // namespace

bool HasWhiteSpaceAtAnEnd(std::u16string_view text) {
  return !text.empty() && (IsWhiteSpace(text.front()) || IsWhiteSpace(text.back()));
}

bool WriteWithText(CContexteEcritureXml& context, const CNoeudDocx& element, std::u16string_view text,
                   std::u16string_view as_read) {
  // A text " a" that is unchanged since it was read gets no new mark; edited to " ab", it gets
  // one.
  const bool must_preserve = HasWhiteSpaceAtAnEnd(text) && text != as_read;
  if (must_preserve && !context.bEcritAttribut(kSpace, "preserve")) return false;
  for (const CAttributBrutDocx attribute : element.Attributes()) {
    // An element that already carries xml:space would otherwise state it twice, which is malformed
    // XML.
    if (must_preserve && attribute.name.ns() == kSpace.ns && attribute.name.local() == kSpace.local) continue;
    if (!context.bEcritAttribut(attribute)) return false;
  }
  return context.bEcritTout(element) && context.bEcritTexteUnicode(text);
}

}  // namespace kz

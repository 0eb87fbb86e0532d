#include "docx/tree/xml_writer.h"

#include "docx/tree/element.h"
#include "docx/tree/prefix_scope.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

using Use = PrefixScope::Use;

// The writer gathers a text's escaped bytes before it sends them on, and converts a text of UTF-16 whole: a long text
// goes to it in slices, so that what it holds does not grow with the longest text.
constexpr size_t kTextSlice = size_t{16} << 10;

bool IsTrailByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where the first slice ends: between two characters, so that each slice is written as it would be in the whole.
size_t SliceLength(std::string_view text) {
  if (text.size() <= kTextSlice) return text.size();
  // A character has at most three bytes after its first. The fourth of a row belongs to none, and may start a slice.
  size_t end = kTextSlice;
  while (end > kTextSlice - 3 && IsTrailByte(text[end])) --end;
  return IsTrailByte(text[end]) ? kTextSlice : end;
}

size_t SliceLength(std::u16string_view text) {
  if (text.size() <= kTextSlice) return text.size();
  return IsHighSurrogate(text[kTextSlice - 1]) && IsLowSurrogate(text[kTextSlice]) ? kTextSlice - 1 : kTextSlice;
}

template <class View, class Write>
bool WriteInSlices(View text, Write write) {
  while (!text.empty()) {
    const size_t length = SliceLength(text);
    if (!write(text.substr(0, length))) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

bool CContexteEcritureXml::bDebutElement(const CNoeudDocx& node) {
  OpenTag tag{.name = node.LocalName(), .outer_bindings = scope_.BindingCount()};
  for (const CAttributBrutDocx attribute : node.Attributes()) {
    if (attribute.name.ns() == XmlNamespace::kDeclaration) scope_.Bind(attribute.name.local(), attribute.value);
  }
  const bool declares = scope_.BindingCount() != tag.outer_bindings;

  const QualifiedName* name = node.Name();
  const XmlNamespace ns = name ? name->ns() : DefaultNameOf(node.vnGetType()).ns;
  tag.prefix = name ? scope_.PrefixFor(*name, Use::kElement) : scope_.PrefixFor(ns, Use::kElement);
  open_tags_.push_back(tag);
  if (!writer_.bDebutElement(tag.name, error_, tag.prefix)) return false;

  if (ns == XmlNamespace::kNone && scope_.HasDefaultNamespace()) {
    scope_.Bind({}, {});
    if (!bDeclareEspaceNoms({}, {})) return false;
  }
  if (!declares) return true;
  for (const CAttributBrutDocx attribute : node.Attributes()) {
    if (attribute.name.ns() != XmlNamespace::kDeclaration) continue;
    if (!bDeclareEspaceNoms(attribute.name.local(), attribute.value)) return false;
  }
  return true;
}

bool CContexteEcritureXml::bFinElement() {
  const OpenTag tag = open_tags_.back();
  open_tags_.pop_back();
  scope_.UnbindDownTo(tag.outer_bindings);
  return writer_.bFinElement(tag.name, error_, tag.prefix);
}

bool CContexteEcritureXml::bDeclareEspaceNoms(std::string_view prefix, std::string_view uri) {
  return writer_.bDeclareEspaceNoms(prefix, uri, error_);
}

bool CContexteEcritureXml::bEcritAttribut(KnownName name, std::string_view value) {
  return writer_.bEcritAttribut(name.local, value, error_, scope_.PrefixFor(name.ns, Use::kAttribute));
}

bool CContexteEcritureXml::bEcritAttribut(const CAttributBrutDocx& attribute) {
  const auto& [name, value] = attribute;
  // A declaration went out with the start tag.
  if (name.ns() == XmlNamespace::kDeclaration) return true;
  return writer_.bEcritAttribut(name.local(), value, error_, scope_.PrefixFor(name, Use::kAttribute));
}

bool CContexteEcritureXml::EcritAttributsBruts(const CNoeudDocx& node) {
  for (const CAttributBrutDocx attribute : node.Attributes()) {
    if (!bEcritAttribut(attribute)) return false;
  }
  return true;
}

bool CContexteEcritureXml::bEcritTout(const CNoeudDocx& node) {
  for (const OwnedElement& child : node.Children()) {
    if (!child->bEcritElement(*this)) return false;
  }
  return true;
}

bool CContexteEcritureXml::bEcritTexte(std::string_view text) {
  return WriteInSlices(text, [&](std::string_view slice) { return writer_.bEcritTexte(slice, error_); });
}

bool CContexteEcritureXml::bEcritTexteUnicode(std::u16string_view text) {
  return WriteInSlices(text, [&](std::u16string_view slice) { return writer_.bEcritTexteUnicode(slice, error_); });
}

}  // namespace kz

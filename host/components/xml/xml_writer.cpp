/*
 * Builds XML markup in a buffer and passes it to a sink in blocks. A start tag stays open after
 * bDebutElement so that attributes and namespace declarations can join it; a child element or
 * nonempty text closes it. The writer tracks how many elements are open but not their names, so
 * the caller must give each end tag the right one. The last partial block goes out only in
 * bFinDocument, without which the output may be cut short.
 */
#include "host/components/xml/xml_writer.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "foundation/errors/error.h"
#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

constexpr size_t kBlockSize = size_t{64} << 10;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What stands for each ASCII character; empty for the character itself.
using Escapes = std::array<std::string_view, 128>;

constexpr Escapes MakeEscapes(bool in_attribute) {
  Escapes escapes;
  // XML 1.0 forbids most control characters even as references, so they are replaced. Tab, LF and
  // CR are allowed and get entries of their own below, which must therefore come after this loop.
  for (size_t control = 0; control < ' '; ++control) escapes[control] = kReplacement;
  // A parser turns a CR into an LF, and in an attribute all three into spaces.
  escapes['\t'] = in_attribute ? "&#9;" : "";
  escapes['\n'] = in_attribute ? "&#10;" : "";
  escapes['\r'] = "&#13;";
  escapes['&'] = "&amp;";
  escapes['<'] = "&lt;";
  escapes['>'] = "&gt;";
  escapes['"'] = "&quot;";
  escapes['\''] = "&apos;";
  return escapes;
}
constexpr Escapes kTextEscapes = MakeEscapes(false);
constexpr Escapes kAttributeEscapes = MakeEscapes(true);

// Removes the first character, which is not ASCII, and answers whether XML allows it.
bool SkipCharacter(std::string_view& text) {
  // The limit keeps U8_NEXT inside the text when a character is cut off at its end. Malformed
  // bytes give a negative character but still advance the length, so the caller's loop always
  // moves on.
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int32_t length = 0;
  UChar32 character;
  U8_NEXT(text.data(), length, available, character);
  text.remove_prefix(length);
  // These two are well-formed in UTF-8 but are not XML characters. Encoded surrogates have already
  // come out negative.
  return character >= 0 && character != 0xFFFE && character != 0xFFFF;
}

void AppendEscaped(std::string& output, std::string_view text, const Escapes& escapes) {
  // Unescaped text is copied in runs, not byte by byte. For "a<b", the run "a" goes out together
  // with "&lt;" at the second character, and the append after the loop adds "b".
  const char* unwritten = text.data();
  while (!text.empty()) {
    const char* const character = text.data();
    std::string_view escape;
    if (bEstAscii(*character)) {
      escape = escapes[static_cast<size_t>(*character)];
      text.remove_prefix(1);
    } else if (!SkipCharacter(text)) {
      escape = kReplacement;
    }
    if (escape.empty()) continue;
    output.append(unwritten, character - unwritten).append(escape);
    unwritten = text.data();
  }
  output.append(unwritten, text.data() - unwritten);
}

}  // namespace

bool XmlWriter::bDebutDocument(std::string_view encoding, CXError& error) {
  if (!ascii::EqualIgnoringCase(encoding, "UTF-8")) return Fail(error, u"XML can only be written in UTF-8.");
  output_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  return Done(error);
}

bool XmlWriter::bDebutElement(std::string_view name, CXError& error, std::string_view prefix) {
  if (name.empty()) return Fail(error, u"An XML element has no name.");
  CloseStartTag();
  output_ += '<';
  AppendName(prefix, name);
  in_start_tag_ = true;
  ++depth_;
  return Done(error);
}

bool XmlWriter::bDeclareEspaceNoms(std::string_view prefix, std::string_view uri, CXError& error) {
  // The default namespace is declared by an attribute named xmlns itself; any other has its prefix
  // as the local name, as in xmlns:w. Either way the start tag must still be open.
  return prefix.empty() ? bEcritAttribut("xmlns", uri, error, {}) : bEcritAttribut(prefix, uri, error, "xmlns");
}

bool XmlWriter::bEcritAttribut(std::string_view name, std::string_view value, CXError& error, std::string_view prefix) {
  if (name.empty()) return Fail(error, u"An XML attribute has no name.");
  if (!in_start_tag_) return Fail(error, u"An XML attribute follows the content of its element.");
  output_ += ' ';
  AppendName(prefix, name);
  output_ += "=\"";
  AppendEscaped(output_, value, kAttributeEscapes);
  output_ += '"';
  return Done(error);
}

bool XmlWriter::bEcritTexteUnicode(std::u16string_view text, CXError& error) {
  // The buffer must have its full size first, because EncodeUtf8 writes straight into its storage.
  utf8_.resize(Utf8Length(text));
  EncodeUtf8(text, utf8_.data());
  return bEcritTexte(utf8_, error);
}

bool XmlWriter::bEcritTexte(std::string_view text, CXError& error) {
  if (depth_ == 0) return Fail(error, u"An XML text lies outside any element.");
  // Empty text leaves the start tag open, so the element can still take attributes or end as
  // "<a/>".
  if (!text.empty()) {
    CloseStartTag();
    AppendEscaped(output_, text, kTextEscapes);
  }
  return Done(error);
}

bool XmlWriter::bFinElement(std::string_view name, CXError& error, std::string_view prefix) {
  if (depth_ == 0) return Fail(error, u"An XML element ends that was never started.");
  // An element without content ends within its start tag, and the name passed here is then not
  // used.
  if (in_start_tag_) {
    output_ += '/';
  } else {
    output_ += "</";
    AppendName(prefix, name);
  }
  output_ += '>';
  in_start_tag_ = false;
  --depth_;
  return Done(error);
}

bool XmlWriter::bFinDocument(CXError& error) {
  if (depth_ > 0) return Fail(error, u"An XML document ends inside an element.");
  return !failed_ && Flush(error);
}

void XmlWriter::AppendName(std::string_view prefix, std::string_view name) {
  if (!prefix.empty()) output_.append(prefix).push_back(':');
  output_ += name;
}

void XmlWriter::CloseStartTag() {
  if (in_start_tag_) output_ += '>';
  in_start_tag_ = false;
}

// Operations may still append after a failure, so failed_ is tested first to keep that output from
// the sink. Below 65,536 bytes the buffer just waits.
bool XmlWriter::Done(CXError& error) { return !failed_ && (output_.size() < kBlockSize || Flush(error)); }

bool XmlWriter::Flush(CXError& error) {
  for (std::string_view rest = output_; !rest.empty();) {
    const int64_t taken = sink_.nEcrit(rest);
    // The sink may take part of what it is offered: if it takes 40,000 of 65,536 bytes, the next
    // turn offers the other 25,536. Taking nothing counts as failure, or the loop would never end.
    if (taken <= 0) return Fail(error, u"The XML output could not be stored.");
    rest.remove_prefix(std::min(static_cast<size_t>(taken), rest.size()));
  }
  output_.clear();
  return true;
}

bool XmlWriter::Fail(CXError& error, std::u16string_view reason) {
  // Later failures leave the error alone, so it keeps the first cause and not its consequences.
  if (failed_) return false;
  failed_ = true;
  error.SetNiveau(ErrorLevel::kError);
  error.AjouteLigneMessage(reason);
  return false;
}

}  // namespace kz::host

#include "host/components/xml/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "foundation/text/format.h"

namespace kz::host {
namespace {

// Stands between the namespace, the local name and the prefix in expat's names. XML allows it nowhere.
constexpr char kNameSeparator = '\x01';

// Expat copies what it is given, so a document goes in by pieces.
constexpr size_t kPieceSize = size_t{256} << 10;
constexpr size_t kLargestPiece = size_t{512} << 20;

// Every name repeats its namespace, so a huge one would make a small document take for ever.
constexpr size_t kLongestUri = 2048;

XmlName SplitName(std::string_view name) {
  const size_t uri_end = name.find(kNameSeparator);
  if (uri_end == name.npos) return {name, {}, {}};
  const std::string_view uri = name.substr(0, uri_end);
  name.remove_prefix(uri_end + 1);
  const size_t local_end = name.find(kNameSeparator);
  if (local_end == name.npos) return {name, {}, uri};
  return {name.substr(0, local_end), name.substr(local_end + 1), uri};
}

// Turns expat's events into those of the callback.
class Parser {
 public:
  explicit Parser(IRappelXmlHote& callback) : callback_(callback) {
    if (!expat_) throw std::bad_alloc();
    XML_SetUserData(expat(), this);
    XML_SetReturnNSTriplet(expat(), XML_TRUE);
    XML_SetElementHandler(expat(), Handler<&Parser::OnStart>, Handler<&Parser::OnEnd>);
    XML_SetStartNamespaceDeclHandler(expat(), Handler<&Parser::OnNamespace>);
    XML_SetCharacterDataHandler(expat(), Handler<&Parser::OnText>);
    XML_SetStartDoctypeDeclHandler(expat(), Handler<&Parser::OnDoctype>);
  }

  bool Parse(std::string_view document) {
    size_t piece_size = kPieceSize;
    do {
      const std::string_view piece = document.substr(0, piece_size);
      document.remove_prefix(piece.size());
      had_event_ = false;
      if (XML_Parse(expat(), piece.data(), static_cast<int>(piece.size()), document.empty()) != XML_STATUS_OK) {
        return false;
      }
      // An unfinished tag is scanned anew with each piece, so the pieces of a huge one must grow.
      piece_size = had_event_ ? kPieceSize : std::min(piece_size * 2, kLargestPiece);
    } while (!document.empty());
    return true;
  }

  std::string FailureMessage() const {
    return Format("XML line %u, column %u: %s", static_cast<uint32_t>(XML_GetCurrentLineNumber(expat())),
                  static_cast<uint32_t>(XML_GetCurrentColumnNumber(expat()) + 1),
                  refusal_ ? refusal_ : XML_ErrorString(XML_GetErrorCode(expat())));
  }

 private:
  // Expat may still report events after it is stopped, and no exception may cross it.
  template <auto kMethod, class... Args>
  static void Handler(void* data, Args... args) {
    Parser& parser = *static_cast<Parser*>(data);
    if (parser.refusal_) return;
    parser.had_event_ = true;
    try {
      (parser.*kMethod)(args...);
    } catch (const std::bad_alloc&) {
      parser.Refuse("out of memory");
    }
  }

  void OnDoctype(const char*, const char*, const char*, int) { Refuse("a DOCTYPE is not allowed"); }

  void OnNamespace(const char* prefix, const char* uri) {
    if (AnsiView(uri).size() > kLongestUri) return Refuse("a namespace name is too long");
    declarations_.emplace_back(AnsiView(prefix), AnsiView(uri));
  }

  void OnStart(const char* name, const char** attributes) {
    if (++depth_ > kMaxXmlDepth) return Refuse("elements are nested too deeply");
    DeliverText();
    callback_.DebutElement(SplitName(name));
    for (const auto& [prefix, uri] : declarations_) callback_.EspaceNoms(prefix, uri);
    declarations_.clear();
    for (; *attributes; attributes += 2) callback_.Attribut(SplitName(attributes[0]), attributes[1]);
  }

  void OnEnd(const char*) {
    --depth_;
    DeliverText();
    callback_.FinElement();
  }

  void OnText(const char* text, int length) { text_.append(text, static_cast<size_t>(length)); }

  void DeliverText() {
    if (text_.empty()) return;
    callback_.Texte(text_);
    text_.clear();
  }

  void Refuse(const char* reason) {
    refusal_ = reason;
    XML_StopParser(expat(), XML_FALSE);
  }

  XML_Parser expat() const { return expat_.get(); }

  IRappelXmlHote& callback_;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreateNS(nullptr, kNameSeparator),
                                                                      XML_ParserFree};
  std::vector<std::pair<std::string, std::string>> declarations_;  // Expat reports them before their tag.
  std::string text_;
  int depth_ = 0;
  bool had_event_ = false;
  const char* refusal_ = nullptr;
};

}  // namespace

bool ParseXml(std::string_view document, IRappelXmlHote& callback, CXError& error) {
  Parser parser(callback);
  if (parser.Parse(document)) return true;

  // The callback comes last: it knows which document this is, and may raise a better error.
  const std::string message = parser.FailureMessage();
  error.SetNiveau(ErrorLevel::kError);
  error.AjouteLigneMessage(Utf8ToUtf16(message));
  callback.Erreur(message);
  return false;
}

}  // namespace kz::host

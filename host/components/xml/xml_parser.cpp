#include "host/components/xml/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "foundation/text/format.h"

namespace kz::host {
namespace {

// Expat copies what it is given, so a document goes in by pieces.
constexpr size_t kPieceSize = size_t{256} << 10;
constexpr size_t kLargestPiece = size_t{512} << 20;

// Every name repeats its namespace, so a huge one would make a small document take for ever.
constexpr size_t kLongestUri = 2048;

constexpr std::string_view kXmlPrefix = "xml";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsPrefix = "xmlns";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
constexpr const char* kBadName = "a name has a colon out of place";

struct SplitQName {
  std::string_view prefix;
  std::string_view local;
};

// Nothing for a name that no namespace can qualify: one colon at most, with text on both sides.
std::optional<SplitQName> Split(std::string_view name) {
  const size_t colon = name.find(':');
  if (colon == name.npos) return SplitQName{{}, name};
  const SplitQName split{name.substr(0, colon), name.substr(colon + 1)};
  if (split.prefix.empty() || split.local.empty() || split.local.find(':') != split.local.npos) return std::nullopt;
  return split;
}

// Turns expat's events into those of the callback. Expat reads plain names, and this resolves their namespaces: it
// does so faster than expat's own processing, which builds a copy of every expanded name.
class Parser {
 public:
  explicit Parser(IRappelXmlHote& callback) : callback_(callback) {
    if (!expat_) throw std::bad_alloc();
    XML_SetUserData(expat(), this);
    XML_SetElementHandler(expat(), Handler<&Parser::OnStart>, Handler<&Parser::OnEnd>);
    XML_SetCharacterDataHandler(expat(), Handler<&Parser::OnText>);
    XML_SetStartDoctypeDeclHandler(expat(), Handler<&Parser::OnDoctype>);
    bindings_.push_back({std::string(kXmlPrefix), std::string(kXmlNamespace), 0});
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
  // A prefix in scope. An empty prefix stands for the default namespace, and an empty URI for none.
  struct Binding {
    std::string prefix;
    std::string uri;
    int depth;
  };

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

  void OnStart(const char* name, const char** attributes) {
    if (++depth_ > kMaxXmlDepth) return Refuse("elements are nested too deeply");
    DeliverText();
    const size_t first_binding = bindings_.size();
    bool has_plain_attributes = false;
    for (const char** attribute = attributes; *attribute; attribute += 2) {
      if (!Declare(attribute[0], attribute[1])) has_plain_attributes = true;
      if (refusal_) return;
    }
    if (bindings_.size() != first_binding) last_lookup_ = nullptr;

    const auto split_name = Split(name);
    if (!split_name) return Refuse(kBadName);
    const SplitQName& element = *split_name;
    const std::string_view* uri = Resolve(element.prefix);
    if (!uri) return Refuse("unbound prefix");
    callback_.DebutElement({element.local, element.prefix, *uri});
    for (size_t i = first_binding; i < bindings_.size(); ++i)
      callback_.EspaceNoms(bindings_[i].prefix, bindings_[i].uri);
    if (!has_plain_attributes) return;

    attributes_.clear();
    size_t prefixed = 0;
    for (const char** attribute = attributes; *attribute; attribute += 2) {
      const AnsiView qualified = attribute[0];
      if (IsDeclaration(qualified)) continue;
      const auto split = Split(qualified);
      if (!split) return Refuse(kBadName);
      // An attribute without a prefix is in no namespace, whatever the default.
      const std::string_view* attribute_uri = split->prefix.empty() ? &kNoNamespace : Resolve(split->prefix);
      if (!attribute_uri) return Refuse("unbound prefix");
      prefixed += !split->prefix.empty();
      attributes_.push_back({{split->local, split->prefix, *attribute_uri}, attribute[1]});
    }
    if (prefixed > 1 && HasExpandedNameTwice()) return Refuse("duplicate attribute");
    for (const auto& [attribute_name, value] : attributes_) callback_.Attribut(attribute_name, value);
  }

  // Whether two prefixes of one namespace give the element the same attribute. Expat has ruled out a name given twice.
  bool HasExpandedNameTwice() {
    expanded_.clear();
    for (const auto& [attribute_name, value] : attributes_) {
      if (!attribute_name.prefix.empty()) expanded_.emplace_back(attribute_name.local, attribute_name.uri);
    }
    // Sorting keeps an element with very many attributes from taking quadratic time.
    std::ranges::sort(expanded_);
    return std::ranges::adjacent_find(expanded_) != expanded_.end();
  }

  void OnEnd(const char*) {
    if (bindings_.back().depth == depth_) {
      while (bindings_.back().depth == depth_) bindings_.pop_back();
      last_lookup_ = nullptr;
    }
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

  static bool IsDeclaration(std::string_view name) {
    return name.starts_with(kXmlnsPrefix) && (name.size() == kXmlnsPrefix.size() || name[kXmlnsPrefix.size()] == ':');
  }

  // Takes in the declaration that an attribute makes, and answers whether it is one.
  bool Declare(std::string_view name, std::string_view uri) {
    if (!IsDeclaration(name)) return false;
    const std::string_view prefix = name.substr(std::min(name.size(), kXmlnsPrefix.size() + 1));
    if (name.size() > kXmlnsPrefix.size() && (prefix.empty() || prefix.find(':') != prefix.npos)) {
      Refuse(kBadName);
    } else if (uri.size() > kLongestUri) {
      Refuse("a namespace name is too long");
    } else if (prefix == kXmlnsPrefix || uri == kXmlnsNamespace || (prefix == kXmlPrefix) != (uri == kXmlNamespace)) {
      Refuse("reserved prefix (xml or xmlns) must not be undeclared or bound to another namespace name");
    } else if (!prefix.empty() && uri.empty()) {
      Refuse("must not undeclare prefix");
    } else {
      bindings_.push_back({std::string(prefix), std::string(uri), depth_});
    }
    return true;
  }

  // The namespace of a prefix in scope, or null. Nearly every name of a document has the same prefix.
  const std::string_view* Resolve(std::string_view prefix) {
    if (last_lookup_ && last_prefix_ == prefix) return last_lookup_;
    for (const auto& binding : std::views::reverse(bindings_)) {
      if (binding.prefix == prefix) {
        last_prefix_ = binding.prefix;
        last_uri_ = binding.uri;
        return last_lookup_ = &last_uri_;
      }
    }
    return prefix.empty() ? &kNoNamespace : nullptr;
  }

  void Refuse(const char* reason) {
    refusal_ = reason;
    XML_StopParser(expat(), XML_FALSE);
  }

  XML_Parser expat() const { return expat_.get(); }

  static constexpr std::string_view kNoNamespace{};

  IRappelXmlHote& callback_;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreate(nullptr), XML_ParserFree};
  std::vector<Binding> bindings_;
  // The last prefix resolved and its namespace, views of a binding in scope.
  std::string_view last_prefix_;
  std::string_view last_uri_;
  const std::string_view* last_lookup_ = nullptr;
  // The attributes of the element being reported, resolved before any goes out.
  std::vector<std::pair<XmlName, AnsiView>> attributes_;
  // Their local names and namespaces, to find one given twice.
  std::vector<std::pair<std::string_view, std::string_view>> expanded_;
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

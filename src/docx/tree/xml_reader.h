#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "docx/api/xml_component.h"
#include "docx/tree/element.h"

namespace kz {

class XmlRoot;

// How many more elements and distinct names the parts of one package may hold. A few megabytes of zip can inflate to
// more of them than there is memory for; this is some 400 MB of ordinary text.
struct ElementBudget {
  int64_t left = 16'000'000;
};

// Builds the tree of one XML document from the events of the host's parser.
class CLecteurXmlDocx final : private IRappelXmlHote {
 public:
  CLecteurXmlDocx(XmlRoot& root, CXError& error, ElementBudget& budget);

  // False when there is no parser, or when the document is refused, for the reason that Failure then gives. The root
  // keeps the elements that were complete. A root of the wrong name raises the error, and is read all the same.
  bool Read(std::string_view document);
  const std::string& Failure() const { return failure_; }

  // For the elements, as they end.
  CXError& Error() const { return error_; }

 private:
  // Lets the table of names be searched with the parser's views.
  struct NameKey {
    using is_transparent = void;
    static XmlName ViewOf(const XmlName& name) { return name; }
    static XmlName ViewOf(const QualifiedName& name) { return {name.local(), name.prefix(), name.uri()}; }
    static XmlName ViewOf(const Ref<const QualifiedName>& name) { return ViewOf(*name); }

    size_t operator()(const auto& name) const {
      const std::hash<std::string_view> hash;
      const XmlName view = ViewOf(name);
      return (hash(view.local) * 31 + hash(view.prefix)) * 31 + hash(view.uri);
    }
    bool operator()(const auto& first, const auto& second) const {
      const XmlName a = ViewOf(first), b = ViewOf(second);
      return a.local == b.local && a.prefix == b.prefix && a.uri == b.uri;
    }
  };

  void DebutElement(const XmlName& name) override;
  void FinElement() override;
  void EspaceNoms(std::string_view prefix, std::string_view uri) override;
  void Attribut(const XmlName& name, std::string_view value) override;
  void Texte(std::string_view text) override;
  void Erreur(std::string_view message) override;

  // Runs one event, unless reading has failed; turns a lack of memory into a failure.
  template <class Event>
  void Handle(Event event);
  void StartRoot(const XmlName& name);
  const QualifiedName& Intern(const XmlName& name);
  // Charges the budget with one element, or with the equivalent of one and of that much text.
  void Spend(size_t text_size = 0);
  CNoeudDocx& Innermost() const;

  XmlRoot& root_;
  CXError& error_;
  ElementBudget& budget_;
  std::vector<OwnedElement> open_elements_;
  std::unordered_set<Ref<const QualifiedName>, NameKey, NameKey> names_;
  // A document uses few names, and most are found here without hashing them.
  std::array<const QualifiedName*, 256> recent_names_{};
  SharedAttributeLists attribute_lists_;
  std::string failure_;
  bool root_started_ = false;
};

}  // namespace kz

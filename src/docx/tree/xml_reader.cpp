/*
 * Turns parser events into a tree, with open_elements_ as the stack of elements that have begun
 * but not ended. Events other than Erreur run through Handle, which ignores them once failure_ is
 * set. An element joins its parent only when it ends. The budget belongs to the caller, so what
 * one document spends is gone for the next reader given the same one.
 */
#include "docx/tree/xml_reader.h"

#include <new>
#include <utility>

#include "docx/tree/host_services.h"
#include "docx/tree/xml_root.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"

namespace kz {

CLecteurXmlDocx::CLecteurXmlDocx(XmlRoot& root, CXError& error, ElementBudget& budget)
    : root_(root), error_(error), budget_(budget) {}

bool CLecteurXmlDocx::Read(std::string_view document) {
  const auto parser = RequestXmlComponent(error_);
  return parser && parser->bAnalyse(document, *this, error_) && failure_.empty();
}

template <class Event>
void CLecteurXmlDocx::Handle(Event event) {
  if (!failure_.empty()) return;
  try {
    event();
  } catch (const std::bad_alloc&) {
    open_elements_.clear();
    failure_ = "out of memory";
  }
}

void CLecteurXmlDocx::DebutElement(const XmlName& name) {
  Handle([&] {
    // The root never goes on the stack, so an empty stack means that the root is innermost.
    if (!std::exchange(root_started_, true)) return StartRoot(name);
    // Writing, copying and destroying a tree recurse, whichever parser built it.
    if (std::ssize(open_elements_) >= kMaxXmlDepth) return Erreur("elements are nested too deeply");
    const QualifiedName& qualified = Intern(name);
    OwnedElement element = Innermost().vpclCreeEnfant(qualified);
    element->SetName(qualified);
    open_elements_.push_back(std::move(element));
    Spend();
  });
}

void CLecteurXmlDocx::FinElement() {
  Handle([&] {
    // With nothing left on the stack, this is the end of the root itself.
    if (open_elements_.empty()) return root_.vFinLecture(*this);
    OwnedElement element = std::move(open_elements_.back());
    // The element must leave the stack first, so that Innermost is its parent below. vFinLecture
    // precedes Compact because it may still rearrange the children, as OrderedElement does.
    open_elements_.pop_back();
    element->vFinLecture(*this);
    element->Enfants().Compact();
    attribute_lists_.Share(element->Attributes());
    Innermost().vbAjouteEnfant(std::move(element));
  });
}

// Acts on the innermost element, so it has to come after the DebutElement of the element that
// bears the declaration.
void CLecteurXmlDocx::EspaceNoms(std::string_view prefix, std::string_view uri) {
  Handle([&] {
    // A declaration moves to the root unless it would change the meaning of other names there.
    const bool may_move = open_elements_.empty() || !prefix.empty();
    const size_t declared = root_.Declarations().size();
    if (may_move && root_.vDeclareEspaceNoms(prefix, uri)) {
      // A repeated declaration adds no entry and costs nothing.
      if (root_.Declarations().size() != declared) Spend();
      return;
    }
    Innermost().vbLitAttribut(*QualifiedName::OfDeclaration(prefix), uri);
    Spend();
  });
}

void CLecteurXmlDocx::Attribut(const XmlName& name, std::string_view value) {
  Handle([&] { Innermost().vbLitAttribut(Intern(name), value); });
}

void CLecteurXmlDocx::Texte(std::string_view text) {
  Handle([&] { Innermost().vAjouteTexte(text); });
}

void CLecteurXmlDocx::Erreur(std::string_view message) {
  // The first reason is kept; later ones are dropped.
  if (failure_.empty()) failure_ = message.empty() ? "not well-formed" : message;
}

void CLecteurXmlDocx::StartRoot(const XmlName& name) {
  root_.SetName(Intern(name));
  const std::string_view expected = root_.vpszGetNomRacine();
  if (name.local != expected) {
    error_.SetErreur(ErrorId::kUnexpectedRootElement, Utf8ToUtf16(expected), Utf8ToUtf16(name.local));
  }
}

const QualifiedName& CLecteurXmlDocx::Intern(const XmlName& name) {
  uint8_t slot = 0;
  // The slot wraps at 256: for "rP", 114 * 33 + 80 = 3842 gives slot 2. Different names can share
  // a slot, hence the full comparison below.
  for (const char letter : name.local) slot = static_cast<uint8_t>(slot * 33 + letter);
  const QualifiedName*& recent = recent_names_[slot];
  if (recent && NameKey()(*recent, name)) return *recent;

  auto found = names_.find(name);
  if (found == names_.end()) {
    Spend(name.uri.size());
    found = names_.insert(MakeRef<QualifiedName>(name)).first;
  }
  // The bare pointer stays good because names_ holds a reference to each name and drops none while
  // reading.
  recent = found->get();
  return *recent;
}

void CLecteurXmlDocx::Spend(size_t text_size) {
  // The division rounds down: a URI shorter than an element costs 1 in all, one twice that size
  // costs 3.
  budget_.left -= static_cast<int64_t>(1 + text_size / sizeof(CElementDocx));
  if (budget_.left < 0) Erreur("too many elements");
}

CNoeudDocx& CLecteurXmlDocx::Innermost() const {
  return open_elements_.empty() ? static_cast<CNoeudDocx&>(root_) : *open_elements_.back();
}

}  // namespace kz

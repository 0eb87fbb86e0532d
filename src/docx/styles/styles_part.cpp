/*
 * Looks styles up by id or by type through an index that is built from the children on demand. The
 * index is kept until the revision of the children changes, and holds plain pointers to styles
 * that the part owns. Reading also makes up missing document defaults and notes them, so that they
 * are not written unless they change.
 */
#include "docx/styles/styles_part.h"

#include <utility>

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"docDefaults", kDocDefaults}, {"latentStyles"}, {"style", kStyle}};

}  // namespace

CElementDocxStyle* CPartieDocxStyles::FindStyle(std::string_view id) const {
  const auto& by_id = CurrentIndex().by_id;
  const auto found = by_id.find(id);
  return found != by_id.end() ? found->second : nullptr;
}

CElementDocxStyle* CPartieDocxStyles::FindDefaultStyle(StyleType type) const {
  return CurrentIndex().default_by_type[static_cast<size_t>(type)];
}

CElementDocxStyle* CPartieDocxStyles::FindBaseStyle(const CElementDocx& style) const {
  // The cast is unchecked, so the element passed in must be a CElementDocxStyle.
  const std::string_view base = static_cast<const CElementDocxStyle&>(style).BasedOn();
  return base.empty() ? nullptr : FindStyle(base);
}

StyleType CPartieDocxStyles::TypeOf(const CElementDocx& style) const {
  return static_cast<const CElementDocxStyle&>(style).Type();
}

const CPartieDocxStyles::Index& CPartieDocxStyles::CurrentIndex() const {
  if (index_.revision == ChildrenRevision()) return index_;

  Index index;
  index.revision = ChildrenRevision();
  for (const OwnedElement& child : Children()) {
    auto* style = child->As<CElementDocxStyle>();
    if (!style) continue;
    // A repeated id replaces the earlier entry, whereas the default of a type below keeps the
    // first style found. With two styles of id "A", both default paragraph styles, FindStyle("A")
    // answers the second and FindDefaultStyle the first.
    index.by_id.insert_or_assign(std::string(style->Id()), style);
    CElementDocxStyle*& default_style = index.default_by_type[static_cast<size_t>(style->Type())];
    if (!default_style && style->IsDefault()) default_style = style;
  }
  return index_ = std::move(index);
}

ChildRules CPartieDocxStyles::ChildSchema() const { return kChildren; }

void CPartieDocxStyles::vInitialiseDefaut() {
  DeclareUsualNamespaces();
  AppendChild<CElementDocxDocDefaults>().vInitialiseDefaut();
  AppendChild<CElementDocxStyle>().vInitialiseDefaut();
}

void CPartieDocxStyles::vFinLecture(CLecteurXmlDocx&) {
  SortChildren();
  if (DocDefaults()) return;
  auto& defaults = EnsureChild<CElementDocxDocDefaults>();
  // Filled before it is noted, since a later change would bring the defaults into the file.
  defaults.vInitialiseDefaut();
  made_up_.Note(defaults);
}

void CPartieDocxStyles::FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) {
  // The notes of the source concern its own children, so they are carried over to the matching
  // children of the copy.
  made_up_ = static_cast<const CPartieDocxStyles&>(source).made_up_.For(source, *this);
}

void CPartieDocxFontTable::vInitialiseDefaut() { DeclareUsualNamespaces(); }

}  // namespace kz

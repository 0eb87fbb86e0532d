// The element and its level: settings, equality, order and joins.

#include "pivot/dimensions/axis_element.h"

#include <algorithm>

#include "foundation/archive/binary_buffer.h"
#include "foundation/time/digit_text.h"
#include "pivot/dimensions/element_list.h"

namespace kz {

// An element is either attached, with a dimension and a valid level, or detached, with null and
// -1. The other methods rely on the two changing together.
CElementAxeTCD::CElementAxeTCD(CDimensionTCD* dimension, int level_index) {
  if (dimension && dimension->bEstNiveauValide(level_index)) Attach(*dimension, level_index);
}

CElementAxeTCD::~CElementAxeTCD() { Detache(); }

void CElementAxeTCD::Attach(CDimensionTCD& dimension, int level_index) {
  // The dimension keeps a plain pointer, not a reference, so the element must take itself off this
  // list before it dies; the destructor does so through Detache.
  dimension.elements_.push_back(this);
  dimension_ = &dimension;
  level_index_ = level_index;
}

void CElementAxeTCD::Detache() {
  if (!dimension_) return;
  for (CParamProcTCD* procedure : {pclGetProcedureValeur(), pclGetProcedureSelection(), pclGetProcedureAffichage()}) {
    procedure->ForgetOwner(*this);
  }
  // From the end, where the short-lived elements are.
  auto& standing = dimension_->elements_;
  // The base of a reverse iterator lies one past its element, hence std::prev. With [a, b, c] and
  // b sought, base() points to c and prev to b. The element must be in the list, as Attach
  // guarantees.
  standing.erase(std::prev(std::find(standing.rbegin(), standing.rend(), this).base()));
  // This may release the last reference to the dimension, so `standing` must not be used from here
  // on.
  dimension_ = nullptr;
  level_index_ = -1;
}

void CElementAxeTCD::RemplaceDimension(CDimensionTCD& dimension) {
  // Kept aside because Detache resets level_index_ to -1.
  const int index = level_index_;
  // Both levels must be the same date part, or both none. The display state, the filter and the
  // text stay with the element through the move.
  if (&dimension == Dimension() || !dimension.bEstNiveauValide(index) ||
      dimension.DatePartAt(index) != dimension_->DatePartAt(index)) {
    return;
  }
  Detache();
  Attach(dimension, index);
}

Ref<IElementAxeTCD> CElementAxeTCD::piClone() const {
  return dimension_ ? dimension_->piCreeElementAxe(level_index_) : nullptr;
}

// The result is the new element, not its equal in `held`. When there is no equal, the new one is
// released on return and leaves the dimension's list again.
Ref<CElementAxeTCD> CElementAxeTCD::pclCreeParent(ElementSpan held) const {
  if (level_index_ <= 0) return nullptr;
  const auto parent = MakeRef<CElementAxeTCD>(Dimension(), level_index_ - 1);
  return IndexOfElement(held, *parent) >= 0 ? parent : nullptr;
}

const char16_t* CElementAxeTCD::pszGetNomDimension() const {
  return dimension_ ? dimension_->pszGetLibelle(level_index_) : u"";
}

// A date part answers with the index of the item it belongs to: if levels 1 and 2 are parts of the
// date at level 0, both give 0.
int CElementAxeTCD::nGetIndexRubrique() const {
  return bEstNiveauPartieDate() ? dimension_->nGetIndexParent(level_index_) : level_index_;
}

bool CElementAxeTCD::bAUnNiveauSuivant() const { return dimension_ && dimension_->bEstNiveauValide(level_index_ + 1); }

bool CElementAxeTCD::bEstNiveauSuivantDe(IElementAxeTCD& other) const {
  const CElementAxeTCD& previous = *other.pclGetElement();
  // The dimension object itself must be shared; an equal description is not enough.
  return dimension_ && dimension_ == previous.dimension_ && level_index_ == previous.level_index_ + 1;
}

DatePart CElementAxeTCD::nGetPartieDate() const {
  if (!dimension_) return DatePart::kNone;
  // A level that is no date part counts as a day when it holds whole days, and as none otherwise.
  return dimension_->DatePartAt(level_index_).value_or(bEstJour() ? DatePart::kDay : DatePart::kNone);
}

// The pointer leads into the level's own text, so it does not outlive a change of that text.
const char16_t* CElementAxeTCD::ItemText(CXTexte CNiveauRubriqueTCD::*text) const {
  return dimension_ ? (ItemLevel()->*text).c_str() : u"";
}

const char16_t* CElementAxeTCD::pszGetRubriqueNiveau() const { return dimension_ ? ItemLevel()->pszGetNom() : u""; }

// The level may now name another item, so it has to be bound again.
void CElementAxeTCD::SetItemText(CXTexte CNiveauRubriqueTCD::*text, TextView value) {
  CNiveauRubriqueTCD* level = dimension_ ? Level()->vpclGetNiveauRubrique() : nullptr;
  if (!level) return;
  (level->*text).Affecte(value);
  level->description = nullptr;
  VideLibelles();
}

// These settings live in the level, not in the element, so every element on the same level sees
// the change.
void CElementAxeTCD::SetFichier(TextView file) { SetItemText(&CNiveauRubriqueTCD::file, file); }
void CElementAxeTCD::SetRubrique(TextView item) { SetItemText(&CNiveauRubriqueTCD::item, item); }
void CElementAxeTCD::SetRubriqueLien(TextView item) { SetItemText(&CNiveauRubriqueTCD::link_item, item); }
void CElementAxeTCD::SetRubriqueCle(TextView item) { SetItemText(&CNiveauRubriqueTCD::key_item, item); }
void CElementAxeTCD::SetRubriqueAffichee(TextView item) { SetItemText(&CNiveauRubriqueTCD::display_item, item); }

const char16_t* CElementAxeTCD::pszGetMasque() const { return dimension_ ? Level()->mask.c_str() : u""; }

void CElementAxeTCD::SetMasque(TextView mask) {
  if (dimension_) Level()->mask.Affecte(mask);
  // Captions are cached by the text of the value alone, so those made with the old mask would
  // still be found.
  VideLibelles();
}

bool CElementAxeTCD::bCroissant() const { return dimension_ && Level()->vbGetCroissant(); }

void CElementAxeTCD::SetCroissant(bool ascending) {
  if (dimension_) Level()->vSetCroissant(ascending);
}

JoinOption CElementAxeTCD::nGetOptionJointure() const {
  return dimension_ ? ItemLevel()->join_option : JoinOption::kDatabaseDecides;
}

void CElementAxeTCD::SetOptionJointure(JoinOption option) {
  // A date part reads the option of its item but cannot change it.
  if (dimension_ && !bEstNiveauPartieDate()) ItemLevel()->join_option = option;
}

int32_t CElementAxeTCD::nGetOptionCompletion() const { return dimension_ ? Level()->completion_option : 0; }

void CElementAxeTCD::SetOptionCompletion(int32_t option) {
  if (dimension_) Level()->completion_option = option;
}

void CElementAxeTCD::CopieParametresNiveau(IElementAxeTCD& other) {
  const CNiveauTCD* source = other.pclGetElement()->Level();
  // Levels of different kinds are not copied, since the target reads back what the source's kind
  // has written.
  if (!dimension_ || !source || source->vnGetGenre() != Level()->vnGetGenre()) return;
  CXBufferBinaire buffer;
  source->vEcrit(buffer);
  // Writing leaves the buffer at its end; without rewinding, the level would have nothing to read.
  buffer.nRembobine();
  Level()->vbLit(buffer);
  VideLibelles();
}

void CElementAxeTCD::GetBorne(CXValeur& value, Bound bound) const {
  if (!dimension_) return value.Reinitialise();
  value = bound == Bound::kLower ? ItemLevel()->lower_bound : ItemLevel()->upper_bound;
}

bool CElementAxeTCD::bGetBorneTexte(CXValeur& value, Bound bound) const {
  GetBorne(value, bound);
  CXTexte text = value.IsEmpty() ? u"" : TextOf(value);
  if (text.empty()) return false;
  // An upper date bound may be just a prefix. "202403" is filled up with nines, so that it does
  // not sort before the days of that month.
  if (bound == Bound::kUpper && bEstDate() && text.size() < digit_text::kDateLength) {
    text.CompleteParNeufs();
    value.SetTexte110(text);
  }
  return true;
}

bool CElementAxeTCD::HasBounds() const {
  CXValeur bound;
  return bGetBorneTexte(bound, Bound::kLower) || bGetBorneTexte(bound, Bound::kUpper);
}

bool CElementAxeTCD::bEgalElements(const CElementAxeTCD& other, ElementMatch match) const {
  // A detached element equals only itself.
  if (this == &other) return true;
  if (!dimension_ || !other.dimension_) return false;
  if (match != ElementMatch::kAnyDimension && !dimension_->bEgalDescription(*other.dimension_)) return false;
  // Pointers are compared, so the year and the month of one item match here, although their levels
  // differ.
  if (match == ElementMatch::kSameDateItem && bEstDate() && other.bEstDate()) return ItemLevel() == other.ItemLevel();
  return Level()->vbEgal(*other.Level());
}

bool CElementAxeTCD::IsAscending(SortMode mode) const {
  // The tree has a sort direction of its own in the level; a detached element counts as ascending.
  return !dimension_ || (mode == SortMode::kTree ? Level()->vbGetCroissantTri1() : Level()->vbGetCroissantTri());
}

bool CElementAxeTCD::bValeursEgales(const CXValeur& left, const CXValeur& right) const {
  // The direction passed makes no difference to equality. When detached, no two values are equal,
  // although nCompareValeursOrdre then returns 0.
  return dimension_ && dimension_->nCompareValeursNiveau(level_index_, left, right, true) == 0;
}

int CElementAxeTCD::nCompareValeursOrdre(const CXValeur& left, const CXValeur& right, SortMode mode) const {
  return dimension_ ? dimension_->nCompareValeursNiveau(level_index_, left, right, IsAscending(mode)) : 0;
}

bool CElementAxeTCD::bRelieNiveaux(IContexteNXDB* database, BindMode mode, CXError* error) {
  return !dimension_ || dimension_->bLieNiveaux(level_index_, database, mode, error);
}

IDescriptionRubrique* CElementAxeTCD::pclGetDescriptionLien() const {
  return dimension_ ? ItemLevel()->description.get() : nullptr;
}

std::optional<LevelLink> CElementAxeTCD::bGetJointure() const {
  return dimension_ ? dimension_->bGetLien(level_index_) : std::nullopt;
}

bool CElementAxeTCD::bEstNiveauExtreme() const {
  // With plain items at levels 0, 1 and 2, levels 0 and 2 qualify and 1 does not. A date part
  // qualifies only through an item at 0.
  return dimension_ && (nGetIndexRubrique() == 0 || (!bEstNiveauPartieDate() && !bAUnNiveauSuivant()));
}

bool CElementAxeTCD::bJointureExterne() const {
  // Tested before the option, so bounds on a deeper level rule out an outer join even when kOuter
  // is set.
  if (level_index_ <= 0 || bEstNiveauPartieDate() || bABornesSousNiveau()) return false;
  switch (nGetOptionJointure()) {
    case JoinOption::kOuter: return true;
    case JoinOption::kInner: return false;
    // Without an explicit choice, the dimension decides from the link of this level.
    default: return dimension_->bLienAJoindre(level_index_);
  }
}

bool CElementAxeTCD::bSousNiveauxJoints() const {
  if (!dimension_ || bEstDate()) return false;
  for (int index = level_index_ + 1; dimension_->bEstNiveauValide(index); ++index) {
    // The temporary element joins the dimension's list and leaves it at the end of the statement,
    // so this must not run while that list is being walked.
    if (CElementAxeTCD(Dimension(), index).bJointureExterne()) return true;
  }
  return false;
}

// Only the text is written, not the level, the display state or the filter.
void CElementAxeTCD::EcritTexte(CXBufferBinaire& buffer) const { buffer.EcritTexte(text_); }

bool CElementAxeTCD::bLitTexte(CXBufferBinaire& buffer) { return buffer.bLitTexte(text_); }

}  // namespace kz

/*
 * Keeps the levels of a dimension in one flat list, where date parts stand after the item level
 * they are drawn from and refer to it. The list is filled from a tab-separated description or from
 * a saved buffer, and its item levels are then bound to a database. Reading a value walks from one
 * item level to the next through their links. Axis elements know their level by its index, so
 * inserting or removing a level must also shift the indexes held by the elements.
 */
#include "pivot/dimensions/dimension.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <compare>
#include <tuple>

#include "foundation/text/ascii.h"
#include "foundation/text/editing.h"
#include "foundation/text/format.h"
#include "foundation/text/text_service.h"
#include "pivot/containers/object_block.h"
#include "pivot/containers/value_order.h"
#include "pivot/dimensions/axis_element.h"

namespace kz {
namespace {

constexpr uint32_t kOldestVersion = 1;
constexpr uint32_t kVersion = 2;  // It added the week.
// Versions 3 to 101 are accepted and read in the same way as version 2.
constexpr uint32_t kNewestVersion = 101;
// The shortest saved level is a date part in its oldest form: its kind and its bare code, four
// bytes each.
constexpr size_t kLeastLevelSize = 8;

// In falling order of DatePart, which piCreeElementAxeDate relies on to find where a part belongs.
// The day is missing because the item level itself stands for it.
constexpr std::array kDateParts{DatePart::kWeek,    DatePart::kHalfMonth, DatePart::kMonth,
                                DatePart::kQuarter, DatePart::kSemester,  DatePart::kYear};

// Atomic, so that dimensions created on different threads still get distinct numbers.
// nCompareDimensions uses them as its last resort.
std::atomic<uint64_t> dimensions_created = 0;

// "ITEM:type[index]". Whatever follows the bracket belongs to the index.
void ParseItem(std::u16string_view text, CNiveauRubriqueTCD& level) {
  // The index is cut off first because it stands last: DATE:3[2] gives index 2, then type 3, and
  // leaves the item DATE.
  if (const size_t bracket = text.find(u'['); bracket != text.npos) {
    level.array_index = LeadingInteger(text.substr(bracket + 1));
    text = text.substr(0, bracket);
  }
  // A colon in first place is left in the name, so the item is not emptied.
  if (const size_t colon = text.find(u':'); colon != text.npos && colon > 0) {
    level.item_type = LeadingInteger(text.substr(colon + 1));
    text = text.substr(0, colon);
  }
  level.item = text;
}

}  // namespace

CDimensionTCD::CDimensionTCD() : creation_number_(dimensions_created++) {}

// Works only on a dimension without levels. An empty description succeeds and gives none. After a
// failure the levels parsed so far remain, so the same dimension cannot be parsed again.
bool CDimensionTCD::bAnalyseDescription(TextView description, IContexteNXDB* database, CXError* error) {
  if (!levels_.empty()) return false;
  database_ = database;
  description_.Affecte(description);
  bool parsed = true;
  if (description_.empty()) return parsed;
  text_editing::ForEachField(description_, u"\t",
                             [&](std::u16string_view piece, bool) { return parsed = ParsePiece(piece, error); });
  return parsed;
}

// A piece is file, item and link item, optionally followed by key item and display item, as in
// ORDERS.DATE.ID. When the source is a variable the fields are separated by semicolons instead.
bool CDimensionTCD::ParsePiece(std::u16string_view piece, CXError* error) {
  const bool on_variable = IsVmSource(piece);
  const auto field = [&](int index) { return text_editing::Field(piece, index, on_variable ? u";" : u"."); };
  // The third field must be present but may be empty; the file may not.
  if (!field(2) || field(0)->empty()) return RaiseError(error, ErrorId::kBadDimensionText, piece);

  // The reference stays good while levels_ grows, because the list holds pointers and the levels
  // themselves do not move. The date parts added below depend on this too.
  auto& level = levels_.emplace_back(std::make_unique<CNiveauRubriqueTCD>())->ItemLevel();
  level.file = *field(0);
  ParseItem(*field(1), level);
  level.link_item = *field(2);
  level.key_item = field(3).value_or(u"");
  level.display_item = field(4).value_or(u"");
  if (level.display_item.empty()) level.display_item = *field(1);

  if (!on_variable && !BindLevel(nGetNbNiveaux() - 1, BindMode::kLenient, error)) return false;
  if (level.vbEstJour()) {
    for (const DatePart part : kDateParts) levels_.push_back(std::make_unique<CNiveauDateTCD>(level, part));
  }
  return true;
}

Ref<IElementAxeTCD> CDimensionTCD::piCreeElementAxe(int level) {
  return bEstNiveauValide(level) ? MakeRef<CElementAxeTCD>(this, level) : nullptr;
}

// The sizes are compared first because std::equal would otherwise read past the end of the shorter
// list. A dimension without levels is a prefix of any that has some, but nothing is a prefix of an
// empty one.
bool CDimensionTCD::bEstPrefixeDe(IDimensionTCD& other) const {
  const auto& others = other.pclGetObjet()->levels_;
  return !others.empty() && others.size() >= levels_.size() &&
         std::equal(levels_.begin(), levels_.end(), others.begin(),
                    [](const auto& left, const auto& right) { return left->vbEgal(*right); });
}

// Copies through the saved form, so what is not saved is missing from the copy: the database, the
// elements and the grouping of user-defined periods.
Ref<IDimensionTCD> CDimensionTCD::piClone() const {
  CXBufferBinaire buffer;
  Ecrit(buffer);
  buffer.nRembobine();
  auto copy = MakeRef<CDimensionTCD>();
  return copy->bLit(buffer) ? copy : nullptr;
}

CNiveauRubriqueTCD* CDimensionTCD::pclGetNiveauRubrique(int index) const {
  return bEstNiveauValide(index) ? levels_[index]->vpclGetNiveauRubrique() : nullptr;
}

CNiveauRubriqueTCD* CDimensionTCD::pclGetParent(int index) const {
  return bEstNiveauValide(index) ? levels_[index]->vpclGetParent() : nullptr;
}

// Gives -1 for a level without a parent. The walk back needs no lower bound, as a date part always
// stands after its item level.
int CDimensionTCD::nGetIndexParent(int index) const {
  const CNiveauTCD* parent = pclGetParent(index);
  if (!parent) return -1;
  while (levels_[index].get() != parent) --index;
  return index;
}

// Date parts follow their item, so that is the nearest one.
CNiveauRubriqueTCD* CDimensionTCD::pclGetRubriquePrecedente(int index) const {
  return bEstNiveauValide(index) ? &levels_[index]->ItemLevel() : nullptr;
}

// Starts after the given index, so -1 finds the first item level.
int CDimensionTCD::nGetRubriqueSuivante(int index) const {
  while (bEstNiveauValide(++index)) {
    if (pclGetNiveauRubrique(index)) return index;
  }
  return -1;
}

// Empty both for an item level and past the end, so that a loop over date parts can stop on it
// alone.
std::optional<DatePart> CDimensionTCD::DatePartAt(int index) const {
  const CNiveauDateTCD* level = bEstNiveauValide(index) ? levels_[index]->vpclGetNiveauDate() : nullptr;
  return level ? std::optional(level->Part()) : std::nullopt;
}

// Also true for the date parts of a day item, whereas bEstJour is true only for a level whose own
// values are days.
bool CDimensionTCD::bEstDate(int index) const {
  return bEstNiveauValide(index) && levels_[index]->ItemLevel().vbEstJour();
}

bool CDimensionTCD::bEstJour(int index) const { return bEstNiveauValide(index) && levels_[index]->vbEstJour(); }

bool CDimensionTCD::bGetOptionDescriptionNiveau(int index) const {
  const CNiveauRubriqueTCD* level = pclGetRubriquePrecedente(index);
  return level && level->description && level->description->IsKey();
}

// False for a date part, whose keys are built here and compared directly.
bool CDimensionTCD::bComparaisonParHote(int index) const {
  const CNiveauRubriqueTCD* level = pclGetNiveauRubrique(index);
  return level && !level->plain_comparison;
}

const char16_t* CDimensionTCD::pszGetLibelle(int index) const {
  return bEstNiveauValide(index) ? pszGetNomNiveau(0) : u"";
}

const char16_t* CDimensionTCD::pszGetFichierNiveau(int index) const {
  return bEstNiveauValide(index) ? levels_[index]->ItemLevel().file.c_str() : u"";
}

const char16_t* CDimensionTCD::pszGetNomNiveau(int index) const {
  return bEstNiveauValide(index) ? levels_[index]->ItemLevel().pszGetNom() : u"";
}

int CDimensionTCD::nChercheNiveauFichier(TextView file) const {
  for (int index = 0; index < nGetNbNiveaux(); ++index) {
    const CNiveauRubriqueTCD* level = pclGetNiveauRubrique(index);
    if (level && nCompareTexteSansCasse(level->file, file) == 0) return index;
  }
  return -1;
}

// The descriptions belong to the old database, so they are dropped and the levels must be bound
// again. Setting the same database keeps them.
void CDimensionTCD::SetDatabase(IContexteNXDB* database) {
  if (database == database_) return;
  database_ = database;
  for (const auto& level : levels_) level->ItemLevel().description = nullptr;
}

// Having nothing to bind counts as success: a date part, no database, or a variable as source.
bool CDimensionTCD::BindLevel(int index, BindMode mode, CXError* error) {
  CNiveauRubriqueTCD* level = pclGetNiveauRubrique(index);
  return !level || !database_ || IsVmSource(description_) || level->Bind(*database_, mode, description_, error);
}

// In strict mode the wanted level goes first, so that its error is the one reported. All levels
// are then bound leniently with errors ignored, and at last strictly. Lenient mode makes only the
// last pass.
bool CDimensionTCD::bLieNiveaux(int index, IContexteNXDB* database, BindMode mode, CXError* error) {
  SetDatabase(database);
  if (mode == BindMode::kStrict) {
    if (!BindLevel(index, mode, error)) return false;
    // So that a level that fails below does not leave the later ones unbound.
    for (int i = 0; i < nGetNbNiveaux(); ++i) BindLevel(i, BindMode::kLenient, nullptr);
  }
  for (int i = 0; i < nGetNbNiveaux(); ++i) {
    if (!BindLevel(i, mode, error)) return false;
  }
  return true;
}

// The level before may be a date part, in which case its item level is the upper end. The first
// level has nothing above it and gives no link.
std::optional<LevelLink> CDimensionTCD::bGetLien(int index) const {
  const CNiveauRubriqueTCD* level = pclGetNiveauRubrique(index);
  const CNiveauRubriqueTCD* upper = level ? pclGetRubriquePrecedente(index - 1) : nullptr;
  if (!upper) return std::nullopt;
  return LevelLink{level->file, level->key_item, upper->file, upper->link_item, upper->link_type};
}

bool CDimensionTCD::bLienAJoindre(int index) const {
  const auto link = bGetLien(index);
  std::optional<int> kind;
  // A relation whose kind was left empty also counts as one to join, since an empty optional
  // differs from any value. A relation that is not found does not.
  return link && database_ &&
         database_->GetRelation(link->file, link->key_item, link->upper_file, link->upper_link_item, kind) &&
         kind != kRelationMandatory;
}

// Starts from the current record of the first level, which the caller must have positioned, and
// follows the links down. For a date part this gives the raw value of its item, not the key.
bool CDimensionTCD::bLitValeurNiveau(int index, CXValeur& value) const {
  if (!database_ || !bEstNiveauValide(index)) return false;
  const CNiveauRubriqueTCD* wanted = &levels_[index]->ItemLevel();
  const CNiveauRubriqueTCD* reached = &levels_[0]->ItemLevel();
  for (int i = 1; reached != wanted; ++i) {
    const CNiveauRubriqueTCD* next = pclGetNiveauRubrique(i);
    if (!next) continue;
    // When the next level has the same file and its key is the link item just reached, it lies in
    // the same record and needs no seek.
    if (next->file != reached->file || next->key_item != reached->link_item) {
      CXValeur link;
      // The link is read from the level just reached, so the levels must be taken in order and
      // none can be skipped.
      if (!reached->Read(link) || !database_->Seek(next->file, next->link_item, link, SeekOption::kLink)) return false;
    }
    reached = next;
  }
  return wanted->Read(value);
}

int CDimensionTCD::nCompareValeursNiveau(int index, const CXValeur& left, const CXValeur& right, bool ascending) const {
  const int order = bComparaisonParHote(index) ? levels_[index]->ItemLevel().CompareThroughHost(database_, left, right)
                                               : CompareKeys(left, right);
  return ascending ? order : -order;
}

// Null sorts last, and two nulls are equal. Then come dimensions on a date before others, those
// with more levels before those with fewer, and the text of the description. The creation number
// settles what is left, so two different dimensions never compare equal.
int CDimensionTCD::nCompareDimensions(const CDimensionTCD* left, const CDimensionTCD* right) {
  if (!left || !right) return (left == nullptr) - (right == nullptr);
  const auto rank = [](const CDimensionTCD& dimension) {
    return std::tuple(!dimension.bEstDate(0), -dimension.nGetNbNiveaux(), dimension.description_.view(),
                      dimension.creation_number_);
  };
  const auto order = rank(*left) <=> rank(*right);
  return std::is_gt(order) - std::is_lt(order);
}

// The part is always tied to the first level, so the index must lie between 1 and the end of that
// level's own parts.
CNiveauDateTCD& CDimensionTCD::InsertDatePart(int index, DatePart part) {
  const auto level =
      levels_.insert(levels_.begin() + index, std::make_unique<CNiveauDateTCD>(levels_[0]->ItemLevel(), part));
  for (CElementAxeTCD* element : elements_) {
    // An element on the level now at the index must move too: after an insertion at 2, the element
    // that was at 2 is at 3 and still means the same level.
    if (element->level_index_ >= index) ++element->level_index_;
  }
  return *(*level)->vpclGetNiveauDate();
}

// Uses the level of the part if there is one and inserts it otherwise. The day needs no part, as
// the first level has it.
Ref<IElementAxeTCD> CDimensionTCD::piCreeElementAxeDate(DatePart part) {
  if (!bEstDate(0) || part < DatePart::kYear || part > DatePart::kProcedure) return nullptr;
  if (part == DatePart::kDay) return piCreeElementAxe(0);
  // The date's parts run up to the first level that is none, which may be the next item level.
  int index = 1;
  for (; index < nGetNbNiveaux(); ++index) {
    const auto present = DatePartAt(index);
    if (present == part) return piCreeElementAxe(index);
    // With week, month and year present, a half-month passes the week, stops at the month and is
    // inserted before it, which keeps the falling order.
    if (!present || present < part) break;
  }
  InsertDatePart(index, part);
  return piCreeElementAxe(index);
}

// Puts the user's periods just before the element's own part, whose index then grows by one. The
// level keeps only a pointer to the grouping, which must outlive its use.
Ref<CElementAxeTCD> CDimensionTCD::piInsereNiveauProcedure(const CElementAxeTCD& element,
                                                           IRegroupementDates* grouping) {
  if (!bEstDate(0)) return nullptr;
  for (int index = 1; DatePartAt(index); ++index) {
    if (DatePartAt(index) != element.nGetPartieDate()) continue;
    InsertDatePart(index, DatePart::kProcedure).SetProcedure(grouping);
    return MakeRef<CElementAxeTCD>(this, index);
  }
  return nullptr;
}

// Does nothing for an element of another dimension, or for an item level that still has date
// parts, since these refer to it.
void CDimensionTCD::SupprimeNiveau(const CElementAxeTCD& element) {
  const int index = element.LevelIndex();
  if (element.Dimension() != this || pclGetParent(index + 1) == Level(index)) return;
  // The elements that leave may hold the last references.
  const Ref<CDimensionTCD> self = this;
  // Runs over a copy, so that elements_ may change while elements are detached.
  for (CElementAxeTCD* standing : std::vector(elements_)) {
    if (standing->level_index_ == index) {
      standing->Detache();
    } else if (standing->level_index_ > index) {
      --standing->level_index_;
    }
  }
  // Comes last, when no element refers to the level any more.
  levels_.erase(levels_.begin() + index);
}

// Gives dimensions saved before weeks existed the part they would have today, ahead of the
// half-month. A second call changes nothing, because the week then stands at 1.
void CDimensionTCD::AjouteSemaineVersion1() {
  if (loaded_version_ < kVersion && bEstDate(0) && DatePartAt(1) == DatePart::kHalfMonth) {
    InsertDatePart(1, DatePart::kWeek);
  }
}

// The kind goes before the level so that bLit knows which type to create. The item of a date part
// is not written: its position after the item implies it.
void CDimensionTCD::Ecrit(CXBufferBinaire& buffer) const {
  buffer.EcritU32(kVersion).EcritTexte(description_).EcritU32(nGetNbNiveaux());
  for (const auto& level : levels_) level->vEcrit(buffer.EcritU32(static_cast<uint32_t>(level->vnGetGenre())));
}

// Adds to the levels already there, so it is meant for a new dimension. After a failure the levels
// read so far remain, and the dimension should be dropped, as piClone does.
bool CDimensionTCD::bLit(CXBufferBinaire& buffer) {
  loaded_version_ = buffer.LitU32();
  if (loaded_version_ < kOldestVersion || loaded_version_ > kNewestVersion) return false;
  buffer.bLitTexte(description_);
  for (uint32_t left = ReadCount(buffer, kLeastLevelSize); left > 0; --left) {
    const auto kind = static_cast<LevelKind>(buffer.LitU32());
    if (kind == LevelKind::kItem) {
      levels_.push_back(std::make_unique<CNiveauRubriqueTCD>());
    } else if (kind == LevelKind::kDatePart && !levels_.empty()) {
      // The level before may itself be a date part; its item level is then shared. The part given
      // here is a placeholder that vbLit replaces.
      levels_.push_back(std::make_unique<CNiveauDateTCD>(levels_.back()->ItemLevel(), DatePart::kNone));
    } else {
      return false;
    }
    if (!levels_.back()->vbLit(buffer)) return false;
  }
  return !buffer.ReadFailed();
}

// Builds one step per link down to the first level on the file, such as ORDERS.CUST=CUSTOMERS.ID;
// and compares file names without regard to case. The path is empty when the file is that of the
// first level, and also when no level has it.
std::u16string CDimensionTCD::ConstruitCheminJointure(std::u16string_view file) const {
  std::u16string path;
  for (int index = 0; bEstNiveauValide(index); ++index) {
    // A level read from the same record as the one before it takes no step.
    const auto link = bGetLien(index);
    if (link && (link->file != link->upper_file || link->key_item != link->upper_link_item)) {
      path += Format(u"%s.%s=%s.%s;", link->upper_file, link->upper_link_item, link->file, link->key_item);
    }
    const CNiveauRubriqueTCD* level = pclGetNiveauRubrique(index);
    // Tested after the step is added, so the path includes the link that reaches the file.
    if (level && ascii::EqualIgnoringCase(level->file.view(), file)) return path;
  }
  return {};
}

}  // namespace kz

/*
 * Browses one host file by the item of a driving element and hands its rows out in batches.
 * vbPrepareElements chooses the driving element, vbLie derives the file, key and row layout from
 * it, and vbPremiereLigne sets the key range and reads the first batch; vbLieDepuis takes the
 * first element as the driving one instead. Records pass through SkipRefused before they become
 * rows. When a batch is complete the host's position is already past it, so values needed later
 * have to be kept in the row.
 */
#include "pivot/readers/file_reader.h"

#include <algorithm>
#include <cstdio>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"
#include "foundation/time/digit_text.h"
#include "pivot/database/files.h"

namespace kz {
namespace {

constexpr int kModeAnyItem = static_cast<int>(DrivingMode::kAnyItem);
// The high end of a range that has none.
constexpr char16_t kOpenHighEnd[] = {0xFFFF, 0};
// Four digits for the year, two each for month, day, hour, minute and second, and three for the
// millisecond: 4 + 5 * 2 + 3 = 17.
constexpr size_t kMomentDigits = 17;

// A moment's digits, down to the millisecond, as a date-time item is browsed by.
std::u16string MomentText(const CXValeur& value) {
  if (value.type() != ValueType::kDateTime) return TextOf(value);
  const auto& moment = value.payload().As<CXDateHeure>();
  char digits[24];
  // Zero padding gives the fields a fixed width, so that comparing the texts compares the moments:
  // 5 March 2024, 07:08:09.010 becomes "20240305070809010".
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d%03d", moment.Year(), moment.Month(), moment.Day(),
                moment.Hour(), moment.Minute(), moment.Second(), moment.Millisecond());
  return Utf8ToUtf16(digits);
}

// Where a record's value lies against a bound of its level, compared as the file's browse compares its key: dates
// and moments by their digits, an upper bound taking in the whole of the day or moment it names; numbers as numbers,
// a bound that is no number lying above them all; texts in the item's own order when it has one, else as written.
int CompareWithBound(const CXValeur& value, const CXValeur& bound, Bound side, const CElementAxeTCD& element,
                     IContexteNXDB& database) {
  const auto sign = [](auto difference) { return (difference > 0) - (difference < 0); };
  const ValueType type = value.type();
  const bool moment = type == ValueType::kDateTime;
  if (moment || type == ValueType::kDateText || type == ValueType::kAnsiDateText) {
    const std::u16string limit = MomentText(bound);
    std::u16string digits;
    std::ranges::copy_if(limit, std::back_inserter(digits), ascii::IsDigit<char16_t>);
    const std::u16string text = MomentText(value);
    // A bound without a single digit can't be padded, so it is compared as plain text.
    if (digits.empty()) return sign(text.compare(limit));
    const size_t width = moment ? kMomentDigits : digit_text::kDateLength;
    // For a moment, the upper bound "2024-03-05" becomes "20240305999999999", which lies above
    // 23:59:59.999 of that day. As a lower bound it stays "20240305", and midnight,
    // "20240305000000000", lies above it because it is the longer text with the same start. A
    // bound with more digits than the width is cut to it, so a date is compared with the day of a
    // moment.
    digits.resize(side == Bound::kUpper ? width : std::min(width, digits.size()), u'9');
    return sign(text.compare(digits));
  }
  if (value.bEstNumerique() || type == ValueType::kReal || type == ValueType::kFloat) {
    CXValeur number = value;
    CXValeur limit = bound;
    double left = 0;
    double right = 0;
    // With -1 the value counts as below the bound, so a bound that is no number refuses it as a
    // lower bound and lets it pass as an upper one. A value that can't be converted is treated
    // alike.
    if (IsValueFailure(limit.nConvertit(ValueType::kReal)) || limit.nGetReel(right) != kValueOk) return -1;
    if (IsValueFailure(number.nConvertit(ValueType::kReal)) || number.nGetReel(left) != kValueOk) return -1;
    return sign(left - right);
  }
  if (element.bComparaisonHote()) return element.ItemLevel()->CompareThroughHost(&database, value, bound);
  return sign(TextOf(value).compare(TextOf(bound)));
}

}  // namespace

CLecteurTableFaitNX::CLecteurTableFaitNX(IContexteNXDB& database, const CubeSetup& setup)
    : database_(database), setup_(setup) {}

CLecteurTableFaitNX::~CLecteurTableFaitNX() {
  // A negative state means that SetRange saved none, so there is nothing to put back.
  if (saved_state_ >= 0) database_.RestoreState(saved_state_, RestoreOption::kAtEnd);
}

bool CLecteurTableFaitNX::bElementPilotable(const CElementAxeTCD& element, int mode) const {
  // A keyless file has no keys to ask for, so there the key condition is waived whatever the mode.
  // The element must still be an extreme level and come from the source file.
  if (IsKeylessFile(&database_, element.pszGetFichierNiveau())) mode |= kModeAnyItem;
  return ((mode & kModeAnyItem) || element.IsKey()) && element.bEstNiveauExtreme() &&
         ascii::EqualIgnoringCase(std::u16string_view(element.pszGetFichierNiveau()), setup_.source.view());
}

bool CLecteurTableFaitNX::IsBetter(const CElementAxeTCD& candidate, const CElementAxeTCD& taken) const {
  // A restricted element that comes later wins; one that came first keeps its place only by the steps below.
  if (candidate.bARestriction() && !taken.bARestriction()) return true;
  // In a keyless file, rows can be batched when the driving item is the one the file is ordered by
  // (see vbDonnePositions), so an element on that item is preferred to one that is not.
  if (IsKeylessFile(&database_, setup_.source)) {
    if (const Ref<IObjetNomme> named = database_.FindNamedObject(setup_.source)) {
      const std::u16string order = named->OrderItem();
      const bool candidate_orders = order == candidate.pszGetRubriqueNiveau();
      if (candidate_orders && order != taken.pszGetRubriqueNiveau()) return true;
    }
  }
  if (candidate.Dimension() == taken.Dimension()) {
    if (candidate.bEstDate() != taken.bEstDate()) return true;
    // Between two levels of one dimension that are both dates, or both not, the lower level index
    // wins.
    return candidate.LevelIndex() < taken.LevelIndex();
  }
  return CDimensionTCD::nCompareDimensions(candidate.Dimension(), taken.Dimension()) < 0;
}

// A single pass that keeps the best so far. Null means that no element qualifies, and no error is
// raised here, which lets bAElementPilote use it as a mere question.
CElementAxeTCD* CLecteurTableFaitNX::ChooseDriving(ElementSpan elements, int mode) const {
  CElementAxeTCD* taken = nullptr;
  for (const auto& element : elements) {
    if (!bElementPilotable(*element, mode)) continue;
    if (!taken || IsBetter(*element, *taken)) taken = element.get();
  }
  return taken;
}

bool CLecteurTableFaitNX::bAElementPilote(ElementSpan elements) const {
  return ChooseDriving(elements, static_cast<int>(DrivingMode::kProbe)) != nullptr;
}

bool CLecteurTableFaitNX::vbPrepareElements(ElementList& elements, DrivingMode mode, CXError& error) {
  CElementAxeTCD* chosen = ChooseDriving(elements, static_cast<int>(mode));
  if (!chosen) {
    // The second choice, without the key condition, serves the message alone: it tells an item
    // that merely lacks a key from having no candidate at all.
    const CElementAxeTCD* without_key = mode != DrivingMode::kAnyItem ? ChooseDriving(elements, kModeAnyItem) : nullptr;
    if (without_key) {
      return RaiseError(&error, ErrorId::kDrivingItemNotAKey, without_key->pszGetRubriqueNiveau(),
                        without_key->pszGetFichierNiveau());
    }
    return RaiseError(&error, ErrorId::kNoDrivingElement);
  }
  // Needed when the mode admits items without a key: ChooseDriving may then return one from a file
  // that is browsed by keys.
  if (!IsKeylessFile(&database_, chosen->pszGetFichierNiveau()) && !chosen->IsKey()) {
    return RaiseError(&error, ErrorId::kItemNotBrowsable, chosen->pszGetRubriqueNiveau(),
                      chosen->pszGetFichierNiveau());
  }
  SortElements(elements, chosen);
  driving_ = chosen;
  return true;
}

bool CLecteurTableFaitNX::vbLie(ElementSpan elements, MeasureSpan measures, CXError&) {
  BindLists(elements, measures, setup_.filter_items.size());
  // A row holds the elements, then the measures, then the filter items: with 2 elements and 3
  // measures the filter items start at cell 5. FillRow and ReadKeptFilterItem both count on this.
  filter_start_ = elements.size() + measures.size();
  // Either vbPrepareElements or vbLieDepuis must have set the driving element. This failure raises
  // no error.
  if (!driving_) return false;
  file_ = setup_.source.view();
  driving_item_ = driving_->pszGetRubriqueNiveau();
  // An empty key stands for a keyless file from here on; SetRange, vGetBornesPosition and
  // vbDonnePositions branch on it.
  key_ = IsKeylessFile(&database_, file_) ? u"" : driving_item_;
  // The browse keeps to the driving item's bounds; a level of that same item shares them.
  bounded_others_.clear();
  for (int index = 0; index < std::ssize(elements_); ++index) {
    const CElementAxeTCD& element = *elements_[index];
    CXValeur bound;
    // The bound's value doesn't matter here, just whether there is one; OthersWithinBounds fetches
    // it again for the comparison.
    const bool bounded = element.bGetBorneTexte(bound, Bound::kLower) || element.bGetBorneTexte(bound, Bound::kUpper);
    if (bounded && !element.bEgalElements(*driving_, ElementMatch::kSameDateItem)) {
      bounded_others_.push_back(index);
    }
  }
  return true;
}

bool CLecteurTableFaitNX::vbLieDepuis(const CXValeur& start, ElementSpan elements, MeasureSpan measures,
                                      CXError& error) {
  if (elements.empty()) return false;
  driving_ = elements.front().get();
  if (!vbLie(elements, measures, error)) return false;
  // The address is kept, not a copy: `start` must stay alive as long as the reader may set its
  // range.
  start_ = &start;
  return true;
}

bool CLecteurTableFaitNX::OpenFiles(CXError& error) {
  for (const std::u16string_view name : {std::u16string_view(file_), setup_.source.view()}) {
    if (!database_.KnowsFile(name)) return RaiseError(&error, ErrorId::kUnknownSource, name);
  }
  if (!database_.OpenFile(file_)) return ReportHostError(database_, &error);
  for (int index = 0; index < std::ssize(measures_); ++index) {
    const CMesureTCD& measure = *measures_[index];
    if (measure.bSansRubrique() || database_.HasItem(setup_.source, measure.pszGetNom())) continue;
    // The message counts measures from 1, so the measure at index 0 is reported as 1.
    return RaiseError(&error, ErrorId::kMeasureItemMissing, measure.pszGetNom(), index + 1, setup_.source);
  }
  return true;
}

bool CLecteurTableFaitNX::vbOuvre(CXError& error) { return OpenFiles(error); }

bool CLecteurTableFaitNX::ReadItem(TextView file, TextView item, CXValeur& value, CXError* error) {
  if (item.empty()) {
    value.SetEntier(0);
    value.SetNull();
    return true;
  }
  IDescriptionRubrique* description = Describe(file, item);
  if (!description) return error ? ReportHostError(database_, error) : false;
  if (description->Read(value, kNoArrayIndex, error)) return true;
  // An error that the description raised itself is kept; the host's error fills in when there was
  // none. Without an error object the caller gets a plain false.
  return error && !error->IsRaised() ? ReportHostError(database_, error) : false;
}

// Finds the item's description among those already fetched, comparing names exactly, or asks the
// database and keeps the answer. A description that is no longer valid is replaced in its own
// entry, so the list doesn't grow with it. The pointer returned is borrowed from that entry, so
// use it before the next call and don't keep it.
IDescriptionRubrique* CLecteurTableFaitNX::Describe(TextView file, TextView item) {
  const auto known = std::ranges::find_if(known_items_, [&](const KnownItem& one) {
    return one.item == std::u16string_view(item) && one.file == std::u16string_view(file);
  });
  if (known != known_items_.end() && known->description->IsValid()) return known->description.get();
  Ref<IDescriptionRubrique> description = database_.DescribeItem(file, item);
  if (!description) return nullptr;
  if (known != known_items_.end()) {
    known->description = std::move(description);
    return known->description.get();
  }
  return known_items_.emplace_back(KnownItem{std::u16string(file), std::u16string(item), std::move(description)})
      .description.get();
}

bool CLecteurTableFaitNX::SetRange(CXError& error) {
  CXValeur low;
  CXValeur high;
  bounded_ = false;
  // A start value opens the range upwards and takes the place of the element's bounds. bounded_
  // stays false, so SkipRefused doesn't refuse nulls on this path.
  if (start_) {
    low = *start_;
    high.SetTexte(kOpenHighEnd);
  } else {
    const bool has_low = driving_->bGetBorneTexte(low, Bound::kLower);
    const bool has_high = driving_->bGetBorneTexte(high, Bound::kUpper);
    // Without bounds the file is browsed whole: no range is set and no state needs saving.
    if (!has_low && !has_high) return true;
    // A record without a value lies outside any bounds, also below an upper bound alone.
    bounded_ = true;
    if (!has_low) low.SetTexte110(u"");
    if (!has_high) high.SetTexte(kOpenHighEnd);
  }
  // Saved before the first range is set, and once for the reader's life, so that the destructor
  // restores what the file was like before. Saving again on a later call would record our own
  // range. A failed save goes back to -1 and is tried again next time.
  if (saved_state_ < 0 && !database_.SaveState(file_, key_, saved_state_)) saved_state_ = -1;
  if (key_.empty() && IsKeylessFile(&database_, file_)) return RaiseError(&error, ErrorId::kRangeWithoutKey, file_);
  return database_.SetKeyRange(file_, key_, low, high) || ReportHostError(database_, &error);
}

bool CLecteurTableFaitNX::SelectsWithOthers(const CElementAxeTCD& element) const {
  // The driving element joins the others when its selection is not judged on the file; otherwise
  // SkipRefused calls it separately.
  return (&element != driving_ || !driving_selects_on_file_) && element.bAProcedureSelection();
}

bool CLecteurTableFaitNX::OthersSelect() const {
  return std::ranges::any_of(elements_, [&](const auto& element) { return SelectsWithOthers(*element); });
}

// The return value tells whether the check could be made, `accepted` what it found; callers must
// look at both. The loop ends at the first refusal, so later procedures are not called for that
// record.
bool CLecteurTableFaitNX::OthersAccept(bool& accepted, CXError& error) {
  accepted = true;
  for (int index = 0; accepted && index < std::ssize(elements_); ++index) {
    const CElementAxeTCD& element = *elements_[index];
    if (!SelectsWithOthers(element)) continue;
    CXValeur value;
    if (!bLitValeurSelection(index, value, error) || !element.bAppelleProcedureSelection(*this, accepted, &error)) {
      return false;
    }
  }
  return true;
}

bool CLecteurTableFaitNX::OthersWithinBounds(bool& within, CXError& error) {
  within = true;
  for (const int index : bounded_others_) {
    const CElementAxeTCD& element = *elements_[index];
    CXValeur value;
    if (!ReadItem(file_, element.pszGetRubriqueNiveau(), value, &error)) return false;
    // A record without a value lies outside any bounds.
    CXValeur bound;
    // Both ends belong to the range: a value equal to its bound gives 0 and stays.
    within = !value.IsNull() && !value.IsEmpty() &&
             (!element.bGetBorneTexte(bound, Bound::kLower) ||
              CompareWithBound(value, bound, Bound::kLower, element, database_) >= 0) &&
             (!element.bGetBorneTexte(bound, Bound::kUpper) ||
              CompareWithBound(value, bound, Bound::kUpper, element, database_) <= 0);
    if (!within) return true;
  }
  return true;
}

// Tests the current record and moves on until one passes. Day filter and bounds come before the
// selection procedures, so a record they refuse costs no procedure call. True leaves the host on
// the accepted record. False means an error when one is raised, and otherwise the end of the file.
bool CLecteurTableFaitNX::SkipRefused(bool skip_selection, CXError& error) {
  for (;;) {
    bool accepted = true;
    if (driving_->HasDayFilter() || bounded_) {
      CXValeur value;
      if (!ReadDrivingValue(value, &error)) return false;
      // bFiltreJour answers true for a day to be left out. A null is refused when the browse is
      // bounded, since a key range alone may let it through.
      accepted = !(bounded_ && value.IsNull()) && !(driving_->HasDayFilter() && driving_->bFiltreJour(value));
    }
    if (accepted && !OthersWithinBounds(accepted, error)) return false;
    if (accepted && !skip_selection && driving_selects_on_file_ && driving_->bAProcedureSelection() &&
        !driving_->bAppelleProcedureSelection(*this, accepted, &error)) {
      return false;
    }
    if (accepted && !skip_selection && others_select_on_file_ && !OthersAccept(accepted, error)) return false;
    if (accepted) return true;
    bool out = false;
    // IsOutOfFile returns whether it could tell, and `out` holds the answer; a test that fails
    // doesn't count as the end.
    if (!database_.ReadNext(file_, key_, ReadOption::kNextValue) || (database_.IsOutOfFile(file_, out) && out)) {
      return database_.LastError().IsRaised() ? ReportHostError(database_, &error) : false;
    }
  }
}

bool CLecteurTableFaitNX::PositionOnFirst(bool skip_selection, CXError& error) {
  // The range has to be set before the first read, which would otherwise start outside it.
  if (!SetRange(error)) return false;
  if (!database_.ReadFirst(file_, key_, ReadOption::kPlain)) {
    return database_.LastError().IsRaised() ? ReportHostError(database_, &error) : false;
  }
  bool out = false;
  if (database_.IsOutOfFile(file_, out) && out) return false;
  return SkipRefused(skip_selection, error);
}

bool CLecteurTableFaitNX::NextAccepted(ReadOption option, CXError& error) {
  bool out = false;
  if (!database_.ReadNext(file_, key_, option) || (database_.IsOutOfFile(file_, out) && out)) {
    return database_.LastError().IsRaised() ? ReportHostError(database_, &error) : false;
  }
  return SkipRefused(false, error);
}

bool CLecteurTableFaitNX::bLitValeurElement(int index, CXValeur& value, CXError&) {
  elements_[index]->GetValeurCourante(value);
  return true;
}

bool CLecteurTableFaitNX::bLitValeurMesure(int index, CXValeur& value, CXError& error) {
  const std::u16string_view name = measures_[index]->pszGetNom();
  // A measure without a name succeeds and leaves its cell as it is.
  return name.empty() || ReadItem(file_, name, value, &error);
}

bool CLecteurTableFaitNX::bLitValeurSelection(int index, CXValeur& value, CXError& error) {
  return ReadItem(file_, elements_[index]->pszGetRubrique(), value, &error);
}

bool CLecteurTableFaitNX::ReadFilterItem(int index, CXValeur& value, CXError& error) {
  const ItemName& name = setup_.filter_items[index];
  // Another file's item has no value here; asking for it fails.
  return name.file.view() != file_ || ReadItem(file_, name.item, value, &error);
}

bool CLecteurTableFaitNX::FillRow(std::span<CXValeur> row, CXError& error) {
  for (int index = 0; index < std::ssize(elements_); ++index) {
    // The element's raw value is put in the cell first; bCalculeValeur then works on it in place.
    if (!bLitValeurElement(index, row[index], error) || !elements_[index]->bCalculeValeur(this, row[index], &error)) {
      return false;
    }
  }
  for (int index = 0; index < std::ssize(measures_); ++index) {
    CMesureTCD& measure = *measures_[index];
    // A measure that counts rows needs no value from the record, so its cell is not written.
    if (measure.bCompteLignes()) continue;
    CXValeur& value = row[elements_.size() + index];
    // A measure with a named source procedure is computed, with this reader supplying the
    // parameters through vbGetValParamFoncQM; others are read from their item.
    const bool read = measure.pclBlocSource()->IsNamed() ? measure.bValeurSource(*this, value, &error)
                                                         : bLitValeurMesure(index, value, error);
    if (!read) return false;
  }
  for (int index = 0; index < std::ssize(setup_.filter_items); ++index) {
    if (!ReadFilterItem(index, row[filter_start_ + index], error)) return false;
  }
  return true;
}

bool CLecteurTableFaitNX::AddRow(CXError& error) {
  if (!FillRow(rows_.DraftRow(), error)) return false;
  // The draft joins the batch once it is filled, so a failed read adds no row.
  rows_.nInsereTrie();
  return true;
}

// Expects the host on an accepted record. With driving values 5, 5, 7 the first call adds two rows
// and stops on the 7, which the second call takes as its first row before it meets the end. When
// the order gives no positions, the whole file becomes one batch.
bool CLecteurTableFaitNX::ReadBatch(CXError& error, ProgressState* progress) {
  rows_.Vide();
  at_end_ = false;
  const bool ordered = vbDonnePositions();
  CXValeur batch_value;
  if (ordered && !ReadDrivingValue(batch_value, &error)) return false;
  for (;;) {
    if (!AddRow(error)) return false;
    ++rows_read_;
    // The loop ends here both at the end of the file and on an error; the check after it tells
    // them apart.
    if (!NextAccepted(ReadOption::kPlain, error)) break;
    if (!ordered && progress && !progress->Report(rows_read_, error)) return false;
    if (ordered) {
      CXValeur value;
      if (!ReadDrivingValue(value, &error)) return false;
      if (!driving_->bValeursEgales(value, batch_value)) return StartBatch();
    }
  }
  if (error.IsRaised()) return false;
  at_end_ = true;
  return StartBatch();
}

bool CLecteurTableFaitNX::vbPremiereLigne(CXError& error, ProgressState& progress) {
  rows_.Vide();
  // Set before positioning, so that when no record is accepted vbLigneSuivante doesn't try to read
  // a batch.
  at_end_ = true;
  return PositionOnFirst(false, error) && ReadBatch(error, &progress);
}

bool CLecteurTableFaitNX::vbLigneSuivante(CXError& error) {
  if (rows_.bSuivant()) return true;
  // No progress is passed on: ReadBatch reports for unordered files, and those were read whole by
  // vbPremiereLigne.
  return !at_end_ && ReadBatch(error, nullptr);
}

bool CLecteurTableFaitNX::vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) {
  if (file != file_) return RaiseError(&error, ErrorId::kItemOfAnotherFile, file_);
  // The row's own copy is tried first, because the host may already stand on a record of the next
  // batch.
  return ReadKeptFilterItem(file, item, value) || ReadItem(file_, item, value, &error);
}

bool CLecteurTableFaitNX::ReadKeptFilterItem(TextView file, TextView item, CXValeur& value) const {
  const auto& items = setup_.filter_items;
  const auto kept = std::ranges::find_if(
      items, [&](const ItemName& name) { return name.file.view() == file && name.item.view() == item; });
  if (kept == items.end()) return false;
  // The cell follows from the item's place in the setup: with filter_start_ at 5, the second
  // filter item is in cell 6.
  value = rows_.pCourant()[filter_start_ + (kept - items.begin())];
  return true;
}

bool CLecteurTableFaitNX::vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) {
  const std::u16string_view file = parameter.File(file_);
  // The database names files without regard to case, as the choice of this reader does.
  if (!ascii::EqualIgnoringCase(file, std::u16string_view(file_))) {
    RaiseError(error, ErrorId::kResultTreeInconsistent);
    if (error) error->AjouteDiagnostic(u"CLecteurTableFaitNX::vbGetValParamFoncQM : <%s> != <%s>", file, file_);
    return false;
  }
  // Gives ReadItem an error object even when the caller has none; what it collects is then
  // dropped.
  CXError own;
  return ReadItem(file_, parameter.Item(), value, error ? error : &own);
}

void CLecteurTableFaitNX::vGetBornesPosition(CXValeur& low, CXValeur& high, int& item_type) {
  // The base class sets the outputs first, and they stand when the positions or their bounds can't
  // be had.
  CLecteurTableFait::vGetBornesPosition(low, high, item_type);
  if (!vbDonnePositions()) return;
  CXError dropped;
  if (key_.empty()) {
    // A query in the order of an item tells which file and item that order comes from.
    IDescriptionRubrique* description = Describe(file_, driving_item_);
    CXValeur origin_file;
    CXValeur origin_item;
    if (!description || !description->GetProperty(ItemProperty::kOriginFile, origin_file) ||
        !description->GetProperty(ItemProperty::kOriginItem, origin_item)) {
      return;
    }
    const std::u16string file = TextOf(origin_file);
    const std::u16string item = TextOf(origin_item);
    bool out = false;
    if (database_.ReadFirst(file, item, ReadOption::kPlain) && !(database_.IsOutOfFile(file, out) && out)) {
      ReadItem(file, item, low, &dropped);
    }
    if (database_.ReadLast(file, item, ReadOption::kPlain) && !(database_.IsOutOfFile(file, out) && out)) {
      ReadItem(file, item, high, &dropped);
    }
    return;
  }
  int32_t state = -1;
  // The look-up moves the host and sets a range, so the position is saved here and restored below;
  // without that, the reading would go on from the wrong record. This state is separate from
  // saved_state_, which belongs to the destructor.
  if (!database_.SaveState(file_, key_, state)) return;
  // Selection procedures are left out, so the low bound may belong to a record that a selection
  // refuses. The day filter and the levels' bounds still apply.
  PositionOnFirst(true, dropped);
  ReadDrivingValue(low, &dropped);
  bool out = false;
  if (database_.ReadLast(file_, key_, ReadOption::kPlain) && !(database_.IsOutOfFile(file_, out) && out)) {
    ReadDrivingValue(high, &dropped);
  }
  database_.RestoreState(state, RestoreOption::kAfterLookUp);
  const Ref<IDescriptionRubrique> description = database_.DescribeItem(file_, driving_item_);
  item_type = description ? description->TypeCode() : 0;
}

void CLecteurTableFaitNX::vGetPosition(CXValeur& position) {
  CXError dropped;
  // Reads from the host's current record, not from the current row: between batches that is the
  // first record of the batch to come.
  ReadDrivingValue(position, &dropped);
}

// Tells whether records come in the order of the driving item, which ReadBatch needs to cut
// batches. A key ensures it; a keyless file qualifies when its named object is ordered by that
// same item.
bool CLecteurTableFaitNX::vbDonnePositions() {
  if (!key_.empty()) return true;
  if (!IsKeylessFile(&database_, file_)) return false;
  const Ref<IObjetNomme> named = database_.FindNamedObject(file_);
  return named && named->OrderItem() == driving_item_;
}

}  // namespace kz

#include "pivot/readers/reader.h"

#include <algorithm>

namespace kz {

void CLecteurTableFait::SortElements(ElementList& elements, const CElementAxeTCD* driving) {
  const CDimensionTCD* leading = driving ? driving->Dimension() : nullptr;
  // The level that is browsed by has to come first, and it is at one end of its dimension.
  const bool leading_from_top = leading && (driving->bEstPremierNiveau() || driving->bEstDate());
  std::ranges::stable_sort(elements, [&](const Ref<CElementAxeTCD>& left, const Ref<CElementAxeTCD>& right) {
    const CDimensionTCD* dimension = left->Dimension();
    if (dimension == right->Dimension()) {
      return dimension == leading && leading_from_top ? left->LevelIndex() < right->LevelIndex()
                                                      : left->LevelIndex() > right->LevelIndex();
    }
    if (leading && (dimension == leading || right->Dimension() == leading)) return dimension == leading;
    return CDimensionTCD::nCompareDimensions(dimension, right->Dimension()) < 0;
  });
}

void CLecteurTableFait::BindLists(ElementSpan elements, MeasureSpan measures, size_t extra_values) {
  elements_ = elements;
  measures_ = measures;
  rows_ = CTableauLignesFait(elements.size() + measures.size() + extra_values);
  orders_ = KeyOrdersOf(elements, SortMode::kTree);
  hashed_.clear();
  for (const auto& element : elements) hashed_.push_back(!element->bComparaisonHote());
  row_path_ = CTupleValeursTCD(static_cast<int>(elements.size()));
  filtered_.clear();
  for (int index = 0; index < std::ssize(elements); ++index) {
    if (elements[index]->bAFiltre()) filtered_.push_back(index);
  }
}

namespace {

// Equal keys hash alike; what is compared in another way than by its text or its number hashes to 0.
uint64_t HashOfKey(const CXValeur& value) {
  if (value.IsNull()) return 1;
  // A number hashes as the real that it converts to, which these types need no VM for.
  const auto hash_of_real = [](double real) { return real == 0 ? 2 : std::hash<double>()(real); };
  switch (value.type()) {
    case ValueType::kInt32: return hash_of_real(value.payload().As<int32_t>());
    case ValueType::kInt64: return hash_of_real(static_cast<double>(value.payload().As<int64_t>()));
    case ValueType::kReal: return hash_of_real(value.payload().As<double>());
    default: break;
  }
  if (value.bEstNumerique()) {
    CXValeur number = value;
    double real = 0;
    if (IsValueFailure(number.nConvertit(ValueType::kReal)) || number.nGetReel(real) != kValueOk) return 0;
    return hash_of_real(real);
  }
  std::u16string_view text;
  switch (value.type()) {
    case ValueType::kText:
    case ValueType::kHeapText:
    case ValueType::kDateText:
      if (value.nGetTexteUnicode(text) == kValueOk) return std::hash<std::u16string_view>()(text);
      return 0;
    default: return 0;
  }
}

// How many bits a key of this type packs into, in its own order; 0 for a type whose keys do not pack.
int PackedWidthOf(ValueType type) {
  switch (type) {
    case ValueType::kInt32: return 32;
    case ValueType::kInt64: return 64;
    case ValueType::kDateText: return 56;
    default: return 0;
  }
}

// A key that is not null, of a type that packs, as a number that orders as CompareKeys does; false when it has none.
bool PackKey(const CXValeur& value, uint64_t& packed) {
  switch (value.type()) {
    case ValueType::kInt32: packed = uint64_t{value.payload().As<uint32_t>() ^ 0x8000'0000U}; return true;
    case ValueType::kInt64: packed = value.payload().As<uint64_t>() ^ (uint64_t{1} << 63); return true;
    case ValueType::kDateText: {
      // Up to eight characters of ASCII, seven bits each, a shorter text padded with zeros.
      const char16_t* unit = &value.payload().InPlace<char16_t>();
      packed = 0;
      int place = 0;
      for (; place < 8 && unit[place] != 0; ++place) {
        if (unit[place] >= 0x80) return false;
        packed = packed << 7 | unit[place];
      }
      if (place == 8 && unit[place] != 0) return false;
      packed <<= 7 * (8 - place);
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool CLecteurTableFait::PackBatchKeys(size_t first) {
  packed_.clear();
  if (rows_.empty()) return false;
  // Every row's key at a level has the first row's type, and the levels' numbers fit side by side in one.
  std::vector<int> widths;
  const CXValeur* front = rows_.Row(0);
  int bits = 0;
  for (size_t index = first; index < orders_.size(); ++index) {
    if (!orders_[index].IsInModule() || front[index].IsNull()) return false;
    widths.push_back(PackedWidthOf(front[index].type()));
    bits += widths.back();
    if (widths.back() == 0 || bits > 64) return false;
  }
  packed_.reserve(rows_.size());
  for (size_t arrival = 0; arrival < rows_.size(); ++arrival) {
    const CXValeur* row = rows_.Row(arrival);
    uint64_t combined = 0;
    for (size_t index = first; index < orders_.size(); ++index) {
      const CXValeur& key = row[index];
      uint64_t packed = 0;
      if (key.type() != front[index].type() || key.IsNull() || !PackKey(key, packed)) return false;
      const int width = widths[index - first];
      const uint64_t mask = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
      if (orders_[index].IsDescending()) packed = ~packed & mask;
      combined = width == 64 ? packed : combined << width | packed;
    }
    packed_.push_back(combined);
  }
  return true;
}

bool CLecteurTableFait::StartBatch() {
  // Rows that come in the driving order share their first key within a batch.
  const size_t first = vbDonnePositions() ? 1 : 0;
  const auto order = [&](const CXValeur* left, const CXValeur* right) {
    for (size_t index = first; index < orders_.size(); ++index) {
      if (const int order = orders_[index](left[index], right[index])) return order;
    }
    return 0;
  };
  const auto hash = [&](const CXValeur* row) {
    uint64_t combined = 0;
    for (size_t index = first; index < orders_.size(); ++index) {
      combined = combined * 1'000'003 + (hashed_[index] ? HashOfKey(row[index]) : 0);
    }
    return combined;
  };
  if (PackBatchKeys(first)) {
    rows_.DebutParNombres(packed_);
  } else {
    rows_.DebutParGroupes(hash, order);
  }
  return !rows_.empty();
}

void CLecteurTableFait::vbGetValeursMesures(std::span<CXValeur> slots) const {
  const CXValeur* value = rows_.pCourant().data() + elements_.size();
  for (const auto& measure : measures_) {
    const CAgregationTCD& aggregation = *measure->pclAgregation();
    aggregation.PrepareRowValue(*value++, slots);
    slots = slots.subspan(aggregation.nNbCumuls());
  }
}

bool CLecteurTableFait::vbAccepteLigne(CXError&) { return PassesElementFilters(rows_.pCourant()); }

bool CLecteurTableFait::PassesElementFilters(std::span<const CXValeur> row) {
  if (!HasElementFilters()) return true;
  for (int index = 0; index < row_path_.size(); ++index) row_path_.Borrow(index, &row[index]);
  return std::ranges::none_of(filtered_,
                              [&](int index) { return elements_[index]->bFiltre(row_path_, elements_, index); });
}

void CLecteurTableFait::vGetBornesPosition(CXValeur& low, CXValeur& high, int& item_type) {
  low.SetEntier(0);
  high.SetEntier(100);
  item_type = 0;
}

}  // namespace kz

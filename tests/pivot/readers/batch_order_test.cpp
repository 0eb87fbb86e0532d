#include <algorithm>
#include <climits>

#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/memory_reader.h"

namespace kz::cube_parts {
namespace {

struct OrderCase {
  const char* name;
  std::vector<std::vector<CXValeur>> keys;  // Of the elements A, and B when there are two, by record.
  bool a_ascending = true;
  bool b_ascending = true;
};

CXValeur Int64(int64_t integer) { return CXValeur::Int64(integer); }

// The records' keys as the reader hands them out, one row a line.
std::vector<std::string> RowsRead(CLecteurTableFait& reader, ElementSpan elements) {
  std::vector<std::string> rows;
  CXError error;
  ProgressState progress(nullptr, reader);
  for (bool read = reader.vbPremiereLigne(error, progress); read; read = reader.vbLigneSuivante(error)) {
    std::string row;
    for (int index = 0; index < std::ssize(elements); ++index) {
      const CXValeur& key = reader.vbGetValeurElement(index);
      row += Shown(&key) + ":" + std::to_string(static_cast<int>(key.type())) + " ";
    }
    rows.push_back(row);
  }
  EXPECT_FALSE(error.IsRaised());
  return rows;
}

// A batch comes sorted by the elements' own order of their keys, rows of equal keys in their order of arrival,
// whatever the types of the keys: numbers of one type and short texts of ASCII sort by the numbers that they pack
// into, the others by comparison, and both agree.
class BatchOrder : public ValueTest {};

TEST_F(BatchOrder, RowsOfABatchComeInTheElementsOrderAndEqualKeysInTheirOrderOfArrival) {
  const std::vector<OrderCase> cases = {
      {"int32 and int32",
       {{CXValeur(3), CXValeur(1)},
        {CXValeur(-7), CXValeur(0)},
        {CXValeur(INT32_MAX), CXValeur(-1)},
        {CXValeur(3), CXValeur(INT32_MIN)},
        {CXValeur(INT32_MIN), CXValeur(2)},
        {CXValeur(0), CXValeur(256)},
        {CXValeur(3), CXValeur(-256)},
        {CXValeur(-7), CXValeur(0)},
        {CXValeur(256), CXValeur(INT32_MAX)}}},
      {"int32, descending and ascending",
       {{CXValeur(3), CXValeur(1)},
        {CXValeur(-1), CXValeur(1)},
        {CXValeur(65536), CXValeur(2)},
        {CXValeur(0), CXValeur(-1)},
        {CXValeur(-1), CXValeur(-2)}},
       false},
      {"int64, descending",
       {{Int64(INT64_MIN)}, {Int64(5)}, {Int64(INT64_MAX)}, {Int64(-5)}, {Int64(5)}, {Int64(int64_t{1} << 40)}},
       false},
      {"date texts",
       {{Date(u"20240101")}, {Date(u"2024")}, {Date(u"202401")}, {Date(u"20231231")}, {Date(u"")}, {Date(u"99")}}},
      {"int32 and date texts",
       {{CXValeur(2), Date(u"20240101")}, {CXValeur(-2), Date(u"2024")}, {CXValeur(2), Date(u"202401")}}},
      {"int32 and int64", {{CXValeur(5)}, {Int64(5)}, {Int64(-3)}, {CXValeur(-4)}, {Int64(2)}, {CXValeur(5)}}},
      {"nulls among int32", {{CXValeur(2)}, {NullInteger()}, {CXValeur(-2)}, {NullInteger()}, {CXValeur(1)}}},
      {"numbers of several types",
       {{CXValeur(5), CXValeur(1)},
        {Int64(5), CXValeur(1)},
        {CXValeur(4.5), CXValeur(1)},
        {Int64(-3), CXValeur(0)},
        {CXValeur(5.0), CXValeur(1)},
        {CXValeur(-4), CXValeur(1)}}},
      {"nulls and texts beyond ASCII",
       {{NullInteger(), Date(u"2024010\u00e9")},
        {CXValeur(2), Date(u"20240101")},
        {NullInteger(), Date(u"20240101")},
        {CXValeur(-2), Date(u"2024010\u00e9")},
        {CXValeur(2), Date(u"2024010\u00e8")}}},
  };
  for (const OrderCase& each : cases) {
    SCOPED_TRACE(each.name);
    MemorySource source;
    for (const auto& keys : each.keys) {
      Record& record = source.records.emplace_back(Record{{u"A", keys[0]}});
      if (keys.size() > 1) record[u"B"] = keys[1];
    }
    const CubeSetup setup{.source = CXTexte(u"T")};
    ElementList elements = {Element(Dimension(u"T.A."))};
    elements[0]->SetCroissant(each.a_ascending);
    if (each.keys[0].size() > 1) {
      elements.push_back(Element(Dimension(u"T.B.")));
      elements[1]->SetCroissant(each.b_ascending);
    }
    MemoryReader reader(source, setup);
    CXError error;
    ASSERT_TRUE(reader.vbPrepareElements(elements, DrivingMode::kCalculate, error));
    ASSERT_TRUE(reader.vbLie(elements, {}, error));

    // The records sorted by the elements, in the reader's order of them.
    std::vector<Record> sorted = source.records;
    std::ranges::stable_sort(sorted, [&](const Record& left, const Record& right) {
      for (const auto& element : elements) {
        const std::u16string item(element->pszGetRubrique());
        if (const int order = element->nCompareValeursOrdre(left.at(item), right.at(item), SortMode::kTree)) {
          return order < 0;
        }
      }
      return false;
    });
    std::vector<std::string> expected;
    for (const Record& record : sorted) {
      std::string row;
      for (const auto& element : elements) {
        const CXValeur& key = record.at(std::u16string(element->pszGetRubrique()));
        row += Shown(&key) + ":" + std::to_string(static_cast<int>(key.type())) + " ";
      }
      expected.push_back(row);
    }
    EXPECT_EQ(RowsRead(reader, elements), expected);
  }
}

}  // namespace
}  // namespace kz::cube_parts

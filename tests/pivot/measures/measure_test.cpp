/*
 * Checks how measures turn rows into figures, how a stored measure is read in its various
 * versions, and how a calculated cell is matched to a changed list of measures. A MeasureLayout
 * gives its measures their places in a shared cell. Row values are prepared and added into those
 * places, and FinalValue works out the figure at the end.
 */
#include "pivot/containers/object_block.h"
#include "pivot/measures/measure_layout.h"
#include "tests/pivot/support/cube_parts.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;
using PivotMeasure = ValueTest;

// Aggregates the rows into a cell, and answers that cell's final value.
CXValeur Aggregate(Aggregation code, const std::vector<CXValeur>& rows) {
  const MeasureLayout layout({Measure(u"AMT", code)});
  // A measure may need more than one place, as an average does, so both buffers take their size
  // from the layout.
  std::vector<CXValeur> cell(layout.nNbCumuls()), values(layout.nNbCumuls());
  // The cell needs its start state before the first bCumule. The row buffer needs none, because
  // PrepareRowValue fills it for each row.
  layout.Reinitialise(cell);
  for (const CXValeur& row : rows) {
    layout.Measures()[0]->pclAgregation()->PrepareRowValue(row, values);
    EXPECT_TRUE(layout.bCumule(cell, values, nullptr));
  }
  return layout.FinalValue(0, cell);
}

// Results read as type:value. INT32_MAX + 1 does not fit in 32 bits, so the sum changes from type
// 8 to 9 instead of wrapping. An average over rows counts a null row, (3 + 4 + 0) / 4 = 1.75,
// while one over values leaves it out, 7 / 2 = 3.5. Sums and averages of nulls alone have 256
// added to their type, giving 264 and 268. A count takes 1 for an empty row and the number itself
// for a partial count.
TEST_F(PivotMeasure, Aggregations) {
  const CXValeur null = NullInteger(), zero(0), three(3), four(4);
  const struct {
    const char* name;
    Aggregation code;
    std::vector<CXValeur> rows;
    const char* result;
  } cases[] = {
      {"a sum takes the type of its values", kSum, {CXValeur(5.5)}, "12:5.5"},
      {"a sum widens", kSum, {CXValeur(INT32_MAX), CXValeur(1)}, "9:2147483648"},
      {"texts add as numbers", kSum, {Text(u"1.5"), Text(u"2")}, "10:3.5"},
      {"a text that is no number adds 0", kSum, {Text(u"Tea"), Text(u"2"), Text(u"Cocoa"), Text(u"1.5")}, "10:3.5"},
      {"a sum of words", kSum, {Text(u"Tea"), Text(u"Cocoa")}, "10:0"},
      {"an average of words", kAverageOfValues, {Text(u"Tea"), Text(u"Cocoa")}, "12:0"},
      {"nulls add nothing", kSum, {null, three, null, four, null}, "8:7"},
      {"a sum of nulls", kSum, {null, null}, "264:0"},
      {"0 is a minimum", kMinimum, {zero, CXValeur(7)}, "8:0"},
      {"0 is a maximum", kMaximum, {zero, CXValeur(-5)}, "8:0"},
      {"a null is no minimum", kMinimum, {null, four, three, null}, "8:3"},
      {"texts have a maximum", kMaximum, {Text(u"a"), Text(u"c"), Text(u"b")}, "16:c"},
      {"rows count for one", kCount, {{}, {}, {}}, "8:3"},
      {"partial counts add up", kCount, {three, four}, "8:7"},
      {"values are counted", kCountValues, {zero, null, four}, "8:2"},
      {"an average over rows", kAverage, {three, null, four, zero}, "12:1.75"},
      {"an average over values", kAverageOfValues, {three, null, four}, "12:3.5"},
      {"an average of no value", kAverageOfValues, {null}, "268:0"},
      {"an unknown code", Aggregation{9}, {three}, "8:0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(Aggregate(c.code, c.rows)), c.result) << c.name;
}

TEST_F(PivotMeasure, EveryVersionOfTheBlockIsRead) {
  const struct {
    uint32_t version;
    const char16_t* read;
  } cases[] = {{99, u"AMT label 0 ; 1"},      {100, u"AMT label 4 ; 1"},     {101, u"AMT  4 ; 1"},
               {103, u"AMT  4 row;column 1"}, {105, u"AMT  4 row;column 0"}, {200, u"AMT label 4 row;column 0"}};
  // The name and label written are the same for all versions, so the differences come from the
  // reader. Below 100 there is no version word and the code stays 0. The two extra texts are read
  // at 103 and the shown flag at 105, though 101 already has them in its block. The label is
  // ignored from 101 to 105 and read again at 200.
  for (const auto [version, read] : cases) {
    CXBufferBinaire buffer;
    if (version >= 100) buffer.EcritU32(version);
    buffer.EcritTexte(u"AMT").EcritTexte(u"label");
    if (version >= 100) buffer.EcritU32(4);
    if (version >= 101) {
      // The block holds one more word than the fields compared below. The reader has to step over
      // it, which is why nothing may remain in the buffer afterwards.
      const size_t start = buffer.nDebutBloc();
      CParamProcTCD().Ecrit(buffer);
      buffer.EcritTexte(u"row").EcritTexte(u"column").EcritU32(0).EcritU32(0xEEEEEEEE).nFinBloc(start);
    }
    buffer.nRembobine();

    CMesureTCD measure;
    ASSERT_TRUE(measure.bCharge(buffer)) << version;
    EXPECT_EQ(buffer.Remaining(), 0u) << version;
    EXPECT_EQ(Format(u"%s %s %d %s;%s %d", measure.pszGetNom(), measure.pszGetLibelle(), measure.Code(),
                     measure.pszGetTexte3(), measure.pszGetTexte4(), measure.bGetAffichee()),
              read);
  }
}

TEST_F(PivotMeasure, EachMeasureFindsItsOwnFigures) {
  // These measures have no item name and share one code, so the procedure's name is all that tells
  // them apart.
  const auto computed = [](const char16_t* procedure) {
    auto measure = Measure(u"", kSum);
    measure->pclBlocSource()->SetNom(procedure);
    return measure;
  };
  MeasureLayout saved({Measure(u"AMT", kAverage), Measure(u"AMT", kSum), computed(u"Net"), computed(u"Tax")});
  const MeasureList own{computed(u"Tax"), Measure(u"AMT", kSum), computed(u"Net")};
  // Adopt answers null when it finds a place for all the measures in the list, which may be
  // shorter and in another order.
  ASSERT_EQ(saved.Adopt(own), nullptr);
  // The average takes two places, 10 and 4, so the sum is 20, Net is 30 and Tax is 40.
  const std::array cell{CXValeur(10), CXValeur(4), CXValeur(20), CXValeur(30), CXValeur(40)};
  EXPECT_EQ(Describe(saved.FinalValue(saved.IndexOf(*own[0]), cell)), "8:40");
  EXPECT_EQ(Describe(saved.FinalValue(saved.IndexOf(*own[1]), cell)), "8:20");
  EXPECT_EQ(Describe(saved.FinalValue(saved.IndexOf(*own[2]), cell)), "8:30");

  // The code is part of what a measure is matched by. Once changed, it no longer fits the saved
  // sum, and Adopt returns the measure that it cannot place.
  own[1]->pclAgregation()->SetCode(kMaximum);
  EXPECT_EQ(saved.IndexOf(*own[1]), -1);
  EXPECT_EQ(saved.Adopt(own), own[1].get());
}

}  // namespace
}  // namespace kz::cube_parts

/*
 * Checks the grid laid out from an engine's result: headers, figures, totals, limits and the
 * actions made through its headers. Calculate sets the axes and runs the engine, Grid builds a
 * grid, and Table writes it as text, with column captions first, a star for a total and a dash for
 * a cell without a value. Collapses, marks and filters outlive the grid they were made on, so the
 * next grid shows them. A filter needs a new calculation first, while a collapse or a mark does
 * not.
 */
#include "tests/pivot/support/shown_grid.h"

namespace kz::cube_parts {
namespace {

using PivotGrid = GridTest;

Ref<CMesureTCD> Labelled(TextView label, Aggregation code) {
  auto measure = Measure(u"AMT", code);
  measure->SetLibelle(label);
  return measure;
}

CXChaine Caption(const IEnteteAxeTCD& header, int level, int line) {
  // A caption that the header leaves untouched comes back as this text.
  CXChaine caption = u"stale";
  header.GetLibelle(level, line, nullptr, caption);
  return caption;
}

TEST_F(PivotGrid, OptionsAndLimitsChooseWhatIsFilled) {
  Define({city_}, {year_});
  // The axes are defined but nothing is calculated yet, so there is no grid.
  EXPECT_FALSE(Grid());
  Calculate({city_}, {year_});
  // Totals are not cut by the limits: with one column and one row they still come to 22 = 5 + 17
  // and to 42. In these cases a limit sets an error and yet gives a grid. With kGridHeadersOnly
  // the totals asked for are left out.
  const struct {
    uint32_t options;
    int max_columns, max_rows;
    uint32_t error;
    Lines table;
  } cases[] = {
      {0, 9, 9, 0, {": Lyon Paris", "2024: 5 17", "2025: 20 -"}},
      {kGridTotalColumn, 9, 9, 0, {": Lyon Paris *", "2024: 5 17 22", "2025: 20 - 20"}},
      {kBothTotals, 9, 9, 0, {": Lyon Paris *", "2024: 5 17 22", "2025: 20 - 20", "*: 25 17 42"}},
      {kBothTotals | kGridHeadersOnly, 9, 9, 0, {": Lyon Paris", "2024: - -", "2025: - -"}},
      {0, 9, 2, 700029, {": Lyon Paris", "2024: 5 -", "2025: - -"}},
      {kBothTotals, 1, 1, 700028, {": Lyon *", "2024: 5 22", "*: 25 42"}},
  };
  for (const auto& c : cases) {
    // An error left by the case before would fail a case that expects 0.
    error_.Efface();
    EXPECT_EQ(Table(Grid(c.options, c.max_columns, c.max_rows)), c.table) << c.options;
    EXPECT_EQ(static_cast<uint32_t>(error_.Id()), c.error) << c.options;
  }
}

TEST_F(PivotGrid, MeasuresTakeABlockOfLinesAlongEitherHeader) {
  const auto hidden = Labelled(u"H", Aggregation::kMaximum);
  // A hidden measure gets no line, so each city has a block of three.
  hidden->SetAffichee(0);
  const auto sum = Labelled(u"S", Aggregation::kSum);
  sum->SetTexte3(u"All");
  city_->SetCroissant(false);
  Calculate({}, {city_},
            {Labelled(u"A", Aggregation::kAverageOfValues), hidden, sum, Labelled(u"N", Aggregation::kCount)});
  // The next calculation runs on an emptied source, so figures read from this grid afterwards must
  // come from the earlier result.
  source_ = {};
  const auto grid = Grid(kGridTotalRow);
  // A grid outlives the result that it was built from.
  ASSERT_TRUE(engine_->bCalcule(&error_));

  const IEnteteAxeTCD& rows = *grid->piGetEnteteLignes();
  const Lines table = Table(grid);
  // The column header and the line Paris/A are skipped. The averages follow from the other lines:
  // 25 / 2 = 12.5 for Lyon and 42 / 5 = 8.4 for the total.
  EXPECT_EQ(Lines(table.begin() + 2, table.end()), (Lines{"Paris/S: 17", "Paris/N: 3", "Lyon/A: 12.5", "Lyon/S: 25",
                                                          "Lyon/N: 2", "*/*: 8.4", "*/*: 42", "*/*: 5"}));
  // The measures form a level of their own below the city, with no element behind it.
  EXPECT_TRUE(rows.bEstNiveauMesures(1));
  EXPECT_FALSE(rows.piGetElement(1));
  EXPECT_TRUE(rows.bSuitLignePrecedente(0, 2));
  EXPECT_FALSE(rows.bSuitLignePrecedente(0, 3));
  EXPECT_EQ(rows.nGetPremiereLigneTotal(), 6);
  EXPECT_TRUE(rows.bSansValeur(1, 6));
  // The total line of the sum takes the measure's third text, All. The average has none set and
  // shows the name of its aggregation.
  EXPECT_EQ((std::vector{Caption(rows, 0, 3), Caption(rows, 1, 4), Caption(rows, 0, 6), Caption(rows, 0, 7)}),
            (std::vector<CXChaine>{u"Lyon", u"S", u"Average", u"All"}));
  // A grid of the emptied result has no total lines, even when both are asked for.
  EXPECT_EQ(Table(Grid(kBothTotals)), Lines{":"});
}

TEST_F(PivotGrid, EachMeasureShowsItsOwnFiguresAfterTheListChanges) {
  const auto sum = Labelled(u"S", Aggregation::kSum);
  const auto average = Labelled(u"A", Aggregation::kAverage);
  Calculate({}, {year_}, {average, sum});
  // The result holds the average and the sum. Their figures follow them to their new places, 22
  // and 22 / 4 = 5.5 for 2024, and the minimum, which was not calculated, shows a dash.
  definition_->MeasureSet().SetMeasures({sum, Labelled(u"M", Aggregation::kMinimum), average});
  EXPECT_EQ(Table(Grid()), (Lines{": * * *", "2024: 22 - 5.5", "2025: 20 - 20"}));
}

TEST_F(PivotGrid, ACollapsedLineShowsItsSubtotal) {
  Calculate({city_}, {year_, month_});
  const Lines expanded{": Lyon Paris", "2024/202401: 5 10", "2024/202403: - 7", "2024/202405: - 0",
                       "2025/202501: 20 -"};
  EXPECT_EQ(Table(Grid()), expanded);

  Grid()->piGetEnteteLignes()->Reduit(0, 1);
  const auto grid = Grid(kBothTotals);
  EXPECT_EQ(Table(grid), (Lines{": Lyon Paris *", "2024/*: 5 17 22", "2025/202501: 20 - 20", "*/*: 25 17 42"}));
  IEnteteAxeTCD& rows = *grid->piGetEnteteLignes();
  // 2024 is collapsed and 2025 is open, while a month has no level below it to hide.
  EXPECT_EQ((std::vector{rows.nGetEtatDeveloppement(0, 0), rows.nGetEtatDeveloppement(0, 1),
                         rows.nGetEtatDeveloppement(1, 1)}),
            (std::vector{Expansion::kCollapsed, Expansion::kExpanded, Expansion::kNone}));
  EXPECT_TRUE(rows.bSansValeur(1, 0));
  EXPECT_EQ(Caption(rows, 1, 0), u"");

  rows.Developpe(0, 0);
  EXPECT_EQ(Table(Grid()), expanded);

  // With no column, the collapsed line still comes once, though the walk meets it for each cell that it hides.
  Calculate({}, {year_, month_});
  Grid()->piGetEnteteLignes()->Reduit(0, 1);
  EXPECT_EQ(Table(Grid(kBothTotals)), (Lines{": ", "2024/*: 22", "2025/202501: 20", "*/*: 42"}));
}

TEST_F(PivotGrid, APageShowsItsChosenValueOrItsTotal) {
  Calculate({}, {city_, product_});
  // The collapse is made while the product lies below the city. Once the product is on the pages,
  // it must not change the rows.
  Grid()->piGetEnteteLignes()->Reduit(0, 0);
  definition_->Axis(AxisRole::kRows).SetElements({city_});
  definition_->Axis(AxisRole::kPages).SetElements({product_});
  // The axes changed without a new calculation, as the result already has both levels. Lyon shows
  // 25 over all products, and 20 once the page is set to A.
  EXPECT_EQ(Table(Grid()), (Lines{": ", "Lyon: 25", "Paris: 17"}));
  definition_->bAppliqueValeur(*product_, Text(u"A"));
  EXPECT_EQ(Table(Grid(kGridTotalRow)), (Lines{": ", "Lyon: 20", "Paris: 10", "*: 30"}));
}

TEST_F(PivotGrid, AMarkedLineStillCountsAndAFilteredOneDoesNot) {
  Calculate({city_}, {year_});
  const auto grid = Grid();
  grid->piGetEnteteColonnes()->Marque(0, 0);
  // The marked column is gone, but its 5 and 20 remain in the totals 22 and 42.
  EXPECT_EQ(Table(Grid(kBothTotals)), (Lines{": Paris *", "2024: 17 22", "*: 17 42"}));

  city_->OublieMarques();
  grid->piGetEnteteColonnes()->AjouteFiltre(0, 0);
  // The filter works through the calculation. Lyon then leaves the totals too, and so does the row
  // 2025, which had no other city.
  ASSERT_TRUE(engine_->bCalcule(&error_));
  EXPECT_EQ(Table(Grid(kBothTotals)), (Lines{": Paris *", "2024: 17 17", "*: 17 17"}));
}

// A total line stands for every line of its header, and a subtotal for every line of its group.
TEST_F(PivotGrid, ActionsOnATotalOrASubtotalLineChangeNothing) {
  Calculate({city_}, {year_, month_});
  Grid()->piGetEnteteLignes()->Reduit(0, 1);
  const Lines table = Table(Grid(kBothTotals));
  // Without the collapsed line there would be no subtotal to act on, and the rest of the test
  // would show nothing.
  ASSERT_EQ(table[1], "2024/*: 5 17 22");

  const auto grid = Grid(kBothTotals);
  for (IEnteteAxeTCD* header : {grid->piGetEnteteLignes(), grid->piGetEnteteColonnes()}) {
    const int total = header->nGetPremiereLigneTotal();
    header->Marque(0, total);
    header->AjouteFiltre(0, total);
    header->Reduit(0, total);
  }
  IEnteteAxeTCD& rows = *grid->piGetEnteteLignes();
  rows.Marque(1, 0);
  rows.AjouteFiltre(1, 0);
  // Filters take effect in a calculation, so one added by the calls above would change the table
  // after this.
  ASSERT_TRUE(engine_->bCalcule(&error_));
  EXPECT_EQ(Table(Grid(kBothTotals)), table);
}

TEST_F(PivotGrid, CompletionAddsTheMissingPeriods) {
  const auto quarter = Element(dates_, DatePart::kQuarter);
  quarter->SetOptionCompletion(1);
  Calculate({city_, product_}, {year_, quarter});
  Grid()->piGetEnteteLignes()->Reduit(0, 4);
  EXPECT_EQ(Table(Grid()), (Lines{": Lyon/A Lyon/B Paris/A Paris/B", "2024/2024T1: - 5 10 7", "2024/2024T2: - - 0 -",
                                  "2024/2024T3: 0 - - -", "2024/2024T4: 0 - - -", "2025/*: 20 - - -"}));
  // Here the limit on rows gives no grid at all, unlike the cut grids of the first test.
  EXPECT_FALSE(Grid(0, 1000, 5));
  EXPECT_EQ(error_.Id(), ErrorId::kTooManyRows);

  const auto day = Element(dates_, DatePart::kDay);
  day->SetOptionCompletion(1);
  Calculate({}, {month_, day});
  const Lines days = Table(Grid());
  ASSERT_EQ(days.size(), 1U + 4 * 31);
  EXPECT_EQ(Lines(days.begin() + 14, days.begin() + 17),
            (Lines{"202401/20240114: 0", "202401/20240115: 15", "202401/20240116: 0"}));
}

TEST_F(PivotGrid, CompletionAddsTheValuesOfOtherGroupsUnlessMarked) {
  city_->SetOptionCompletion(1);
  Calculate({year_, city_}, {});
  const auto grid = Grid();
  // 2025 has no Paris of its own and gets it with 0, because 2024 has one.
  EXPECT_EQ(Table(grid), (Lines{": 2024/Lyon 2024/Paris 2025/Lyon 2025/Paris", ": 5 17 20 0"}));
  // The mark is for Lyon in 2024, so Lyon in 2025 stays, and completion must not bring the marked
  // line back.
  grid->piGetEnteteColonnes()->Marque(1, 0);
  EXPECT_EQ(Table(Grid()), (Lines{": 2024/Paris 2025/Lyon 2025/Paris", ": 17 20 0"}));
}

TEST_F(PivotGrid, LinesAreFoundByPositionAndKeepTheirAttributes) {
  Calculate({}, {year_, month_});
  const auto grid = Grid(kGridTotalRow);
  IEnteteAxeTCD& rows = *grid->piGetEnteteLignes();
  EXPECT_EQ(rows.nChercheLigne(*Position({{u"month", Text(u"202405")}}), names_), 2);
  EXPECT_EQ(rows.nChercheLigne(*Position({{u"month", Text(u"202406")}}), names_), -1);
  // A position that names none of this header's levels falls on the total line, 4. An unknown
  // month gives -1 instead.
  EXPECT_EQ(rows.nChercheLigne(*Position({{u"city", Text(u"Lyon")}}), names_), 4);
  Ref<IElementAxeTCD> found;
  EXPECT_FALSE(rows.bChercheElement(*city_, found));
  // The search accepts an equal element and gives back the header's own, month_, rather than the
  // clone.
  EXPECT_TRUE(rows.bChercheElement(*month_->piClone(), found) && found == month_);

  rows.SetAttributLigne(2, 70);
  rows.SetAttributLigne(4, 80);
  year_->SetCroissant(false);
  const auto reversed = Grid(kGridTotalRow);
  std::vector<int32_t> attributes;
  for (int line = 0; line < 6; ++line) attributes.push_back(reversed->piGetEnteteLignes()->nGetAttributLigne(line));
  EXPECT_EQ(attributes, (std::vector{-1, -1, -1, 70, 80, -1}));
}

TEST_F(PivotGrid, ADisplayProcedureThatIsMissingGivesNoGrid) {
  Calculate({}, {city_});
  // The name is set after the calculation, so the missing procedure comes to light while the grid
  // is built.
  city_->pclGetProcedureAffichage()->SetNom(u"Missing");
  EXPECT_FALSE(Grid());
  EXPECT_TRUE(error_.IsRaised());
}

}  // namespace
}  // namespace kz::cube_parts

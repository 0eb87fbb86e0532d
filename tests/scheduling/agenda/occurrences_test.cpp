/*
 * Checks how stored entries and their recurrence rules turn into listings: whole entries, repeated
 * occurrences, or pieces cut by day and working hours. Many tests change a rule or dates in place
 * and list again, so a listing must follow the stored state rather than an earlier result.
 * Listings are mostly compared as texts of their starts or spans.
 */
#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using enum RecurrenceKind;

// What the language's listings ask for.
constexpr uint32_t kPeriod = listing::kOccurrences | listing::kOccurrencesInPeriodOnly | listing::kStoredDates;

class OccurrencesTest : public AgendaTest {
 protected:
  // Empties the store first, so the series sits at index 0. The rule returned belongs to the
  // stored entry and may be changed in place until the store is next cleared.
  CRegleRepetition& AddSeries(std::string_view start, std::string_view end, RecurrenceKind kind) {
    model_->vSupprimeTout();
    CRegleRepetition& rule = Add(start, end).Rule();
    rule.active = true;
    rule.kind = kind;
    return rule;
  }

  CRegleRepetition& AddPattern(std::string_view start, std::string_view end, const PatternTexts& texts,
                               bool either_day = true) {
    CRegleRepetition& rule = AddSeries(start, end, kPattern);
    rule.month_days = texts.month_days;
    rule.weekdays = texts.weekdays;
    rule.hours = texts.hours;
    rule.either_day = either_day;
    EXPECT_TRUE(rule.bDefinitMotif(nullptr));
    return rule;
  }

  Texts Starts(std::string_view from, std::string_view to) { return StartsOf(List(from, to, kPeriod)); }
  Texts Pieces(std::string_view from = "01-01", std::string_view to = "12-31", uint32_t options = 0) {
    return SpansOf(List(from, to, listing::kSplitByDay | options));
  }
};

TEST_F(OccurrencesTest, ASeriesEndsByItsCountOrItsDate) {
  CRegleRepetition& rule = AddSeries("03-04 09:00", "03-04 10:00", kWeekly);
  // The period leaves out its end: the occurrence of 03-25 09:00 starts just then and is not
  // listed.
  EXPECT_EQ(Starts("03-01", "03-25 09:00"), (Texts{"03-04 09:00", "03-11 09:00", "03-18 09:00"}));
  rule.count = 3;
  EXPECT_EQ(Starts("03-01", "12-31").size(), 3);
  EXPECT_EQ(SpansOf(List("03-12", "12-31", kPeriod)), Texts{"03-18 09:00/10:00"});
  // Without the period-only option, the 03-11 occurrence just before the period is listed too.
  EXPECT_EQ(StartsOf(List("03-12", "12-31", listing::kOccurrences)), (Texts{"03-11 09:00", "03-18 09:00"}));
  // Only the module's own listings leave out what comes before the period.
  EntryList asked_by_a_control;
  model_->vListeOccurrences(nullptr, At("03-12"), At("12-31"), asked_by_a_control, kPeriod);
  EXPECT_EQ(StartsOf(asked_by_a_control), (Texts{"03-11 09:00", "03-18 09:00"}));

  // The last date itself still counts, giving 03-04 and 03-11. It wins over the count of 3 until
  // the end mode names one of the two. By date with no date set, only the first occurrence
  // remains.
  rule.until = At("03-11 09:00");
  EXPECT_EQ(Starts("03-01", "12-31").size(), 2);
  rule.end_mode = RecurrenceEnd::kByCount;
  EXPECT_EQ(Starts("03-01", "12-31").size(), 3);
  rule.end_mode = RecurrenceEnd::kByDate;
  rule.until.Efface();
  EXPECT_EQ(Starts("03-01", "12-31").size(), 1);
}

TEST_F(OccurrencesTest, ADayThatIsCutStaysCut) {
  AddSeries("01-31 10:00", "01-31 11:00", kMonthly);
  // Each date is reckoned from the one before, so the 31st becomes the 29th in February and stays
  // so in March.
  EXPECT_EQ(Starts("01-01", "04-30"), (Texts{"01-31 10:00", "02-29 10:00", "03-29 10:00", "04-29 10:00"}));
  AddSeries("02-29 10:00", "", kYearly);
  EXPECT_EQ(SpansOf(List("2028-01-01", "2028-12-31", kPeriod)), Texts{"2028-02-28 10:00/10:00"});
}

TEST_F(OccurrencesTest, OccurrencesMayTouchButNotOverlap) {
  AddSeries("03-04 09:00", "03-05 10:00", kDaily);
  // An occurrence lasts 25 hours, so the one due on 03-05 at 09:00 would start before the first
  // ends and is dropped.
  EXPECT_EQ(Starts("03-04", "03-09"), (Texts{"03-04 09:00", "03-06 09:00", "03-08 09:00"}));
  for (const char* end : {"03-04 09:00", "03-04 09:59:59", "03-04 10:00"}) {
    AddPattern("03-04 09:00", end, {.weekdays = u"*", .hours = u"*"});
    EXPECT_EQ(Starts("03-04", "03-04 11:30"), (Texts{"03-04 09:00", "03-04 10:00", "03-04 11:00"})) << end;
  }
}

TEST_F(OccurrencesTest, AStartThatThePatternDoesNotMatchIsNoOccurrence) {
  AddPattern("01-01 09:00", "01-01 10:00", {.month_days = u"13", .weekdays = u"vendredi"}, false);
  // Both the day of the month and the weekday must match. 01-01 does not, so the stored start is
  // left out, and Friday the 13th first comes on 09-13.
  EXPECT_EQ(Starts("01-01", "12-31"), (Texts{"09-13 09:00", "12-13 09:00"}));
  EXPECT_EQ(Starts("01-01", "01-31"), Texts{});
  const EntryList first = List("09-13", "09-14", kPeriod);
  ASSERT_EQ(SpansOf(first), Texts{"09-13 09:00/10:00"});
  EXPECT_TRUE(first[0]->bGetOccurrenceDe(nullptr));

  AddPattern("03-04 09:00", "03-04 09:30", {.weekdays = u"*", .hours = u"9,15"}).count = 3;
  // A start that matches uses up one of the three.
  EXPECT_EQ(Starts("03-01", "12-31"), (Texts{"03-04 09:00", "03-04 15:00", "03-05 09:00"}));
}

TEST_F(OccurrencesTest, AStartThatIsNoDateRepeatsNever) {
  for (const CXHorodatage start : {CXHorodatage(0, 0, 0, 9), CXHorodatage(kTestYear, 0, 4)}) {
    AddSeries("", "03-04", kDaily);
    model_->vpRendezVous(0)->start = start;
    // With no real day to step from, the plain listing gives the entry once, and the one for
    // pieces and whole series gives nothing.
    EXPECT_EQ(List("01-01", "12-31", kPeriod | listing::kSplitByDay | listing::kSeriesInPeriod).size(), 0);
    EXPECT_EQ(List("01-01", "12-31", kPeriod).size(), 1);
  }
}

TEST_F(OccurrencesTest, ASeriesThatReachesThePeriodCanBeListedWhole) {
  AddSeries("03-04 09:00", "03-04 10:00", kWeekly).count = 3;
  // The occurrence of 03-18 reaches the period, and the stored entry stands for the whole series
  // with its own start.
  EXPECT_EQ(StartsOf(List("03-18", "03-19", listing::kSeriesInPeriod)), Texts{"03-04 09:00"});
  EXPECT_TRUE(List("03-12", "03-18 09:00", listing::kSeriesInPeriod).empty());
  EXPECT_TRUE(List("03-19", "12-31", listing::kSeriesInPeriod).empty());
}

TEST_F(OccurrencesTest, AResourceFilterHidesTheOthersAndTheirSeries) {
  AddSeries("03-04 09:00", "03-04 10:00", kDaily);
  Add("03-05 14:00", "03-05 15:00").EditFields().resource = u"Salle";
  EXPECT_EQ(StartsOf(List("03-04", "03-06", kPeriod, u"salle")), Texts{"03-05 14:00"});
  EXPECT_EQ(List("03-04", "03-06", kPeriod, u"").size(), 2);
  EntryList stored;
  model_->vListeRendezVous(u"", stored);
  // Appends to what the first call listed, so 03-05 14:00 appears twice. Upper and lower case
  // match.
  model_->vListeRendezVous(u"SALLE", stored);
  EXPECT_EQ(StartsOf(stored), (Texts{"03-04 09:00", "03-05 14:00", "03-05 14:00"}));
}

TEST_F(OccurrencesTest, EachPieceKeepsToTheHoursOfItsOwnDay) {
  IDonneesRendezVous& entry = Add("03-04 16:00", "03-06 10:00");
  // Working hours are 08:00 to 18:00, and the entry's own times bound the first and last pieces.
  EXPECT_EQ(Pieces(), (Texts{"03-04 16:00/18:00", "03-05 08:00/18:00", "03-06 08:00/10:00"}));
  model_->vDefinitHorairesTravailJour(u"09", u"12", {}, {}, 2);
  EXPECT_EQ(Pieces(), (Texts{"03-04 16:00/18:00", "03-05 09:00/12:00", "03-06 08:00/10:00"}));
  model_->vDefinitHorairesTravailActifs(false);
  EXPECT_EQ(Pieces(), (Texts{"03-04 16:00/18:00", "03-05 00:00/23:59:59", "03-06 00:00/10:00"}));
  model_->vDefinitHorairesTravailActifs(true);

  entry.SetDates(At("03-06 19:00"), At("03-07 07:00"));
  // Both parts lie wholly outside the working hours, so they are kept as they are rather than cut
  // to nothing.
  EXPECT_EQ(Pieces(), (Texts{"03-06 19:00/23:59:59", "03-07 00:00/07:00"}));
  entry.end = At("03-08");
  // An end at midnight gives no piece on 03-08.
  EXPECT_EQ(Pieces(), (Texts{"03-06 19:00/23:59:59", "03-07 08:00/18:00"}));
  EXPECT_EQ(Pieces("01-01", "12-31", listing::kKeepAllDayWhole).size(), 2);
  EXPECT_EQ(Pieces("01-01", "12-31", listing::kKeepTimedWhole).size(), 1);

  entry.SetDates(At("0001-01-01"), At("9999-12-31"));
  // Pieces are held against the period as well: that of 03-06 ends at 18:00, before the period
  // starts at 19:00. Unlike an occurrence, a piece that starts exactly at the period's end is
  // listed.
  EXPECT_EQ(Pieces("03-06 19:00", "03-08 08:00"), (Texts{"03-07 08:00/18:00", "03-08 08:00/18:00"}));
}

TEST_F(OccurrencesTest, AnOccurrenceAndItsEntryChangeApart) {
  const CRegleRepetition& rule = AddSeries("03-04 09:00", "03-04 10:00", kWeekly);
  IDonneesRendezVous& stored = *model_->vpRendezVous(0);
  stored.SetTitre(u"Stand-up");
  stored.SetUID(u"s@x");
  const EntryList listed = List("03-05", "03-12", kPeriod);
  ASSERT_EQ(listed.size(), 1);
  IDonneesRendezVous& occurrence = *listed[0];
  EXPECT_EQ(occurrence.Fields().title, u"Stand-up");
  EXPECT_EQ(occurrence.UID(), u"s@x");
  EXPECT_EQ(occurrence.Identifier(), stored.Identifier());
  EXPECT_TRUE(occurrence.RuleView().active);

  // Writing through the occurrence gives it its own fields and rule. The stored entry stays as it
  // was, and its later changes show only in a new listing.
  occurrence.SetTitre(u"Moved");
  occurrence.SetUID(u"o@x");
  occurrence.Rule().active = false;
  EXPECT_EQ(stored.Fields().title, u"Stand-up");
  EXPECT_EQ(stored.UID(), u"s@x");
  EXPECT_TRUE(rule.active);
  stored.SetTitre(u"Renamed");
  EXPECT_EQ(occurrence.Fields().title, u"Moved");
  EXPECT_EQ(List("03-05", "03-12", kPeriod)[0]->Fields().title, u"Renamed");
  const Ref<IDonneesRendezVous> clone = occurrence.pclClone();
  EXPECT_EQ(clone->Fields().title, u"Moved");
  EXPECT_FALSE(clone->RuleView().active);
}

TEST_F(OccurrencesTest, AListingPastItsBoundFailsAndAppendsNothing) {
  AddSeries("03-04 09:00", "03-04 10:00", kDaily);
  Add("03-05 16:00", "03-07 10:00");
  struct Case {
    const char* name;
    uint32_t options;
    int32_t listed;  // Under no bound.
  };
  // Six daily occurrences and the long entry make 7. The long entry's three days and the
  // unrepeated series make 4, and six occurrences with three pieces make 9.
  const Case cases[] = {
      {"entries", 0, 2},
      {"occurrences", kPeriod, 7},
      {"pieces", listing::kSplitByDay, 4},
      {"occurrences and pieces", listing::kOccurrences | listing::kSplitByDay, 9},
  };
  auto& agenda = static_cast<CModeleAgenda&>(*model_);
  for (const Case& c : cases) {
    EntryList entries;
    // The list starts with one entry, so a failed listing must leave both this one and what the
    // passing call added.
    AjouteDonnees(entries, *model_->vpRendezVous(1));
    EXPECT_TRUE(agenda.ListUpTo(nullptr, At("03-01"), At("03-10"), entries, c.options, c.listed)) << c.name;
    EXPECT_EQ(entries.size(), 1 + c.listed) << c.name;
    EXPECT_FALSE(agenda.ListUpTo(nullptr, At("03-01"), At("03-10"), entries, c.options, c.listed - 1)) << c.name;
    EXPECT_EQ(entries.size(), 1 + c.listed) << c.name;
  }
}

TEST_F(OccurrencesTest, ExtremesSkipEntriesWithoutStart) {
  IDonneesRendezVous *first = nullptr, *last = nullptr;
  IDonneesRendezVous& undated = Add("", "2030-01-01");
  EXPECT_FALSE(model_->vbExtremes(first, last));
  EXPECT_EQ(last, &undated);
  Add("03-05", "03-09");
  IDonneesRendezVous& earliest = Add("03-04", "03-05");
  IDonneesRendezVous& longest = Add("03-04", "03-04");
  longest.SetDuree(DurationUnit::kMilliseconds, 6 * kMillisecondsPerDay);
  Add("03-06", "03-10");
  // Two entries start on 03-04, and the one added first wins. Six days from 03-04 end on 03-10,
  // level with the entry added next, and again the earlier one wins. The undated entry's 2030 no
  // longer counts.
  ASSERT_TRUE(model_->vbExtremes(first, last));
  EXPECT_EQ(first, &earliest);
  EXPECT_EQ(last, &longest);
  IDonneesRendezVous& endless = Add("03-11", "");
  ASSERT_TRUE(model_->vbExtremes(first, last));
  EXPECT_EQ(last, &endless);
}

}  // namespace
}  // namespace kz

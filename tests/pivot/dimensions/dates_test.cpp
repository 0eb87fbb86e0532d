/*
 * Checks the date levels of a cube dimension: the keys that dates are grouped under, the first day
 * of a period, captions, stepping to the next period, adding and removing levels, and bounds. The
 * fixture's one date item unfolds into seven levels, from the day at index 0 to the year at index
 * 6. For a caption, a date first goes through bCalculeValeur, which turns it into the key of its
 * period, and that key then goes to GetLibelleValeur. EchoContext takes the place of the host's
 * formatter, so an expected caption shows which date and mask reached it.
 */
#include "component/module/host_state.h"
#include "pivot/dimensions/date_level.h"
#include "tests/pivot/support/cube_parts.h"

namespace kz::cube_parts {
namespace {

using enum DatePart;

// Shows what it is asked to format.
class EchoContext final : public IContexteLibelles {
 public:
  // The bar lets a test tell a caption that went through the host, as in 20240101|YY, from one
  // built without it, as in S2.
  void FormatDate(TextView date, TextView mask, CXChaine& caption) override { caption.nFormate(u"%s|%s", date, mask); }
  IContexteNXDB* Database() override { return nullptr; }
  void FormatNumber(TextView, TextView, CXChaine&) override {}
};

class Seasons final : public IRegroupementDates {
 public:
  // The remainder turns December into 0, so that it joins January and February in group 0. August
  // gives 8 % 12 / 3 = 2.
  int32_t GroupOf(const CXDateHeure& date) override { return date.Month() % 12 / 3; }
  void CaptionOf(int32_t group, CXChaine& caption) override { caption.nFormate(u"season %d", group); }
};

class PivotDates : public ValueTest {
 protected:
  // One test changes this global, so it is put back here, which also happens after a failed
  // assertion.
  ~PivotDates() override { gnLangueHote = kDefaultHostLanguage; }

  static CXValeur Key(CElementAxeTCD& element, CXValeur date) {
    // bCalculeValeur overwrites the date with its key, which is why the date is taken by value and
    // the same variable is returned.
    EXPECT_TRUE(element.bCalculeValeur(nullptr, date, nullptr));
    return date;
  }

  CXChaine Caption(CElementAxeTCD& element, std::u16string_view date) {
    CXChaine caption;
    element.GetLibelleValeur(Key(element, Date(date)), &context_, caption);
    return caption;
  }

  Ref<CDimensionTCD> dates_ = Dimension(u":V;D:14;;;D");
  EchoContext context_;
};

// A week key joins the calendar year of the date to a week number, and its first day stays in that
// year: 20250101 lies in a week that began on 20241230, yet its period starts on 20250101.
// Half-months split after the 15th. A null, or a text too short to be a date, gets number signs in
// place of the year.
TEST_F(PivotDates, KeysAndTheFirstDaysOfTheirPeriods) {
  const struct {
    DatePart part;
    CXValeur date;
    const char* key;
    const char16_t* first_day;
  } cases[] = {
      {kYear, Date(u"20240115"), "2024", u"20240101"},
      {kSemester, Date(u"20240630"), "2024S1", u"20240101"},
      {kSemester, Date(u"20240701"), "2024S2", u"20240701"},
      {kQuarter, Date(u"20240331"), "2024T1", u"20240101"},
      {kQuarter, CXValeur::DateTime({2024, 10, 1, 13}), "2024T4", u"20241001"},
      {kMonth, CXValeur(20240215), "202402", u"20240201"},
      {kHalfMonth, Text(u"20240115"), "202401Q1", u"20240101"},
      {kHalfMonth, CXValeur::AnsiText("20240116"), "202401Q2", u"20240116"},
      {kWeek, Date(u"20240117"), "2024_03", u"20240115"},
      {kWeek, Date(u"20250101"), "2025_01", u"20250101"},
      {kWeek, Date(u"20220102"), "2022_00", u"20220101"},
      {kWeek, Date(u"20210103"), "2021_53", u"20210101"},
      {kWeek, Date(u"20201231"), "2020_53", u"20201228"},
      {kWeek, Date(u"20241230"), "2024_01", u"20240101"},
      {kWeek, Text(u"2024"), "####_00", u""},
      {kQuarter, CXValeur::Null(ValueType::kDateText), "####T1", u"####0101"},
  };
  for (const auto& c : cases) {
    const auto element = Element(dates_, c.part);
    const CXValeur key = Key(*element, c.date);
    // Describe writes the type number before the value, so keys must be of type 18 whether the
    // date came as a date, an integer or a text.
    EXPECT_EQ(Describe(key), std::string("18:") + c.key);
    EXPECT_EQ(element->TexteDebutPeriode(TextOf(key)), c.first_day) << c.key;
  }
}

// Without a mask, year, semester, quarter and half-month are captioned from the key, while month
// and day go to the host with a default mask. A semester or quarter mask with semicolons is a list
// that the period's number picks from: the third quarter takes c from a;b;c;d and nothing from
// a;b. In the mask 9 YY the digit becomes the quarter number, and the host gets the period's first
// day. In a week mask 99 pads to two digits and 9 does not.
TEST_F(PivotDates, Captions) {
  const struct {
    DatePart part;
    const char16_t* mask;
    const char16_t* date;
    const char16_t* caption;
  } cases[] = {
      {kYear, u"", u"20240815", u"2024"},
      {kYear, u"YY", u"20240815", u"20240101|YY"},
      {kSemester, u"", u"20240815", u"S2"},
      {kSemester, u"one;", u"20240815", u""},
      {kQuarter, u"", u"20240815", u"T3"},
      {kQuarter, u"a;b;c;d", u"20240815", u"c"},
      {kQuarter, u"a;b", u"20240815", u""},
      {kQuarter, u"9 YY", u"20240815", u"20240701|3 YY"},
      {kMonth, u"", u"20240815", u"20240801|MMM."},
      {kHalfMonth, u"", u"20240816", u"Q2"},
      {kDay, u"", u"20240816", u"20240816|UseSystemMask"},
      {kWeek, u"", u"20220102", u"52"},
      {kWeek, u"W99 W9", u"20240115", u"W03 W3"},
      {kWeek, u"W99", u"20240506", u"W19"},
  };
  // The key of 20220102 is 2022_00, but its caption is 52, the number of the last week of the year
  // before.
  for (const auto& c : cases) {
    const auto element = Element(dates_, c.part);
    element->SetMasque(c.mask);
    EXPECT_EQ(Caption(*element, c.date), c.caption);
  }

  // A row without a date lies in no period, whatever the mask: its key's number signs must not read as the first one.
  for (const DatePart part : {kYear, kSemester, kQuarter, kMonth, kHalfMonth, kWeek}) {
    // No mask, a list to pick from and a mask with a digit lead to a caption in different ways, so
    // all three are tried.
    for (const char16_t* mask : {u"", u"a;b", u"9 YY"}) {
      const auto element = Element(dates_, part);
      element->SetMasque(mask);
      CXChaine caption;
      element->GetLibelleValeur(Key(*element, CXValeur::Null(ValueType::kDateText)), &context_, caption);
      EXPECT_EQ(caption, u"###") << static_cast<int>(part) << " " << Utf16ToUtf8(mask);
    }
  }

  // With this language a quarter without a mask starts with Q instead of T. The fixture's
  // destructor undoes the change.
  gnLangueHote = 9;
  EXPECT_EQ(Caption(*Element(Dimension(u"S.D:14..K.D"), kQuarter), u"20240815"), u"Q3");

  // A day part of an old cube formats its own date, as the day item does.
  CNiveauDateTCD day(*dates_->Level(0)->vpclGetNiveauRubrique(), kDay);
  day.mask.Affecte(u"DD/MM");
  CXChaine caption;
  // The date text goes in directly, without bCalculeValeur before it.
  day.vCalculeLibelle(CXValeur::AnsiText("20240816"), &context_, caption);
  EXPECT_EQ(caption, u"20240816|DD/MM");
}

TEST_F(PivotDates, PeriodsFollowOneAnother) {
  const struct {
    DatePart part;
    CXDateHeure from;
    CXDateHeure to;
  } cases[] = {
      {kYear, {2024, 1, 1}, {2025, 1, 1}},       {kSemester, {2024, 7, 1}, {2025, 1, 1}},
      {kQuarter, {2024, 4, 1}, {2024, 7, 1}},    {kMonth, {2024, 2, 1}, {2024, 3, 1}},
      {kHalfMonth, {2024, 2, 1}, {2024, 2, 16}}, {kHalfMonth, {2024, 12, 16}, {2025, 1, 1}},
      {kWeek, {2024, 2, 26}, {2024, 3, 4}},      {kDay, {2024, 2, 28}, {2024, 2, 29}},
  };
  // The bindings are copies, because bAvancePeriode moves the date it is given. A half-month goes
  // from the 1st to the 16th, and from there to the 1st of the next month, across the end of the
  // year if need be.
  for (auto [part, date, next] : cases) {
    EXPECT_TRUE(Element(dates_, part)->bAvancePeriode(date));
    EXPECT_EQ(date, next);
  }
}

TEST_F(PivotDates, ElementsStayOnTheirLevelsWhileLevelsComeAndGo) {
  const auto day = Element(dates_, kDay), month = Element(dates_, kMonth), year = Element(dates_, kYear);
  const auto quarter = Element(dates_, kQuarter), same_quarter = Element(dates_, kQuarter);
  // Both quarter elements stand on one level, so removing it through one detaches the other too.
  // The year moves from index 6 to 5 and must still answer as the year.
  dates_->SupprimeNiveau(*quarter);
  EXPECT_EQ(same_quarter->Dimension(), nullptr);
  EXPECT_EQ(year->nGetPartieDate(), kYear);

  // Asking for an element of a removed part makes its level again, at index 4 between month and
  // semester.
  EXPECT_EQ(Element(dates_, kQuarter)->LevelIndex(), 4);
  EXPECT_EQ(year->nGetPartieDate(), kYear);

  Seasons seasons;
  // The day, which is level 0, takes no procedure level, but the year does.
  EXPECT_FALSE(dates_->piInsereNiveauProcedure(*day, &seasons));
  const auto season = dates_->piInsereNiveauProcedure(*year, &seasons);
  EXPECT_TRUE(year->bEstNiveauSuivantDe(*season));
  EXPECT_EQ(year->nGetPartieDate(), kYear);
  EXPECT_EQ(month->nGetPartieDate(), kMonth);
  EXPECT_EQ(Caption(*season, u"20240815"), u"season 2");

  // Level 0 stays when its removal is asked for. The count shows it: seven date levels and the
  // season make 8, where a removed day would leave 7.
  dates_->SupprimeNiveau(*day);
  EXPECT_EQ(day->nGetPartieDate(), kDay);
  EXPECT_EQ(dates_->nGetNbNiveaux(), 8);
}

// The date parts end where the next item level begins, so a part that was removed comes back in front of it.
TEST_F(PivotDates, ARemovedPartComesBackBeforeTheItemThatFollowsTheDate) {
  // The date parts take the indexes 0 to 6, and X follows at 7.
  const auto dates = Dimension(u":V;D:14;;;D\t:V;X;;");
  const auto item = Element(dates, 7), year = Element(dates, kYear);
  ASSERT_EQ(year->LevelIndex(), 6);
  dates->SupprimeNiveau(*year);
  EXPECT_EQ(item->LevelIndex(), 6);

  // A year appended at the end would get index 7, apart from the other date parts, so X has to
  // move back from 6 to 7.
  const auto again = dates->piCreeElementAxeDate(kYear);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pclGetElement()->LevelIndex(), 6);
  EXPECT_EQ(again->pclGetElement()->nGetPartieDate(), kYear);
  EXPECT_EQ(item->LevelIndex(), 7);
  EXPECT_EQ(std::u16string_view(item->pszGetRubriqueNiveau()), u"X");
  EXPECT_EQ(dates->nGetNbNiveaux(), 8);
}

TEST_F(PivotDates, TheUpperBoundTakesInItsWholePeriod) {
  const auto month = Element(dates_, kMonth);
  CXValeur bound;
  // Bounds are set on the item level behind the month. An empty text counts as no bound.
  month->ItemLevel()->lower_bound = Text(u"");
  EXPECT_FALSE(month->bGetBorneTexte(bound, Bound::kLower) || month->bARestriction());

  // As a text, 20241231 comes after 2024, so the upper bound is filled up with nines to eight
  // digits. The lower bound needs no filling, because 2024 already sorts before the days of that
  // year.
  month->ItemLevel()->lower_bound = month->ItemLevel()->upper_bound = Text(u"2024");
  ASSERT_TRUE(month->bGetBorneTexte(bound, Bound::kLower));
  EXPECT_EQ(Shown(&bound), "2024");
  ASSERT_TRUE(month->bGetBorneTexte(bound, Bound::kUpper));
  EXPECT_EQ(Shown(&bound), "20249999");
}

}  // namespace
}  // namespace kz::cube_parts

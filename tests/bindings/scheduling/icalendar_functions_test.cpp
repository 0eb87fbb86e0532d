#include "tests/bindings/scheduling/agenda_fixture.h"

namespace kz {
namespace {

using testing::HasSubstr;
using testing::Not;

class ICalendarFunctionsTest : public AgendaLibraryTest {
 protected:
  static CXChaineAnsi Calendar(const Texts& events) {
    std::string text = "BEGIN:VCALENDAR\r\n";
    for (const std::string& event : events) text += "BEGIN:VEVENT\r\n" + event + "\r\nEND:VEVENT\r\n";
    return text;
  }

  static std::string Series(const std::string& day, const std::string& rrule) {
    return "DTSTART:" + day + "T090000\r\nDTEND:" + day + "T100000\r\nRRULE:" + rrule;
  }

  Texts StartsIn(const Value& text) { return Starts(library_.Call(46, {text})); }
  Texts Year() { return Starts(Call(8, {At("01-01"), At("12-31")})); }
};

TEST_F(ICalendarFunctionsTest, WritesAValueAndReadsItBack) {
  const Value meeting = WeeklyMeeting();
  library_.Set(meeting, 188, u"u1");
  library_.Set(meeting, kTitle, u"Réunion");
  library_.Set(meeting, 181, u"Ann\ta@x.org");
  const Value text = library_.Call(47, {meeting});
  EXPECT_EQ(text.AsUtf8(),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\n"
            "RRULE:FREQ=WEEKLY;COUNT=3\r\nUID:u1\r\nSUMMARY:Réunion\r\nPRIORITY:0\r\nATTENDEE;CN=Ann:mailto:a@x.org\r\n"
            "END:VEVENT\r\nEND:VCALENDAR");
  Call(49, {text});
  EXPECT_EQ(Year(), (Texts{"03-04 09:00", "03-11 09:00", "03-18 09:00"}));
}

TEST_F(ICalendarFunctionsTest, ConvertsArrays) {
  const Value events = library_.Call(46, {Calendar({"DTSTART:20240305", "DTSTART:20240304"})});
  EXPECT_EQ(StartsIn(library_.Call(47, {events})), (Texts{"03-05 00:00", "03-04 00:00"}));
  EXPECT_EQ(StartsIn(CXValeur::Buffer(Calendar({"DTSTART:20240305"}))), Texts{"03-05 00:00"});
  EXPECT_EQ(library_.Call(47, {library_.Call(46, {CXChaineAnsi()})}).AsUtf8(),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR");

  const Value event = library_.Create(registration::kEvenementTimeline);
  const Ref<ITableauVM> others = vm_.CreateArray(1);
  ASSERT_TRUE(others->Declare(event.AsObject()->hTypeVM(), 1, 1, nullptr) &&
              others->Store(*event.AsObject(), 0, nullptr));
  EXPECT_EQ(library_.Call(47, {others}).AsUtf8(), "");
}

TEST_F(ICalendarFunctionsTest, ImportedSeriesKeepTheirDatesThroughAnExport) {
  const std::pair<std::string, Texts> cases[] = {
      {Series("20240304", "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4"),
       {"03-04 09:00", "03-06 09:00", "03-08 09:00", "03-11 09:00"}},
      {Series("20240304", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO"), {"03-04 09:00"}},
      {Series("20240311", "FREQ=MONTHLY;BYDAY=2MO;COUNT=3"), {"03-11 09:00", "04-08 09:00", "05-13 09:00"}},
      {Series("20240215", "FREQ=MONTHLY;INTERVAL=3"), {"02-15 09:00", "05-15 09:00", "08-15 09:00", "11-15 09:00"}},
      {Series("20240304", "FREQ=HOURLY;UNTIL=20240304T110000Z"), {"03-04 09:00", "03-04 10:00", "03-04 11:00"}},
  };
  for (const auto& [event, starts] : cases) {
    Value text = Calendar({event});
    for (int round = 0; round < 2; ++round) {
      Call(6);
      Call(49, {text});
      EXPECT_EQ(Year(), starts) << text.AsUtf8();
      text = Call(50);
    }
  }
}

TEST_F(ICalendarFunctionsTest, TheDatesGivenChooseWhatIsExported) {
  Call(
      49,
      {Calendar({Series("20240303", "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4"), "DTSTART:20240301T120000", "UID:undated"})});
  EXPECT_EQ(StartsIn(Call(50)), (Texts{"03-03 09:00", "03-01 12:00", "0000-00-00 00:00"}));
  EXPECT_EQ(StartsIn(Call(50, {At("03-11")})), Texts{"03-03 09:00"});
  EXPECT_THAT(Call(50, {At("03-11")}).AsUtf8(), HasSubstr("RRULE"));
  EXPECT_EQ(StartsIn(Call(50, {At("03-12")})), Texts{});

  EXPECT_EQ(StartsIn(Call(50, {At("03-05"), At("03-08")})), (Texts{"03-06 09:00", "03-08 09:00"}));
  const Value first_day = Call(50, {At("03-04"), At("03-04")});
  EXPECT_EQ(StartsIn(first_day), Texts{"03-04 09:00"});
  EXPECT_THAT(first_day.AsUtf8(), Not(HasSubstr("RRULE")));
  EXPECT_EQ(Year().size(), 5) << "exporting must leave the stored rule alone";
}

TEST_F(ICalendarFunctionsTest, AResourceIsGivenOnImportAndFiltersAnExport) {
  Call(48, {u"Salle Été", Calendar({"DTSTART:20240304", "DTSTART:20240306"})});
  Call(49, {Calendar({"DTSTART:20240305"})});
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete"})), (Texts{"03-04 00:00", "03-06 00:00"}));
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete", At("03-05")})), Texts{"03-06 00:00"});
  EXPECT_EQ(StartsIn(Call(51, {u"salle ete", At("03-01"), At("03-05")})), Texts{"03-04 00:00"});
  EXPECT_EQ(StartsIn(Call(51, {u""})), Texts{"03-05 00:00"});
}

}  // namespace
}  // namespace kz

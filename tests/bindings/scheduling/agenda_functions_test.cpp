/*
 * Calls the agenda functions by number on one control and checks what they return, what the model
 * then holds and which notifications were logged. Entries go in through function 1 and come back
 * through function 8, either as the stored entries themselves or, for given dates, as separate
 * occurrences. Many expectations rest on that difference, and on the order of the calls within a
 * test.
 */
#include "tests/bindings/scheduling/agenda_fixture.h"

namespace kz {
namespace {

using AgendaFunctionsTest = AgendaLibraryTest;

TEST_F(AgendaFunctionsTest, AddsFromDates) {
  EXPECT_EQ(Call(1, {u"Lunch", At("03-04 12:00")}).AsInt(), 1);
  EXPECT_EQ(Call(1, {u"Trip", At("03-05"), At("03-06 18:00"), u"Travel"}).AsInt(), 2);
  // TryCall hands back the result beside the error, since a refusal must show in both: -1 and the
  // error id.
  const auto refused = library_.TryCall(1, {control_, u"Backwards", At("03-05"), At("03-04")});
  EXPECT_EQ(refused.result.AsInt(), -1);
  EXPECT_EQ(refused.error.Id(), ErrorId::kStartAfterEnd);

  EntryList stored;
  model_->vListeRendezVous({}, stored);
  // An entry without an end lasts one hour from its start, here 12:00 to 13:00. The refused entry
  // must not appear.
  ASSERT_EQ(SpansOf(stored), (Texts{"03-04 12:00/13:00", "03-05 00:00/03-06 18:00"}));
  EXPECT_EQ(stored[1]->Fields().title, u"Trip");
  EXPECT_EQ(stored[1]->Fields().categories, u"Travel");
}

TEST_F(AgendaFunctionsTest, ListsOccurrencesAndSharesTheStoredEntries) {
  const Value meeting = WeeklyMeeting();
  EXPECT_EQ(Call(1, {meeting}).AsInt(), 1);
  // Function 1 stores a copy, so this title must not reach the model, whose entry still has an
  // empty one below.
  library_.Set(meeting, kTitle, u"Not stored");
  EXPECT_EQ(Starts(Call(8, {At("03-01"), At("03-31")})), (Texts{"03-04 09:00", "03-11 09:00", "03-18 09:00"}));
  // Bounds given as days take in the whole day: 03-11 to 03-11 finds the occurrence at 09:00. A
  // single date leaves the end open, so 03-12 alone finds 03-18.
  EXPECT_EQ(Starts(Call(8, {At("03-11"), At("03-11")})), Texts{"03-11 09:00"});
  EXPECT_EQ(Starts(Call(8, {At("03-12")})), Texts{"03-18 09:00"});
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().title, u"");

  // Without dates the listing gives the stored entries, so this write reaches the model and is
  // logged right after the addition.
  library_.Set(Call(8).Items().at(0), kTitle, u"Stored");
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().title, u"Stored");
  EXPECT_EQ(control_->TakeNotifications(), (Names{"vSurAjout", "vSurTitre"}));

  // An occurrence outlives its entry and its control.
  const Value occurrence = Call(8, {At("03-12")}).Items().at(0);
  Call(6);
  control_ = nullptr;
  model_ = nullptr;
  EXPECT_EQ(library_.Get(occurrence, kTitle).AsText(), u"Stored");
}

TEST_F(AgendaFunctionsTest, AListedOccurrenceKeepsTheRuleOfItsListing) {
  Call(1, {WeeklyMeeting()});
  // Listing from 03-05 skips the first date, so this is the occurrence of 03-11 and the sibling is
  // that of 03-18, taken from another listing.
  const Value occurrence = Call(8, {At("03-05"), At("03-31")}).Items().at(0);
  const Value sibling = Call(8, {At("03-05"), At("03-31")}).Items().at(1);
  const Value stored = Call(8).Items().at(0);
  library_.Set(library_.Get(stored, kRepetition), 199, 5);
  library_.Set(stored, kRepeats, false);
  EXPECT_TRUE(library_.Get(occurrence, kRepeats).AsBool());
  EXPECT_EQ(library_.Get(library_.Get(occurrence, kRepetition), 199).AsInt(), 3);

  library_.Set(library_.Get(sibling, kRepetition), 199, 7);
  // Three rules now stand apart: 3 in this occurrence, 7 in the sibling and 5 in the stored entry.
  EXPECT_EQ(library_.Get(library_.Get(occurrence, kRepetition), 199).AsInt(), 3);
  EXPECT_EQ(library_.Get(library_.Get(stored, kRepetition), 199).AsInt(), 5);
  EXPECT_FALSE(library_.Get(stored, kRepeats).AsBool());
}

TEST_F(AgendaFunctionsTest, DeletesByNumberOrBySelection) {
  for (const char* day : {"03-04", "03-05", "03-06"}) Call(1, {u"", At(day)});
  Call(9);
  EXPECT_EQ(Starts(Call(8, {0})), Texts{});
  EXPECT_EQ(Failing(8, {2}), ErrorId::kInvalidValue);
  // Numbers start at 1, so with three entries 0 and 4 lie just outside. INT32_MIN would overflow
  // if 1 were subtracted before the range check.
  for (const int32_t number : {0, 4, INT32_MIN}) EXPECT_EQ(Failing(9, {number}), ErrorId::kAppointmentIndexOutOfRange);

  // The model counts from 0, so index 1 is the entry of 03-05. Selected and current entries are
  // separate: function 8 lists the first for 0 and the second for 1.
  control_->Select(model_->vpRendezVous(1));
  control_->SetCurrent(model_->vpRendezVous(2));
  EXPECT_EQ(Starts(Call(8, {0})), Texts{"03-05 00:00"});
  EXPECT_EQ(Starts(Call(8, {1})), Texts{"03-06 00:00"});
  // The first call deletes the selected 03-05, the second finds no selection and changes nothing,
  // and number 1 is then 03-04, which leaves 03-06.
  Call(9);
  Call(9);
  Call(9, {1});
  EXPECT_EQ(Starts(Call(8)), Texts{"03-06 00:00"});
}

TEST_F(AgendaFunctionsTest, SetsAndReadsTheView) {
  for (const int32_t mode : {0, 1, 2, 3}) {
    Call(2, {mode});
    EXPECT_EQ(Call(3).AsInt(), mode);
  }
  Call(5, {u"20240410"});
  // The loop above leaves mode 3 in force. The view then runs from 25 March to 5 May, 42 days,
  // although April 2024 itself begins on a Monday.
  EXPECT_EQ(Call(5).AsText(), u"20240325");
  EXPECT_EQ(Call(5, {2}).AsText(), u"20240505");
  EXPECT_EQ(Call(5, {5}).AsText(), u"20240401");
  Call(7, {1, 5});
  EXPECT_EQ(Call(10).AsInt(), 2);
  Call(4, {u"06", u"2230"});
  EXPECT_EQ(TimeText(model_->vpDerniereHeureAffichee()), "22:30");
}

TEST_F(AgendaFunctionsTest, SetsWorkingHoursAndPeriodValues) {
  Call(59, {u"09", u"17"});
  // The last argument limits these hours to day 7. Sunday 03-10 is then worked from 06 to 07 and
  // from 20 to 21, so noon is free, while Monday keeps 09 to 17.
  Call(59, {u"06", u"07", u"20", u"21", 7});
  EXPECT_FALSE(model_->vbEnTempsDeTravail(At("03-04 08:30"), -1));
  EXPECT_FALSE(model_->vbEnTempsDeTravail(At("03-10 12:00"), -1));
  EXPECT_TRUE(model_->vbEnTempsDeTravail(At("03-10 20:30"), -1));

  Call(23, {u"20240304", u"20240305", 255});
  const Ref<ITablePeriodes> lookup = model_->vpiTablePeriodes();
  lookup->PositionneRessource({});
  EXPECT_EQ(lookup->nValeur(u"20240304120000"), 255);
  Call(6);
  EXPECT_EQ(model_->vpiTablePeriodes(), nullptr);
}

// The log is read once after all the cases, so a function that changes something before it has
// checked its last argument fails here.
TEST_F(AgendaFunctionsTest, BadArgumentsChangeNothing) {
  const struct {
    uint32_t function;
    host::Library::Values arguments;
    ErrorId error;
  } cases[] = {
      {2, {4}, ErrorId::kInvalidValue},
      {2, {1, 8}, ErrorId::kInvalidValue},
      {2, {1, 1}, ErrorId::kInvalidValue},
      {4, {u"06", u"25"}, ErrorId::kInvalidTime},
      {5, {u"20240230"}, ErrorId::kInvalidDate},
      {5, {u"2024030425"}, ErrorId::kInvalidDate},
      {5, {1}, ErrorId::kInvalidValue},
      {23, {u"20240305", u"20240304", 1}, ErrorId::kEmptyPeriod},
      {59, {u"9", u"17"}, ErrorId::kInvalidTime},
      {59, {u"09", u"12", u"14", u"x"}, ErrorId::kInvalidTime},
      {59, {u"09", u"12", u"", u"", 8}, ErrorId::kInvalidValue},
  };
  for (const auto& c : cases) EXPECT_EQ(Failing(c.function, c.arguments), c.error) << c.function;
  EXPECT_EQ(control_->TakeNotifications(), Names{});
}

TEST_F(AgendaFunctionsTest, AnotherKindOfControlIsNamedInTheError) {
  struct Button : IControleHote {
    CXChaine Name() const override { return u"OkButton"; }
  };
  for (const uint32_t function : {3, 5, 6, 8, 9, 50}) {
    const CXError error = library_.TryCall(function, {MakeRef<Button>()}).error;
    EXPECT_EQ(error.Id(), ErrorId::kControlHasNoModel) << function;
    EXPECT_NE(error.Message().find(u"OkButton"), std::u16string::npos);
  }
}

}  // namespace
}  // namespace kz

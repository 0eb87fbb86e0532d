/*
 * Checks the repetition object through which a caller edits the rule of a stored appointment.
 * Changes go in through repetition_, and the tests then look at rule_ for what was stored and at
 * Heard() for what the control was told.
 */
#include "scheduling/recurrence/repetition.h"

#include "scheduling/items/item.h"
#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

// The order of the fields matters: rule_ stores the appointment that repetition_ then finds at
// index 0. The constructor body runs after both and drops the notifications this caused.
class RepetitionTest : public AgendaTest {
 protected:
  RepetitionTest() { Heard(); }

  CRegleRepetition& rule_ = Add("03-04 09:00", "03-04 10:00").Rule();
  Ref<IRepetition> repetition_ = MakeRef<CRendezVous>(model_.get(), 0)->pclGetRepetition();
};

TEST_F(RepetitionTest, EachChangeOfAStoredRuleIsTold) {
  // Eight setters give seven notifications, since only one of the two SetJourOuJour calls is told.
  // Passing true leaves the rule monthly, and passing false turns it into a pattern.
  repetition_->SetType(nullptr, 2);
  repetition_->SetNombre(3);
  repetition_->SetFin(u"20241231");
  repetition_->SetModeFin(1);
  repetition_->SetNombreOccurrences(4);
  repetition_->SetJourOuJour(true);
  EXPECT_EQ(rule_.kind, RecurrenceKind::kMonthly);
  repetition_->SetJourOuJour(false);
  EXPECT_EQ(rule_.kind, RecurrenceKind::kPattern);
  repetition_->SetMois(nullptr, u"3");
  EXPECT_EQ(Heard(),
            (Names{"vSurTypeRepetition", "vSurNombreRepetition", "vSurFinRepetitionDate", "vSurModeFinRepetition",
                   "vSurCompteRepetitions", "vSurModeOuRepetition", "vSurMotifRepetition"}));
  EXPECT_EQ(repetition_->nGetIndiceProprietaire(), 0);

  // The repetition object outlives its appointment, and a change made through it then tells
  // nobody.
  model_->vSupprimeTout();
  Heard();
  repetition_->SetNombre(1);
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(RepetitionTest, ARefusalChangesNothing) {
  EXPECT_FALSE(repetition_->SetHeures(&error_, u"8,25"));
  EXPECT_EQ(error_.Id(), ErrorId::kBadRecurrenceField);
  EXPECT_NE(error_.Message().find(u"25"), std::u16string::npos);
  EXPECT_FALSE(repetition_->SetType(&error_, 4));
  EXPECT_EQ(error_.Id(), ErrorId::kInvalidValue);
  // 30 February does not exist, so the end stays empty.
  repetition_->SetFin(u"20240230");

  EXPECT_EQ(rule_.kind, RecurrenceKind::kDaily);
  EXPECT_EQ(rule_.hours, u"");
  EXPECT_EQ(rule_.Pattern(), nullptr);
  EXPECT_TRUE(rule_.until.bEstVide());
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(RepetitionTest, EmptyingAFieldUpdatesAPatternButMakesNone) {
  // Accepted, but with no pattern to update it changes and tells nothing. The two notifications
  // come from setting 9 and clearing it, which leaves a pattern of dates without hours.
  EXPECT_TRUE(repetition_->SetHeures(nullptr, u""));
  EXPECT_EQ(rule_.kind, RecurrenceKind::kDaily);
  repetition_->SetHeures(nullptr, u"9");
  repetition_->SetHeures(nullptr, u"");
  EXPECT_TRUE(rule_.Pattern()->IsDateOnly());
  EXPECT_EQ(Heard(), Names(2, "vSurMotifRepetition"));
}

TEST_F(RepetitionTest, TheLastDayCountsWholeAndCanBeRemoved) {
  repetition_->SetFin(u"20240306");
  // The end is stored as the last second of its day, so appointments on that day still count, and
  // it reads back as the date alone.
  EXPECT_EQ(MomentText(rule_.until), "03-06 23:59:59");
  EXPECT_EQ(TextView(repetition_->pszGetFin()), u"20240306");
  repetition_->SetFin(u"");
  EXPECT_EQ(rule_.ResolvedEnd(), RecurrenceEnd::kFromData);
  EXPECT_EQ(TextView(repetition_->pszGetFin()), u"");
}

}  // namespace
}  // namespace kz

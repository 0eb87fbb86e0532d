/*
 * Checks the values attached to periods of time, which are set through the model and read through
 * a lookup table. The table must be given a resource first, after which it answers for one moment
 * at a time. A date of zeros means every day, and an empty resource means all of them.
 */
#include "scheduling/hours/period_values.h"

#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using Values = std::vector<int32_t>;

class PeriodValuesTest : public AgendaTest {
 protected:
  // The result is false when nothing was changed, including the removal of a period that does not
  // exist.
  bool Set(TextView from, TextView to, TextView resource, int32_t value) {
    return model_->vbDefinitValeurPeriode(from, to, resource, value, &error_);
  }

  static Values Walk(ITablePeriodes& lookup, TextView resource, std::initializer_list<TextView> moments) {
    lookup.PositionneRessource(resource);
    Values values;
    for (const TextView moment : moments) values.push_back(lookup.nValeur(moment));
    return values;
  }
};

TEST_F(PeriodValuesTest, AResourceComesBeforeAllAndADateBeforeEveryDay) {
  EXPECT_EQ(model_->vpiTablePeriodes(), nullptr);
  Set(u"00000000140000", u"00000000160000", u"", 3);
  Set(u"00000000060000", u"00000000090000", u"", 4);
  Set(u"20240304080000", u"20240304120000", u"Été", 2);
  Set(u"20240304080000", u"20240304120000", u"", 1);
  const Ref<ITablePeriodes> lookup = model_->vpiTablePeriodes();
  // The periods are cleared after the table was taken, and the answers below show that the table
  // keeps its own.
  model_->vVidePeriodes();

  // No resource has been chosen yet, so even a moment inside a period has no value.
  EXPECT_EQ(lookup->nValeur(u"20240304090000"), kNoPeriodValue);
  // Resources match without regard to case or accents. At 09:00 the dated value of the resource
  // wins over the one for all; 16:00 still belongs to its period, and one second later does not.
  EXPECT_EQ(Walk(*lookup, u"ete", {u"20240304090000", u"20240304130000", u"20240304160000", u"20240304160001"}),
            (Values{2, -1, 3, -1}));
  EXPECT_EQ(Walk(*lookup, u"B", {u"20240304070000", u"20240304120000", u"20240305070000", u"20240305"}),
            (Values{4, 1, 4, -1}));
  EXPECT_EQ(Walk(*lookup, u"", {u"20240304090000"}), Values{1});
  // Each day meets every-day periods again, the earlier ones of the day included.
  EXPECT_EQ(Walk(*lookup, u"B", {u"20240305150000", u"20240306070000", u"20240306150000"}), (Values{3, 4, 3}));
}

TEST_F(PeriodValuesTest, APeriodIsKnownByItsResourceAndItsStart) {
  EXPECT_FALSE(Set(u"20240305", u"20240305", u"", 1));
  EXPECT_EQ(error_.Id(), ErrorId::kEmptyPeriod);
  Set(u"20240304", u"20240305", u"", 1);
  // The same resource and start replace the earlier period, end included, so 4 March gives 2
  // instead of 1.
  Set(u"20240304", u"20240309", u"", 2);
  EXPECT_EQ(Walk(*model_->vpiTablePeriodes(), u"", {u"20240304", u"20240308"}), (Values{2, 2}));

  EXPECT_FALSE(Set(u"20240304", u"20240309", u"A", -1));
  // A negative value removes the period. Its end plays no part in finding it, which is why 31
  // March works where 9 March was stored.
  EXPECT_TRUE(Set(u"20240304", u"20240331", u"", -3));
  EXPECT_EQ(model_->vpiTablePeriodes(), nullptr);
  // Two periods set and one removed make three notifications; the refused calls send none.
  EXPECT_EQ(Heard(), Names(3, "vSurOptions"));
}

TEST_F(PeriodValuesTest, ARowsColourIsTheLastResort) {
  struct Rows : ResourceColours {
    bool HasResourcePeriods() const override { return true; }
    std::optional<uint32_t> ColourOfResource(TextView key) const override {
      return key == u"A" ? std::optional(0xFFu) : std::nullopt;
    }
  };
  CListePeriodes periods;
  const Ref<Rows> rows = MakeRef<Rows>();
  // A table exists without any period as soon as the rows can supply colours.
  EXPECT_NE(periods.pclTablePeriodes(rows.get()), nullptr);
  periods.AjoutePeriode(u"20240304", u"20240305", u"", 1);
  const Ref<ITablePeriodes> lookup = periods.pclTablePeriodes(rows.get());
  // The period covers the first date and the colour of the row fills in outside it. An unknown key
  // ends with -1.
  EXPECT_EQ(Walk(*lookup, u"A", {u"20240304", u"20240306"}), (Values{1, 0xFF}));
  EXPECT_EQ(Walk(*lookup, u"", {u"20240306"}), Values{-1});
}

}  // namespace
}  // namespace kz

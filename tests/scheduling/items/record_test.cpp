/*
 * Covers the record behind an entry: which span counts when its end, duration, minimum end,
 * all-day and milestone settings compete, how ranges overlap it, what a copy or an occurrence
 * inherits, and how resource text is read. Records are changed step by step, so later expectations
 * in a test rest on earlier settings. Resource text may carry a value between two \x1BK marks,
 * which then decides identity instead of the visible text.
 */
#include "scheduling/items/marked_text.h"
#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using RecordTest = VmTest;

// Ends every task on 1 April, at the hour of its row.
struct FixedCalculator : ICalculateurTempsTravail {
  void vCalculeFin(const CXHorodatage&, int64_t, DurationUnit, int32_t row, CXHorodatage& end) override {
    end = {kTestYear, 4, 1, row};
  }
  void vCalculeDuree(const CXHorodatage&, const CXHorodatage&, DurationUnit, int32_t, int64_t&) override {}
  void vAjusteSurTempsTravail(int32_t, CXHorodatage&) override {}
};

std::string EffectiveSpan(const IDonneesRendezVous& entry, ICalculateurTempsTravail* calculator = nullptr) {
  return SpanText(entry.pGetDebutEffectif(), entry.pGetFinEffective(calculator));
}

TEST_F(RecordTest, TheEffectiveSpanFollowsEachAttribute) {
  FixedCalculator calculator;
  // The end lies before the start, so the effective end is raised to the start.
  const Ref<IDonneesRendezVous> entry = NewEntry("03-04 10:00", "03-04 08:00");
  EXPECT_EQ(EffectiveSpan(*entry), "03-04 10:00/10:00");
  entry->SetDuree(DurationUnit::kMilliseconds, 2 * kMillisecondsPerHour);
  EXPECT_EQ(EffectiveSpan(*entry, &calculator), "03-04 10:00/12:00");
  // The calculator counts only for the working unit. Resource number 7 reaches it as row 7, hence
  // 07:00; without a calculator, or for a portion, the end stays at 12:00.
  entry->EditFields().duration_unit = DurationUnit::kWorkingHours;
  entry->SetRessourceNumero(7);
  EXPECT_EQ(EffectiveSpan(*entry), "03-04 10:00/12:00");
  EXPECT_EQ(EffectiveSpan(*entry, &calculator), "03-04 10:00/04-01 07:00");
  EXPECT_EQ(EffectiveSpan(CPortionRendezVous(*entry), &calculator), "03-04 10:00/12:00");

  entry->RepousseFinMinimale(At("03-06 09:00"));
  // An earlier minimum does not lower the one already set, and a clone does not take the minimum
  // along.
  entry->RepousseFinMinimale(At("03-05 09:00"));
  EXPECT_EQ(EffectiveSpan(*entry), "03-04 10:00/03-06 09:00");
  EXPECT_EQ(EffectiveSpan(*entry->pclClone()), "03-04 10:00/12:00");
  entry->EditFields().all_day = true;
  EXPECT_EQ(EffectiveSpan(*entry), "03-04 00:00/03-06 23:59:59");
  // The milestone wins over the all-day setting and the minimum end, both still in force.
  entry->EditFields().milestone = true;
  EXPECT_EQ(EffectiveSpan(*entry), "03-04 10:00/10:00");
}

TEST_F(RecordTest, OverlapIncludesBothEnds) {
  const Ref<IDonneesRendezVous> entry = NewEntry("03-04 09:00", "03-04 10:00");
  const auto meets = [&](const char* from, const char* to, uint32_t options = 0) {
    return entry->bChevauche(At(from), At(to), options, nullptr);
  };
  EXPECT_TRUE(meets("03-04 10:00", "03-05"));
  EXPECT_TRUE(meets("03-01", "03-04 09:00"));
  EXPECT_FALSE(meets("03-04 10:01", "03-05"));
  EXPECT_FALSE(meets("", "03-05"));

  entry->EditFields().all_day = true;
  EXPECT_TRUE(meets("03-04 20:00", "03-05"));
  // Stored dates ignore the all-day setting, so the entry ends at 10:00 and misses a range from
  // 20:00; kComputedEnd brings the end of the day back.
  EXPECT_FALSE(meets("03-04 20:00", "03-05", listing::kStoredDates));
  EXPECT_TRUE(meets("03-04 20:00", "03-05", listing::kStoredDates | listing::kComputedEnd));
  entry->end.Efface();
  EXPECT_TRUE(meets("03-04", "03-05", listing::kStoredDates));
}

TEST_F(RecordTest, MidnightStillEndsTheSameDay) {
  EXPECT_FALSE(NewEntry("03-04 09:00", "03-05 00:00")->bSurPlusieursJours(nullptr));
  EXPECT_TRUE(NewEntry("03-04 09:00", "03-05 00:00:01")->bSurPlusieursJours(nullptr));
}

TEST_F(RecordTest, ACopyKeepsItsIdentityAndAnOccurrenceTakesItsParents) {
  Ref<IDonneesRendezVous> source = NewEntry("03-04", "03-05");
  source->SetUID(u"u1");
  source->Rule().count = 3;
  const int32_t identifier = source->Identifier();

  CDonneesRendezVous copy;
  // Taken before the copy, this reference must show the new count afterwards, so Copie has to
  // write into the existing rule and not replace it.
  const CRegleRepetition& rule = copy.Rule();
  copy.WatchUID();
  const uint64_t changes = WatchedUIDChanges();
  copy.Copie(*source);
  // Identifiers are handed out in sequence; creating another record between source and copy would
  // break this.
  EXPECT_EQ(copy.Identifier(), identifier + 1);
  EXPECT_EQ(copy.UID(), u"u1");
  EXPECT_EQ(rule.count, 3);

  const COccurrenceRendezVous occurrence(*source);
  // The occurrence keeps its parent alive once this reference is gone.
  source = nullptr;
  IDonneesRendezVous* parent = nullptr;
  ASSERT_TRUE(occurrence.bGetOccurrenceDe(&parent));
  EXPECT_EQ(parent->Identifier(), identifier);
  EXPECT_EQ(occurrence.Identifier(), identifier);
  EXPECT_EQ(WatchedUIDChanges(), changes + 1);
}

TEST_F(RecordTest, AResourceIsANumberANameOrAMarkedValue) {
  CDonneesRendezVous entry;
  // Leading digits make the number: "12ab" gives 12, empty text 0, and any other first character
  // -1.
  for (const auto& [text, number] : {std::pair{u"", 0}, {u"12ab", 12}, {u"a1", -1}, {u"-1", -1}, {u" 1", -1}}) {
    entry.EditFields().resource = text;
    EXPECT_EQ(entry.nGetRessourceNumero(), number);
  }
  entry.EditFields().resource = u"Room\x1BKÉté\x1BK";
  EXPECT_TRUE(entry.bMemeRessource(u"ete"));
  EXPECT_TRUE(entry.bMemeRessource(u"Hall\x1BKETE\x1BK"));
  EXPECT_FALSE(entry.bMemeRessource(u"Room"));
}

TEST_F(RecordTest, AMarkedValueIsUnescaped) {
  using namespace std::literals;
  CXChaine key, rest;
  ASSERT_TRUE(bSepareTexteMarque(u"a\x1BKR\\n\\\\n\\0\\x\\\x1BKz\x1BK", key, rest));
  // The sv suffix keeps the text beyond the embedded null. An unknown escape and a final backslash
  // stay as written, and the third mark, having no partner, stays in the rest.
  EXPECT_EQ(key, u"R\n\\n\0\\x\\"sv);
  EXPECT_EQ(rest, u"az\x1BK");

  CXValeur value;
  EXPECT_TRUE(bLitValeurMarquee(u"\x1BK\x1BK", value));
  EXPECT_EQ(value.type(), ValueType::kText);
  EXPECT_FALSE(bExtraitValeurMarquee(u"one\x1BK only", key, &rest));
  EXPECT_EQ(rest, u"one\x1BK only");
}

}  // namespace
}  // namespace kz

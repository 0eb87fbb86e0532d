/*
 * Exercises planning items, which either point at a record of their model by index or hold data of
 * their own, with reminders and a calendar attached. Copies are detached from their source unless
 * the source is marked as shared. Heard() hands over the notifications collected so far and
 * empties the list, so each check covers what happened since the previous call.
 */
#include "scheduling/items/item.h"

#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using ItemTest = AgendaTest;

CRappel& ReminderAt(IElementPlanifie& item, int32_t index) {
  // Reading past the end extends the list with default reminders: index 1 on an empty list leaves
  // two, the first with value 0. The cast throws if the element is not a CRappel.
  return dynamic_cast<CRappel&>(*item.pclGetRappels()->ItemAt(index));
}

std::vector<int32_t> ReminderValues(IElementPlanifie& item) {
  std::vector<int32_t> values;
  for (int32_t i = 0; i < item.pclGetRappels()->Count(); ++i) values.push_back(ReminderAt(item, i).Value());
  return values;
}

CCalendrier& CalendarOf(IElementPlanifie& item) { return *CCalendrier::From(item.pclGetCalendrier().get()); }

TEST_F(ItemTest, AnIndexWithoutRecordGivesANewOne) {
  IDonneesRendezVous& stored = Add("03-04", "03-05");
  const Ref<CRendezVous> item = MakeRef<CRendezVous>(model_.get(), 0);
  EXPECT_EQ(item->pclGetDonnees(), &stored);
  EXPECT_EQ(item->nGetIndice(), 0);
  // The model has no record 1, so the item lets go of record 0 and gets empty data.
  item->Attache(model_.get(), 1);
  EXPECT_EQ(item->nGetIndice(), kNoEntryIndex);
  EXPECT_EQ(item->GetDebut(), CXDateHeure());
}

TEST_F(ItemTest, ACopyIsIndependentUnlessTheSourceIsShared) {
  Add("03-04", "03-05").EditFields().title = u"Stored";
  const Ref<CRendezVous> source = MakeRef<CRendezVous>(model_.get(), 0);
  source->SetUIDSecours(u"fallback");
  ReminderAt(*source, 1).SetValue(15);
  CalendarOf(*source).SetNumber(4);
  Heard();

  const Ref<CEvenementTimeline> copy = CEvenementTimeline::pclNouveau();
  copy->CopieDe(*source);
  copy->CopieDe(*copy);
  // The source writes through to record 0, so resetting it also blanks the title in the model,
  // while the copy keeps its own.
  source->Reinitialise();
  EXPECT_EQ(TextView(copy->pszGetTitre()), u"Stored");
  EXPECT_EQ(TextView(copy->pszGetUID()), u"fallback");
  EXPECT_EQ(ReminderValues(*copy), (std::vector{0, 15}));
  EXPECT_EQ(CalendarOf(*copy).Number(), 4);
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().title, u"");
  EXPECT_EQ(source->pclGetRappels()->Count(), 0);
  EXPECT_EQ(CalendarOf(*source).Number(), -72'498'978);

  copy->CopieDe(*CRendezVous::pclNouveau());
  EXPECT_EQ(copy->pclGetRappels()->Count(), 0);
  EXPECT_EQ(CalendarOf(*copy).Number(), CCalendrier::kNumberNotSet);
  EXPECT_EQ(Heard(), Names{});

  source->SetPartage(true);
  // From a shared source the copy takes the same data, so the UID set on the copy shows on the
  // source.
  copy->CopieDe(*source);
  EXPECT_TRUE(copy->bMemesDonnees(*source));
  copy->SetUID(u"own");
  EXPECT_EQ(TextView(source->pszGetUID()), u"own");
  EXPECT_EQ(Heard(), Names{"vSurUIDOuJourneeEntiere"});
}

TEST_F(ItemTest, AFreeItemKeepsAPositionForItsModel) {
  // Maps position n to n o'clock on 4 March, and a date back to its hour alone, so 11:30 returns
  // as 11.
  struct IntegerAxis : CModeleAgenda {
    bool vbPositionsEntieres() const override { return true; }
    void vEntierVersDate(int32_t position, CXHorodatage& date) const override { date = {kTestYear, 3, 4, position}; }
    int32_t vnDateVersEntier(const CXHorodatage& date) const override { return date.Hour(); }
  };
  const Ref<CEvenementTimeline> item = CEvenementTimeline::pclNouveau();
  item->SetDebut(At("01-01"));
  // With no model to convert it, the integer is kept as given and the earlier date is dropped;
  // GetDebut stays empty until the item joins a model.
  item->SetDebutValeur(nullptr, CXValeur(9));
  item->SetFinValeur(nullptr, CXValeur::Text(u"20240304113000"));
  EXPECT_EQ(item->GetDebutValeur().nEnEntier(), 9);
  EXPECT_EQ(item->GetDebut(), CXDateHeure());

  const Ref<IModeleAgenda> axis = MakeRef<IntegerAxis>();
  item->Attache(axis.get(), axis->vnAjouteElement(*item, nullptr, 0, nullptr));
  EXPECT_EQ(SpanText(item->GetDebut(), item->GetFin()), "03-04 09:00/11:30");
  item->SetFinValeur(&error_, CXValeur::Text(u"noon"));
  EXPECT_EQ(error_.Id(), ErrorId::kNotAPosition);
  EXPECT_EQ(item->GetFinValeur().nEnEntier(), 11);

  CXValeur end;
  axis->vFinParDefaut(CXValeur(9), end);
  EXPECT_EQ(end.nEnEntier(), 10);
  axis->vFinListeParDefaut(CXValeur(9), end);
  EXPECT_EQ(end.nEnEntier(), 10'000'000);
}

TEST_F(ItemTest, RemindersAreSharedAndReordered) {
  const Ref<CRendezVous> item = CRendezVous::pclNouveau();
  const Ref<ICollectionVM> list = item->pclGetRappels();
  ReminderAt(*item, 1).SetValue(2);
  const Ref<CRappel> added = CRappel::pclNouveau();
  int32_t index = -1;
  EXPECT_EQ(list->Append(added.get(), &index, nullptr), kVmDone);
  EXPECT_EQ(index, 2);
  // Set after Append, the value still shows in the list, which holds this very object.
  added->SetValue(3);
  EXPECT_EQ(list->Insert(1, nullptr, nullptr, nullptr), kVmDone);
  ReminderAt(*item, 1).SetValue(1);

  EXPECT_EQ(list->Append(item.get(), nullptr, nullptr), kVmFailed);
  EXPECT_EQ(list->Insert(5, nullptr, nullptr, nullptr), kVmFailed);
  EXPECT_EQ(list->Remove(CXValeur(4)), kVmFailed);
  EXPECT_EQ(list->Swap(CXValeur(0), CXValeur(-1)), kVmFailed);
  EXPECT_EQ(list->Move(CXValeur::Text(u"a"), CXValeur(1)), kVmFailed);
  EXPECT_EQ(list->ItemAt(-1), nullptr);
  EXPECT_EQ(ReminderValues(*item), (std::vector{0, 1, 2, 3}));

  // Each step works on the result of the one before: 0,1,2,3 becomes 1,2,0,3, then 3,2,0,1, then
  // 3,0,1.
  list->Move(CXValeur(0), CXValeur(2));
  list->Swap(CXValeur(0), CXValeur(3));
  list->Remove(CXValeur(1));
  EXPECT_EQ(ReminderValues(*item), (std::vector{3, 0, 1}));
}

}  // namespace
}  // namespace kz

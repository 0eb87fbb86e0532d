/*
 * Exercises the rows of a planning, found by key or caption, and the objects that reach them: the
 * collection, views of a single row and free resources. Rows are added directly or arise when an
 * entry with a new resource enters the model. After moves, renames and removals the tests compare
 * row order and lookups, and Heard() shows that refused requests notify nobody. The last tests
 * follow rows into colours, hours and the saved image.
 */
#include <random>

#include "foundation/text/text_service.h"
#include "scheduling/planning/resource.h"
#include "scheduling/planning/resource_list.h"
#include "tests/scheduling/support/planning_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;
using enum ResourceText;

class PlanningRows : public PlanningTestOf<CModelePlanning> {
 protected:
  void AddRows(std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) planning_.vnAjouteRessourceNom(name, kAfterLastRow);
    // Drops the notices of these additions, so a test hears only its own changes.
    Heard();
  }

  std::u16string Keys() const {
    std::u16string keys;
    for (int i = 0; i < planning_.vnNombreRessources(); ++i) keys += planning_.vpRessource(i)->pTexte(kKey).view();
    return keys;
  }

  void Store(const char16_t* resource) {
    const Ref<IDonneesRendezVous> entry = NewEntry("03-04 09:00", "03-04 10:00");
    entry->EditFields().resource = resource;
    model_->vnAjouteDonnees(entry.get(), 0, nullptr);
  }

  Ref<CPlanningRessources> list_ = MakeRef<CPlanningRessources>(&planning_);
};

TEST_F(PlanningRows, AnEntryMakesItsRowOnce) {
  for (const char16_t* resource : {u"Été", u"ETE", u"", u"", u"Room\x1BKk\x1BK 1", u"Room\x1BKk\x1BK 1", u"K"}) {
    Store(resource);
  }
  // Seven entries make three rows: Été, the empty resource and k. The empty key cannot be seen in
  // the joined keys, but it counts among the notices and puts "Room 1" at index 2.
  EXPECT_EQ(Heard(), Names(3, "vSurRessourceAjoutee"));
  EXPECT_EQ(Keys(), u"Éték");
  EXPECT_EQ(planning_.vnIndiceRessource(u"room 1", kCaption), 2);
  EXPECT_EQ(planning_.vnIndiceRessource(u"room 1", kKey), -1);
  EXPECT_EQ(planning_.vnIndiceRessource(nullptr, kKey), -1);
}

TEST_F(PlanningRows, RearrangingTellsWhereRowsWent) {
  struct Positions : IEcouteurPlanning {
    void vSurRessourceAjoutee(ILigneRessource& row, int32_t position) override { Note(row, position); }
    void vSurRessourcesEchangees(ILigneRessource& row, int32_t position, ILigneRessource& other,
                                 int32_t other_position) override {
      Note(row, position);
      Note(other, other_position);
    }
    void vSurRessourceDeplacee(ILigneRessource& row, int32_t, int32_t to) override { Note(row, to); }
    void Note(ILigneRessource& row, int32_t position) { text += Format(u"%s%d ", row.pTexte(kName), position); }
    std::u16string text;
  };
  AddRows({u"a", u"b"});
  const auto positions = MakeRef<Positions>();
  planning_.vAjouteEcouteur(*positions);
  // Position 10 lies past the end and becomes 2. The order then runs abc, bca, cba; the swap
  // reports b at 1 and c at 0, their places after the exchange.
  planning_.vnAjouteRessourceNom(u"c", 10);
  planning_.vDeplaceRessource(0, 2);
  planning_.vEchangeRessources(0, 1);
  EXPECT_EQ(positions->text, u"c2 a2 b1 c0 ");

  Heard();
  // With three rows, 3 is out of range for a move or a removal, and such a request is dropped
  // without a notice.
  planning_.vDeplaceRessource(0, 3);
  planning_.vEchangeRessources(-1, 1);
  planning_.vSupprimeRessource(3);
  EXPECT_EQ(planning_.vnAjouteRessource(nullptr, 0), -1);
  EXPECT_EQ(Heard(), Names());
  EXPECT_EQ(Keys(), u"cba");
}

TEST_F(PlanningRows, OfEqualKeysTheLastAddedIsFound) {
  AddRows({u"e", u"x"});
  // É equals e as a key, so two rows now match and the newer one, at 1, is found. Removing row 0
  // must then shift both remaining answers down by one.
  planning_.vnAjouteRessourceNom(u"É", 1);
  EXPECT_EQ(planning_.vnIndiceRessource(u"e", kKey), 1);
  planning_.vSupprimeRessource(0);
  EXPECT_EQ(planning_.vnIndiceRessource(u"e", kKey), 0);
  EXPECT_EQ(planning_.vnIndiceRessource(u"x", kKey), 1);
}

// Makes random edits and after each one compares the key lookup with a plain scan of the rows. The
// fixed seed lets a failing step be reproduced.
TEST_F(PlanningRows, TheIndexFollowsEveryChange) {
  const char16_t* const keys[] = {u"", u"a", u"A", u"b", u"c", u"d", u"é", u"e"};
  std::mt19937 random(1);
  const auto any_key = [&] { return keys[random() % std::size(keys)]; };
  // The added 1 reaches one past the last row, which also tries requests out of range, and keeps
  // the divisor above zero when there are no rows.
  const auto any_row = [&] { return static_cast<int32_t>(random() % (planning_.vnNombreRessources() + 1)); };
  const auto any_view = [&] { return MakeRef<CRessourceLigne>(planning_, any_row()); };
  const Ref<CRessource> free = CRessource::pclNouveau();

  for (int step = 0; step < 2000; ++step) {
    switch (random() % 12) {
      case 0: planning_.vnAjouteRessourceNom(any_key(), any_row()); break;
      case 1: planning_.vnAjouteRessource(free->Row(), any_row()); break;
      case 2: list_->nAjouteRessource(*any_view(), any_row()); break;
      case 3: planning_.vEchangeRessources(any_row(), any_row()); break;
      case 4: planning_.vDeplaceRessource(any_row(), any_row()); break;
      case 5: any_view()->SetLibelle(any_key()); break;
      case 6: any_view()->CopieDe(*any_view()); break;
      case 7: any_view()->Efface(); break;
      // Case 1 hands this resource's row to the planning, so a rename here must leave the lookup
      // right as well.
      case 8: free->SetLibelle(any_key()); break;
      default: planning_.vSupprimeRessource(any_row()); break;
    }
    if (step % 500 == 499) list_->VideRessources();
    for (const char16_t* key : keys) {
      const auto has_key = [&](int32_t index) {
        return nCompareTexteSansCasse(planning_.vpRessource(index)->pTexte(kKey), key) == 0;
      };
      bool exists = false;
      for (int32_t index = 0; index < planning_.vnNombreRessources(); ++index) exists = exists || has_key(index);
      const int32_t found = planning_.vnIndiceRessource(key, kKey);
      ASSERT_EQ(found >= 0 && has_key(found), exists) << "step " << step;
      // The line above still passes if an absent key finds a row with some other key; this one
      // catches that.
      ASSERT_EQ(found >= 0, exists) << "step " << step;
    }
  }
}

TEST_F(PlanningRows, ARowMayOutliveItsPlanning) {
  const Ref<CRessource> free = CRessource::pclNouveau();
  // The planning is a temporary and is gone after this line, so the later rename must not reach
  // back to it.
  MakeRef<CModelePlanning>()->vnAjouteRessource(free->Row(), 0);
  free->SetLibelle(u"a");
  EXPECT_EQ(free->GetCle(), u"a");
}

TEST_F(PlanningRows, AViewIsValidWhileItsRowExists) {
  AddRows({u"a", u"b"});
  const Ref<IRessource> free = CRessource::pclNouveau(), view = list_->pclRessourceIndice(1);
  const Ref<IRessource> beyond = MakeRef<CRessourceLigne>(planning_, 2);
  for (const auto& [resource, valid] : {std::pair{free, 1}, {view, 1}, {beyond, 0}}) {
    EXPECT_EQ(resource->nObjetOperation4(), valid);
    EXPECT_EQ(resource->nValeurOperation4(), valid);
  }
  // The view stands for index 1, not for b itself: b moves to 0 and still exists, yet the view
  // becomes invalid.
  planning_.vSupprimeRessource(0);
  EXPECT_EQ(view->nObjetOperation4(), 0);
  EXPECT_EQ(view->nValeurOperation4(), 0);
  EXPECT_EQ(list_->nObjetOperation4(), 1);
}

TEST_F(PlanningRows, ACaptionThatDiffersFromTheNameIsRenamedAlone) {
  AddRows({u"Room\x1BKk\x1BK"});
  const Ref<IRessource> room = list_->pclRessourceIndice(0);
  // The marked value keeps the key apart from the caption, so k survives. With a plain label, as
  // in the free resource above, the key follows the label.
  room->SetLibelle(u"Hall");
  EXPECT_EQ(room->GetLibelle(), u"Hall");
  EXPECT_EQ(room->GetCle(), u"k");
}

TEST_F(PlanningRows, TheCollectionTakesNumbersAndKeys) {
  AddRows({u"a", u"b"});
  const Ref<ICollectionVM> rows = list_->pclNouvelleRessourcePlanning();
  const Ref<CRessource> added = CRessource::pclNouveau();
  EXPECT_EQ(rows->Append(added.get(), nullptr, nullptr), kVmUnsupported);
  added->SetLibelle(u"c");
  int32_t index = -1;
  CXValeur key, scratch;
  EXPECT_EQ(rows->Insert(1, added.get(), &index, &key), kVmDone);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(TextView(pszValeurEnTexte(key, scratch)), u"c");
  // Numbers passed as values count from 1, which is why 0 is refused below although rows exist,
  // while the index of Insert counts from 0. From a, c, b the swap gives c, a, b and the move a,
  // b, c.
  EXPECT_EQ(rows->Swap(CXValeur(1), CXValeur::Text(u"C")), kVmDone);
  EXPECT_EQ(rows->Move(CXValeur(1), CXValeur(3)), kVmDone);
  EXPECT_EQ(Keys(), u"abc");
  // A view of a row that the insertion moves.
  EXPECT_EQ(rows->Insert(0, list_->pclRessourceIndice(1).get(), nullptr, nullptr), kVmDone);
  EXPECT_EQ(rows->Remove(CXValeur::Text(u"a")), kVmDone);
  // The inserted row took its content from b, even though a slid to index 1, the place the view
  // names.
  EXPECT_EQ(Keys(), u"bbc");

  EXPECT_EQ(rows->Remove(CXValeur(4)), kVmFailed);
  EXPECT_EQ(rows->Swap(CXValeur(1), CXValeur::Text(u"z")), kVmFailed);
  // An unknown key gives null without an error; a number out of range raises one as well.
  EXPECT_FALSE(rows->ItemByKey(CXValeur::Text(u"z"), {}, &error_));
  EXPECT_FALSE(error_.IsRaised());
  EXPECT_FALSE(rows->ItemByKey(CXValeur(0), {}, &error_));
  EXPECT_EQ(error_.Id(), ErrorId::kResourceIndexOutOfRange);

  // With no planning behind it, the collection stays empty and refuses changes.
  const Ref<ICollectionVM> none = CPlanningRessources::pclNouveau()->pclNouvelleRessourcePlanning();
  EXPECT_EQ(none->Append(added.get(), &index, &key), kVmFailed);
  EXPECT_EQ(none->Remove(CXValeur::Text(u"c")), kVmFailed);
  EXPECT_EQ(none->Count(), 0);
}

TEST_F(PlanningRows, AColourReachesThePeriodLookup) {
  AddRows({u"a", u"b"});
  EXPECT_FALSE(model_->vpiTablePeriodes());
  MakeRef<CRessourceLigne>(planning_, 1)->SetCouleur(7);
  // A colour does not count as a change of hours, but a height does. Row 2 does not exist, so its
  // height goes unheard and two notices remain.
  EXPECT_FALSE(planning_.vbHorairesRessourcesModifies());
  MakeRef<CRessourceLigne>(planning_, 0)->SetHauteur(40);
  MakeRef<CRessourceLigne>(planning_, 2)->SetHauteur(40);
  EXPECT_TRUE(planning_.vbHorairesRessourcesModifies());
  EXPECT_EQ(Heard(), Names(2, "vSurChangementRessource"));

  const Ref<ITablePeriodes> lookup = model_->vpiTablePeriodes();
  // The lookup appears once a row has a colour; a row without one answers -1.
  for (const auto& [key, value] : {std::pair{u"b", 7}, {u"a", -1}}) {
    lookup->PositionneRessource(key);
    EXPECT_EQ(lookup->nValeur(u"20240304090000"), value);
  }
}

TEST_F(PlanningRows, ARowsHoursComeBeforeTheModels) {
  AddRows({u"a"});
  planning_.vDefinitHorairesJourRessource(0, u"10", u"12", {}, {}, 2);
  // A start after the end is refused, hence the single notice.
  planning_.vDefinitHorairesJourRessource(0, u"12", u"10", {}, {}, 2);
  EXPECT_THAT(Heard(), ElementsAre("vSurHorairesRessource"));
  planning_.vDefinitModeHeuresVisibles(0);

  const Ref<IDonneesRendezVous> entry = NewEntry("03-04 16:00", "03-06 10:00");
  entry->EditFields().resource = u"A";
  EntryList pieces;
  model_->vDecoupeParJour(*entry, pieces, nullptr, nullptr);
  // Day 2 is Tuesday 5 March, cut to the row's 10:00 to 12:00. The days around it fall back on the
  // model's 08:00 to 18:00.
  EXPECT_THAT(SpansOf(pieces), ElementsAre("03-04 16:00/18:00", "03-05 10:00/12:00", "03-06 08:00/10:00"));
}

TEST_F(PlanningRows, TheImageHoldsTheScale) {
  CXTamponOctets image;
  planning_.vbSauve(image);
  EXPECT_EQ(image, ImageOfWords({12, 4, 1, 36, 4, 1, 3, 5, 1, 100, 100, 0}));

  EXPECT_TRUE(planning_.vbCharge(ImageOfWords({12, 9, 1, 40, 9, 0, 9, 7, 2, 50, 60, 1, 99}), &error_));
  EXPECT_TRUE(planning_.vbCharge(ImageOfWords({12, 1, 1, 20, 1, 0, 8, 6}), &error_));
  for (const auto& refused : {ImageOfWords({12, 5, 5, 20, 1, 1, 1, 1}), ImageOfWords({12, 4, 1, 36, 4, 1, 1, 1})}) {
    EXPECT_FALSE(planning_.vbCharge(refused, &error_));
    EXPECT_EQ(error_.Id(), ErrorId::kBadPlanningImage);
  }
  planning_.vbSauve(image);
  // The second, shorter image replaced only the values it holds: 0, 8, 6 come from it, while 2,
  // 50, 60, 1 remain from the first. The trailing 99 was ignored, and the refused images changed
  // nothing.
  EXPECT_EQ(image, ImageOfWords({12, 4, 1, 36, 4, 0, 8, 6, 2, 50, 60, 1}));
  EXPECT_EQ(planning_.vnUniteEffective(), DisplayUnit::kSeconds);
  EXPECT_EQ(Heard(), Names());

  model_->vbSauve(image);
  EXPECT_EQ(image.Size(), 97u);
}

}  // namespace
}  // namespace kz

/*
 * Checks how a Gantt chart stores its tasks and links, schedules them and saves its option. Tests
 * go through gantt_, while model_ holds the records behind it, so a change made by one is read
 * back through the other. Recalculation takes the links, reorders the stored tasks so that
 * predecessors come first, then moves them within working hours. Listeners are told of changes,
 * and the tests read those notifications with Heard(), which also empties the list; a bare call to
 * it discards what the setup caused.
 */
#include "host/controls/agenda_log.h"
#include "scheduling/gantt/task.h"
#include "tests/scheduling/support/gantt_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;
using Unit = DurationUnit;

class GanttModel : public GanttTest {
 protected:
  // The start and the effective end of each stored task, in store order.
  Texts Schedule() const {
    Texts spans;
    for (int32_t index = 0; index < model_->vnNombreRendezVous(); ++index) {
      const IDonneesRendezVous& task = *model_->vpRendezVous(index);
      // The end is worked out from the task's duration by the chart's calculator, so these texts
      // also depend on working hours and days off. SpanText leaves out the date of an end that
      // falls on the day of the start.
      spans.push_back(Utf16ToUtf8(task.UID()) + " " +
                      SpanText(task.start, task.pGetFinEffective(&gantt_.vpiCalculateur())));
    }
    return spans;
  }

  // A failed ASSERT here leaves only this helper, so the calling test goes on with the link
  // missing.
  void Link(const char16_t* first, const char16_t* second, LinkKind kind = LinkKind::kFinishToStart) {
    ASSERT_TRUE(gantt_.vbAjouteLien(first, second, static_cast<int32_t>(kind), &error_));
  }
};

TEST_F(GanttModel, RecalculationOrdersAndSchedulesAChain) {
  // The tasks are stored in the reverse of their link order, so that the expected order can only
  // come from the recalculation.
  AddTask(u"C", "03-08 08:00", Unit::kWorkingDays, 2 * kDay);
  AddTask(u"B", "03-08 08:00", Unit::kWorkingHours, 8 * kHour);
  AddTask(u"A", "03-08 08:00", Unit::kWorkingHours, 16 * kHour);
  Link(u"A", u"B");
  Link(u"B", u"C");
  Heard();

  ASSERT_TRUE(gantt_.vbRecalcule(&error_));
  // A works 12 hours on Friday 8 March and 4 on Monday, ending at 12:00. B takes the remaining 8
  // hours of Monday. C cannot start at 20:00, where the day closes, so it opens on Tuesday and
  // fills two days.
  EXPECT_THAT(Schedule(), ElementsAre("A 03-08 08:00/03-11 12:00", "B 03-11 12:00/20:00", "C 03-12 08:00/03-13 20:00"));
  // One recalculation sends one notification, however many tasks it moved.
  EXPECT_THAT(Heard(), ElementsAre("vSurRecalcul"));

  // A cycle fails before anything moves.
  Link(u"C", u"A");
  Heard();
  EXPECT_FALSE(gantt_.vbRecalcule(&error_));
  EXPECT_EQ(error_.Id(), ErrorId::kLinkCycle);
  // The order and the silence show that the failed call left the model as the first recalculation
  // had put it.
  EXPECT_THAT(Ids(), ElementsAre("A", "B", "C"));
  EXPECT_TRUE(Heard().empty());
}

TEST_F(GanttModel, EachLinkKindMovesItsTask) {
  AddTask(u"late", "03-05 08:00", Unit::kWorkingHours, 4 * kHour);
  AddTask(u"early", "03-04 08:00", Unit::kWorkingHours, 2 * kHour);
  AddTask(u"after both", "03-11 08:00", Unit::kWorkingHours, kHour);
  AddTask(u"same start", "03-04 08:00", Unit::kWorkingHours, kHour);
  AddTask(u"same end", "03-04 08:00", Unit::kWorkingHours, kHour);
  Link(u"early", u"after both");
  Link(u"late", u"after both");
  Link(u"late", u"same start", LinkKind::kStartToStart);
  // A finish-to-finish link moves the end and leaves the start: "same end" still starts on 4 March
  // at 08:00 but now ends with "late", at 12:00 on 5 March.
  Link(u"late", u"same end", LinkKind::kFinishToFinish);
  ASSERT_TRUE(gantt_.vbRecalcule(&error_));
  // A finish-to-start successor is pulled earlier as well, to the latest end.
  EXPECT_THAT(Schedule(),
              ElementsAre("early 03-04 08:00/10:00", "late 03-05 08:00/12:00", "same end 03-04 08:00/03-05 12:00",
                          "same start 03-05 08:00/09:00", "after both 03-05 12:00/13:00"));
}

TEST_F(GanttModel, RecalculationChecksItsTasks) {
  // With no task, and then with a single one, there is nothing to schedule: the call returns false
  // without raising an error. False alone therefore does not mean failure.
  EXPECT_FALSE(gantt_.vbRecalcule(&error_));
  AddTask(u"A", "03-04 08:00", Unit::kWorkingHours, kHour).SetTitre(u"first");
  EXPECT_FALSE(gantt_.vbRecalcule(&error_));
  EXPECT_FALSE(error_.IsRaised());
  // AddTask lets a second task take the id A, which vnAjouteTache would refuse, so the
  // recalculation has to find the duplicate itself.
  AddTask(u"A", "03-05 08:00", Unit::kWorkingHours, kHour).SetTitre(u"second");
  EXPECT_FALSE(gantt_.vbRecalcule(&error_));
  EXPECT_EQ(error_.Id(), ErrorId::kDuplicateTaskId);
  // Both tasks carry the same id, so the message names them by their titles.
  EXPECT_THAT(Utf16ToUtf8(error_.pszGetMessage()),
              testing::AllOf(testing::HasSubstr("second"), testing::HasSubstr("first")));
}

TEST_F(GanttModel, LinksStaySortedAndUnique) {
  Link(u"b", u"z");
  Link(u"a", u"z", LinkKind::kStartToFinish);
  Link(u"q", u"c");
  // The same pair of ids again replaces the kind of the existing link instead of adding a fourth
  // one.
  Link(u"a", u"z", LinkKind::kFinishToFinish);
  ASSERT_EQ(gantt_.vnNombreLiens(), 3);
  const auto text = [&](int32_t index) {
    const CDonneesLienGantt& link = *gantt_.vpLien(index);
    return Utf16ToUtf8(link.first) + ">" + Utf16ToUtf8(link.second) + std::to_string(link.kind);
  };
  // Links are ordered by their second id, then by their first: c comes before z, and within z, a
  // comes before b. The 3 after a>z is the kind given last.
  EXPECT_EQ(text(0) + " " + text(1) + " " + text(2), "q>c0 a>z3 b>z0");
  EXPECT_EQ(gantt_.vpLien(3), nullptr);
  EXPECT_EQ(gantt_.vpLien(-1), nullptr);
  EXPECT_TRUE(gantt_.vbALiens(u"z"));
  // Only links that lead to a task count here. The id a is a predecessor alone, so the answer is
  // false.
  EXPECT_FALSE(gantt_.vbALiens(u"a"));

  // Each entry breaks one rule: both ids must be filled, they must differ, and the kind must be a
  // known one, which 4 is not.
  const struct {
    const char16_t* first;
    const char16_t* second;
    int32_t kind;
    ErrorId error;
  } refused[] = {
      {u"", u"z", 0, ErrorId::kLinkWithoutId},
      {u"a", u"a", 0, ErrorId::kLinkToSameTask},
      {u"a", u"y", 4, ErrorId::kInvalidLinkKind},
  };
  for (const auto& link : refused) {
    EXPECT_FALSE(gantt_.vbAjouteLien(link.first, link.second, link.kind, &error_));
    EXPECT_EQ(error_.Id(), link.error);
  }

  Heard();
  // Removing a link that does not exist gives -1 and no notification. The next call drops both
  // links to z but is heard once, which leaves q>c.
  EXPECT_EQ(gantt_.vnSupprimeLien(u"x", u"z"), -1);
  gantt_.vnSupprimeLiensTache(u"z");
  EXPECT_EQ(gantt_.vnNombreLiens(), 1);
  EXPECT_THAT(Heard(), ElementsAre("vSurLiensSupprimes"));
}

TEST_F(GanttModel, ABoundLinkKeepsTheOrderWhenItsIdsChange) {
  Link(u"a", u"b");
  Link(u"a", u"m");
  const CLienGantt bound(gantt_.vpLien(0), &gantt_);
  auto& link = const_cast<CLienGantt&>(bound);
  Heard();
  // With b replaced by z, the link sorts after a>m and moves from index 0 to index 1. The bound
  // object must follow it there, because the calls below still act on the same link.
  link.SetSecondeTache(u"z");
  EXPECT_THAT(Heard(), ElementsAre("vSurLiens"));
  EXPECT_EQ(Utf16ToUtf8(gantt_.vpLien(1)->second), "z");
  EXPECT_TRUE(gantt_.vbALiens(u"z"));
  EXPECT_FALSE(gantt_.vbALiens(u"b"));

  CLienGantt other;
  other.SetPremiereTache(u"a");
  other.SetSecondeTache(u"c");
  // Copying another link's values into a bound one also changes the stored link: a>z becomes a>c
  // and sorts first again, hence index 0 when it is removed.
  link.CopieValeurVM(other);
  EXPECT_TRUE(gantt_.vbALiens(u"c"));
  EXPECT_EQ(gantt_.vnSupprimeLien(u"a", u"c"), 0);
  link.SetType(4);
  // A kind out of range is ignored, so the link keeps kind 0.
  EXPECT_EQ(link.nGetType(), 0);
}

TEST_F(GanttModel, TasksAreCheckedBeforeTheyAreStored) {
  AddTask(u"taken", "03-04 08:00", Unit::kWorkingHours, kHour);
  Link(u"self", u"self2");
  // Links may name ids that no task has; adding them creates no task, as the count of 1 at the end
  // confirms.
  ASSERT_TRUE(gantt_.vbAjouteLien(u"looped", u"x", 0, &error_));
  const struct {
    const char* name;
    const char16_t* id;
    const char16_t* row;
    const char* start;
    Unit unit;
    ErrorId error;
  } cases[] = {
      {"row not a number", u"t", u"B", "03-04 08:00", Unit::kWorkingHours, ErrorId::kTaskRowInvalid},
      {"row beyond the rows", u"t", u"3", "03-04 08:00", Unit::kWorkingHours, ErrorId::kTaskRowOutOfRange},
      {"no id", u"", u"0", "03-04 08:00", Unit::kWorkingHours, ErrorId::kTaskWithoutId},
      {"id in use", u"taken", u"0", "03-04 08:00", Unit::kWorkingHours, ErrorId::kTaskIdInUse},
      {"no duration", u"t", u"0", "03-04 08:00", Unit::kNone, ErrorId::kTaskWithoutDuration},
      {"no start", u"t", u"0", "", Unit::kWorkingHours, ErrorId::kTaskWithoutStart},
  };
  for (const auto& c : cases) {
    CTacheGantt task;
    IDonneesRendezVous& record = task.Donnees();
    record.SetUID(c.id);
    record.EditFields().resource = c.row;
    record.SetDebut(At(c.start));
    record.SetDuree(c.unit, kHour);
    // The error is cleared before each case, so that the id checked afterwards cannot be left over
    // from the case before.
    error_.Efface();
    EXPECT_EQ(gantt_.vnAjouteTache(task, 0, &error_), -1) << c.name;
    EXPECT_EQ(error_.Id(), c.error) << c.name;
  }
  EXPECT_EQ(model_->vnNombreRendezVous(), 1);

  // A stored task does not clash with itself, and validation allows any row.
  IDonneesRendezVous& stored = *model_->vpRendezVous(0);
  EXPECT_TRUE(gantt_.vbVerifieTache(stored, &error_));
  stored.SetRessourceNumero(7);
  EXPECT_TRUE(gantt_.vbVerifieTache(stored, &error_));
}

TEST_F(GanttModel, AMilestoneAtMidnightIsStoredWithAWarning) {
  CTacheGantt task;
  task.SetUID(u"m");
  task.SetDebut(At("03-04 00:00"));
  task.SetJalon(true);
  task.SetNumero(1);
  // The result is the index of the stored task, and the error object still holds a warning.
  // Success has to be judged by the result, not by whether the error is empty.
  EXPECT_EQ(gantt_.vnAjouteTache(task, 0, &error_), 0);
  EXPECT_EQ(error_.Id(), ErrorId::kMilestoneNotVisible);
  EXPECT_EQ(error_.Level(), ErrorLevel::kWarning);
  // The stored task is a copy.
  task.SetUID(u"n");
  EXPECT_EQ(Ids(), Texts{"m"});
}

// A control that looks each new task up by its id while it is told of it.
class LooksUpNewTasks final : public host::AgendaLog {
 public:
  explicit LooksUpNewTasks(IModeleGantt& gantt) : gantt_(gantt) {}
  void vSurAjout(IDonneesRendezVous& task, int32_t, uint32_t, CXError*) override {
    CXError error;
    found.push_back(gantt_.vpclTache(task.UID(), &error) != nullptr && error.Id() == ErrorId::kNone);
  }
  std::vector<bool> found;

 private:
  IModeleGantt& gantt_;
};

TEST_F(GanttModel, TheIndexFollowsIdsChangedThroughItems) {
  const Ref<LooksUpNewTasks> control = MakeRef<LooksUpNewTasks>(gantt_);
  model_->vAjouteEcouteur(*control);
  AddTask(u"A", "03-04 08:00", Unit::kWorkingHours, kHour);
  AddTask(u"B", "03-04 08:00", Unit::kWorkingHours, kHour);
  const Ref<IValeurObjetVM> value = gantt_.vpclTache(u"B", &error_);
  // The raw pointer below leads into the object that this reference keeps alive, so the reference
  // must last as long as the pointer is used.
  ASSERT_NE(value, nullptr);
  auto* const task = dynamic_cast<CTacheGantt*>(value->pclObjet());
  // The object is bound to the stored record, so the new id reaches the model. A lookup by the old
  // id must then fail, and one by the new id succeed.
  task->SetUID(u"Z");
  EXPECT_EQ(gantt_.vpclTache(u"B", &error_), nullptr);
  EXPECT_EQ(error_.Id(), ErrorId::kUnknownTask);
  EXPECT_NE(gantt_.vpclTache(u"Z", &error_), nullptr);

  gantt_.vSupprimeTache(u"A", &error_);
  EXPECT_EQ(Ids(), Texts{"Z"});
  EXPECT_EQ(gantt_.vpclTache(u"A", nullptr), nullptr);
  EXPECT_EQ(task->nGetIndice(), 1);
  EXPECT_THAT(control->found, ElementsAre(true, true));
}

TEST_F(GanttModel, TaskPropertiesConvertDurations) {
  CTacheGantt free_task;
  // A task outside any model counts 24 hours to a day, so 2 days read back as 48 hours.
  free_task.SetDureeJours(CXValeur(2.0));
  EXPECT_DOUBLE_EQ(free_task.dGetDureeHeures(), 48.0);
  // A duration value is taken in milliseconds, unlike a plain number, which is read in the unit of
  // the property. 90 minutes are 5,400,000 ms, or 1.5 / 24 = 0.0625 day.
  free_task.SetDureeHeures(CXValeur::Duration(90 * 60'000));
  EXPECT_EQ(free_task.Donnees().Fields().duration, 5'400'000);
  EXPECT_DOUBLE_EQ(free_task.dGetDureeJours(), 0.0625);
  free_task.SetCouleurTache(-1);
  EXPECT_EQ(free_task.Donnees().Fields().task_colour, kDefaultEntryColour);
  // The value -1 stands for the default colour at the property, while the record holds the
  // constant; the getter turns it back.
  EXPECT_EQ(free_task.nGetCouleurTache(), -1);
  EXPECT_EQ(free_task.nGetNumero(), 1);

  IDonneesRendezVous& stored = AddTask(u"T", "03-08 08:00", Unit::kWorkingDays, 2 * kDay);
  CTacheGantt bound(model_.get(), 0);
  control_.TakeNotifications();
  // Once bound, the task uses the chart's day of 12 working hours: 2 days give 24 hours here, and
  // 6 hours give half a day below.
  EXPECT_DOUBLE_EQ(bound.dGetDureeHeures(), 24.0);
  EXPECT_EQ(MomentText(bound.GetFin()), "03-11 20:00");
  bound.SetNumero(1);
  bound.SetDureeHeures(CXValeur(6.0));
  EXPECT_DOUBLE_EQ(bound.dGetDureeJours(), 0.5);
  // Setting the duration in hours also switches the unit of the record, which was working days.
  EXPECT_EQ(stored.Fields().duration_unit, Unit::kWorkingHours);
  EXPECT_THAT(control_.TakeNotifications(), ElementsAre("vSurTacheGantt", "vSurTacheGantt"));
}

TEST_F(GanttModel, TheImageHoldsTheOption) {
  CXTamponOctets image;
  ASSERT_TRUE(gantt_.vbSauveGantt(image, 0));
  EXPECT_EQ(image, ImageOfWords({12, 2, 1, 12, 2, 1}));

  // A chart saves its agenda and planning settings too, with the presets of a chart: hours 08:00 to 20:00, option 3
  // off, the custom range, no cut to the visible hours and planning option 0.
  constexpr uint32_t kEight = 8 * kHour, kTwenty = 20 * kHour;
  const CXTamponOctets agenda_image =
      ImageOfWords({12, 7, 1, 85, 7, 0, kEight, 0, kTwenty, 1, 5, 0, kEight, 0, kTwenty, 30, 30, 1, 0, 1, 0, 0, 0, 1});
  // The option text, which is empty, is one zero byte after option 1.
  std::vector<uint8_t> bytes(agenda_image.Bytes().begin(), agenda_image.Bytes().end());
  // The empty text adds one byte after 18 words of four bytes, so the words behind it are no
  // longer aligned and the image cannot be built from words alone.
  bytes.insert(bytes.begin() + 18 * 4, 0);
  CXTamponOctets other;
  ASSERT_TRUE(model_->vbSauve(other));
  EXPECT_EQ(other, CXTamponOctets(bytes));
  ASSERT_TRUE(planning_.vbSauve(other));
  EXPECT_EQ(other, ImageOfWords({12, 4, 1, 36, 4, 0, 3, 4, 0, 100, 100, 0}));
  gantt_.vDefinitOptionGantt(0);
  ASSERT_TRUE(gantt_.vbChargeGantt(image, &error_));
  EXPECT_EQ(gantt_.vnOptionGantt(), 1);

  planning_.vDefinitOptionPlanning(5);
  ASSERT_TRUE(gantt_.vbChargeGantt(ImageOfWords({12, 1, 1, 12, 1, 7}), &error_));
  EXPECT_EQ(gantt_.vnOptionGantt(), 7);
  // Loading a chart image also puts the planning option back to 0, although it was set to 5 just
  // before.
  EXPECT_EQ(planning_.vnOptionPlanning(), 0);
  // The word 99 after the option is skipped, so a longer block is still accepted.
  ASSERT_TRUE(gantt_.vbChargeGantt(ImageOfWords({12, 3, 1, 16, 3, 8, 99}), &error_));
  EXPECT_EQ(gantt_.vnOptionGantt(), 8);

  for (const auto& refused : {ImageOfWords({12, 8, 3, 12, 8, 4}), ImageOfWords({12, 2, 1, 12, 2})}) {
    EXPECT_FALSE(gantt_.vbChargeGantt(refused, &error_));
    EXPECT_EQ(error_.Id(), ErrorId::kBadPlanningImage);
    // A refused image leaves the option at the 8 loaded before; the second of these images stops
    // one word short.
    EXPECT_EQ(gantt_.vnOptionGantt(), 8);
  }
}

TEST_F(GanttModel, OtherWaysToAddTasksAndLinks) {
  EXPECT_EQ(gantt_.vnAjouteTacheValeurs(0, u"v", u"V", CXValeur::DateTime(At("03-04 08:00")),
                                        CXValeur::Duration(2 * kDay), 0, &error_),
            0);
  gantt_.vAjouteTacheEtLien(0, u"w", u"W", At("03-04 08:00"), 2 * kHour, 0, u"v");
  // The id v is taken, so neither the task nor its link is added: the counts below stay at two
  // tasks and one link.
  gantt_.vAjouteTacheEtLien(0, u"v", u"again", At("03-04 08:00"), kHour, 0, u"w");
  ASSERT_EQ(model_->vnNombreRendezVous(), 2);
  const IDonneesRendezVous& w = *model_->vpRendezVous(1);
  // The unit follows from the length given: 2 days are stored as working days, 2 hours as working
  // hours.
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().duration_unit, Unit::kWorkingDays);
  EXPECT_EQ(w.Fields().duration_unit, Unit::kWorkingHours);
  EXPECT_EQ(w.Fields().task_number, 70);
  EXPECT_EQ(gantt_.vnNombreLiens(), 1);

  const Ref<CTacheGantt> task = CTacheGantt::pclNouveau();
  task->SetUID(u"x");
  // This call answers 3 for the task at index 2, whereas vnAjouteTacheValeurs above answered with
  // the index itself. A value that holds no object gives -1.
  EXPECT_EQ(gantt_.vnAjouteTacheObjet(CXValeur::Object(task.get()), 4, 0, &error_), 3);
  EXPECT_EQ(model_->vpRendezVous(2)->nGetRessourceNumero(), 4);
  EXPECT_EQ(gantt_.vnAjouteTacheObjet(CXValeur(3), 0, 0, &error_), -1);

  struct Visits final : IVisiteurLienGantt {
    // The successor is passed before the predecessor, the reverse of the order in which links are
    // added.
    void vVisite(IDonneesRendezVous& successor, IDonneesRendezVous& predecessor, int32_t kind) override {
      seen.push_back(Utf16ToUtf8(predecessor.UID()) + ">" + Utf16ToUtf8(successor.UID()) + std::to_string(kind));
    }
    Texts seen;
  } visits;
  EXPECT_EQ(gantt_.vnInsereLien(MakeRef<CDonneesLienGantt>(u"x", u"w", 3).get()), 1);
  EXPECT_EQ(gantt_.vnInsereLien(nullptr), -1);
  ASSERT_TRUE(gantt_.vbParcourtLiens(visits, &error_));
  EXPECT_THAT(visits.seen, ElementsAre("v>w0", "x>w3"));
  EXPECT_NE(gantt_.vpclLien(u"x", u"w"), nullptr);
  // A link has a direction: x leads to w, so asking for w to x finds nothing.
  EXPECT_EQ(gantt_.vpclLien(u"w", u"x"), nullptr);
}

TEST_F(GanttModel, ClearingRemovesTheLinksToo) {
  AddTask(u"A", "03-04 08:00", Unit::kWorkingHours, kHour);
  Link(u"A", u"B");
  // The link goes too, even though its second id, B, belongs to no task.
  model_->vSupprimeTout();
  EXPECT_EQ(gantt_.vnNombreLiens(), 0);
  EXPECT_EQ(model_->vnNombreRendezVous(), 0);
}

}  // namespace
}  // namespace kz

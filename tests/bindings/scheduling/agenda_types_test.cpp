/*
 * Checks the scheduling types seen from the language: that each numbered property reaches its own
 * field, which parts are copied and which are handed out live, and how the model factory gets its
 * objects from the VM. Table-driven tests cover the properties, so a new property mostly needs a
 * new row. The factory tests put a forwarding context between factory and VM to record what is
 * asked of it.
 */
#include "scheduling/api/model_factory.h"
#include "tests/bindings/scheduling/agenda_fixture.h"

namespace kz {
namespace {

using AgendaTypesTest = AgendaLibraryTest;

TEST_F(AgendaTypesTest, EachPropertyHasItsOwnFieldAndNotification) {
  // A 0 in the second column means that the timeline event has no counterpart. The values differ
  // in type, and are compared as text so that one loop serves them all.
  const struct {
    uint32_t appointment, timeline_event;
    Value value;
    std::string_view notification;
  } rows[] = {
      {174, 215, u"title", "vSurTitre"},
      {175, 216, 255, "vSurCouleur"},
      {176, 217, At("03-05"), "vSurDebut"},
      {177, 218, At("03-06"), "vSurFin"},
      {178, 219, u"description", "vSurDescription"},
      {179, 220, u"organizer", "vSurOrganisateur"},
      {180, 0, u"location", "vSurLieu"},
      {181, 0, u"attendee", "vSurParticipant"},
      {182, 221, u"categories", "vSurCategories"},
      {183, 222, 7, "vSurPriorite"},
      {184, 223, u"comment", "vSurCommentaire"},
      {187, 226, true, "vSurRepetitionActive"},
      {188, 227, u"uid", "vSurUIDOuJourneeEntiere"},
      {189, 228, u"auxiliary", "vSurTexteAuxiliaire"},
      {190, 229, u"resource", "vSurRessource"},
      {191, 0, true, "vSurUIDOuJourneeEntiere"},
  };
  Call(1, {u"", At("03-04")});
  const Value stored = Call(8).Items().at(0);
  // Adding the entry was logged too, so the log is emptied before the first row is checked.
  control_->TakeNotifications();
  for (const auto& row : rows) {
    library_.Set(stored, row.appointment, row.value);
    // Exactly one notification must come from each write; a second one, or a leftover from an
    // earlier row, fails the row.
    EXPECT_EQ(control_->TakeNotifications(), Names{row.notification}) << row.appointment;
  }
  const Value event = library_.Create(registration::kEvenementTimeline);
  // The assignment runs after every row has been written, so the loop below also shows that no
  // later property overwrote an earlier one.
  event.AsObject()->nAffecte(nullptr, nullptr, *stored.AsObject());
  for (const auto& row : rows) {
    EXPECT_EQ(library_.Get(stored, row.appointment).AsText(), row.value.AsText()) << row.appointment;
    if (row.timeline_event == 0) continue;
    EXPECT_EQ(library_.Get(event, row.timeline_event).AsText(), row.value.AsText()) << row.timeline_event;
  }
}

TEST_F(AgendaTypesTest, TheSmallTypesAreCopiedAndReset) {
  const struct {
    const char* registration;
    uint32_t first_property;
    host::Library::Values values;
  } types[] = {
      {registration::kRepetition, 197, {2, u"20241231", 5, u"9", u"lundi", u"13", false, u"30", u"mars"}},
      {registration::kCalendrier, 231, {u"a", 4, u"b", u"c", u"d"}},
      {registration::kRappel, 237, {15, 2}},
  };
  for (const auto& [registration, first, values] : types) {
    const Value source = library_.Create(registration), copy = library_.Create(registration);
    // Value i goes to property first + i, so the values must follow the numbering without gaps:
    // for the repetition, the fifth value, "lundi", lands on 201.
    for (uint32_t i = 0; i < values.size(); ++i) library_.Set(source, first + i, values[i]);
    library_.Copy(copy, source);
    // Resetting the source before reading the copy shows that the two share nothing. The source is
    // then compared with a new object, as a default need not be empty or zero.
    library_.Reset(source);
    for (uint32_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(library_.Get(copy, first + i).AsText(), values[i].AsText()) << first + i;
      EXPECT_EQ(library_.Get(source, first + i).AsText(),
                library_.Get(library_.Create(registration), first + i).AsText());
    }
  }
}

TEST_F(AgendaTypesTest, AnAppointmentOwnsItsParts) {
  const Value meeting = library_.Create(registration::kRendezVous);
  const Ref<CXFicheTextes> picture = MakeRef<CXFicheTextes>();
  picture->SetValue1(1);
  library_.Set(meeting, 185, picture);
  // The picture is copied both on the way in and on the way out. The caller's change to 2 and the
  // change to 3 on the returned object both miss the stored 1.
  picture->SetValue1(2);
  library_.Get(meeting, 185).ObjectAs<CXFicheTextes>()->SetValue1(3);
  EXPECT_EQ(library_.Get(meeting, 185).ObjectAs<CXFicheTextes>()->Value1(), 1);

  // Unlike the picture, this part is handed out live: a write to the returned value is seen at the
  // next read of the appointment.
  library_.Set(library_.Get(meeting, 193), 231, u"Work");
  EXPECT_EQ(library_.Get(library_.Get(meeting, 193), 231).AsText(), u"Work");
  // Asking for index 3 of an empty collection creates what is lacking, so it then holds four
  // items, 0 to 3.
  library_.Member(meeting, 194)->ItemAt(3);
  EXPECT_EQ(library_.Items(meeting, 194).size(), 4);

  library_.Set(meeting, kRepetition, library_.Get(WeeklyMeeting(), kRepetition));
  EXPECT_EQ(library_.Get(library_.Get(meeting, kRepetition), 199).AsInt(), 3);
  EXPECT_EQ(ErrorOf([&] { library_.Set(library_.Get(meeting, kRepetition), 200, u"25"); }),
            ErrorId::kBadRecurrenceField);
}

TEST_F(AgendaTypesTest, AssigningARuleKeepsWhetherTheEntryRepeats) {
  const Value meeting = WeeklyMeeting();
  library_.Set(meeting, kRepetition, library_.Create(registration::kRepetition));
  // The blank rule replaces the count of 3 by 0, but whether the entry repeats belongs to the
  // entry and stays true.
  EXPECT_EQ(library_.Get(library_.Get(meeting, kRepetition), 199).AsInt(), 0);
  EXPECT_TRUE(library_.Get(meeting, kRepeats).AsBool());
}

TEST_F(AgendaTypesTest, TheFactoryMakesItemsByItselfOrThroughTheVm) {
  const auto factory = RefCast<CFabriqueModeleBase>(library_.RootProxy()->pclFabriqueAgenda());
  IElementPlanifie* item = nullptr;
  // Without a VM context there is nobody to create the object, so the result is null rather than a
  // bare item.
  EXPECT_EQ(factory->pclCreeRendezVousVM(nullptr, &item, nullptr), nullptr);
  const Value event = factory->pclCreeEvenementTimelineVM(&vm_, &item, nullptr);
  ASSERT_NE(item, nullptr);
  // The item and the returned value are two views of one object: a title set through the item is
  // read through property 215.
  item->SetTitre(u"Launch");
  EXPECT_EQ(library_.Get(event, 215).AsText(), u"Launch");
  EXPECT_EQ(library_.Get(factory->pclNouveauRendezVous(), 175).AsInt(), static_cast<int32_t>(kDefaultEntryColour));
  EXPECT_EQ(factory->pclNouvelEvenementTimeline()->hTypeVM(), item->hTypeVM());
  EXPECT_EQ(factory->pclNouvelleRepetition()->nGetNombre(), 1);
}

// Forwards to the stand-in VM, and counts how the factory asked it for an object.
struct WatchedContext final : IContexteProprieteVM {
  explicit WatchedContext(IContexteProprieteVM& vm) : vm(vm) {}
  void ReturnValue(const CXBlocParametres& call, const void* address, uint32_t type_code) override {
    vm.ReturnValue(call, address, type_code);
  }
  Ref<IValeurObjetVM> CreateObject(TypeHandle type, CXError* error) override {
    types.push_back(type);
    return vm.CreateObject(type, error);
  }
  Ref<IValeurObjetVM> CreateObjectByText(std::string_view registration, CXError* error) override {
    ++by_text;
    return vm.CreateObjectByText(registration, error);
  }
  Ref<ITableauVM> CreateArray(int dimensions) override { return vm.CreateArray(dimensions); }
  void ReportWarning(const CXError& warning) override { vm.ReportWarning(warning); }
  // Held by reference, so the wrapped VM must outlive this context.
  IContexteProprieteVM& vm;
  std::vector<TypeHandle> types;
  int by_text = 0;
};

TEST_F(AgendaTypesTest, TheFactoryCreatesThroughTheTypeTheRegistryFinds) {
  const auto factory = RefCast<CFabriqueModeleBase>(library_.RootProxy()->pclFabriqueAgenda());
  WatchedContext context(vm_);
  IElementPlanifie* item = nullptr;
  const Ref<IValeurObjetVM> created = factory->pclCreeTacheGanttVM(&context, &item, nullptr);
  ASSERT_NE(item, nullptr);
  // One request by handle and none by text: the factory looks the type up first and hands the VM
  // the handle it found.
  EXPECT_EQ(context.types, std::vector{vm_.types().FindType(registration::kTacheGantt, nullptr)});
  EXPECT_EQ(context.by_text, 0);
  // The caller holds the one reference. The item pointer adds none, so it is good only as long as
  // the created value is kept.
  EXPECT_EQ(created->ReferenceCount(), 1);

  // Once the type is unregistered the lookup fails first, and the list keeps the single handle
  // from the Gantt task above.
  vm_.types().Unregister(registration::kRendezVous);
  EXPECT_EQ(factory->pclCreeRendezVousVM(&context, &item, nullptr), nullptr);
  EXPECT_EQ(context.types.size(), 1u) << "an unknown type is never asked of the host";
}

}  // namespace
}  // namespace kz

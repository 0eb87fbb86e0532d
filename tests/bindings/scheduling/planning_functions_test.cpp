/*
 * Calls the library's planning and timeline functions by number and checks what they did, partly
 * through their results and partly by reading the model behind the control on show. Each test gets
 * a fresh fixture with a PlanningControl already shown, and two tests call Show again to put
 * another kind of control in its place. Rows, appointments, selection and unit stay in the model
 * from one call to the next, so within a test the order of calls matters and later expectations
 * build on earlier ones.
 */
#include <optional>

#include "host/controls/planning_control.h"
#include "scheduling/api/model_factory.h"
#include "tests/bindings/scheduling/agenda_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;

class PlanningFunctions : public AgendaLibraryTest {
 protected:
  PlanningFunctions() { Show<host::PlanningControl>(); }

  // Goes through model_ on each call, so after another Show it gives the planning of the control
  // then on show; a reference kept from before would not follow.
  IModelePlanning& Planning() { return *model_->vpiPlanning(); }
  // The cast is unchecked, so this may be called only while the control on show is a
  // PlanningControl.
  host::PlanningControl& Control() { return static_cast<host::PlanningControl&>(*control_); }
};

TEST_F(PlanningFunctions, RowsAreAddedByNameAndRemovedByKey) {
  EXPECT_EQ(Call(12, {u"Salle Été"}).AsInt(), 1);
  // Names are compared without regard to case or accents, so this one collides with the row just
  // added.
  EXPECT_EQ(Failing(12, {u"salle ete"}), ErrorId::kDuplicateResource);
  // No row B exists yet: the appointment brings it into being at index 1, behind the first row at
  // 0.
  EXPECT_EQ(Call(11, {u"B", u"Talk", At("03-04 09:00")}).AsInt(), 1);
  EXPECT_EQ(Planning().vnIndiceRessource(u"B", ResourceText::kKey), 1);
  EXPECT_TRUE(Call(18, {u"b"}).AsBool());
  EXPECT_EQ(Failing(30, {u"b"}), ErrorId::kUnknownResource);
  // The appointment outlives its row: B is gone, but the count is still 1.
  EXPECT_EQ(model_->vnNombreRendezVous(), 1);

  Call(22, {u"20240304080000", u"20240304120000", u"B", 5});
  EXPECT_TRUE(model_->vpiTablePeriodes());
  Call(19);
  EXPECT_FALSE(model_->vpiTablePeriodes());
  // Function 19 clears periods, appointments and rows together; a sum of 0 covers the last two at
  // once.
  EXPECT_EQ(model_->vnNombreRendezVous() + Planning().vnNombreRessources(), 0);
}

TEST_F(PlanningFunctions, ListingsKeepToOneResource) {
  Call(11, {u"A", u"One", At("03-05 09:00")});
  Call(11, {u"B", u"Two", At("03-06 09:00"), At("03-06 10:00"), u"Sport"});
  Call(11, {u"A", u"Three", At("03-07 09:00"), At("03-07 10:00")});
  Call(11, {WeeklyMeeting()});
  // The refused appointment must not be kept either: the listing of the row A below holds two
  // starts, not three.
  EXPECT_EQ(Failing(11, {u"A", u"Four", At("03-08"), At("03-07")}), ErrorId::kStartAfterEnd);
  EXPECT_THAT(Starts(Call(15, {u"a"})), ElementsAre("03-05 09:00", "03-07 09:00"));
  // One was given no end and counts as lasting an hour, to 10:00. A period from 10:01 misses it,
  // while one from 10:00 still takes it in, as the next line shows.
  EXPECT_THAT(Starts(Call(15, {u"a", At("03-05 10:01")})), ElementsAre("03-07 09:00"));
  EXPECT_THAT(Starts(Call(15, {u"a", At("03-05 10:00"), At("03-06")})), ElementsAre("03-05 09:00"));

  // The model counts from 0, so this selects Two, and the argument 0 below asks for the selected
  // appointment.
  control_->Select(model_->vpRendezVous(1));
  EXPECT_THAT(Starts(Call(15, {0})), ElementsAre("03-06 09:00"));
  Call(17);
  // Here positions count from 1. With Two gone, One, Three and the weekly meeting remain, and 1
  // removes One; counting from 0 would have removed Three. The listing that follows is not sorted
  // by start, as 7 March comes before 4 March.
  Call(17, {1});
  EXPECT_THAT(Starts(Call(15)), ElementsAre("03-07 09:00", "03-04 09:00"));
}

// A control that chooses a date and flags for a change of unit, and hears what the model makes of them.
class UnitChooser final : public IFournisseurSelectionPlanning, public IEcouteurPlanning {
 public:
  int vnGenre() const override { return version; }
  // With no date set, selected is left untouched and kNothing tells the model to settle the date
  // itself.
  int vnDateSelectionnee(CXHorodatage& selected) override {
    if (!date) return kNothing;
    selected = *date;
    return kProvided;
  }
  uint32_t vnDrapeauxUnite() override { return flags; }
  void vSurUnite(DisplayUnit, DisplayUnit, const CXHorodatage& told_date, uint32_t told_flags) override {
    heard.push_back(MomentText(told_date) + Format(" %#x", told_flags));
  }

  int version = kVersionWithZoom;
  std::optional<CXHorodatage> date;
  uint32_t flags = 0x30;
  Texts heard;
};

TEST_F(PlanningFunctions, AChangeOfUnitPassesOnTheControlsFlags) {
  const Ref<UnitChooser> chooser = MakeRef<UnitChooser>();
  Planning().vDefinitFournisseur(chooser.get());
  Planning().vAjouteEcouteur(*chooser);
  // Moving to a date is not a change of unit: the first case below expects a single entry in
  // heard, so this call must add none.
  Call(16, {u"20240311"});
  const struct {
    int version;
    const char* date;
    int constant;
    const char* heard;
  } cases[] = {
      {IFournisseurSelectionPlanning::kVersionWithUnitFlags, "02-14 10:00", 100, "02-14 10:00 0x30"},
      {IFournisseurSelectionPlanning::kVersionWithUnitFlags - 1, "02-15", 102, "02-15 00:00 0x1"},
      {IFournisseurSelectionPlanning::kVersionWithZoom, "", 100, "02-01 07:00 0x1"},
  };
  // The cases depend on their order. The first passes on both date and flags; the second reports a
  // version one too low for flags, so 0x1 is heard in place of 0x30. The third offers no date, and
  // the model falls back on 1 February, the first day of the month that the second case left on
  // show.
  for (const auto& c : cases) {
    chooser->version = c.version;
    chooser->date = *c.date ? std::optional(At(c.date)) : std::nullopt;
    Call(13, {c.constant});
    EXPECT_THAT(chooser->heard, ElementsAre(c.heard)) << c.heard;
    // ElementsAre wants exactly one entry for each change, so what was heard must not carry over
    // to the next case.
    chooser->heard.clear();
  }
}

TEST_F(PlanningFunctions, ConstantsChooseTheUnit) {
  // 14 February 2024 is a Wednesday. The week therefore runs from Monday 12 to Sunday 18, or to
  // Friday 16 with five days, whereas 104 with 4 starts on the date itself and ends on the 17th.
  Control().View().selected_date = At("02-14");
  const struct {
    host::Library::Values arguments;
    int read_back;
    const char16_t *first, *last;
  } cases[] = {{{100}, 100, u"20240214", u"20240214"},
               {{101}, 101, u"20240212", u"20240218"},
               {{101, 5}, 101, u"20240212", u"20240216"},
               {{102}, 102, u"20240201", u"20240229"},
               {{104, 4}, 104, u"20240214", u"20240217"}};
  for (const auto& c : cases) {
    Call(13, c.arguments);
    EXPECT_EQ(Call(21).AsInt(), c.read_back);
    EXPECT_EQ(Call(16).AsText(), c.first);
    EXPECT_EQ(Call(20, {2}).AsText(), c.last);
  }
  // A count is refused where the unit takes none, even a count of 1 for 100, and 101 does not
  // accept 6.
  for (const host::Library::Values& wrong : {host::Library::Values{101, 6}, {103, 3}, {100, 1}, {105}}) {
    EXPECT_EQ(Failing(13, wrong), ErrorId::kInvalidValue);
  }
  // The refused calls have left the four-day unit of the last case in place, so a start on 10
  // April ends on the 13th.
  Call(16, {u"20240410"});
  EXPECT_EQ(Call(16, {2}).AsText(), u"20240413");
  Call(14, {u"0630", u"21"});
  EXPECT_EQ(Call(14).AsText(), u"0630\t2100");
}

TEST_F(PlanningFunctions, HoursAreSetForARowOrForAll) {
  Call(12, {u"A"});
  Call(56, {u"09", u"12", u"", u"", 7});
  Call(55, {u"a", u"13", u"14", u"15", u"16"});
  // 10 March 2024 is a Sunday, day 7 of the general hours, which now end at 12. The row's own
  // hours win over them, and 15:00, the very start of its second range, already counts as working
  // time.
  EXPECT_TRUE(model_->vbEnTempsDeTravail(At("03-10 15:00"), 0));
  EXPECT_FALSE(model_->vbEnTempsDeTravail(At("03-10 15:00"), -1));
  // Monday keeps its earlier general hours, since the call above changed day 7 alone.
  EXPECT_TRUE(model_->vbEnTempsDeTravail(At("03-11 15:00"), -1));
  EXPECT_EQ(Failing(55, {u"z", u"13", u"14"}), ErrorId::kUnknownResource);
  EXPECT_EQ(Failing(56, {u"09", u"12", u"", u"", 8}), ErrorId::kInvalidValue);
}

TEST_F(PlanningFunctions, AnImageLoadsFromEnoughBytesOrByName) {
  const auto image_loads = [&](const char16_t* row, size_t size, const char16_t* file_name) {
    std::string grey_pixel = "P5 1 1 255\n";
    // The header takes 11 bytes and the first space after it serves as the single pixel, so 12
    // bytes would make a whole picture; the rest is padding to reach the size under test.
    grey_pixel.resize(size, ' ');
    const auto source = MakeRef<CXFicheTextes>();
    source->SetBytes(CXChaineAnsi(grey_pixel));
    source->SetText1(file_name);
    // The result of function 12 counts from 1 and the model from 0. A row is added even when its
    // image does not load.
    return Planning().vpRessource(Call(12, {row, source}).AsInt() - 1)->Image() != nullptr;
  };
  EXPECT_TRUE(image_loads(u"A", 261, nullptr));
  EXPECT_FALSE(image_loads(u"B", 260, nullptr));
  // A file name takes precedence over the bytes: 261 would be enough, yet the missing file leaves
  // the row without an image.
  EXPECT_FALSE(image_loads(u"C", 261, u"missing.png"));
}

TEST_F(PlanningFunctions, ResourceValuesShowTheRows) {
  Call(12, {u"A"});
  const auto factory = RefCast<IFabriqueRessources>(library_.RootProxy()->pclFabriquePlanning());
  IPlanningRessources* resources = nullptr;
  EXPECT_FALSE(factory->pclCreePlanningRessourcesVM(nullptr, &resources, nullptr));
  const Value list = factory->pclCreePlanningRessourcesVM(&vm_, &resources, nullptr);
  // The list shows the rows of the planning it is given here, so this has to come before its items
  // are read.
  resources->SetPlanning(&Planning());

  const Value row = library_.Items(list, 207).at(0);
  library_.Set(row, 209, u"B");
  // Each property receives its own number, so two that were mixed up would show in the stored row.
  for (const int property : {210, 211, 212, 213}) library_.Set(row, property, property);
  const ILigneRessource& stored = *Planning().vpRessource(0);
  EXPECT_THAT((std::array<int64_t, 4>{stored.colour, stored.second_colour, stored.width, stored.height}),
              ElementsAre(210, 211, 212, 213));

  const Value copy = library_.Create(registration::kRessource);
  library_.Copy(copy, row);
  EXPECT_EQ(library_.Get(copy, 209).AsText(), u"B");
  // The copy takes over the name but not the width, which reads -1 instead of 212.
  EXPECT_EQ(library_.Get(copy, 212).AsInt(), -1);
  library_.Reset(list);
  // A row value kept from before the reset can still be read, but no longer gives the stored
  // width.
  EXPECT_EQ(library_.Get(row, 212).AsInt(), 0);
}

TEST_F(PlanningFunctions, ATimelineTakesPositions) {
  Show<host::TimelineControl>();
  Call(24, {152, 5000});
  EXPECT_EQ(Planning().vnFinAxeVisible(), 5000);
  EXPECT_EQ(Call(29, {u"CPU"}).AsInt(), 1);
  // An event without an end lasts one position, so Tick ends at 11.
  Call(25, {u"CPU", u"Tick", 10});
  Call(25, {u"CPU", u"Work", 1500, 2750});
  const Value event = library_.Create(registration::kEvenementTimeline);
  library_.Set(event, 217, 3000);
  library_.Set(event, 218, 3001);
  EXPECT_EQ(Call(25, {event}).AsInt(), 3);

  const auto ends = [&](const host::Library::Values& arguments) {
    std::vector<int> positions;
    for (const Value& item : Call(26, arguments).Items()) positions.push_back(library_.Get(item, 218).AsInt());
    return positions;
  };
  // The third event names no row: it appears in the full listing and is absent from those of CPU.
  EXPECT_THAT(ends({}), ElementsAre(11, 2750, 3001));
  // Tick ends at 11, before 12, and Work starts at 1500, after 1499, so each period leaves one of
  // them out.
  EXPECT_THAT(ends({u"cpu", 12}), ElementsAre(2750));
  EXPECT_THAT(ends({u"cpu", 0, 1499}), ElementsAre(11));
  Call(27, {1});
  EXPECT_THAT(ends({u"cpu"}), ElementsAre(2750));
  Call(28);
  EXPECT_EQ(Planning().vnNombreRessources(), 0);
}

TEST_F(PlanningFunctions, AControlOfAnotherKindIsRefused) {
  // Functions 29 and 26 want a timeline, and 12 and 19 a planning; a control of another kind gives
  // the same error with or without arguments.
  EXPECT_EQ(Failing(29, {u"A"}), ErrorId::kControlHasNoModel);
  EXPECT_EQ(Failing(26), ErrorId::kControlHasNoModel);
  Show<host::AgendaControl>();
  EXPECT_EQ(Failing(12, {u"A"}), ErrorId::kControlHasNoModel);
  EXPECT_EQ(Failing(19), ErrorId::kControlHasNoModel);
}

}  // namespace
}  // namespace kz

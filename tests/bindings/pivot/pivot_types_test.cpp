/*
 * Drives pivot positions through the library's numbered properties and checks the result from the
 * engine's side. Entries are reached by name through one helper, which creates them or merely
 * looks them up. The first test follows one entry through setting, copying and resetting; the
 * second compares a position from the engine's factory, bound to a set of names, with one that the
 * library makes unbound.
 */
#include "pivot/api/engine.h"
#include "tests/bindings/support/library_fixture.h"

namespace kz {
namespace {

constexpr uint32_t kValueProperty = 240;
constexpr uint32_t kAllValuesProperty = 241;
constexpr uint32_t kFlagProperty = 243;
constexpr uint32_t kEntriesMember = 244;

class PivotTypes : public LibraryTest {
 protected:
  using Lookup = ICollectionVM::Lookup;

  // A refused name gives an empty value and leaves its reason in error_, which the next call may
  // overwrite, so read it at once.
  Value Entry(const Value& position, const char16_t* name, Lookup lookup = Lookup::kFindOrCreate) {
    return library_.Member(position, kEntriesMember)->ItemByKey(Value(name), lookup, &error_);
  }

  CXError error_;
};

TEST_F(PivotTypes, AnEntryStandsOnAllValuesOrOnTheChosenOne) {
  EXPECT_TRUE(library_.Create(registration::kTcdEntetePosition).IsEmpty());
  const Value position = library_.Create(registration::kTcdPosition);
  EXPECT_TRUE(Entry(position, u"Année", Lookup::kFind).IsEmpty());
  const Value entry = Entry(position, u"Année");
  EXPECT_EQ(library_.Get(entry, kValueProperty).AsText(), u"*");

  // ANNEE finds the entry made as Année: case and accents do not count. Choosing a value also
  // takes the entry off "all values".
  library_.Set(Entry(position, u"ANNEE", Lookup::kFind), kValueProperty, 2024);
  EXPECT_FALSE(library_.Get(entry, kAllValuesProperty).AsBool());
  EXPECT_EQ(library_.Get(entry, kValueProperty).AsInt(), 2024);

  library_.Set(entry, kAllValuesProperty, true);
  library_.Set(position, kFlagProperty, true);
  // Copying a position onto itself must not lose its content, which the next copy takes over.
  library_.Copy(position, position);
  const Value copy = library_.Create(registration::kTcdPosition);
  library_.Copy(copy, position);
  library_.Reset(position);
  EXPECT_TRUE(Entry(position, u"année", Lookup::kFind).IsEmpty());
  EXPECT_FALSE(library_.Get(position, kFlagProperty).AsBool());

  EXPECT_TRUE(library_.Get(copy, kFlagProperty).AsBool());
  const ITcdPosition& engine_view = *copy.AsObject()->piObjet()->piTcdPosition();
  // On all values the engine sees no value at all. Clearing the flag brings 2024 back, so the
  // chosen value is kept meanwhile and travels with the copy.
  EXPECT_EQ(engine_view.pValeurDimension(u"annee"), nullptr);
  library_.Set(Entry(copy, u"année"), kAllValuesProperty, false);
  EXPECT_EQ(engine_view.pValeurDimension(u"annee")->nEnEntier(), 2024);
}

TEST_F(PivotTypes, TheEnginesPositionsRefuseUnknownNames) {
  struct OnlyCity final : INomsDimensions {
    uint32_t Validate(TextView name) override { return name == u"city"; }
    std::u16string NameOf(IElementAxeTCD&) override { return {}; }
  } names;
  const auto factory = RefCast<IFabriqueTCD>(library_.RootProxy()->pclFabriqueTCD());
  ASSERT_TRUE(factory && factory->bFabriqueDisponible());
  // The names are consulted when an entry is added later, so they are declared before the position
  // and outlive it.
  const auto position = factory->piNouveauMoteur()->piNouvellePosition(&names);
  EXPECT_FALSE(Entry(position->piGetValeurVM(), u"city").IsEmpty());
  EXPECT_TRUE(Entry(position->piGetValeurVM(), u"town").IsEmpty());
  EXPECT_EQ(error_.Id(), ErrorId::kUnknownDimension);
  EXPECT_TRUE(position->bValideEntrees(names, nullptr));

  const Value own = library_.Create(registration::kTcdPosition);
  Entry(own, u"town");
  EXPECT_FALSE(own.AsObject()->piObjet()->piTcdPosition()->bValideEntrees(names, nullptr));
}

}  // namespace
}  // namespace kz

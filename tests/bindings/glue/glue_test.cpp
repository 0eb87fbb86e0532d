#include <gmock/gmock.h>

#include <new>

// The templates are tried here on bodies made for the purpose, outside the library.
#include "bindings/glue/crossing.h"
#include "bindings/glue/function_stubs.h"
#include "bindings/glue/type_glue.h"
#include "host/vm/marshalling/arguments.h"
#include "host/vm/marshalling/object_array.h"
#include "tests/support/vm_fixture.h"

namespace kz::glue {
namespace {

using namespace code;
using host::Value;

class Control : public IControleHote {
  CXChaine Name() const override { return u"plain"; }
};
class SpecialControl final : public Control {};

class Reminders final : public ICollectionVM {};

class Thing final : public VmObject<Thing, ghTypeRappel> {
 public:
  static Ref<Thing> Create(const Thing* model, int step) {
    Ref<Thing> thing = MakeRef<Thing>();
    thing->number = (model ? model->number : 0) + step;
    return thing;
  }

  double Half() const { return number / 2.0; }
  void SetNumber(CXError* error, const CXValeur& value, const CXBlocParametres* call) {
    if (value.nGetEntier(number) != kValueOk || !VmOf(call)) RaiseError(error, ErrorId::kInvalidValue, 0);
  }
  std::u16string_view Prefix() const { return std::u16string_view(text).substr(0, 2); }
  void SetText(std::u16string_view value) { text = value; }
  Thing* Friend() const { return other.get(); }
  void SetFriend(Thing* value) { other = value; }
  Ref<Reminders> Items() const { return MakeRef<Reminders>(); }
  int Throw() const { throw std::bad_alloc(); }
  void Copy(const Thing& source) { number = source.number; }

  int32_t number = 0;
  std::u16string text;
  Ref<Thing> other;
};

class Functions {
 public:
  explicit Functions(CProxyComposanteModeles& proxy) : proxy_(proxy) {}

  CXChaine Join(const char16_t* first, std::u16string_view second, const CXChaine& third, int number) {
    CXChaine joined = first ? first : u"null";
    joined.AjouteFormat(u"|%s|%s|%d", std::u16string(second), third, number);
    return joined;
  }
  int DayAt(SpecialControl* control, const CXDateHeure& date) { return control ? date.Day() : -1; }
  int Add(Thing* thing) { return ++thing->number; }
  Ref<ITableauVM> List(IValeurObjetVM* object, int count) {
    return CreateArray(proxy_.Context(), ghTypeRappel, count, proxy_.pclErreur(), [&](int) { return object; });
  }
  CXChaineAnsi Echo(const AnyText& text) { return static_cast<const char*>(text.text); }
  bool Throw() { throw std::bad_alloc(); }

 private:
  CProxyComposanteModeles& proxy_;
};

class Glue : public VmTest, private IResultatVM {
 protected:
  Value Run(const SurchargeFonctionVM& overload, const std::vector<Value>& values) {
    Value result;
    const host::Arguments arguments(values, overload.parameters());
    EXPECT_EQ(overload.entry({this, reinterpret_cast<uintptr_t>(&result)}, proxy_, arguments.array()), 0u);
    return result;
  }

  Value Get(const ProprieteTypeVM& row) {
    host::Vm::PropertyCall context;
    row.AnyGetter()(*thing_, CXBlocParametres(&vm_, static_cast<CallContext*>(&context)), &error_);
    return context.result;
  }

  void Set(const ProprieteTypeVM& row, const Value& value) {
    row.AnySetter()(*thing_, host::Arguments({&value, 1}, {&row.type_code, 1}).array(), call_, &error_);
  }

  const Ref<Thing> thing_ = MakeRef<Thing>();
  CXError error_;

 private:
  void Store(uintptr_t cookie, const void* address, uint32_t type_code) override {
    *reinterpret_cast<Value*>(cookie) = host::TakeResult(address, type_code);
  }
};

TEST_F(Glue, StubsPassTextsAndOmittedValuesAsTheBodyDeclaresThem) {
  constexpr auto kJoin = &Functions::Join;
  constexpr auto kWhole = Overload<kString79, kText83, kString7E, kString82, kInteger>().Calls<kJoin>();
  constexpr auto kNoTexts = Overload<kString79>().Calls<kJoin, nullptr, nullptr, nullptr, -1>();
  constexpr auto kEmptyTexts = Overload<kString79>().Calls<kJoin, kEmptyText, kEmptyText, kEmptyText, 0>();
  constexpr auto kFirstAsString = Overload<kString79, kString82, kText7A>().Calls<kJoin, nullptr, 0>();
  EXPECT_EQ(Run(kWhole, {u"a", u"b", u"c", 4}).AsText(), u"a|b|c|4");
  EXPECT_EQ(Run(kNoTexts, {}).AsText(), u"null|||-1");
  EXPECT_EQ(Run(kEmptyTexts, {}).AsText(), u"|||0");
  EXPECT_EQ(Run(kFirstAsString, {u"", u"b"}).AsText(), u"|b||0");
  EXPECT_EQ(Run(Overload<kAnsiString, kAnyText>().Calls<&Functions::Echo>(), {u"été"}).AsUtf8(), "été");
}

TEST_F(Glue, StubsPassObjectsAndHandOverOneReference) {
  constexpr auto kDayAt = Overload<kInteger, kControl, kOptionalDate>().Calls<&Functions::DayAt>();
  EXPECT_EQ(Run(kDayAt, {MakeRef<SpecialControl>(), CXDateHeure(2024, 3, 9)}).AsInt(), 9);
  EXPECT_EQ(Run(kDayAt, {MakeRef<Control>(), CXDateHeure(2024, 3, 9)}).AsInt(), -1);

  EXPECT_TRUE(Run(Overload<kNoResult, kObject>().Calls<&Functions::Add>(), {thing_}).IsEmpty());
  EXPECT_EQ(thing_->number, 1);

  constexpr auto kList = Overload<kArray, kRendezVousObject, kInteger>().Calls<&Functions::List>();
  {
    const Value array = Run(kList, {thing_, 2});
    EXPECT_EQ(array.ObjectAs<ITableauVM>()->ReferenceCount(), 1);
    EXPECT_EQ(thing_->ReferenceCount(), 3);
  }
  EXPECT_EQ(thing_->ReferenceCount(), 1);
  EXPECT_TRUE(Run(kList, {nullptr, 2}).IsEmpty());
}

TEST_F(Glue, AnExceptionBecomesTheErrorOfTheCall) {
  // What an earlier call left must not show in the report of this one.
  RaiseError(proxy_.pclErreur(), ErrorId::kInvalidValue, 1);
  RaiseError(&error_, ErrorId::kUnknownTask, u"t");
  EXPECT_TRUE(Run(Overload<kBoolean>().Calls<&Functions::Throw>(), {}).IsEmpty());
  EXPECT_TRUE(Get(Property<kInteger>(1, 0, 0).Calls<&Thing::Throw>()).IsEmpty());
  for (const CXError* error : {proxy_.pclErreur(), &error_}) {
    EXPECT_EQ(error->Level(), ErrorLevel::kError);
    EXPECT_EQ(error->Id(), ErrorId::kNone);
    EXPECT_TRUE(error->MessageIds().empty());
    EXPECT_EQ(error->Message(), u"std::bad_alloc");
  }
  EXPECT_EQ(vm_.types().failure_reports().size(), 2u);
}

TEST_F(Glue, RowsConvertWhatTheirOperationsTakeAndAnswer) {
  constexpr auto kNumber = Property<kValue>(1, 0, 0).Calls<&Thing::Half, &Thing::SetNumber>();
  Set(kNumber, 5);
  EXPECT_EQ(Get(kNumber).type(), ValueType::kReal);
  EXPECT_EQ(Get(kNumber).AsReal(), 2.5);
  Set(Property<kReal>(1, 0, 0).Calls<&Thing::Half, &Ignore>(), 9.0);
  EXPECT_EQ(thing_->number, 5);
  EXPECT_FALSE(error_.IsRaised());
  Set(kNumber, u"five");
  EXPECT_EQ(error_.Id(), ErrorId::kInvalidValue);

  constexpr auto kText = Property<kText7A>(1, 0, 0).Calls<&Thing::Prefix, &Thing::SetText>();
  Set(kText, u"abcd");
  EXPECT_EQ(Get(kText).AsText(), u"ab");

  constexpr auto kFriend = Property<kRappelObject>(1, 0, 0).Calls<&Thing::Friend, &Thing::SetFriend>();
  static_assert(!kFriend.getter && !kFriend.setter && !kText.object_getter && !kText.object_setter);
  EXPECT_TRUE(Get(kFriend).IsEmpty());
  Set(kFriend, MakeRef<Thing>());
  EXPECT_EQ(Get(kFriend).AsObject(), thing_->other.get());
  EXPECT_EQ(thing_->other->ReferenceCount(), 1);
}

TEST_F(Glue, TypeEntriesConstructCopyAndList) {
  thing_->number = 4;
  constexpr auto kFromModel = Constructor<kDocumentReference>().Calls<&Thing::Create, 1>();
  const Value model = thing_;
  const auto made =
      Ref<IValeurObjetVM>::Adopt(kFromModel.entry(host::Arguments({&model, 1}, kFromModel.parameters()).array()));
  EXPECT_EQ(made->ReferenceCount(), 1);
  Copies<&Thing::Copy>(*thing_, *made->pclObjet(), call_, nullptr);
  EXPECT_EQ(thing_->number, 5);

  constexpr auto kItems = Member(1, 0, kRappelObject, 0, kAccess20204).Calls<&Thing::Items>();
  EXPECT_EQ(Ref<ICollectionVM>::Adopt(kItems.accessor(*thing_, call_, nullptr))->ReferenceCount(), 1);
}

}  // namespace
}  // namespace kz::glue

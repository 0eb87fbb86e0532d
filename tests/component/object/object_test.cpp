#include <gmock/gmock.h>

#include "component/object/host_bound_object.h"
#include "component/object/object_base.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using testing::_;
using testing::Return;

class Note final : public VmObject<Note, ghTypeRappel> {
 public:
  void CopyFrom(const Note& source) { number = source.number; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&Note::CopyFrom>(call, error, source);
  }

  int number = 0;
};

class Other final : public VmObject<Other, ghTypeCalendrier> {};

class MockHostObject : public IObjetHoteVM {
 public:
  MOCK_METHOD(uintptr_t, nOperation3, (std::span<const uintptr_t>), (override));
  MOCK_METHOD(uintptr_t, nOperation4, (uintptr_t, uintptr_t, uintptr_t), (override));
  MOCK_METHOD(bool, bConvertit, (CXObjetBase*&, TypeHandle, const CXBlocParametres*, CXError*), (override));
  MOCK_METHOD(Ref<IValeurObjetVM>, Create, (IValeurObjetVM&, TypeHandle, size_t, const CXBlocParametres*, CXError*),
              (override));
  MOCK_METHOD(void, ReportError, (IContexteProprieteVM*, int, const CXError&), (override));
  MOCK_METHOD(void, HandOver, (), (override));
};

class VmObjects : public VmTest {
 protected:
  const Ref<Note> note_ = MakeRef<Note>();
};

TEST_F(VmObjects, AnObjectIsItselfThroughEveryInterfaceAndOnlyOfItsOwnType) {
  EXPECT_TRUE(note_->bMemeObjet(note_->piValeur()->piObjet().get()));
  EXPECT_FALSE(note_->bMemeObjet(MakeRef<Note>().get()));
  EXPECT_FALSE(note_->bMemeObjet(nullptr));
  EXPECT_EQ(note_->ReferenceCount(), 1);

  // The stand-in's host object converts by the same rule.
  for (int round = 0; round < 2; ++round, note_->_bAssureObjetHote()) {
    CXObjetBase* converted = nullptr;
    EXPECT_TRUE(note_->bConvertit(converted, ghTypeRappel, nullptr, nullptr));
    EXPECT_EQ(converted, note_.get());
    EXPECT_FALSE(note_->bConvertit(converted, ghTypeCalendrier, nullptr, nullptr));
    EXPECT_EQ(converted, nullptr);
  }
}

TEST_F(VmObjects, AssignmentRefusesAnotherType) {
  const auto source = MakeRef<Note>();
  source->number = 7;
  EXPECT_EQ(note_->nAffecte(nullptr, nullptr, *source), source.get());
  EXPECT_EQ(note_->nAffecte(nullptr, nullptr, *MakeRef<Other>()), nullptr);
  EXPECT_EQ(note_->number, 7);
}

TEST_F(VmObjects, TheHostObjectIsObtainedOnceAndDoesNotHoldItsOwner) {
  EXPECT_EQ(note_->pclObjetHote(), nullptr);
  ASSERT_TRUE(note_->_bAssureObjetHote());
  const IObjetHoteVM* const first = note_->pclObjetHote();
  note_->_bAssureObjetHote();
  EXPECT_EQ(note_->pclObjetHote(), first);
  EXPECT_EQ(note_->ReferenceCount(), 1);
}

TEST_F(VmObjects, ForwardsToTheHostObjectOrAnswersNothing) {
  Ref<IValeurObjetVM> created = MakeRef<Other>();
  gpiRegistreTypes = nullptr;
  EXPECT_EQ(note_->nAppelHote4(1, 2, 3), 0u);
  EXPECT_EQ(note_->nAppelHote3({}), 0u);
  EXPECT_EQ(note_->nCreeParHote(nullptr, nullptr, created), 0);
  EXPECT_FALSE(created);

  const auto host_object = MakeRef<MockHostObject>();
  note_->FixeObjetHote(host_object.get());
  EXPECT_CALL(*host_object, nOperation4(1, 3, 2)).WillOnce(Return(8));
  EXPECT_CALL(*host_object, bConvertit(_, ghTypeRappel, &call_, nullptr)).WillOnce(Return(false));
  EXPECT_CALL(*host_object, Create(_, ghTypeRappel, sizeof(Note), &call_, nullptr)).WillOnce(Return(MakeRef<Note>()));
  EXPECT_EQ(note_->nAppelHote4(1, 2, 3), 8u);
  CXObjetBase* converted = nullptr;
  EXPECT_FALSE(note_->bConvertit(converted, ghTypeRappel, &call_, nullptr));
  note_->nCreeParHote(&call_, nullptr, created);
  EXPECT_TRUE(created);
}

TEST_F(VmObjects, AnArrayThatCannotBeFilledIsNotAnswered) {
  CXError error;
  const auto same_note = [&](int) { return note_; };
  EXPECT_EQ(CreateArray(&context_, ghTypeRappel, 3, &error, same_note)->At(2), note_.get());
  EXPECT_EQ(CreateArray(&context_, ghTypeRappel, 0, &error, same_note)->Count(), 0);
  EXPECT_FALSE(CreateArray(nullptr, ghTypeRappel, 3, &error, same_note));
  EXPECT_FALSE(error.IsRaised());
  EXPECT_FALSE(CreateArray(&context_, ghTypeCalendrier, 3, &error, same_note));
  EXPECT_TRUE(error.IsRaised());
  EXPECT_EQ(note_->ReferenceCount(), 1);
}

class MockBinding : public ILiaisonHote {
 public:
  MOCK_METHOD(int, Bind, (Counted*, std::u16string_view, std::u16string_view, uintptr_t&, CXError*), (override));
  MOCK_METHOD(void, EndBinding, (), (override));
  MOCK_METHOD(int, Evaluate, (Counted*, CXValeur&, CXError*, int), (override));
};

TEST_F(VmObjects, AHostBoundObjectHoldsItsInterfaceFromBindingToRelease) {
  CObjetHoteLie column;
  CXValeur value;
  EXPECT_EQ(column.nAppelAvecCookie(nullptr, u"rows", u"price", nullptr), 0);

  const auto binding = MakeRef<testing::StrictMock<MockBinding>>();
  vm_.types().SetBinder([&](CObjetHoteLie&) { return Ref<ILiaisonHote>(binding); });
  EXPECT_EQ(column.nAppelSansCookie(nullptr, value, nullptr), 1);
  column.Libere();

  const testing::InSequence in_order;
  EXPECT_CALL(*binding, Bind).WillOnce(Return(5));
  EXPECT_CALL(*binding, Evaluate).WillOnce(Return(0));
  EXPECT_CALL(*binding, EndBinding);
  EXPECT_EQ(column.nAppelAvecCookie(nullptr, u"rows", u"price", nullptr), 5);
  EXPECT_EQ(column.nAppelSansCookie(nullptr, value, nullptr), 0);
  column.Libere();
  EXPECT_EQ(binding->ReferenceCount(), 1);
}

}  // namespace
}  // namespace kz

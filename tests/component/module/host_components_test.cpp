/*
 * Checks the functions through which the module uses a painter and a page gate that are registered
 * by name in a component manager. Without a component they answer empty or false; with one, the
 * tests look at what reaches it, what comes back and which references remain.
 */
#include "component/module/host_components.h"

#include <gmock/gmock.h>

#include "host/vm/types/page_gate.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using testing::FieldsAre;
using testing::Return;

class Product final : public Counted {};

class MockPainter : public IPeintreHote {
 public:
  MOCK_METHOD(int, Version, (), (const, override));
  MOCK_METHOD(Ref<Counted>, CreateMeasuringSurface, (Size, int, int), (override));
  MOCK_METHOD(Ref<Counted>, CreateImage, (Counted*, int, CXError*), (override));
  MOCK_METHOD(Ref<Counted>, CreateFramePainter, (), (override));
};

using HostComponents = VmTest;

TEST_F(HostComponents, PainterCallsAnswerWhatThePainterCreatesAndDoNotKeepIt) {
  EXPECT_FALSE(nPeintreAppelSimple({1, 1}, 16));
  EXPECT_FALSE(pclPeintreObtientObjet(nullptr, 0, nullptr));
  EXPECT_FALSE(pPeintreServiceEtendu());

  const auto painter = MakeRef<MockPainter>();
  const Ref<Counted> product = MakeRef<Product>();
  CXError error;
  vm_.components().Register(IPeintreHote::kName, painter);
  // nPeintreAppelSimple itself supplies the 1 between the size and the 16.
  EXPECT_CALL(*painter, CreateMeasuringSurface(FieldsAre(2, 3), 1, 16)).WillOnce(Return(product));
  EXPECT_CALL(*painter, CreateImage(product.get(), 1, &error)).WillOnce(Return(product));
  // Version is asked at each call: the answer 1 gives no frame painter, and 2 gives one.
  // CreateFramePainter is expected once, so the first call must not reach it.
  EXPECT_CALL(*painter, Version).WillOnce(Return(1)).WillOnce(Return(2));
  EXPECT_CALL(*painter, CreateFramePainter).WillOnce(Return(product));

  EXPECT_TRUE(nPeintreAppelSimple({2, 3}, 16) == product);
  EXPECT_TRUE(pclPeintreObtientObjet(product.get(), 1, &error) == product);
  EXPECT_FALSE(pPeintreServiceEtendu());
  EXPECT_TRUE(pPeintreServiceEtendu() == product);
  // One reference is the test's and one the manager's; a third would mean that a call kept the
  // painter.
  EXPECT_EQ(painter->ReferenceCount(), 2);
}

TEST_F(HostComponents, ANewStartBringsItsOwnManager) {
  const auto painter = MakeRef<MockPainter>();
  // The painter is in no manager yet, so the next call does not reach it; the single one expected
  // comes after the new start.
  EXPECT_CALL(*painter, CreateImage).Times(1);
  pclPeintreObtientObjet(nullptr, 0, nullptr);

  host::ComponentManager manager;
  manager.Register(IPeintreHote::kName, painter);
  const StartBlock block{.vm = &vm_, .component_manager = &manager};
  // The stop comes first because a module already started takes a further start without asking for
  // its services again.
  ExecuteMessage(static_cast<uint32_t>(ModuleMessage::kStop), 0);
  ExecuteMessage(static_cast<uint32_t>(ModuleMessage::kStart), reinterpret_cast<uintptr_t>(&block));
  pclPeintreObtientObjet(nullptr, 0, nullptr);
  EXPECT_TRUE(RequestComponent<IPeintreHote>({1, 2, 3, 4}, IPeintreHote::kName, nullptr));
  // The name alone is not enough: the component must also have the type asked for.
  EXPECT_FALSE(RequestComponent<IPageGate>({1, 2, 3, 4}, IPeintreHote::kName, nullptr));
}

TEST_F(HostComponents, PageGateCountsOnlyTheOpensThatSucceed) {
  EXPECT_FALSE(bOuvrePageGate(nullptr));

  const auto gate = MakeRef<host::PageGate>();
  vm_.components().Register(IPageGate::kName, gate);
  EXPECT_TRUE(bOuvrePageGate(nullptr));
  // A second open succeeds without opening the gate again, but each success needs a close of its
  // own. The failed open at the top counts for nothing, so the second close lets go of the gate.
  EXPECT_TRUE(bOuvrePageGate(nullptr));
  EXPECT_EQ(gate->OpenCount(), 1);
  FermePageGate();
  EXPECT_TRUE(gpiPageGate == gate);
  FermePageGate();
  EXPECT_FALSE(gpiPageGate);
  EXPECT_EQ(gate->ReferenceCount(), 2);
}

}  // namespace
}  // namespace kz

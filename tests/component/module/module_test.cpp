/*
 * Checks how the module starts and stops and how a function proxy holds an error. ModuleStart
 * sends the messages itself, with a VM that does not start the module, and watches which services
 * each start asks for. Successful starts are counted: later ones only add to the count, and the
 * module goes away once each has had its stop.
 */
#include "component/module/module.h"

#include <gmock/gmock.h>

#include "foundation/text/text_service.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using enum ModuleMessage;
using testing::ElementsAre;

class ModuleStart : public testing::Test {
 protected:
  // The module's state is global, so stops are sent until it is gone, however many starts the test
  // made. vm_ still exists here, as members are destroyed after this body.
  ~ModuleStart() override {
    while (ModuleObject()) Send(kStop);
  }

  static uintptr_t Send(ModuleMessage message, const void* parameter = nullptr) {
    return ExecuteMessage(static_cast<uint32_t>(message), reinterpret_cast<uintptr_t>(parameter));
  }
  uintptr_t Start(uint32_t version = 12, IGestionnaireComposantsHote* manager = nullptr) {
    const StartBlock block{.version = version, .vm = &vm_, .component_manager = manager};
    return Send(kStart, &block);
  }
  // Since the last time.
  std::vector<int> ServicesAsked() {
    std::vector<int> numbers;
    for (; seen_ < vm_.services_asked().size(); ++seen_)
      numbers.push_back(static_cast<int>(vm_.services_asked()[seen_]));
    return numbers;
  }

  host::Vm vm_{{.start_own_layer = false}};
  size_t seen_ = 0;
};

TEST_F(ModuleStart, OnlyTheFirstStartAsksForTheServices) {
  host::ComponentManager own_manager;
  // With a block of version 11 the manager in it is passed over for the VM's. With version 12, as
  // at the end of the test, it is taken and service 7 is not asked for.
  EXPECT_EQ(Start(11, &own_manager), 1u);
  EXPECT_THAT(ServicesAsked(), ElementsAre(9, 10, 12, 13, 15, 7, 1, 5, 2, 3, 4, 8, 14));
  EXPECT_EQ(gpiGestionnaireComposants, &vm_.components());

  EXPECT_EQ(Start(), 1u);
  EXPECT_THAT(ServicesAsked(), ElementsAre());
  Send(kStop);
  EXPECT_TRUE(ModuleObject());
  Send(kStop);
  EXPECT_FALSE(ModuleObject());

  Start(12, &own_manager);
  EXPECT_THAT(ServicesAsked(), ElementsAre(9, 10, 12, 13, 15, 1, 5, 2, 3, 4, 8, 14));
  EXPECT_EQ(gpiGestionnaireComposants, &own_manager);
}

TEST_F(ModuleStart, KeepsTheHostsNumbersAndItsHighestVersion) {
  // The version kept does not fall, even across stops: 5 leaves 22 in place and 25 leaves 30, so
  // the order of the cases matters. The context follows the latest answer instead.
  for (const auto& [answer, kept] : {std::pair{5u, 22u}, {30u, 30u}, {25u, 30u}, {~0u, ~0u}}) {
    vm_.options() = {.host_number = answer, .language = 9, .version = answer};
    Start();
    EXPECT_EQ(gnVersionHote, kept);
    EXPECT_EQ(gnContexteHote, answer);
    EXPECT_EQ(gnLangueHote, 9u);
    Send(kStop);
  }
  // These globals outlive the module, so the values of the last case would reach the tests that
  // follow.
  gnVersionHote = kModuleVersion;
  gnContexteHote = 0;
  gnLangueHote = kDefaultHostLanguage;
}

TEST_F(ModuleStart, AFailedStartIsNotCountedAndIsTriedAgain) {
  // Two refused starts and a good one are ended by a single stop, which shows that the refusals
  // were not counted.
  vm_.Withhold("Execution");
  EXPECT_EQ(Start(), 0u);
  EXPECT_EQ(Start(), 0u);
  vm_.Withhold("");
  EXPECT_EQ(Start(), 1u);
  EXPECT_EQ(TypeRegistry(), &vm_.types());
  Send(kStop);
  EXPECT_FALSE(ModuleObject());
}

TEST_F(ModuleStart, AStartWithoutVmSucceedsAndBindsNothing) {
  // This start counts although it has no VM, so the next one is no longer the first and asks for
  // nothing.
  const StartBlock block;
  EXPECT_EQ(Send(kStart, &block), 1u);
  EXPECT_EQ(Start(), 1u);
  EXPECT_THAT(ServicesAsked(), ElementsAre());
}

TEST_F(ModuleStart, OtherMessagesAnswerTheSameWithOrWithoutModule) {
  // The first round runs without the module; Start in the loop's last part brings it up for the
  // second.
  for (int starts = 0; starts < 2; ++starts, Start()) {
    for (const uint32_t message : {4879, 5684, 5864}) EXPECT_EQ(ExecuteMessage(message, 0), 1u) << message;
    for (const uint32_t message : {5238, 3985, 1}) EXPECT_EQ(ExecuteMessage(message, 0), 0u) << message;
    host::TextService other;
    // The address travels as a plain number, so it must be that of the interface, which can differ
    // from that of the whole object.
    EXPECT_EQ(Send(kReplaceTextService, static_cast<IServiceTexteHote*>(&other)), 1u);
    EXPECT_EQ(gpiServiceTexte, &other);
  }
}

using FunctionProxy = VmTest;

TEST_F(FunctionProxy, AnErrorStaysUntilItIsReplacedOrCleared) {
  const CallContext other;
  EXPECT_TRUE(proxy_.bExecuteAvecContexte(other));
  SignaleErreurVM(proxy_, ErrorId::kInvalidValue, 41);
  // A proxy with an error refuses to run and keeps its own context. The error belongs to that
  // proxy alone: a new one runs.
  EXPECT_FALSE(proxy_.bExecuteAvecContexte(other));
  EXPECT_EQ(proxy_.nExecuteAvecContexte(other), 0);
  EXPECT_EQ(proxy_.Context(), &context_);
  EXPECT_TRUE(CProxyComposanteModeles().bExecuteAvecContexte(other));

  proxy_.ReportWrongControl(u"Agenda1");
  EXPECT_NE(proxy_.pclErreur()->Message().find(u"Agenda1"), std::u16string::npos);
  EXPECT_EQ(proxy_.pclErreur()->Message().find(u"41"), std::u16string::npos);
  // TakeError clears the error as well as giving its number, so the call after it runs.
  EXPECT_EQ(TakeError(), ErrorId::kControlHasNoModel);
  EXPECT_TRUE(proxy_.bExecuteAvecContexte(other));
}

TEST_F(FunctionProxy, OnlyTheCreatingThreadCanBeSet) {
  EXPECT_TRUE(proxy_.bFixePropriete(1, 1234));
  EXPECT_FALSE(proxy_.bFixePropriete(2, 5));
  EXPECT_EQ(proxy_.CreatingThread(), 1234u);
}

}  // namespace
}  // namespace kz

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "component/module/message_commands.h"
#include "host/vm/loader/library.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using enum ModuleMessage;
using host::Value;

bool IsLoaded() {
  void* const handle = dlopen(host::SharedLibrary::DefaultPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(WholeLife, LoadsWorksAndUnloadsTwiceLeavingNothing) {
  const int64_t buffers_before = LiveBuffers();
  std::vector<std::u16string> first_commands;
  for (int round = 0; round < 2; ++round) {
    {
      host::Vm vm;
      host::Library library(vm);
      // One call of each painter function, so that every stub and body runs in each round.
      const std::pair<uint32_t, host::Library::Values> painter_calls[] = {
          {72, {-2}},
          {73, {0xC0C0C0}},
          {74, {1, 2, 3, 4, 0x0000FF, 0x123456}},
          {75, {u"x", 12}},
          {76, {u"AB", u"t"}},
          {77, {1}},
          {78, {1, 2, 3, 4, 0}},
          {79, {3, 7}},
          {80, {1, 2, 3, 4}},
          {81, {}},
          {82, {false}},
          {83, {true}},
          {84, {0.1}},
      };
      std::vector<std::u16string> commands;
      for (const auto& [function, arguments] : painter_calls)
        commands.push_back(library.Call(function, arguments).AsText());
      if (round == 0) first_commands = commands;
      EXPECT_EQ(commands, first_commands);
      for (const std::u16string& command : commands) EXPECT_EQ(command.front(), u'\033');
      EXPECT_EQ(library.Call(74, {1, 2, 3, 4, 0x0000FF, 0x123456}).AsText(), u"\033R(1,2,3,4,R,RVB(86,52,18))");
      EXPECT_EQ(library.TryCall(73, {-3}).error.Id(), ErrorId::kInvalidValue);

      const Value marker = library.Create(registration::kMarqueur);
      const Value copy = library.Create(registration::kMarqueur);
      library.Set(marker, 268, u"north");
      library.Set(marker, 270, 2.5);
      EXPECT_TRUE(library.Get(marker, 267).AsObject());
      library.Copy(copy, marker);
      library.Reset(marker);
      EXPECT_EQ(library.Get(copy, 268).AsText(), u"north");
      EXPECT_EQ(library.Get(copy, 270).AsReal(), 2.5);
      EXPECT_EQ(library.Get(marker, 268).AsText(), u"");
      // A document takes its tree's memory from pools of this thread, which must not keep the library loaded.
      EXPECT_EQ(library.Call(53, {library.Call(64, {u"one\r\ntwo"})}).AsText(), u"one\r\ntwo");
      EXPECT_TRUE(IsLoaded());
    }
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(LiveBuffers(), buffers_before);
  }
}

TEST(WholeLife, ALibraryThatCannotLoadOrStartIsAFailure) {
  host::Vm vm;
  EXPECT_THAT([&] { host::Library library(vm, "missing.so"); },
              testing::ThrowsMessage<host::Failure>(testing::HasSubstr("missing.so")));
  for (const char* name : {"Execution", "pQueryProxy", "FinConversion", "nModuloEx"}) {
    vm.Withhold(name);
    EXPECT_THROW(host::Library library(vm), host::Failure) << name;
    EXPECT_FALSE(IsLoaded()) << name;
  }
}

// The library, freshly loaded and not started.
class Exports : public testing::Test {
 protected:
  uintptr_t Send(ModuleMessage message, const void* parameter = nullptr) {
    return library_->Execution(static_cast<uint32_t>(message), reinterpret_cast<uintptr_t>(parameter));
  }

  host::Vm vm_;
  const StartBlock block_{.vm = &vm_};
  std::optional<host::SharedLibrary> library_{std::in_place};
};

TEST_F(Exports, TheVmIsToldOnceOfAModuleThatWasNotStopped) {
  struct Case {
    // u begins a use and e ends one; s starts and t stops.
    std::string_view steps;
    int notices_before_unload;
    int notices;
  };
  const Case cases[] = {
      {"uste", 0, 0}, {"usste", 1, 1}, {"uuse", 0, 1}, {"se", 0, 1}, {"usee", 1, 1}, {"ue", 0, 0}, {"tuse", 1, 1},
  };
  for (const Case& c : cases) {
    const int before = vm_.end_notices();
    library_.emplace();
    for (const char step : c.steps) {
      if (step == 'u') library_->bExternalInitLibrary();
      if (step == 'e') library_->ExternalTermLibrary();
      if (step == 's') Send(kStart, &block_);
      if (step == 't') Send(kStop);
    }
    EXPECT_EQ(vm_.end_notices() - before, c.notices_before_unload) << c.steps;
    library_.reset();
    EXPECT_EQ(vm_.end_notices() - before, c.notices) << c.steps;
  }
}

TEST_F(Exports, HostTypesAreResolvedOnlyInAStartedModule) {
  EXPECT_EQ(Send(kResolveHostTypes), 1u);
  Send(kStart, &block_);
  EXPECT_EQ(Send(kResolveHostTypes), 1u);
  vm_.types().Unregister(registration::kGeoPosition);
  EXPECT_EQ(Send(kResolveHostTypes), 2u);
  vm_.types().SetVersion(1);
  EXPECT_EQ(Send(kResolveHostTypes), 1u);
  vm_.types().SetVersion(2);
  vm_.types().Register(registration::kGeoPosition);
  Send(kStop);
  EXPECT_EQ(Send(kResolveHostTypes), 2u);
}

TEST_F(Exports, AnswersTwoProxiesAndNoOther) {
  EXPECT_EQ(library_->pQueryProxy(12), nullptr);
  const auto root = Ref<IProxyModeles>::Adopt(static_cast<IProxyModeles*>(library_->pQueryProxy(kRootProxyId)));
  EXPECT_EQ(root->nNumeroComposante(), 70);
  EXPECT_FALSE(root->pPeintre());

  auto* const first = static_cast<CProxyComposanteModeles*>(library_->pQueryProxy(kFunctionProxyId));
  auto* const second = static_cast<CProxyComposanteModeles*>(library_->pQueryProxy(kFunctionProxyId));
  EXPECT_NE(first->pclErreur(), second->pclErreur());
  EXPECT_EQ(first->InfoComposante(34, 0), 82u);
  first->Libere();
  second->Libere();

  uint32_t numbers[] = {1, 1};
  char16_t texts[] = {u'a', u'b'};
  library_->DeclareProxy(&numbers[0], &texts[0], &numbers[1], &texts[1]);
  EXPECT_THAT(numbers, testing::Each(0u));
  EXPECT_THAT(texts, testing::Each(u'\0'));
}

TEST_F(Exports, MessageTextsNeverOverrunTheirBuffer) {
  const auto read = [&](uint32_t id, uint32_t capacity) {
    // Exactly that large, so that the sanitizer sees a write on either side.
    const auto buffer = std::make_unique<char16_t[]>(capacity);
    MessageTextRequest request{.message_id = id, .buffer = buffer.get(), .capacity = capacity, .length = 99};
    const int32_t length = library_->CommandeComposante(3, reinterpret_cast<uintptr_t>(&request));
    EXPECT_EQ(request.length, static_cast<uint32_t>(length));
    EXPECT_TRUE(capacity == 0 || buffer[length] == u'\0');
    return std::u16string(buffer.get(), length);
  };
  const std::u16string whole = read(1016, 500);
  ASSERT_GT(whole.size(), 4u);
  EXPECT_EQ(read(1016, whole.size() + 1), whole);
  EXPECT_EQ(read(1016, 5), whole.substr(0, 4));
  EXPECT_EQ(read(1016, 1), u"");
  EXPECT_EQ(read(1016, 0), u"");
  EXPECT_EQ(read(1, 500), u"");

  EXPECT_EQ(library_->CommandeComposante(4, 1016), 0);
  EXPECT_EQ(library_->CommandeComposante(4, 1), -1);
  EXPECT_EQ(library_->CommandeComposante(5, 1016), 0);
}

}  // namespace
}  // namespace kz

#pragma once

#include <type_traits>

#include "bindings/glue/crossing.h"
#include "bindings/glue/families.h"
#include "component/module/function_proxy.h"

namespace kz::glue {

// A body is a method of a class constructed from the proxy, or a free function, which may take the proxy first.
template <auto kBody, class Arguments>
decltype(auto) RunBody(CProxyComposanteModeles& proxy, ArgumentArray arguments) {
  if constexpr (std::is_member_function_pointer_v<decltype(kBody)> &&
                !std::is_convertible_v<CProxyComposanteModeles*, ObjectOf<kBody>*>) {
    ObjectOf<kBody> functions(proxy);
    return CallWithArguments<kBody, Arguments>(arguments, functions);
  } else {
    return CallWithArguments<kBody, Arguments>(arguments, proxy);
  }
}

template <uint32_t kResult, auto kBody, class Arguments>
uint32_t Stub(const ReturnSlot& slot, CProxyComposanteModeles& proxy, ArgumentArray arguments) noexcept {
  const auto run = [&]() -> decltype(auto) {
    if constexpr (kArityOf<kBody> == Arguments::kCount) {
      return CallWithArguments<kBody, Arguments>(arguments);
    } else {
      return RunBody<kBody, Arguments>(proxy, arguments);
    }
  };
  try {
    if constexpr (kResult == code::kNoResult) {
      static_cast<void>(run());
    } else {
      WriteResult<kResult>(
          run(), [&](const void* result) { slot.receiver->Store(slot.cookie, result, code::BaseOf(kResult)); });
    }
  } catch (...) {
    ReportCaughtException(proxy.pclErreur());
  }
  return 0;
}

// The record of an overload with that signature:
//
//   Overload<kNoResult, kControl, kInteger>().Calls<&Functions::AgendaChangeModeAffichage, -1>()
//
// The values after the body are passed for the trailing parameters that the overload leaves out.
template <uint32_t kResult, uint32_t... kParameters>
struct Overload : SurchargeFonctionVM {
  constexpr Overload() : SurchargeFonctionVM{nullptr, kSignature<kResult, kParameters...>, sizeof...(kParameters)} {}

  template <auto kBody, auto... kOmitted>
  constexpr SurchargeFonctionVM Calls() const {
    using Arguments = typename Given<kParameters...>::template Then<kOmitted...>;
    return {&Stub<kResult, kBody, Arguments>, signature, parameter_word};
  }
};

}  // namespace kz::glue

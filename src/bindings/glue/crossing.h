#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "component/descriptor/type_codes.h"
#include "component/object/any_text.h"
#include "component/object/control.h"
#include "component/object/object_base.h"
#include "component/object/vm_context.h"
#include "component/value/value.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"
#include "foundation/text/text_record.h"
#include "foundation/time/date_time.h"

// How a value crosses between the form that its type code gives and the type that an operation declares.

namespace kz::glue {

// The codes of a signature, shared by all the overloads that have it.
template <uint32_t... kCodes>
inline constexpr uint32_t kSignature[sizeof...(kCodes) + 1] = {kCodes..., 0};

// In a list of omitted arguments, the empty text. nullptr stands for no text.
struct EmptyText {};
inline constexpr EmptyText kEmptyText;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A pointer or an optional tells that there is no text; any other type takes that as the empty text.
template <class Text>
Text TextAs(const char16_t* text) {
  if constexpr (std::is_pointer_v<Text>) {
    return text;
  } else if constexpr (kIsOptional<Text>) {
    return text ? Text(text) : std::nullopt;
  } else {
    return Text(text ? text : u"");
  }
}

// Lends the payload, by address when the parameter is a pointer.
template <class Parameter, class Payload>
decltype(auto) Lend(const Payload& payload) {
  if constexpr (std::is_pointer_v<Parameter>) {
    return &payload;
  } else {
    return payload;
  }
}

// The argument at `address`, for a parameter of that type. A pointer to a more specific class than the code promises
// is null when the object is of another class.
template <class Parameter, uint32_t kCode>
decltype(auto) ReadArgument(const void* address) {
  using enum code::Passing;
  using Plain = std::remove_cvref_t<Parameter>;
  constexpr code::Passing kPassing = code::PassingOf(kCode);
  if constexpr (kPassing == kBoolean || kPassing == kInteger) {
    return static_cast<Plain>(*static_cast<const int32_t*>(address));
  } else if constexpr (kPassing == kReal) {
    return static_cast<Plain>(*static_cast<const double*>(address));
  } else if constexpr (kPassing == kDate) {
    return Lend<Parameter>(*static_cast<const CXDateHeure*>(address));
  } else if constexpr (kPassing == kValue) {
    return Lend<Parameter>(*static_cast<const CXValeur*>(address));
  } else if constexpr (kPassing == kAnyText) {
    return Lend<Parameter>(*static_cast<const AnyText*>(address));
  } else if constexpr (kPassing == kText) {
    return TextAs<Plain>(*static_cast<const char16_t* const*>(address));
  } else if constexpr (kPassing == kString && std::is_same_v<Bare<Parameter>, CXChaine>) {
    return Lend<Parameter>(*static_cast<const CXChaine*>(address));
  } else if constexpr (kPassing == kString && std::is_same_v<Plain, std::u16string_view>) {
    return static_cast<const CXChaine*>(address)->view();
  } else if constexpr (kPassing == kString) {
    return TextAs<Plain>(static_cast<const CXChaine*>(address)->view().data());
  } else if constexpr (kPassing == kControl && std::is_reference_v<Parameter>) {
    return **static_cast<IControleHote* const*>(address);
  } else if constexpr (kPassing == kControl) {
    return dynamic_cast<Parameter>(*static_cast<IControleHote* const*>(address));
  } else if constexpr (kPassing == kRecord) {
    return +*static_cast<CXFicheTextes* const*>(address);
  } else if constexpr (kPassing == kArray) {
    return +*static_cast<ITableauVM* const*>(address);
  } else {
    static_assert(kPassing == kObject && std::is_pointer_v<Parameter>, "an object may be null: take a pointer");
    return dynamic_cast<Parameter>(*static_cast<CXObjetBase* const*>(address));
  }
}

// A fixed value, for a parameter that the overload leaves out.
template <class Parameter, auto kValue>
auto OmittedArgument() {
  using Plain = std::remove_cvref_t<Parameter>;
  using Given = std::remove_const_t<decltype(kValue)>;
  if constexpr (std::is_same_v<Given, EmptyText>) {
    return TextAs<Plain>(u"");
  } else if constexpr (std::is_null_pointer_v<Given> && std::is_pointer_v<Plain>) {
    return nullptr;
  } else if constexpr (std::is_null_pointer_v<Given>) {
    return TextAs<Plain>(nullptr);
  } else {
    return static_cast<Plain>(kValue);
  }
}

// The arguments of one overload: those that the VM passes, then the fixed ones.
template <uint32_t... kCodes>
struct Given {
  template <auto... kOmitted>
  struct Then {
    static constexpr size_t kCount = sizeof...(kCodes) + sizeof...(kOmitted);

    template <size_t kIndex, class Parameter>
    static decltype(auto) Read(const void* const* arguments) {
      if constexpr (kIndex < sizeof...(kCodes)) {
        return ReadArgument<Parameter, kSignature<kCodes...>[kIndex]>(arguments[kIndex]);
      } else {
        return OmittedArgument<Parameter, std::get<kIndex - sizeof...(kCodes)>(std::tuple(kOmitted...))>();
      }
    }
  };
};

// Calls `body(leading..., arguments...)`.
template <auto kBody, class Arguments, class... Leading>
decltype(auto) CallWithArguments([[maybe_unused]] const void* const* arguments, Leading&... leading) {
  static_assert(kArityOf<kBody> == sizeof...(Leading) + Arguments::kCount,
                "the overload and its omitted values must supply every parameter of the body");
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>)->decltype(auto) {
    return std::invoke(kBody, leading...,
                       Arguments::template Read<kIndex, ParameterOf<kBody, sizeof...(Leading) + kIndex>>(arguments)...);
  }
  (std::make_index_sequence<Arguments::kCount>());
}

// A reference for the VM on what an operation answered: a Ref, a lent pointer or nullptr.
template <class Interface, class Answer>
Interface* ReferenceForVm(const Answer& answer) {
  if constexpr (std::is_null_pointer_v<Answer>) {
    return nullptr;
  } else if constexpr (std::is_pointer_v<Answer>) {
    return Ref<Interface>(dynamic_cast<Interface*>(answer)).Detach();
  } else {
    return ReferenceForVm<Interface>(answer.get());
  }
}

// Calls `deliver(address)` on the result, put in the form that the code gives.
template <uint32_t kCode, class Result, class Deliver>
void WriteResult(const Result& result, Deliver deliver) {
  using enum code::Passing;
  constexpr code::Passing kPassing = code::PassingOf(kCode);
  const auto deliver_as = [&]<class Form>(const Form& form) { deliver(&form); };
  if constexpr (kPassing == kBoolean) {
    deliver_as(uint32_t{static_cast<bool>(result)});
  } else if constexpr (kPassing == kInteger) {
    deliver_as(static_cast<int32_t>(result));
  } else if constexpr (kPassing == kReal) {
    deliver_as(static_cast<double>(result));
  } else if constexpr (kPassing == kDate) {
    deliver_as(CXDateHeure(result));
  } else if constexpr (kPassing == kText && std::is_pointer_v<Result>) {
    deliver_as(static_cast<const char16_t*>(result));
  } else if constexpr (kPassing == kText) {
    deliver_as(CXChaine(result).view().data());
  } else if constexpr (kPassing == kString) {
    deliver_as(CXChaine(result));
  } else if constexpr (kPassing == kAnsiString) {
    deliver_as(CXChaineAnsi(result));
  } else if constexpr (kPassing == kValue && std::is_pointer_v<Result>) {
    deliver_as(result ? CXValeur(*result) : CXValeur());
  } else if constexpr (kPassing == kValue) {
    deliver_as(CXValeur(result));
  } else if constexpr (kPassing == kRecord) {
    deliver_as(ReferenceForVm<CXFicheTextes>(result));
  } else if constexpr (kPassing == kArray) {
    deliver_as(ReferenceForVm<ITableauVM>(result));
  } else {
    static_assert(kPassing == kObject);
    deliver_as(ReferenceForVm<IValeurObjetVM>(result));
  }
}

// From a handler: makes the exception a failure of the call, since none may reach the VM.
void ReportCaughtException(CXError* error) noexcept;

}  // namespace kz::glue

#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "component/object/object_interfaces.h"
#include "foundation/errors/error.h"

namespace kz {

// The result and the parameters of a function; a member function has its object as first parameter.
template <class Function>
struct FunctionTraits;

template <class R, class... Args, bool kNoexcept>
struct FunctionTraits<R (*)(Args...) noexcept(kNoexcept)> {
  using Result = R;
  using Parameters = std::tuple<Args...>;
};
template <class R, class C, class... Args, bool kNoexcept>
struct FunctionTraits<R (C::*)(Args...) noexcept(kNoexcept)> : FunctionTraits<R (*)(C&, Args...)> {};
template <class R, class C, class... Args, bool kNoexcept>
struct FunctionTraits<R (C::*)(Args...) const noexcept(kNoexcept)> : FunctionTraits<R (*)(C&, Args...)> {};

template <auto kFunction>
using ResultOf = typename FunctionTraits<decltype(kFunction)>::Result;
template <auto kFunction>
inline constexpr size_t kArityOf = std::tuple_size_v<typename FunctionTraits<decltype(kFunction)>::Parameters>;
template <auto kFunction, size_t kIndex>
using ParameterOf = std::tuple_element_t<kIndex, typename FunctionTraits<decltype(kFunction)>::Parameters>;

// A parameter's type without reference, pointer and const.
template <class Parameter>
using Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Parameter>>>;

// The class that an operation works on.
template <auto kOperation>
using ObjectOf = Bare<ParameterOf<kOperation, 0>>;

// Runs an operation of an object and gives it, in whatever order it declares them, what it asks for of the call
// parameters and the error object. Any other parameter is what `argument(std::type_identity<Parameter>)` answers.
template <auto kOperation, class Argument>
decltype(auto) CallOperation(ObjectOf<kOperation>& object, const CXBlocParametres* call, CXError* error,
                             Argument argument) {
  const auto supply = [&]<class Parameter>(std::type_identity<Parameter> parameter) -> decltype(auto) {
    if constexpr (std::is_same_v<Bare<Parameter>, CXBlocParametres>) {
      static_assert(std::is_pointer_v<Parameter>, "the call parameters may be null: take a pointer");
      return call;
    } else if constexpr (std::is_same_v<Bare<Parameter>, CXError>) {
      static_assert(std::is_pointer_v<Parameter>, "the error object may be null: take a pointer");
      return error;
    } else {
      return argument(parameter);
    }
  };
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>)->decltype(auto) {
    return std::invoke(kOperation, object, supply(std::type_identity<ParameterOf<kOperation, kIndex + 1>>())...);
  }
  (std::make_index_sequence<kArityOf<kOperation> - 1>());
}

// Runs a copy operation, which takes its source by pointer or by reference. False when the source is of another class.
template <auto kCopy>
bool CallCopy(ObjectOf<kCopy>& target, const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  auto* const other = dynamic_cast<ObjectOf<kCopy>*>(&source);
  if (!other) return false;
  CallOperation<kCopy>(target, call, error, [other]<class Parameter>(std::type_identity<Parameter>) -> Parameter {
    if constexpr (std::is_pointer_v<Parameter>) {
      return other;
    } else {
      return *other;
    }
  });
  return true;
}

}  // namespace kz

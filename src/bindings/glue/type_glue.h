#pragma once

#include <type_traits>

#include "bindings/glue/crossing.h"
#include "bindings/glue/families.h"
#include "component/descriptor/type_descriptor.h"
#include "component/object/collection.h"

// The entries of a type descriptor, each made from one operation. An operation is a method of a class that the object
// is or derives from, or a free function that takes such an object first. It may take the call parameters
// (`const CXBlocParametres*`) and the error object (`CXError*`), anywhere among its parameters.

namespace kz::glue {

// Runs the operation on the object, as the class that declares it.
template <auto kOperation, class Argument>
decltype(auto) RunOn(CXObjetBase& object, const CXBlocParametres& call, CXError* error, Argument argument) {
  return CallOperation<kOperation>(dynamic_cast<ObjectOf<kOperation>&>(object), &call, error, argument);
}

// For an operation that has no parameter of its own.
struct NoArgument {};

template <uint32_t kCode, auto kRead>
void Getter(CXObjetBase& object, const CXBlocParametres& call, CXError* error) noexcept try {
  WriteResult<kCode>(RunOn<kRead>(object, call, error, NoArgument()),
                     [&](const void* value) { call.vm->ReturnValue(call, value, code::BaseOf(kCode)); });
} catch (...) {
  ReportCaughtException(error);
}

template <uint32_t kCode, auto kWrite>
void Setter(CXObjetBase& object, ArgumentArray value, const CXBlocParametres& call, CXError* error) noexcept try {
  RunOn<kWrite>(object, call, error, [value]<class Parameter>(std::type_identity<Parameter>) -> decltype(auto) {
    return ReadArgument<Parameter, kCode>(value[0]);
  });
} catch (...) {
  ReportCaughtException(error);
}

template <auto kAccess>
ICollectionVM* Accessor(CXObjetBase& object, const CXBlocParametres& call, CXError* error) noexcept try {
  return ReferenceForVm<ICollectionVM>(RunOn<kAccess>(object, call, error, NoArgument()));
} catch (...) {
  ReportCaughtException(error);
  return nullptr;
}

template <auto kCopy>
void Copies(CXObjetBase& target, CXObjetBase& source, const CXBlocParametres& call, CXError* error) noexcept try {
  CallCopy<kCopy>(dynamic_cast<ObjectOf<kCopy>&>(target), &call, error, source);
} catch (...) {
  ReportCaughtException(error);
}

template <auto kReset>
void Resets(CXObjetBase& object, const CXBlocParametres& call, CXError* error) noexcept try {
  RunOn<kReset>(object, call, error, NoArgument());
} catch (...) {
  ReportCaughtException(error);
}

template <TypeHandle& kHandle>
void SetsHandle(TypeHandle handle) noexcept {
  kHandle = handle;
}

template <auto kCreate, class Arguments>
IValeurObjetVM* Construct(ArgumentArray arguments) noexcept try {
  return ReferenceForVm<IValeurObjetVM>(CallWithArguments<kCreate, Arguments>(arguments));
} catch (...) {
  ReportCaughtException(nullptr);
  return nullptr;
}

// The record of a constructor with those parameters. `Calls` takes a free or static function, then the values for the
// trailing parameters that the overload leaves out.
template <uint32_t... kParameters>
struct Constructor : SurchargeConstructeurVM {
  constexpr Constructor()
      : SurchargeConstructeurVM{nullptr, kSignature<code::kNoResult, kParameters...>,
                                kConstructorFlag + sizeof...(kParameters)} {}

  template <auto kCreate, auto... kOmitted>
  constexpr SurchargeConstructeurVM Calls() const {
    using Arguments = typename Given<kParameters...>::template Then<kOmitted...>;
    return {&Construct<kCreate, Arguments>, this->signature, this->parameter_word};
  }
};

// The list of a type whose one constructor has no parameter.
template <auto kCreate, auto... kOmitted>
inline constexpr SurchargeConstructeurVM kConstructedBy[] = {Constructor<>().Calls<kCreate, kOmitted...>()};

// For `kConstructedBy<&New<Class>>`.
template <class Object>
Ref<Object> New() {
  return MakeRef<Object>();
}

// The access words of the rows.
inline constexpr uint32_t kReadOnly = 0x2;
inline constexpr uint32_t kReadWrite = 0x202;
inline constexpr uint32_t kAccess302 = 0x302;
inline constexpr uint32_t kAccess602 = 0x602;
inline constexpr uint32_t kAccessE02 = 0xE02;
inline constexpr uint32_t kAccess208 = 0x208;
inline constexpr uint32_t kAccess20204 = 0x20204;
inline constexpr uint32_t kAccess20206 = 0x20206;

// A type or a row is of kind 0x81 when the top bit of its attributes is set, and else of kind 0x80.
constexpr uint32_t KindOf(uint32_t attributes) { return 0x80 | attributes >> 31; }

// For the setter of a property that takes a value and does nothing with it.
inline void Ignore(CXObjetBase&) {}

// The row of a property of that type:
//
//   Property<kInteger>(175, 0x6E792CEB, 0x41000200).Calls<&Item::nGetCouleur, &Item::SetCouleur>()
//
// A row without a second operation is read only.
template <uint32_t kCode>
struct Property : ProprieteTypeVM {
  constexpr Property(uint32_t id, uint32_t name_hash, uint32_t attributes, uint32_t access = kReadWrite)
      : ProprieteTypeVM{.id = id,
                        .name_hash = name_hash,
                        .attributes = attributes,
                        .kind = KindOf(attributes),
                        .type_code = kCode,
                        .access = access} {}

  template <auto kRead, auto kWrite = nullptr>
  constexpr ProprieteTypeVM Calls() const {
    constexpr bool kIsObject = code::PassingOf(kCode) == code::Passing::kObject;
    ProprieteTypeVM row = *this;
    (kIsObject ? row.object_getter : row.getter) = &Getter<kCode, kRead>;
    if constexpr (!std::is_null_pointer_v<decltype(kWrite)>) {
      (kIsObject ? row.object_setter : row.setter) = &Setter<kCode, kWrite>;
    }
    return row;
  }
};

// The row of a member, whose operation answers an ICollectionVM.
struct Member : MembreTypeVM {
  constexpr Member(uint32_t id, uint32_t name_hash, uint32_t type_code, uint32_t attributes, uint32_t access)
      : MembreTypeVM{id, name_hash, attributes, KindOf(attributes), type_code, nullptr, access} {}

  template <auto kAccess>
  constexpr MembreTypeVM Calls() const {
    MembreTypeVM row = *this;
    row.accessor = &Accessor<kAccess>;
    return row;
  }
};

}  // namespace kz::glue

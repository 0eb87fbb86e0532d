#pragma once

#include <cstdint>

namespace kz {

class IContexteProprieteVM;

// The parameters of a call between the VM and a value: which VM calls, and from where. It lives on the caller's stack
// and only lends what it points to.
struct CXBlocParametres {
  // The size that the record states for itself, by which the VM knows its revision.
  static constexpr uint32_t kStatedSize = 32;

  explicit CXBlocParametres(IContexteProprieteVM* vm = nullptr, void* call_context = nullptr)
      : vm(vm), call_context(call_context) {}

  uint32_t size = kStatedSize;
  IContexteProprieteVM* vm;
  void* call_context;  // The VM's own; it is only handed back.
};

}  // namespace kz

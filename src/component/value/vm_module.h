#pragma once

#include <string_view>

namespace kz {

// The handle of the VM that loaded the module: it finds the VM's entry points by name. They are not looked up as
// symbols, because some have the same names as the module's own exports.
class IModuleVM {
 public:
  using EntryPoint = void (*)();

  // Null when the VM has no such entry point.
  virtual EntryPoint FindEntryPoint(std::string_view name) const = 0;

  // The same, as the function that the name stands for.
  template <class Function>
  Function* Find(std::string_view name) const {
    return reinterpret_cast<Function*>(FindEntryPoint(name));
  }

 protected:
  ~IModuleVM() = default;
};

template <class Function>
IModuleVM::EntryPoint AsEntryPoint(Function* function) {
  return reinterpret_cast<IModuleVM::EntryPoint>(function);
}

}  // namespace kz

#pragma once

#include <memory>
#include <string>

#include "component/module/exports.h"

namespace kz::host {

// The library's file, loaded for as long as this lives, with its exports. Nothing in it has been called.
class SharedLibrary {
 public:
  // The library that was built with this program: in the folder `lib` beside the program's own.
  static std::string DefaultPath();

  // Throws Failure when the file does not load or lacks an export.
  explicit SharedLibrary(const std::string& path = DefaultPath());

 private:
  std::unique_ptr<void, int (*)(void*)> handle_;

  void* Find(const char* name) const;
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Find(name));
  }

 public:
#define KZ_EXPORT(name) decltype(::name)* const name = Find<decltype(::name)>(#name)
  KZ_EXPORT(CheckVersion);
  KZ_EXPORT(bExternalInitLibrary);
  KZ_EXPORT(ExternalTermLibrary);
  KZ_EXPORT(bInitQMConvFromVM);
  KZ_EXPORT(bInitQMCalcFromVM);
  KZ_EXPORT(DeclareProxy);
  KZ_EXPORT(pQueryProxy);
  KZ_EXPORT(Execution);
  KZ_EXPORT(InfoComposante);
  KZ_EXPORT(CommandeComposante);
#undef KZ_EXPORT
};

}  // namespace kz::host

/*
 * Opens the library with dlopen and looks up its exports by name, turning a failed load or lookup
 * into a Failure.
 */
#include "host/vm/loader/shared_library.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/vm/marshalling/failure.h"

namespace kz::host {

// For a program at /opt/app/bin/tool this gives /opt/app/lib/libkz220mdl.so.
std::string SharedLibrary::DefaultPath() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "lib/libkz220mdl.so";
}

// A failed dlopen leaves a null handle, which the first export looked up reports by throwing.
SharedLibrary::SharedLibrary(const std::string& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), &dlclose) {}

void* SharedLibrary::Find(const char* name) const {
  void* const address = handle_ ? dlsym(handle_.get(), name) : nullptr;
  if (address) return address;
  const char* const reason = dlerror();
  throw Failure(std::string("cannot load the library: ") + (reason ? reason : name));
}

}  // namespace kz::host

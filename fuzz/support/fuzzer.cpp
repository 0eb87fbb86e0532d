#include "fuzz/support/fuzzer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "component/module/function_proxy.h"
#include "host/components/standard_components.h"
#include "host/services/services.h"

namespace kz::fuzz {
namespace {

// Before any static object, so that tables of seeds may hold strings.
[[gnu::constructor(101)]] void InstallServicesFirst() { host::InstallServices(); }

struct Host {
  Host() {
    host::RegisterStandardComponents(vm.components());
    proxy.pFixeContexte(&context);
  }
  host::Vm vm;
  CallContext context{.vm = &vm};
  CProxyComposanteModeles proxy;
};

void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : Seeds()) {
    std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
}

}  // namespace

host::Vm& TheVm() {
  static Host* host = new Host;  // Never destroyed: inputs may still be running when the process exits.
  return host->vm;
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kz::fuzz::TheVm();
  if (const char* folder = std::getenv("KZ_FUZZ_SEEDS")) kz::fuzz::WriteSeeds(folder);
  return 0;
}

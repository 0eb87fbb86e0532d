#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/streams/host_file.h"

namespace kz {

// Asks a provider to open a file for reading.
struct DemandeOuvertureHote {
  uint32_t size = sizeof(DemandeOuvertureHote);
  const char16_t* path = nullptr;
  uintptr_t context = 0;
  // Receives the open file.
  Ref<IFichierHote>* file = nullptr;
  const char16_t* module_name = nullptr;
};

// Serves files that are not on the disk, such as those of the application's library.
class IFournisseurFichiersHote {
 public:
  static constexpr int kOpened = 0;
  static constexpr int kFailed = 2;

  // A value that comes back in the request.
  virtual uintptr_t nContexte() = 0;
  // Answers kOpened, kFailed, or anything else for a path that it does not serve.
  virtual int nOuvre(const DemandeOuvertureHote& request) = 0;

 protected:
  ~IFournisseurFichiersHote() = default;
};

}  // namespace kz

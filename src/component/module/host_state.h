#pragma once

#include <cstdint>

namespace kz {

class IGestionnaireComposantsHote;
struct DescripteurFonctionVM;

inline constexpr uint32_t kModuleVersion = 22;
inline constexpr uint32_t kDefaultHostLanguage = 12;

// The function-name service: the names of the functions live in the VM.
class INomsFonctionsHote {
 public:
  // The text stays valid until the next call.
  virtual const char16_t* NameOf(const DescripteurFonctionVM& function, int option) = 0;

 protected:
  ~INomsFonctionsHote() = default;
};

// What the VM answered at the first start, beside the services that the foundation keeps. A stop leaves it in place.
inline INomsFonctionsHote* gpiNomsFonctions = nullptr;
inline IGestionnaireComposantsHote* gpiGestionnaireComposants = nullptr;
// The host number.
inline uint32_t gnContexteHote = 0;
// The host's primary language number.
inline uint32_t gnLangueHote = kDefaultHostLanguage;
// Only ever rises.
inline uint32_t gnVersionHote = kModuleVersion;

}  // namespace kz

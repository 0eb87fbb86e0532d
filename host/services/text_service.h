#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/text/text_service.h"

namespace kz::host {

// Collation and case mapping on ICU. Two texts compare equal exactly when the mapping with the same flags makes them
// the same, so a mapped text can serve as a key. The locale decides only the order of texts that differ.
//
// The 8-bit mapping changes ASCII only, since it is also given UTF-8.
class TextService final : public IServiceTexteHote {
 public:
  // The locale that is both the current one and the user's. It never comes from the environment.
  void SetLocale(uint32_t locale) { locale_.store(locale); }

  uint32_t CurrentLocale() override { return locale_.load(); }
  int CompareInCurrentLocale(uint32_t flags, const char16_t* a, int a_length, const char16_t* b, int b_length) override;
  int Compare(uint32_t locale, uint32_t flags, const char16_t* a, int a_length, const char16_t* b,
              int b_length) override;
  int CompareAnsi(uint32_t locale, uint32_t flags, const char* a, int a_length, const char* b, int b_length) override;
  int Map(uint32_t locale, uint32_t flags, char16_t* destination, int capacity, const char16_t* source,
          int length) override;
  int MapAnsi(uint32_t locale, uint32_t flags, char* destination, int capacity, const char* source,
              int length) override;
  uint32_t CurrentCodePage() override;

 private:
  std::atomic<uint32_t> locale_{kFrenchLocale};
};

}  // namespace kz::host

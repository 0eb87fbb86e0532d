#pragma once

#include <cstdint>
#include <string_view>

#include "component/object/control.h"
#include "wordproc/api/document.h"

namespace kz {

// A word-processing control of the host, as a function receives it.
class IDocumentControl : public IControleHote {
 public:
  // Stands for a number that the caller of Select left out.
  static constexpr int32_t kOmitted = -1;

  // Null when it shows none.
  virtual Ref<IDocumentTexte> ShownDocument() = 0;
  virtual bool OpenFile(std::u16string_view path, CXError& error) = 0;
  // Selects `count` positions from one that counts from 1.
  virtual void Select(int32_t count, int32_t position) = 0;
};

}  // namespace kz

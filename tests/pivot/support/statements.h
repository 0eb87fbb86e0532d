#pragma once

#include <string>
#include <vector>

#include "pivot/api/engine.h"

namespace kz::cube_parts {

// The statements that an engine gives the host database to run, in order.
inline std::vector<std::u16string> Statements(IMoteurTCD& engine) {
  class Texts final : public IRecepteurTextes {
   public:
    bool Receive(TextView text) override {
      texts.emplace_back(text);
      return true;
    }
    std::vector<std::u16string> texts;
  };
  Texts texts;
  engine.EnumereRequetes(texts);
  return texts.texts;
}

}  // namespace kz::cube_parts

#pragma once

#include <cstdint>
#include <span>

#include "foundation/errors/error_ids.h"

namespace kz {

struct STRechercheMessage;

// A row of a module's error table.
struct STDefinitionErreur {
  uint32_t id;
  uint32_t message_id;
  uint32_t external_code;
  ErrorLevel level;
};

// Identifies a module to the errors it raises, and gives them their texts.
struct DescripteurModule {
  // The module's exports, which errors carry along and never call.
  struct EntryPoints {
    using Address = void (*)();
    Address init_library = nullptr;
    Address term_library = nullptr;
    uint32_t revision = 1;
    Address query_proxy = nullptr;
    Address reserved = nullptr;
    Address component_info = nullptr;
    Address execution = nullptr;
  };

  std::span<const STDefinitionErreur> errors;  // The first row with an id answers for it.
  uint32_t component;
  const char16_t* file_name;
  const char16_t* version;
  bool (*find_message)(STRechercheMessage& query);
  EntryPoints entry_points;
};

inline constexpr uint32_t kComponentNumber = 70;

// This module's descriptor. The layer that defines the exports fills in `entry_points`.
extern DescripteurModule gstDescripteurModule;

}  // namespace kz

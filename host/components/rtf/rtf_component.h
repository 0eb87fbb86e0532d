#pragma once

#include "wordproc/api/rtf_parser.h"

namespace kz::host {

// Its readers refuse, with a recoverable error, only what does not start as RTF does.
class RtfComponent final : public IRtfParserFactory {
 public:
  Ref<IRtfParser> CreateParser(std::string_view bytes) override;
  Ref<IRtfReader> CreateReader() override;
};

}  // namespace kz::host

/*
 * Connects the RTF interpreter to the interfaces of the word processor: the parser merely carries
 * the bytes, and the reader checks them and fills the model.
 */
#include "host/components/rtf/rtf_component.h"

#include "foundation/errors/error.h"
#include "host/components/rtf/interpreter.h"

namespace kz::host {
namespace {

constexpr std::string_view kSignature = "{\\rtf";

struct RtfParser final : IRtfParser {
  explicit RtfParser(std::string_view text) : bytes(text) {}

  // A view, not a copy: the caller's buffer must outlive the parser.
  const std::string_view bytes;
};

class RtfReader final : public IRtfReader {
 public:
  bool Fill(IRtfParser& parser, IImportedModel& model, CXError& error) override {
    // A parser of another class yields null and is refused like a wrong signature.
    const auto* own = dynamic_cast<const RtfParser*>(&parser);
    if (!own || !own->bytes.starts_with(kSignature)) {
      error.SetNiveau(ErrorLevel::kRecoverable);
      error.AjouteLigneMessage(u"The file is not an RTF document.");
      return false;
    }
    // Comes after the checks, so a refused file leaves the model untouched.
    if (!model.WmlCreateNewPackage(error)) return false;
    InterpretRtf(own->bytes, model);
    return true;
  }
};

}  // namespace

Ref<IRtfParser> RtfComponent::CreateParser(std::string_view bytes) { return MakeRef<RtfParser>(bytes); }

Ref<IRtfReader> RtfComponent::CreateReader() { return MakeRef<RtfReader>(); }

}  // namespace kz::host

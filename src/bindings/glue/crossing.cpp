#include "bindings/glue/crossing.h"

#include <exception>

#include "foundation/text/encoding.h"

namespace kz::glue {
namespace {

std::u16string DescribeCaughtException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    return Utf8ToUtf16(exception.what());
  } catch (...) {
    return {};
  }
}

}  // namespace

void ReportCaughtException(CXError* error) noexcept try {
  if (error) {
    // The error describes this failure alone, whatever an earlier call left in it.
    error->Efface();
    error->SetNiveau(ErrorLevel::kError);
    error->AjouteLigneMessage(DescribeCaughtException());
  }
  SignaleEchecHote(error);
} catch (...) {
  // Memory is too short even for the message. The level alone tells the VM that the call failed.
}

}  // namespace kz::glue

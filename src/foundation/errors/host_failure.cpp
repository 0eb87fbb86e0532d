#include "foundation/errors/host_failure.h"

namespace kz {

FailureReporter* gpiRegistreTypes = nullptr;

void SignaleEchecHote(CXError* error) {
  if (gpiRegistreTypes) gpiRegistreTypes->ReportFailure(error, kCreationFailureCode, 0, 0);
}

}  // namespace kz

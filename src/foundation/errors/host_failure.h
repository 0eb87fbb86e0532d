#pragma once

namespace kz {

class CXError;

// What the foundation needs of the host's type registry. The registry's full interface derives from this one.
class FailureReporter {
 public:
  virtual void ReportFailure(CXError* error, int code, int first_detail, int second_detail) = 0;

 protected:
  ~FailureReporter() = default;
};

// The host's type registry; null until the module is started.
extern FailureReporter* gpiRegistreTypes;

inline constexpr int kCreationFailureCode = 100;

// Tells the host that an object could not be created. Does nothing without a registry.
void SignaleEchecHote(CXError* error);

}  // namespace kz

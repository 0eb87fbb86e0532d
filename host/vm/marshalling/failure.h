#pragma once

#include <stdexcept>
#include <string>

#include "foundation/errors/error.h"

namespace kz::host {

// Why the host could not do what it was asked. The message is in UTF-8, on one line, for the user.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : runtime_error(message) {}
  // An error that the library raised: "error 700071: ...".
  explicit Failure(const CXError& error);
  // The same failure, said of a file: "a.docx: error 700071: ...".
  Failure(const std::string& subject, const Failure& cause)
      : runtime_error(subject + ": " + cause.what()), id_(cause.id_) {}

  // ErrorId::kNone unless the library raised it.
  ErrorId id() const { return id_; }

 private:
  ErrorId id_ = ErrorId::kNone;
};

inline void ThrowIfRaised(const CXError& error) {
  if (error.IsRaised()) throw Failure(error);
}

}  // namespace kz::host

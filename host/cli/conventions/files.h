#pragma once

#include <string>
#include <string_view>

#include "foundation/platform/replacement_file.h"
#include "host/vm/marshalling/failure.h"

// The files that a command line names. Every failure here is a Failure that names the file.

namespace kz::host {

// Does the work, and has any failure of it name the file.
template <class Work>
decltype(auto) AboutFile(const std::string& path, Work work) try {
  return work();
} catch (const Failure& failure) {
  throw Failure(path, failure);
}

// Fails unless the path is a file that can be read.
void RequireInputFile(const std::string& path);
std::string ReadInputFile(const std::string& path);

// A file that appears, whole, only at Commit. Until then, and after any failure, what was there is untouched.
class OutputFile {
 public:
  explicit OutputFile(std::string path);

  void Write(std::string_view bytes);
  void Commit();

 private:
  std::string path_;
  ReplacementFile file_;
};

void WriteOutputFile(const std::string& path, std::string_view bytes);

// Sends on what the command has printed, and fails when standard output cannot take it. A command that also writes
// files does this before it commits them, so that such a failure leaves none behind.
void FlushOutput();

}  // namespace kz::host

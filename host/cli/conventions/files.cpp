/*
 * Reads whole input files and replaces output files, turning a failed file operation into a
 * Failure with the path, the action and the system's reason. An OutputFile begins its replacement
 * when constructed, takes bytes through Write and puts them in place at Commit.
 */
#include "host/cli/conventions/files.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <span>
#include <utility>

#include "foundation/platform/system_error.h"
#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

void Check(bool succeeded, const std::string& path, const char* action) {
  if (succeeded) return;
  // The system keeps only its latest error, so this is asked for before the message is built.
  const std::string reason = Utf16ToUtf8(SystemErrorText(LastSystemError()));
  throw Failure(path + ": cannot " + action + (reason.empty() ? "" : ": " + reason));
}

void OpenToRead(File& file, const std::string& path) {
  Check(file.Open(Utf8ToUtf16(path), FileAccess::kRead, FileDisposition::kOpenExisting), path, "open");
}

}  // namespace

void RequireInputFile(const std::string& path) {
  File file;
  OpenToRead(file, path);
}

std::string ReadInputFile(const std::string& path) {
  File file;
  OpenToRead(file, path);
  std::string content;
  // Only a hint: a pipe has no size.
  std::error_code no_size;
  if (const uintmax_t size = std::filesystem::file_size(path, no_size); !no_size) content.reserve(size);
  uint8_t chunk[1 << 16];
  size_t count = 0;
  // A chunk that is not full counts as the end, so Read has to fill it while more follows. A file
  // of exactly 65536 bytes takes a second read, which gives 0.
  do {
    Check(file.Read(chunk, count), path, "read");
    content.append(reinterpret_cast<const char*>(chunk), count);
  } while (count == sizeof chunk);
  return content;
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  // The parameter has been moved from by now; only path_ still holds the name.
  Check(file_.Begin(Utf8ToUtf16(path_)), path_, "write");
}

void OutputFile::Write(std::string_view bytes) {
  size_t written = 0;
  Check(file_.Content().Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, written), path_, "write");
}

void OutputFile::Commit() { Check(file_.Commit(), path_, "write"); }

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Commit();
}

void FlushOutput() {
  // A stream that failed in an earlier print stays failed, so that is noticed here too.
  if (!std::cout.flush()) throw Failure("cannot write to standard output");
}

}  // namespace kz::host

// Opens a DOCX file and saves it under another name.

#include <cstdio>

#include "docx/document/document.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "host/components/standard_components.h"
#include "host/vm/vm.h"

// Exits with 0 once the copy is saved, 1 when the open or the save fails, and 2 for a wrong
// argument count.
int main(int argc, char** argv) {
  using namespace kz;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN OUT\n", argv[0]);
    return 2;
  }
  host::Vm vm;
  host::RegisterStandardComponents(vm.components());

  CXError error;
  const auto document = MakeRef<CDocumentDocx>();
  // The save runs only if the open succeeded, so error describes the step that failed.
  if (document->WmlOpenPackage(nullptr, Utf8ToUtf16(argv[1]), true, error) &&
      document->bSauve(error, Utf8ToUtf16(argv[2]))) {
    return 0;
  }
  std::fprintf(stderr, "%u: %s\n", static_cast<unsigned>(error.Id()),
               Utf16ToUtf8(error.Message() + u"\n" + error.Detail()).c_str());
  return 1;
}

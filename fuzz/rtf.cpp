// An RTF file of any content, opened as a document, laid out and saved; what is saved opens again with the same text.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/text/encoding.h"
#include "fuzz/support/documents.h"
#include "fuzz/support/fuzzer.h"
#include "wordproc/document/document.h"

namespace kz::fuzz {

std::vector<std::string> Seeds() {
  return {
      R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
      R"({\colortbl;\red255\green0\blue0;}\pard\qc\f1\fs32\b Title\b0\par)"
      R"(\pard\li720\fi-360\ri360 caf\'e9 \i italic\i0\tab\cf1 red\cf0\line \super 2\nosupersch\par}\page last\par})",
      R"({\rtf1{\*\generator x;}\uc1 \u233?t\u-3913?\strike strike\ul under\ulnone{\pict\pngblip 89504e47}\par})",
      R"({\rtf1\mac\deff0{\fonttbl{\f0 Geneva;}}{\stylesheet{\s0 Normal;}}{\header skipped})"
      R"(\pard\ql\li-200\ri99999\fi720 a\~b\-c\_d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote)"
      R"(\enspace\emspace\qmspace\zwj\zwnj\ltrmark)"
      R"(\rtlmark\'8e\par\plain\fs-4\v hidden\v0\deleted gone\deleted0\sub low\nosupersub\ulw words\ulnone\page)"
      R"(\pard\qr\pc \'82\sect\pca \'99\cell x\cell\row{\upr{ansi}{\*\ud{\u8364?}}}\column end\par})",
  };
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  // The document reads RTF from a file alone, which the extension names.
  static const struct File {
    ~File() { std::filesystem::remove(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kz-fuzz-" + std::to_string(getpid()) + ".rtf");
  } file;
  const std::filesystem::path& path = file.path;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  const Ref<CDocumentTexte> document = MakeRef<CDocumentTexte>();
  CXError error;
  if (!document->vbChargeFichier(nullptr, Utf8ToUtf16(path.string()), false, &error)) return 0;
  // Its length says whether the first layout pass is interrupted, and when.
  fuzz::LayOut(*document, int(size % 7) - 1);
  fuzz::CheckSavedCopy(*document);
  return 0;
}

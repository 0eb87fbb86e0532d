// Lays a document out, then makes a thousand quick edits while its layout follows them on its own thread. Prints, as
// JSON, how long a whole pass took, how long the longest edit took, and how many passes the edits caused.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "host/components/painter/cairo_painter.h"
#include "host/components/standard_components.h"
#include "host/vm/vm.h"
#include "wordproc/document/document.h"

namespace {

constexpr int kEdits = 1000;

struct Passes final : kz::Counted {
  std::atomic<int> count{0};
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kz;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DOCX\n", argv[0]);
    return 2;
  }
  host::Vm vm;
  host::RegisterStandardComponents(vm.components());
  vm.components().Register(IPeintreHote::kName, MakeRef<host::CairoPainter>());

  CXError error;
  const auto document = MakeRef<CDocumentTexte>();
  if (!document->vbChargeFichier(nullptr, Utf8ToUtf16(argv[1]), true, &error)) {
    std::fprintf(stderr, "%u: %s\n", static_cast<unsigned>(error.Id()), Utf16ToUtf8(error.Message()).c_str());
    return 1;
  }
  ILayoutEngine& layout = *document->Layout();
  auto start = std::chrono::steady_clock::now();
  layout.vMiseEnPageImmediate();
  const double whole_pass = SecondsSince(start);

  const auto passes = MakeRef<Passes>();
  const Subscription counting =
      document->pclGetObservateurs().layout.pclAjouteInterface(*passes, [](Passes& p) { ++p.count; });
  double longest_edit = 0;
  for (int edit = 0; edit < kEdits; ++edit) {
    start = std::chrono::steady_clock::now();
    document->pclGetEditeur().vRemplaceTexte(CXChaine(u"w"), 0, 0);
    longest_edit = std::max(longest_edit, SecondsSince(start));
  }
  layout.vMiseEnPageImmediate();
  std::printf("{\"edits\": %d, \"passes\": %d, \"whole_pass\": %g, \"longest_edit\": %g}\n", kEdits,
              passes->count.load(), whole_pass, longest_edit);
  return 0;
}

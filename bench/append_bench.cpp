// Appends a million pieces to each growable type, and to the standard container that matches it. Each also runs with
// a quarter of the pieces, which shows whether the time grows in proportion.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/archive/binary_buffer.h"
#include "foundation/containers/array.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/text/string.h"
#include "host/services/services.h"

namespace kz {
namespace {

constexpr int kPieces = 1'000'000;

struct OpenStream : CXFluxMemoire {
  OpenStream() {
    vbOuvre(u"", FileAccess::kWrite, FileShare::kNone, FileDisposition::kCreateAlways, FileFlags::kNone, nullptr);
  }
};

template <class Target, class Piece, class Append>
void Register(const char* name, Piece piece, Append append) {
  benchmark::RegisterBenchmark(name,
                               [=](benchmark::State& state) mutable {
                                 const int64_t pieces = state.range(0);
                                 for ([[maybe_unused]] auto round : state) {
                                   Target target;
                                   // Hidden from the optimiser, as the pieces of real data are.
                                   benchmark::DoNotOptimize(piece);
                                   for (int64_t i = 0; i < pieces; ++i) append(target, piece);
                                   benchmark::DoNotOptimize(target);
                                 }
                               })
      ->Arg(kPieces / 4)
      ->Arg(kPieces)
      ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  static constexpr std::array<uint8_t, 12> kBytes{};
  const std::span<const uint8_t> bytes = kBytes;
  const std::u16string_view word = u"a word";

  Register<CXChaine>("string", word, [](auto& text, auto piece) { text += piece; });
  Register<std::u16string>("std::u16string", word, [](auto& text, auto piece) { text += piece; });
  Register<CXTableauDyn<int>>("array", 1, [](auto& array, int piece) { array.Ajoute(piece); });
  Register<std::vector<int>>("std::vector<int>", 1, [](auto& array, int piece) { array.push_back(piece); });
  Register<CXBufferBinaire>("binary buffer", bytes, [](auto& buffer, auto piece) { buffer.Ecrit(piece); });
  Register<OpenStream>("memory stream", bytes, [](auto& stream, auto piece) { stream.vbEcrit(piece, nullptr); });
  Register<std::vector<uint8_t>>("std::vector<uint8_t>", bytes, [](auto& array, auto piece) {
    array.insert(array.end(), piece.begin(), piece.end());
  });
}

}  // namespace
}  // namespace kz

int main(int argc, char** argv) {
  // Freed blocks stay with the process, so that every round, ours and the peers', reuses memory that is already
  // mapped, and the figures show the appending rather than the kernel's page faults.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  kz::host::InstallServices();
  kz::RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}

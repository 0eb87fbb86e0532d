// Appends a million pieces to each growable type, and to the standard container that matches it.

#include <benchmark/benchmark.h>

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
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) mutable {
    for ([[maybe_unused]] auto round : state) {
      Target target;
      // Hidden from the optimiser, as the pieces of real data are.
      benchmark::DoNotOptimize(piece);
      for (int i = 0; i < kPieces; ++i) append(target, piece);
      benchmark::DoNotOptimize(target);
    }
  })->Unit(benchmark::kMillisecond);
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
  kz::host::InstallServices();
  kz::RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}

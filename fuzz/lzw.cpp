// The LZW decoder and the compressor's container over any bytes, and the round trip of any bytes through both.

#include <vector>

#include "foundation/archive/compressor.h"
#include "foundation/archive/lzw_stream.h"
#include "fuzz/support/fuzzer.h"

namespace kz::fuzz {

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const std::string_view text : {"abababababababab", "a", "the cat sat on the mat with the hat"}) {
    const std::span<const uint8_t> input(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::vector<uint8_t> container(gclCompresseurLZW.vnBorne(input.size()));
    const int64_t size = gclCompresseurLZW.nCompresse(input, container);
    if (size > 0) seeds.push_back(Tagged(0, AsText(std::span(container).first(size_t(size)))));
    seeds.push_back(Tagged(1, text));
  }
  return seeds;
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const auto [choice, rest] = fuzz::Select(data, size);
  if (choice % 2 == 0) {
    // A container, sized as a loader sizes it: from what it states, once it is known to be whole.
    const int64_t stated = gclCompresseurLZW.vnTailleOrigine(rest);
    if (stated >= 0 && gclCompresseurLZW.IsIntact(rest)) {
      std::vector<uint8_t> output(static_cast<size_t>(stated));
      if (gclCompresseurLZW.nDecompresse(rest, output) != stated) __builtin_trap();
    }
    // A bare stream, into an output that it may or may not fill.
    std::vector<uint8_t> output(std::min<size_t>(rest.size() * 4, 1 << 16));
    if (LzwYields(rest, output.size()) != DecodeLzw(rest, output)) __builtin_trap();
    return 0;
  }
  // Compressing and decompressing any bytes gives them back.
  if (rest.empty()) return 0;
  std::vector<uint8_t> container(gclCompresseurLZW.vnBorne(rest.size()));
  const int64_t packed = gclCompresseurLZW.nCompresse(rest, container);
  if (packed <= 0) __builtin_trap();
  container.resize(static_cast<size_t>(packed));
  if (!gclCompresseurLZW.IsIntact(container)) __builtin_trap();
  std::vector<uint8_t> output(rest.size());
  if (gclCompresseurLZW.nDecompresse(container, output) != static_cast<int64_t>(rest.size())) __builtin_trap();
  if (!std::equal(output.begin(), output.end(), rest.begin())) __builtin_trap();
  return 0;
}

// The settings images of an agenda, a planning and a Gantt chart. An image that loads saves to one that loads back
// to the same image.

#include "fuzz/support/fuzzer.h"
#include "scheduling/gantt/gantt_model.h"

namespace kz::fuzz {
namespace {

enum class Image { kAgenda, kPlanning, kGantt };
// Must equal the number of enumerators: both the seed loop and the selector's remainder cast an
// int below it to Image.
constexpr int kImages = 3;

// The qualified call runs the version of CModeleAgenda itself, without virtual dispatch, so a
// Gantt model can save its agenda settings alone. Load mirrors each case.
bool Save(CModeleGantt& model, Image kind, CXTamponOctets& image) {
  switch (kind) {
    case Image::kAgenda: return model.CModeleAgenda::vbSauve(image);
    case Image::kPlanning: return model.vpiPlanning()->vbSauve(image);
    case Image::kGantt: return model.vbSauveGantt(image, 0);
  }
  return false;
}

bool Load(CModeleGantt& model, Image kind, const CXTamponOctets& image) {
  CXError error;
  switch (kind) {
    case Image::kAgenda: return model.CModeleAgenda::vbCharge(image, &error);
    case Image::kPlanning: return model.vpiPlanning()->vbCharge(image, &error);
    case Image::kGantt: return model.vbChargeGantt(image, &error);
  }
  return false;
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (int kind = 0; kind < kImages; ++kind) {
    const Ref<CModeleGantt> model = MakeRef<CModeleGantt>();
    CXTamponOctets image;
    Save(*model, Image(kind), image);
    // The leading byte is the kind that Select cuts off again, so each seed reaches the loader for
    // its own image.
    seeds.push_back(Tagged(uint8_t(kind), AsText(image.Bytes())));
  }
  return seeds;
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz::fuzz;
  using kz::CModeleGantt, kz::CXTamponOctets, kz::MakeRef, kz::Ref;
  const auto [choice, rest] = Select(data, size);
  // Any byte picks a kind: 7 % 3 is 1, the planning. Empty input selects 0, the agenda, with an
  // empty image.
  const Image kind = Image(choice % kImages);
  const Ref<CModeleGantt> model = MakeRef<CModeleGantt>();
  if (!Load(*model, kind, CXTamponOctets(rest))) return 0;
  CXTamponOctets saved, again;
  if (!Save(*model, kind, saved)) __builtin_trap();
  const Ref<CModeleGantt> other = MakeRef<CModeleGantt>();
  // The order of the tests matters: the images are compared only once the second model has loaded
  // and saved.
  if (!Load(*other, kind, saved) || !Save(*other, kind, again) || !(saved == again)) __builtin_trap();
  return 0;
}

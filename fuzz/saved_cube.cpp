// A saved cube loaded into an engine with a definition of its own, then shown as a grid and saved again, as an image
// that loads and saves alike.

#include "fuzz/support/fuzzer.h"
#include "pivot/engine/engine.h"
#include "tests/pivot/support/memory_reader.h"

namespace kz::fuzz {
namespace {

using cube_parts::MemoryReader, cube_parts::MemorySource, cube_parts::Record;

Record Sale(std::u16string_view date, std::u16string_view city, int32_t amount) {
  return {
      {u"D", CXValeur::Text(date, ValueType::kDateText)}, {u"CITY", CXValeur::Text(city)}, {u"AMT", CXValeur(amount)}};
}

// No year, month and city occur together twice, so sum and average differ only over wider groups:
// Paris over 2024 has 10 and 7, which gives 17 and 8.5.
const MemorySource kSales{{Sale(u"20240115", u"Paris", 10), Sale(u"20240115", u"Lyon", 5),
                           Sale(u"20240316", u"Paris", 7), Sale(u"20250102", u"Lyon", 20)}};

Ref<CMesureTCD> Measure(Aggregation code) {
  const auto measure = MakeRef<CMesureTCD>();
  measure->SetNom(u"AMT");
  measure->pclAgregation()->SetCode(code);
  return measure;
}

// Months by city, with a sum and an average, over the records above.
struct Cube {
  // The order matters: the engine's setup reads the source name from the definition, and
  // TakeDefinition is handed the axes and measures, so all of them are set first.
  Cube() {
    definition->SetSource(u"SALES");
    const auto dates = MakeRef<CDimensionTCD>();
    const auto cities = MakeRef<CDimensionTCD>();
    dates->bAnalyseDescription(u"SALES.D:14.", nullptr, nullptr);
    cities->bAnalyseDescription(u"SALES.CITY.", nullptr, nullptr);
    const Ref<CElementAxeTCD> year = dates->piCreeElementAxeDate(DatePart::kYear)->pclGetElement();
    const Ref<CElementAxeTCD> month = dates->piCreeElementAxeDate(DatePart::kMonth)->pclGetElement();
    definition->Axis(AxisRole::kColumns).SetElements({MakeRef<CElementAxeTCD>(cities.get(), 0)});
    definition->Axis(AxisRole::kRows).SetElements({year, month});
    definition->MeasureSet().SetMeasures({Measure(Aggregation::kSum), Measure(Aggregation::kAverage)});
    engine = MakeRef<CMoteurTCD>(CubeSetup{.source = definition->pszGetSource()},
                                 [](const CubeSetup& setup, ElementSpan) -> Ref<CLecteurTableFait> {
                                   // Whatever elements the engine asks for, its reader runs over
                                   // the same constant records, so two cubes start from equal
                                   // data.
                                   return MakeRef<MemoryReader>(kSales, setup);
                                 });
    engine->TakeDefinition(*definition, BindMode::kLenient);
  }
  Ref<CDefinitionTCD> definition = MakeRef<CDefinitionTCD>();
  Ref<CMoteurTCD> engine;
};

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  // Each flag value gets a cube of its own, so no engine state carries over from one seed to the
  // next.
  for (const uint32_t flags : {0u, 1u, 2u, 3u}) {
    Cube cube;
    CXError error;
    cube.engine->bCalcule(&error);
    CXTamponOctets image;
    cube.engine->Sauve(image, flags, *cube.definition);
    seeds.emplace_back(AsText(image.Bytes()));
  }
  return seeds;
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  fuzz::Cube cube;
  Ref<IDefinitionTCD> loaded;
  uint32_t flags = 0;
  CXError error;
  // An image that does not load is an accepted outcome; the checks below bind only one that does.
  // The next save is given the flags as this call leaves them.
  if (!cube.engine->bCharge(CXTamponOctets({data, size}), nullptr, *cube.definition, loaded, flags, &error)) return 0;
  // The grid itself is dropped. Building it here puts the save after a display, and the image must
  // still load.
  cube.engine->piConstruitGrille(*cube.definition, nullptr, 100, 100, 0, &error);
  CXTamponOctets image;
  cube.engine->Sauve(image, flags, *cube.definition);
  // What is saved loads again, and saves as the same image.
  fuzz::Cube other;
  // A fresh cube takes the image, so nothing the image fails to carry can come from the first
  // engine. The comparison is with the first saved image and not with the input, whose bytes may
  // differ from what Sauve writes.
  if (!other.engine->bCharge(image, nullptr, *other.definition, loaded, flags, &error)) __builtin_trap();
  CXTamponOctets again;
  other.engine->Sauve(again, flags, *other.definition);
  if (!(again == image)) __builtin_trap();
  return 0;
}

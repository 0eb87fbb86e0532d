// The binary buffer as a loader drives it over stored bytes: the header, blocks, numbers, texts in each form, stored
// values, and an encoded body.

#include "foundation/archive/binary_buffer.h"

#include "component/value/value.h"
#include "foundation/archive/body_codec.h"
#include "foundation/text/string.h"
#include "fuzz/support/fuzzer.h"

namespace kz::fuzz {
namespace {

constexpr uint32_t kVersion = 3;
constexpr size_t kHeaderSize = 12;
constexpr CXBufferBinaire::TextMode kModes[] = {
    CXBufferBinaire::TextMode::kRecordOrAnsi, CXBufferBinaire::TextMode::kRecordOrEmpty,
    CXBufferBinaire::TextMode::kAnsi, CXBufferBinaire::TextMode::kRecordOnly, CXBufferBinaire::TextMode::kUtf8};

// Reads texts and values alternately until the data ends or fails, and writes each value back.
void ReadRecords(CXBufferBinaire& buffer, CXBufferBinaire::TextMode mode) {
  buffer.SetTextMode(mode);
  uint32_t version = 0, oldest = 0;
  if (buffer.nLitEntete(kVersion, version, oldest) != kHeaderOk) buffer.VaA(0);
  const size_t end = buffer.nLitDebutBloc();
  CXBufferBinaire copy;
  std::vector<ValueType> types;
  while (!buffer.ReadFailed() && buffer.Position() < end) {
    const size_t before = buffer.Position();
    CXChaine text;
    buffer.bLitTexte(text);
    CXValeur value;
    value.Lit(buffer);
    value.Ecrit(copy);
    types.push_back(value.type());
    if (buffer.Position() == before) break;
  }
  // What was written back reads again as values of the same types.
  copy.nRembobine();
  for (const ValueType type : types) {
    CXValeur value;
    value.Lit(copy);
    if (copy.ReadFailed() || value.type() != type) __builtin_trap();
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  const CXValeur values[] = {CXValeur(42),
                             CXValeur(2.5),
                             CXValeur::Text(u"Été"),
                             CXValeur::AnsiText("plain"),
                             CXValeur::Int64(-7),
                             CXValeur::Boolean(true),
                             CXValeur::Duration(3600000),
                             CXValeur::DateTime(CXDateHeure(2024, 3, 5, 13, 5, 9)),
                             CXValeur::Null()};
  for (const uint8_t choice : {0, 0x80}) {
    CXBufferBinaire buffer = choice == 0 ? CXBufferBinaire() : CXBufferBinaire(CXBufferBinaire::Compression::kOn);
    buffer.EcritEntete(kVersion);
    const size_t block = buffer.nDebutBloc();
    for (const CXValeur& value : values) {
      buffer.EcritTexte(u"name");
      value.Ecrit(buffer);
    }
    buffer.nFinBloc(block);
    CXTamponOctets image;
    buffer.CopyTo(image);
    seeds.push_back(Tagged(choice, AsText(image.Bytes())));
  }
  return seeds;
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const auto [choice, rest] = fuzz::Select(data, size);
  const auto mode = fuzz::kModes[choice % std::size(fuzz::kModes)];
  if (choice & 0x80) {
    // After a header, a compressed body, or a compressed and scrambled one.
    for (const bool scrambled : {false, true}) {
      const BodyCodec codec(true, scrambled ? std::optional<std::u16string_view>(u"phrase") : std::nullopt);
      if (const auto body = codec.Decode(rest.subspan(std::min(fuzz::kHeaderSize, rest.size())))) {
        CXBufferBinaire buffer(*body);
        fuzz::ReadRecords(buffer, mode);
      }
    }
  } else {
    CXBufferBinaire buffer(rest);
    fuzz::ReadRecords(buffer, mode);
  }
  return 0;
}

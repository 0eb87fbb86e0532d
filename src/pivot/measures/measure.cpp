#include "pivot/measures/measure.h"

#include "pivot/containers/object_block.h"

namespace kz {
namespace {

// The versions of the block, each named after what it added. The oldest form has no version: it is the two texts.
constexpr uint32_t kCodeVersion = 100;
constexpr uint32_t kLengthVersion = 101;
constexpr uint32_t kSourceVersion = 102;
constexpr uint32_t kCaptionsVersion = 103;
constexpr uint32_t kShownVersion = 104;
// From kLengthVersion until this one, the second text was not a label.
constexpr uint32_t kLabelVersion = 106;
constexpr uint32_t kVersion = kLabelVersion;
constexpr uint32_t kNewestVersion = 200;

// 0, with the cursor left where it was, for the oldest form.
uint32_t ReadVersion(CXBufferBinaire& buffer) {
  if (buffer.Remaining() < sizeof(uint32_t)) return 0;
  const size_t start = buffer.Position();
  const uint32_t version = buffer.LitU32();
  if (version >= kCodeVersion && version <= kNewestVersion) return version;
  buffer.VaA(start);
  return 0;
}

}  // namespace

bool CMesureTCD::bLieProcedures(IChercheurProcedures* finder, CXError* error) {
  return source_.bLieProcedure(finder, this, error) && aggregation_.bLieProcedure(finder, error);
}

bool CMesureTCD::bValeurSource(ParameterSource& row, CXValeur& value, CXError* error) const {
  return !source_.IsNamed() || source_.ComputeValue(row, value, error);
}

void CMesureTCD::Sauve(CXBufferBinaire& buffer, Aggregation code) const {
  buffer.EcritU32(kVersion).EcritTexte(name_).EcritTexte(label_).EcritU32(static_cast<uint32_t>(code));
  const size_t start = buffer.nDebutBloc();
  if (code == Aggregation::kProcedure) aggregation_.Procedure().Ecrit(buffer);
  source_.Ecrit(buffer);
  buffer.EcritTexte(row_total_caption_).EcritTexte(column_total_caption_).EcritU32(shown_);
  buffer.nFinBloc(start);
}

bool CMesureTCD::bCharge(CXBufferBinaire& buffer) {
  const uint32_t version = ReadVersion(buffer);
  buffer.bLitTexte(name_);
  buffer.bLitTexte(label_);
  if (version >= kCodeVersion) aggregation_.SetCode(static_cast<Aggregation>(buffer.LitU32()));
  if (version < kLengthVersion) return !buffer.ReadFailed();

  BlockExtent block(buffer);
  if (Code() == Aggregation::kProcedure && !aggregation_.pclProcedure()->bLit(buffer)) return false;
  if (version >= kSourceVersion && !source_.bLit(buffer)) return false;
  if (version >= kCaptionsVersion) {
    buffer.bLitTexte(row_total_caption_);
    buffer.bLitTexte(column_total_caption_);
  }
  if (version >= kShownVersion) shown_ = buffer.LitU32();
  if (version < kLabelVersion) label_.Vide();
  return block.StreamEndBlock();
}

}  // namespace kz

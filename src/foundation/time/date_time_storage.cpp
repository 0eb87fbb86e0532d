/*
 * Saves and restores a date as its two raw words, which both methods must handle in the same
 * order.
 */
#include "foundation/archive/binary_buffer.h"
#include "foundation/time/date_time.h"

namespace kz {

void CXDateHeure::Ecrit(CXBufferBinaire& buffer) const { buffer.EcritU32(date_).EcritU32(time_); }

void CXDateHeure::Lit(CXBufferBinaire& buffer) { buffer.LitU32(date_).LitU32(time_); }

}  // namespace kz

#pragma once

#include "foundation/containers/chained_hash_table.h"
#include "foundation/containers/hash_table.h"
#include "foundation/containers/hashing.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"

namespace kz {

// The hash tables keyed by text. Each holds its keys, and looks up by any view of a text.

// Wide keys, exact unless `Keys` says otherwise.
template <class Value = CXChaine, class Keys = TextKeys>
using CTableHachageChaines = CTableHachage<CXChaine, Value, Keys>;
using CChaineEtValeur = CTableHachageChaines<>::Entry;

// 8-bit keys, whatever their case.
template <class Value>
using CTableHachageCles = CTableHachage<CXChaineAnsi, Value, CaselessByteTextKeys>;

// 8-bit keys, exact.
template <class Value>
using CTableHachageClesExactes = CTableHachage<CXChaineAnsi, Value, ByteTextKeys>;

// Wide keys in a fixed number of buckets.
template <class Value, class Keys = SummedTextKeys>
using CXTableHachageTexte = CXTableHachageChainee<CXChaine, Value, Keys>;

}  // namespace kz

#pragma once

#include "foundation/text/string.h"

// A text may hide one value, such as a resource's key, between two markers: U+001B and "K". Inside, a backslash escapes
// itself, a line feed ("n") and U+0000 ("0"). Each function answers false for a text without a pair of markers.
namespace kz {

class CXValeur;

// The value, still escaped. `rest`, when given, gets what lies outside the markers, or the whole text without any.
bool bExtraitValeurMarquee(TextView text, CXChaine& raw_value, CXChaine* rest = nullptr);
// The value, unescaped.
bool bLitValeurMarquee(TextView text, CXValeur& value);
bool bLitTexteMarque(TextView text, CXChaine& value);
bool bSepareTexteMarque(TextView text, CXChaine& key, CXChaine& rest);

}  // namespace kz

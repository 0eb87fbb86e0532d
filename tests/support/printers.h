#pragma once

#include <iosfwd>
#include <string_view>

// Makes failures show texts and dates legibly. The build includes this header first in every test source, since all of
// them must agree on how a type is printed.
namespace kz {

class CXChaine;
class CXChaineAnsi;
class CXDateHeure;
class CXHorodatage;
class CXHorodatageTexte;
class CXTexte;
struct CXDuree;
template <class Char>
struct BasicTextView;

void PrintTo(const CXChaine& text, std::ostream* out);
void PrintTo(const CXChaineAnsi& text, std::ostream* out);
void PrintTo(const CXTexte& text, std::ostream* out);
void PrintTo(const BasicTextView<char16_t>& text, std::ostream* out);
void PrintTo(const BasicTextView<char>& text, std::ostream* out);
void PrintTo(const CXDateHeure& date, std::ostream* out);
void PrintTo(const CXHorodatage& stamp, std::ostream* out);
void PrintTo(const CXHorodatageTexte& stamp, std::ostream* out);
void PrintTo(const CXDuree& duration, std::ostream* out);

}  // namespace kz

// A standard type has no namespace of ours to be found in, and GoogleTest would print this one as a list of numbers.
namespace testing::internal {
void PrintTo(std::u16string_view text, std::ostream* out);
}  // namespace testing::internal

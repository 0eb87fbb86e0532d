#include "component/types/colour_code.h"

#include "foundation/text/format.h"

namespace kz {
namespace {

struct LetteredColour {
  uint32_t colour;
  char16_t letter;
};

constexpr LetteredColour kLetteredColours[] = {
    {0x000000, u'N'}, {0x000080, u'r'}, {0x0000FF, u'R'}, {0x008000, u'v'}, {0x008080, u'j'},   {0x00FF00, u'V'},
    {0x00FFFF, u'J'}, {0x800000, u'b'}, {0x800080, u'm'}, {0x808000, u'c'}, {0x808080, u'g'},   {0xC0C0C0, u'G'},
    {0xFF0000, u'B'}, {0xFF00FF, u'M'}, {0xFFFF00, u'C'}, {0xFFFFFF, u'W'}, {0xFFFFFFFE, u'S'}, {0xFFFFFFFF, u'T'},
};

}  // namespace

std::u16string CouleurVersTexte(uint32_t colour) {
  for (const LetteredColour& entry : kLetteredColours) {
    if (entry.colour == colour) return {entry.letter};
  }
  return Format(u"RVB(%d,%d,%d)", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

}  // namespace kz

#include "foundation/drawing/pen.h"

#include <cmath>

namespace kz {

void CXStylo::FixeEpaisseur(double pen_width) {
  constexpr uint32_t kSizeWithoutExactWidth = 56;
  width = static_cast<int32_t>(std::fmax(INT32_MIN, std::fmin(std::ceil(pen_width), INT32_MAX)));
  if (record_size > kSizeWithoutExactWidth) exact_width = pen_width;
}

}  // namespace kz

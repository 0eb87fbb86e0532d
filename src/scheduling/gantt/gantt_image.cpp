/*
 * Writes a Gantt chart's settings, with option_ as the chart's own field, to a versioned block and
 * reads them back, adjusting for blocks of an older version.
 */
#include "scheduling/agenda/settings_image.h"
#include "scheduling/gantt/gantt_model.h"

namespace kz {
namespace {

constexpr uint32_t kImageVersion = 2;
// Blocks before this version leave the planning option at 0.
constexpr uint32_t kVersionWithPlanningOption = 2;

}  // namespace

bool CModeleGantt::vbSauveGantt(CXTamponOctets& image, uint32_t /*unused*/) {
  SaveSettingsImage(kImageVersion, image,
                    [this](CXBufferBinaire& archive) { archive.EcritU32(static_cast<uint32_t>(option_)); });
  return true;
}

// Reads into locals first, so a failed load leaves option_ as it was.
bool CModeleGantt::vbChargeGantt(const CXTamponOctets& image, CXError* error) {
  int32_t option = option_;
  bool keeps_planning_option = true;
  const auto read = [&](CXBufferBinaire& archive, uint32_t version) {
    option = static_cast<int32_t>(archive.LitU32());
    keeps_planning_option = version >= kVersionWithPlanningOption;
  };
  if (!LoadSettingsImage(kImageVersion, image, ErrorId::kBadPlanningImage, error, read)) return false;
  option_ = option;
  // Done after the load so that zero is the final value. A version 1 block gets here, since 1 < 2.
  if (!keeps_planning_option) scale_.option = 0;
  return true;
}

}  // namespace kz

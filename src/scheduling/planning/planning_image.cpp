/*
 * Stores the scale settings of a planning as a versioned block of words and reads them back. One
 * field list serves both directions, so writing and reading share one order; a new field goes at
 * the end under a higher version.
 */
#include "scheduling/agenda/settings_image.h"
#include "scheduling/planning/planning_model.h"

namespace kz {
namespace {

constexpr uint32_t kImageVersion = 4;

// Visits the stored fields, each one word, in their order, as far as a block of that version has them.
template <class Visit>
void VisitFields(uint32_t version, PlanningSettings& settings, Visit visit) {
  const auto since = [&](uint32_t first_version, auto&... fields) {
    if (version >= first_version) (visit(fields), ...);
  };
  since(0, settings.visible_hours_mode, settings.some_days, settings.unit);
  since(2, settings.option);
  since(3, settings.visible_axis_end, settings.whole_axis_end);
  since(4, settings.follows_zoom);
}

}  // namespace

bool PlanningFace::vbSauve(CXTamponOctets& image) {
  SaveSettingsImage(kImageVersion, image, [this](CXBufferBinaire& archive) {
    VisitFields(kImageVersion, scale_, [&](auto field) { archive.EcritU32(static_cast<uint32_t>(field)); });
  });
  return true;
}

bool PlanningFace::vbCharge(const CXTamponOctets& image, CXError* error) {
  // Starting from the current settings lets a field missing from an older block keep its present
  // value: a version 2 block leaves both axis ends and follows_zoom alone. A failed load changes
  // nothing, since scale_ is assigned last.
  PlanningSettings loaded = scale_;
  const auto read = [&loaded](CXBufferBinaire& archive, uint32_t version) {
    VisitFields(version, loaded,
                [&]<class Field>(Field& field) { field = static_cast<Field>(static_cast<int32_t>(archive.LitU32())); });
  };
  if (!LoadSettingsImage(kImageVersion, image, ErrorId::kBadPlanningImage, error, read)) return false;
  scale_ = loaded;
  return true;
}

}  // namespace kz

/*
 * Saves an agenda's settings and the ends of its default working day to a versioned block, and
 * loads them back. Both directions go through VisitFields, so a single list fixes the order of the
 * fields, and the type of a field picks its encoding. Loading fills copies and hands them to the
 * model only once the block has been accepted, so a failed load changes nothing.
 */
#include <utility>

#include "scheduling/agenda/agenda_model.h"
#include "scheduling/agenda/settings_image.h"

namespace kz {
namespace {

constexpr uint32_t kImageVersion = 7;

// Visits the stored fields in their order, as far as a block of that version has them.
template <class Visit>
void VisitFields(uint32_t version, CXDateHeure& work_start, CXDateHeure& work_end, AgendaSettings& settings,
                 Visit visit) {
  // A block of version 4 ends after host_number1: the groups of 5, 6 and 7 are not visited. A new
  // field needs a new version and a place at the end, or older blocks would be read out of step.
  const auto since = [&](uint32_t first_version, auto&... fields) {
    if (version >= first_version) (visit(fields), ...);
  };
  since(0, work_start, work_end, settings.mode, settings.week_days, settings.first_visible_hour,
        settings.last_visible_hour, settings.first_step, settings.second_step);
  since(2, settings.option1, settings.option_text, settings.option3);
  since(3, settings.first_weekday);
  since(4, settings.host_number1);
  since(5, settings.host_number2);
  since(6, settings.option2);
  since(7, settings.working_hours_active);
}

template <class Field>
void WriteField(CXBufferBinaire& archive, const Field& field) {
  if constexpr (std::derived_from<Field, CXDateHeure>) {
    field.Ecrit(archive);
  } else if constexpr (std::same_as<Field, CXChaine>) {
    archive.EcritTexte(field);
  } else {
    archive.EcritU32(static_cast<uint32_t>(field));
  }
}

template <class Field>
void ReadField(CXBufferBinaire& archive, Field& field) {
  if constexpr (std::derived_from<Field, CXDateHeure>) {
    field.Lit(archive);
  } else if constexpr (std::same_as<Field, CXChaine>) {
    archive.bLitTexte(field);
  } else {
    // Going through int32_t brings back negative numbers: -1 is stored as 4294967295 and read as
    // -1.
    field = static_cast<Field>(static_cast<int32_t>(archive.LitU32()));
  }
}

}  // namespace

// Only the two ends of the default working day are stored, so a break in it is lost.
bool CModeleAgenda::vbSauve(CXTamponOctets& image) {
  CXHorodatage work_start = vpDebutTravail();
  CXHorodatage work_end = vpFinTravail();
  SaveSettingsImage(kImageVersion, image, [&](CXBufferBinaire& archive) {
    VisitFields(kImageVersion, work_start, work_end, settings_, [&](const auto& field) { WriteField(archive, field); });
  });
  return true;
}

bool CModeleAgenda::vbCharge(const CXTamponOctets& image, CXError* error) {
  CXHorodatage work_start, work_end;
  // Starts from the present settings, so fields that an older block lacks keep their value.
  AgendaSettings loaded = settings_;
  const auto read = [&](CXBufferBinaire& archive, uint32_t version) {
    VisitFields(version, work_start, work_end, loaded, [&](auto& field) { ReadField(archive, field); });
  };
  if (!LoadSettingsImage(kImageVersion, image, ErrorId::kBadAgendaImage, error, read)) return false;
  working_hours_.Default().bDefinitPlage(work_start, work_end);
  settings_ = std::move(loaded);
  return true;
}

}  // namespace kz

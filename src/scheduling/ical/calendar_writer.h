#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/byte_string.h"
#include "scheduling/api/item.h"

namespace kz {

// The parameters of a line, as names and values.
using CICalTableParametres = std::span<const std::pair<std::string_view, std::u16string_view>>;

// Appends a content line to `output` with its backslashes and line breaks escaped, folded after each line break and
// every 75 UTF-16 units.
void ICalPlieEtEchappe(std::u16string_view line, std::string& output);

// Writes items as iCalendar text. A property whose value is empty is left out.
class CICalTamponEcriture {
 public:
  // One VCALENDAR in UTF-8, with CR LF between its lines and none after the last.
  CXChaineAnsi ICalEcritCalendrier(std::span<const Ref<IElementPlanifie>> items);
  // The same for items that are lent one at a time.
  CXChaineAnsi ICalEcritCalendrier(size_t count, const std::function<const IElementPlanifie&(size_t)>& item_at);

 private:
  void ICalEcritEvenement(const IElementPlanifie& item);
  void ICalEcritLigne(std::string_view name, TextView value) { ICalEcritLigneParametre(name, value, {}); }
  void ICalEcritLigneParametre(std::string_view name, TextView value, CICalTableParametres parameters);
  void ICalEcritParticipants(TextView attendees);
  void ICalEcritOrganisateur(TextView organizer) { WritePerson("ORGANIZER", organizer); }
  void WritePerson(std::string_view name, std::u16string_view person);
  void WriteDate(std::string_view name, const CXDateHeure& moment, bool all_day);

  CXChaineAnsi output_;
  // The line being put together, before and after folding. They are members so that their storage serves every line.
  std::u16string line_;
  std::string folded_;
};

}  // namespace kz

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "scheduling/api/item.h"
#include "scheduling/ical/line_reader.h"

// Reads iCalendar text, in UTF-8 with CR LF, into free RendezVous items. It reports nothing: what it does not
// understand it leaves out, and an event whose RRULE no pattern can hold comes in once.
namespace kz {

using ItemList = std::vector<Ref<IElementPlanifie>>;

// Hands over one item for each VEVENT of a VCALENDAR, in the order of the text, as soon as it is complete.
void ICalLitCalendrier(std::string_view text, const std::function<void(IElementPlanifie&)>& take);
// Appends them all to a list.
void ICalLitTexte(std::string_view text, ItemList& items);

// Applies one property of an event, other than its RRULE, to a free item.
void ICalLitProprieteEvenement(IElementPlanifie& item, const CLigneICal& line);

}  // namespace kz

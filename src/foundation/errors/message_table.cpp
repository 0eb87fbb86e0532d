#include <algorithm>
#include <string_view>

#include "foundation/errors/messages.h"

namespace kz {
namespace {

struct Message {
  uint16_t id;
  std::string_view text;  // UTF-8
};

// For the ids that hosts may ask for and that the module itself never uses.
constexpr std::string_view kUnassigned = "The operation failed.";

constexpr Message kMessages[] = {
    {836, "A text is not allowed here."},
    {1016, "The value %1 is not allowed here."},
    {6198, kUnassigned},
    {6270, "<%1> is not a valid time."},
    {6275, "<%1> is not a valid date."},
    {6296, "The appointment starts after it ends."},
    {6528, "The recurrence field is not valid from <%1> on."},
    {6609, "The resource <%1> already exists in the control <%2>."},
    {6610, "The resource <%1> does not exist in the control <%2>."},
    {6800, "There is no appointment %1: the number must be between %2 and %3."},
    {6997,
     "The saved agenda cannot be loaded (format version %1, for readers from version %2; this module reads versions %4 "
     "to %3). %5"},
    {6998, "The data is too short."},
    {6999, "The header of the data is damaged."},
    {7000, "The data was saved by a newer version."},
    {7001, "The data has no format version."},
    {7002,
     "The saved planning or Gantt chart cannot be loaded (format version %1, for readers from version %2; this module "
     "reads versions %4 to %3). %5"},
    {7005, "Function %1 cannot be used on the control <%2>."},
    {7006, kUnassigned},
    {7085, kUnassigned},
    {7127, "The period must start before it ends."},
    {7128, kUnassigned},
    {7245, "The dimension <%1> is incomplete: it needs a file, an item and a link item."},
    {7246, "The item <%1> does not exist in the file <%2>."},
    {7248, "The pivot table has no row or column header."},
    {7249, "There is not enough memory to hold the result."},
    {7259, "The result of the pivot table is inconsistent."},
    {7260, "The saved pivot table is damaged or has an unknown format."},
    {7261, "The saved pivot table lacks a dimension or a measure."},
    {7267, "The calculation of the pivot table was cancelled."},
    {7274, "The file or query <%1> is unknown."},
    {7275, kUnassigned},
    {7276, "The item <%1> of measure %2 does not exist in the source <%3>."},
    {7278, "No row or column header can be used to read the source."},
    {7282, "The pivot table has more columns than the maximum of %1."},
    {7283, "The pivot table has more rows than the maximum of %1."},
    {7289, "The pivot table has not been calculated, or has no result."},
    {7290, "The pivot table can only be refreshed from a date when its leading dimension is a date."},
    {7291, "The item <%1> cannot be used to browse the file <%2>."},
    {7292, kUnassigned},
    {7334, "The value cannot be read as a date and time."},
    {7335, "The value cannot be read as a position."},
    {7390, "Total"},
    {7391, "Only the items of the file <%1> can be read here."},
    {7392, "The saved pivot table does not match the current definition."},
    {7394, "A level of the dimension on the file <%1> names no item."},
    {7408, "The procedure <%1> returned no value."},
    {7409, "The selection procedure <%1> returned no value."},
    {7414, "The tables <%1> and <%2> are not in the same database."},
    {7415, "The key that drives the reading of the file <%1> is empty."},
    {7431, "The selection procedure <%1> returned <%2>, which is neither a boolean nor a number."},
    {7449, "Average"},
    {7450, "Minimum"},
    {7451, "Maximum"},
    {7452, "The item <%1> of the file <%2> must be a key to drive the reading."},
    {7473, "The pivot table has no dimension <%1>."},
    // A mask with ";" lists the caption of each part; this one, 8122 and 8123 are masks.
    {7493, "Q1;Q2"},
    {7531, "The file <%1> cannot be restricted to a range without a key."},
    {7554, "The links between the tasks form a cycle."},
    {7555, "The id <%1> is used by both the task <%2> and the task <%3>."},
    {7558, "There is no resource %1."},
    {7635, "No task has the id <%1>."},
    {7636, "The task <%1> has no id."},
    {7637, "The task <%1> cannot take the id <%2>, which belongs to the task <%3>."},
    {7638, "The task <%1> (id <%2>) is linked to itself."},
    {7639, "The task <%1> has the invalid row number %2."},
    {7690, "The task <%1> has no duration and is not a milestone."},
    {7721, "A link needs the ids of both its tasks."},
    {7722, "The task <%1> cannot be linked to itself."},
    {7723, "The task <%1> has no start."},
    {7726, "The task <%1> is on row %2, which does not exist."},
    {7727, "The task <%1> has the invalid start <%2>."},
    {7730, "The milestone is at midnight, before the first visible hour, and may not be shown."},
    {7732, "At least one day of the week must remain a working day."},
    {7790, "%1 is not a valid kind of link."},
    {8122, ""},  // Without a mask a quarter is named in the host's language.
    {8123, "S1;S2"},
    {8227, "The source variable <%1> does not exist."},
    {8228, "The source variable <%1> cannot be enumerated."},
    {8235, "The measure <%1> needs an expression, since it is not a count."},
    {9005, "The root element of a part of the document should be <%1> but is <%2>."},
    {9006, "The entry <%1> could not be stored in the document."},
    {9007, "The entry <%1> of the document is missing or cannot be read."},
    {9008, "A relationship of the document lacks the attribute <%1>."},
    {9009, "The document <%1> is not a valid DOCX document."},
    {9126, "This colour cannot be used for highlighting."},
    {9127, "The document has no content to save, or the vertical position is not 0, 1 or 2."},
    {9183, "The vertical position must be 0, 1 or 2."},
    {9205, "The element is not of the kind asked for."},
    {9206, "The control is not a word-processing control."},
    {9216, "The element does not belong to a paragraph."},
    {9217, "The file <%1> could not be read completely."},
    {28001, "The file <%1> could not be flushed."},
    {28002, "The file <%1> could not be opened or created."},
    {28003, "The file <%1> could not be read."},
    {28004, "The size of the file <%1> could not be changed."},
    {28005, "The position in the file <%1> could not be changed."},
    {28008, "The file <%1> could not be written."},
    {28123, kUnassigned},
    {28124, kUnassigned},
    {28125, kUnassigned},
    {28126, kUnassigned},
    {28127, kUnassigned},
    {28128, kUnassigned},
    {28129, kUnassigned},
    {28130, kUnassigned},
    {28131, kUnassigned},
    {28132, kUnassigned},
    {28133, kUnassigned},
    {28134, kUnassigned},
    {28135, kUnassigned},
    {28136, kUnassigned},
    {28137, kUnassigned},
    {28138, kUnassigned},
    {28139, "The file <%1> could not be opened."},
    {28140, "The file <%1> could not be created."},
    {28145, "The file <%1> could not be locked (offset %2, length %3)."},
    {28146, "The file <%1> could not be unlocked (offset %2, length %3)."},
    {28227, kUnassigned},
    {28248, kUnassigned},
    {28307, kUnassigned},
    {28881, "The stream <%1> does not support this operation."},
    {28996, "The stream <%1> cannot be opened for writing."},
    {65535, "KORVAN RES BLOC UTF16 STOP"},
};
static_assert(std::ranges::is_sorted(kMessages, {}, &Message::id));

}  // namespace

bool pChercheMessage(STRechercheMessage& query) {
  const auto id = static_cast<uint16_t>(query.id);
  const Message* found = std::ranges::lower_bound(kMessages, id, {}, &Message::id);
  if (found == std::end(kMessages) || found->id != id) return false;
  query.text = found->text.data();
  query.length = static_cast<uint32_t>(found->text.size());
  query.width = STRechercheMessage::kUtf8;
  query.attribute = 0;
  return true;
}

}  // namespace kz

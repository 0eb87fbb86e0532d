/*
 * Drives the loaded library with three tables: calls, properties and members. A row gives its
 * subject and arguments as literals or as kinds of object; Resolve and Subject turn a kind into a
 * value, which Make builds on first use and made_ keeps for the rest of the test. Rows therefore
 * share objects and see what earlier rows did to them, so their order matters. ExpectOfType holds
 * answers against the type codes of the description, and each test ends by comparing the ids it
 * covered with those described, so an entry without a row fails.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "component/descriptor/type_codes.h"
#include "foundation/text/text_record.h"
#include "host/controls/document_control.h"
#include "host/controls/gantt_control.h"
#include "host/controls/planning_control.h"
#include "tests/bindings/support/library_fixture.h"
#include "tests/scheduling/support/moments.h"
#include "tests/support/temporary_folder.h"

// Every overload, property and member of the description, through the loaded library, with plausible arguments. Each
// must answer a value of its declared type, or the error that its row names, and let no exception cross.

namespace kz {
namespace {

// What an argument or a subject is, when it is a control or an object that the fixture makes.
enum class Given {
  // Down to kField these are controls of the test host. The kinds after them come from the
  // library's own constructors, properties and calls, apart from the record, the text and the path
  // near the end.
  kAgenda,
  kPlanning,
  kTimeline,
  kGantt,
  kField,
  kDocument,
  kOtherDocument,
  kParagraph,
  kElement,
  kImageElement,
  kFragment,
  kStyle,
  kElementText,
  kLayout,
  kFrame,
  kTabStop,
  kSection,
  kNumbering,
  kMeeting,
  kMeetings,
  kEvent,
  kRepetition,
  kCalendar,
  kReminder,
  kResources,
  kResource,
  kTask,
  kLink,
  kPosition,
  kPositionHeader,
  kMarker,
  kRecord,
  kCalendarText,
  kSavedPath,
  // As what a property reads: no object.
  kNoObject,
};

// A literal value, or something that the fixture makes.
struct Argument {
  // Neither a kind nor a value: as `written` it means that nothing is written, as `read` that the
  // written value is expected back.
  Argument() = default;
  // Both constructors are implicit, so that a row can mix kinds and literals in one braced list.
  // For a Given, this one wins over the template, which would try to make a host value of the
  // enumerator.
  Argument(Given given) : given(given) {}
  template <class T>
  Argument(const T& literal) : value(literal) {}

  // When set, it decides and `value` is ignored.
  std::optional<Given> given;
  host::Value value;
};

struct CallRow {
  uint32_t number;
  // Counts from zero among the overloads of that function and must be one of them, as the test
  // indexes with it directly.
  size_t overload;
  std::vector<Argument> arguments;
  // With any other error than kNone, the call must raise exactly this one, and its result is not
  // looked at.
  ErrorId error = ErrorId::kNone;
};

// `written` is set, then read back as `read`, or as itself when `read` is empty. A row that writes nothing only reads;
// one that names an error only reads, and fails with it.
struct PropertyRow {
  Given subject;
  uint32_t id;
  Argument written = {};
  // Needed where the object does not keep what it is given: property 285 is written 1 and must
  // still read 0.
  Argument read = {};
  ErrorId error = ErrorId::kNone;
};

struct MemberRow {
  Given subject;
  uint32_t id;
};

// The framework makes a new fixture for each test, so made_ starts empty and the objects that the
// calls changed do not reach the tests of properties and members.
class EveryEntry : public LibraryTest {
 protected:
  using Values = host::Library::Values;

  Value Resolve(const Argument& argument) { return argument.given ? Subject(*argument.given) : argument.value; }

  // Resolves from left to right, which can build several objects for one argument, as a fragment
  // needs its document first.
  Values Resolve(const std::vector<Argument>& arguments) {
    Values values;
    for (const Argument& argument : arguments) values.push_back(Resolve(argument));
    return values;
  }

  // Made once, the first time that a row asks for it.
  Value Subject(Given given) {
    // A kind that was made before comes back as it is now, with the changes of earlier rows, not
    // as Make first left it.
    if (const auto found = made_.find(given); found != made_.end()) return found->second;
    // Make runs before the slot in the map is created, and may come back here for the objects that
    // its own is built on: an element asks for the paragraph, and that for the document. No kind
    // may depend on itself, or this would never end.
    return made_[given] = Make(given);
  }

  // Has one case for each kind and no default, so that a compiler can warn about a kind that was
  // added to the enumeration alone. Objects are built through the library by the same ids that the
  // tables use, so a broken property can show first as a failure here.
  Value Make(Given given) {
    switch (given) {
      case Given::kAgenda: return MakeRef<host::AgendaControl>(library_);
      case Given::kPlanning: return MakeRef<host::PlanningControl>(library_);
      case Given::kTimeline: return MakeRef<host::TimelineControl>(library_);
      case Given::kGantt: return MakeRef<host::GanttControl>(library_);
      case Given::kField: {
        const auto field = MakeRef<host::DocumentControl>(library_);
        CXError error;
        // Loads the text into the document that the field shows. The rows of functions 54 and 57
        // search it for "text" and "Shown", so the wording here and there must agree.
        EXPECT_TRUE(field->ShownDocument()->vbChargeValeur(nullptr, CXValeur::Text(u"Shown text"), true, &error));
        return field;
      }
      // One line break makes two paragraphs, the count that the test of members expects for member
      // 279.
      case Given::kDocument: return NewDocument(u"Hello world\r\nSecond line");
      case Given::kOtherDocument: return NewDocument(u"Inserted");
      // at() throws on an empty list, so a document without paragraphs ends the row that asked
      // instead of reading past the end.
      case Given::kParagraph: return library_.Items(Subject(Given::kDocument), 279).at(0);
      case Given::kElement: return library_.Items(Subject(Given::kParagraph), 289).at(0);
      // A text element refuses property 306, as the row for kElement shows with kWrongElementKind.
      // So a new element is made and its property 303 is set to 2 before 306 is read.
      case Given::kImageElement: {
        const Value element = library_.Create(registration::kDocElement);
        library_.Set(element, 303, 2);
        return library_.Get(element, 306);
      }
      // Shares the document with the paragraph and element kinds. What the property rows write
      // through the fragment therefore shows in the element's text: "Hello world" becomes "Howdy
      // world".
      case Given::kFragment: return library_.Create(registration::kDocFragment, {Subject(Given::kDocument), 0, 5});
      case Given::kStyle: return library_.Get(Subject(Given::kParagraph), 281);
      case Given::kElementText: return library_.Get(Subject(Given::kElement), 305);
      case Given::kLayout: return library_.Get(Subject(Given::kParagraph), 284);
      case Given::kFrame: return library_.Get(Subject(Given::kLayout), 334);
      case Given::kTabStop: return library_.Create(registration::kDocTabulation);
      case Given::kSection: return library_.Get(Subject(Given::kDocument), 278);
      case Given::kNumbering: return library_.Get(Subject(Given::kParagraph), 288);
      // The title and both times are filled in because the agenda, the planning and the export to
      // iCalendar take this same meeting as an argument.
      case Given::kMeeting: {
        Value meeting = library_.Create(registration::kRendezVous);
        library_.Set(meeting, 174, u"Meeting");
        library_.Set(meeting, 176, At("03-04 09:00"));
        library_.Set(meeting, 177, At("03-04 10:00"));
        return meeting;
      }
      // Comes from function 46 itself, so the first overload of 47 is given what 46 read from the
      // calendar text.
      case Given::kMeetings: return library_.Call(46, {Subject(Given::kCalendarText)});
      case Given::kEvent: return library_.Create(registration::kEvenementTimeline);
      case Given::kRepetition: return library_.Create(registration::kRepetition);
      case Given::kCalendar: return library_.Create(registration::kCalendrier);
      case Given::kReminder: return library_.Create(registration::kRappel);
      case Given::kResources: return library_.Create(registration::kPlanningRessources);
      case Given::kResource: return library_.Create(registration::kRessource);
      // The name "T" is what later rows of the Gantt chart use to find the task, once function 43
      // has added it.
      case Given::kTask: {
        Value task = library_.Create(registration::kTacheGantt);
        library_.Set(task, 246, u"T");
        library_.Set(task, 249, At("03-04 08:00"));
        library_.Set(task, 250, 8.0);
        return task;
      }
      // Its two ends name tasks by text, the same "T" and "U" that the rows of functions 39 and 41
      // pass directly.
      case Given::kLink: {
        Value link = library_.Create(registration::kLienGantt);
        library_.Set(link, 262, u"T");
        library_.Set(link, 263, u"U");
        return link;
      }
      case Given::kPosition: return library_.Create(registration::kTcdPosition);
      // This type answers an empty value when it is constructed by itself, so the header is taken
      // from a position, by a key that kFindOrCreate adds. The entry stays in the shared position,
      // where the test of members looks it up again.
      case Given::kPositionHeader: {
        CXError error;
        return library_.Member(Subject(Given::kPosition), 244)
            ->ItemByKey(Value(u"Year"), ICollectionVM::Lookup::kFindOrCreate, &error);
      }
      case Given::kMarker: return library_.Create(registration::kMarqueur);
      // Only the first text is set; the record serves wherever an overload or a property takes
      // one.
      case Given::kRecord: {
        const auto record = MakeRef<CXFicheTextes>();
        record->SetText1(u"picture.png");
        return record;
      }
      case Given::kCalendarText:
        // One event, as 8-bit text with the CRLF line ends that iCalendar prescribes. It is passed
        // to functions 46, 48 and 49.
        return CXChaineAnsi(
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:u1\r\nDTSTART:20240305T090000\r\nSUMMARY:Review\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n");
      // Nothing is there until function 60 saves a document to it; the rows of 64 then open that
      // file.
      case Given::kSavedPath: return folder_.Path("saved.docx");
      // Has a meaning only as the `read` of a property row, where the test compares the kind
      // itself and does not resolve it.
      case Given::kNoObject: return {};
    }
    return {};
  }

  // Sets the text by property 274 on an empty document, so both document kinds depend on that
  // property's setter.
  Value NewDocument(std::u16string_view text) {
    Value document = library_.Create(registration::kDocument);
    library_.Set(document, 274, text);
    return document;
  }

  // The value answered for a code, as the VM receives it.
  void ExpectOfType(const Value& value, uint32_t type_code) {
    using enum code::Passing;
    // PassingOf reduces a type code to the way its value travels, and each way allows one type of
    // value. An assertion in here leaves only this function: the caller goes on with its next
    // step.
    switch (code::PassingOf(type_code)) {
      case kNothing: EXPECT_TRUE(value.IsEmpty()); return;
      case kBoolean: EXPECT_EQ(value.type(), ValueType::kBoolean); return;
      case kInteger: EXPECT_EQ(value.type(), ValueType::kInt32); return;
      case kReal: EXPECT_EQ(value.type(), ValueType::kReal); return;
      case kDate: EXPECT_EQ(value.type(), ValueType::kDateTime); return;
      // Both kinds of text arrive as the same type of value; only the ANSI string keeps a type of
      // its own.
      case kText:
      case kString: EXPECT_EQ(value.type(), ValueType::kText); return;
      case kAnsiString: EXPECT_EQ(value.type(), ValueType::kAnsiText); return;
      // Declared as a value of no fixed type, so there is nothing to compare.
      case kValue: return;
      case kRecord: EXPECT_TRUE(value.ObjectAs<CXFicheTextes>()); return;
      case kArray: EXPECT_TRUE(value.ObjectAs<ITableauVM>()); return;
      case kObject: {
        ASSERT_TRUE(value.AsObject());
        // Zero means that the code names no type, and then being an object is enough. Other
        // entries count from one, so entry 1 is the first of the referenced types.
        if (const uint32_t entry = code::TypeEntryOf(type_code)) {
          EXPECT_EQ(value.AsObject()->hTypeVM(), vm_.types().FindType(library_.referenced_types()[entry - 1]));
        }
        return;
      }
      // These two occur for arguments only, so a result declared as one of them is an error in the
      // description, whatever its value.
      case kAnyText:
      case kControl: ADD_FAILURE() << "no result is of this kind"; return;
    }
  }

  // Ids are unique over all types, so the first match is the only one. When there is none, the
  // result is null and `type_code` keeps the caller's value.
  const ProprieteTypeVM* FindProperty(uint32_t id, uint32_t& type_code) const {
    for (const DescripteurTypeVM* type : library_.types()) {
      for (const ProprieteTypeVM& row : type->properties) {
        if (row.id == id) {
          type_code = row.type_code;
          return &row;
        }
      }
    }
    return nullptr;
  }

  // The ids of every row of that list, in every type.
  template <class Row>
  std::set<uint32_t> Described(std::span<const Row> DescripteurTypeVM::*rows) const {
    // `rows` is a pointer to a member, so the same loop serves the lists of properties and of
    // members. A set is enough here: that no id occurs twice is checked by the test of the
    // description.
    std::set<uint32_t> ids;
    for (const DescripteurTypeVM* type : library_.types()) {
      for (const Row& row : type->*rows) ids.insert(row.id);
    }
    return ids;
  }

  // Members are destroyed in reverse order, so the objects in made_ are let go before the folder,
  // and both before the base fixture.
  TemporaryFolder folder_;
  std::map<Given, Value> made_;
};

// Runs each overload once, directly by its index. A few rows leave the order of numbers: 43 adds
// task "T" before 34 and others name it, and 60 saves to a given path before it saves without one.
// Only the type and the error are checked, not the value, so a search that found nothing would
// still pass.
TEST_F(EveryEntry, EveryOverloadAnswersItsDeclaredTypeOrItsError) {
  using enum Given;
  // In order of number, as the calls build on each other: a save comes before the open that reads it.
  const CallRow rows[] = {
      // The agenda.
      {1, 0, {kAgenda, u"Lunch", At("03-04 12:00")}},
      {1, 1, {kAgenda, u"Trip", At("03-05"), At("03-06")}},
      {1, 2, {kAgenda, u"Trip", At("03-05"), At("03-06"), u"Travel"}},
      {1, 3, {kAgenda, kMeeting}},
      {2, 0, {kAgenda, 1}},
      {2, 1, {kAgenda, 1, 5}},
      {3, 0, {kAgenda}},
      {4, 0, {kAgenda, u"08", u"18"}},
      {5, 0, {kAgenda, u"20240304"}},
      {5, 1, {kAgenda}},
      {5, 2, {kAgenda, 2}},
      {6, 0, {kAgenda}},
      {7, 0, {kAgenda, 2}},
      {7, 1, {kAgenda, 2, 3}},
      {8, 0, {kAgenda}},
      {8, 1, {kAgenda, At("03-01")}},
      {8, 2, {kAgenda, At("03-01"), At("03-31")}},
      {8, 3, {kAgenda, 0}},
      {9, 0, {kAgenda}},
      {9, 1, {kAgenda, 1}, ErrorId::kAppointmentIndexOutOfRange},
      {10, 0, {kAgenda}},
      // The planning.
      {11, 0, {kPlanning, u"A", u"Lunch", At("03-04 12:00")}},
      {11, 1, {kPlanning, u"A", u"Trip", At("03-05"), At("03-06")}},
      {11, 2, {kPlanning, u"A", u"Trip", At("03-05"), At("03-06"), u"Travel"}},
      {11, 3, {kPlanning, kMeeting}},
      {12, 0, {kPlanning, u"C"}},
      {12, 1, {kPlanning, u"B", kRecord}},
      {13, 0, {kPlanning, 150}},
      {13, 1, {kPlanning, 151, 5}},
      {14, 0, {kPlanning, u"08", u"18"}},
      {14, 1, {kPlanning}},
      {15, 0, {kPlanning, u"A"}},
      {15, 1, {kPlanning, u"A", At("03-01")}},
      {15, 2, {kPlanning, u"A", At("03-01"), At("03-31")}},
      {15, 3, {kPlanning, 0}},
      {15, 4, {kPlanning}},
      {16, 0, {kPlanning, u"20240304"}},
      {16, 1, {kPlanning, 2}},
      {16, 2, {kPlanning}},
      {17, 0, {kPlanning}},
      {17, 1, {kPlanning, 1}},
      {18, 0, {kPlanning, u"B"}},
      {19, 0, {kPlanning}},
      {20, 0, {kPlanning, u"20240304"}},
      {20, 1, {kPlanning, 2}},
      {20, 2, {kPlanning}},
      {21, 0, {kPlanning}},
      {22, 0, {kPlanning, u"20240304080000", u"20240304120000", u"A", 5}},
      {23, 0, {kAgenda, u"20240304", u"20240305", 255}},
      // The timeline.
      {24, 0, {kTimeline, 152, 5000}},
      {24, 1, {kTimeline, 152}},
      {25, 0, {kTimeline, u"CPU", u"Boot", 10}},
      {25, 1, {kTimeline, u"CPU", u"Run", 10, 20}},
      {25, 2, {kTimeline, u"CPU", u"Run", 10, 20, u"busy"}},
      {25, 3, {kTimeline, kEvent}},
      {26, 0, {kTimeline, u"CPU"}},
      {26, 1, {kTimeline, u"CPU", 0}},
      {26, 2, {kTimeline, u"CPU", 0, 100}},
      {26, 3, {kTimeline, 0}},
      {26, 4, {kTimeline}},
      {27, 0, {kTimeline}},
      {27, 1, {kTimeline, 1}},
      {28, 0, {kTimeline}},
      {29, 0, {kTimeline, u"GPU"}},
      {29, 1, {kTimeline, u"Disk", kRecord}},
      {30, 0, {kTimeline, u"GPU"}},
      // The Gantt chart.
      {43, 0, {kGantt, kTask}},
      {31, 0, {kGantt}},
      {34, 0, {kGantt, u"T"}},
      {35, 0, {kGantt, 103}},
      {35, 1, {kGantt, 104, 5}},
      {36, 0, {kGantt, 7, true}},
      {37, 0, {kGantt, u"20240304"}},
      {38, 0, {kGantt}},
      {38, 1, {kGantt, At("03-01")}},
      {38, 2, {kGantt, At("03-01"), At("03-31")}},
      {38, 3, {kGantt, 0}},
      {39, 0, {kGantt, u"T", u"U"}},
      {39, 1, {kGantt, kLink}},
      {39, 2, {kGantt, u"T", u"U", 1}},
      {40, 0, {kGantt}},
      {40, 1, {kGantt, 1}},
      {40, 2, {kGantt, 1, u"T"}},
      {41, 0, {kGantt, u"T"}},
      {41, 1, {kGantt, u"T", u"U"}},
      {41, 2, {kGantt, kLink}},
      {42, 0, {kGantt, u"08", u"18"}},
      {44, 0, {kGantt, 1, u"20240304140000", u"20240304160000"}},
      {45, 0, {kGantt, 1, u"08", u"12"}},
      {45, 1, {kGantt, 1, u"08", u"12", u"14"}},
      {45, 2, {kGantt, 1, u"08", u"12", u"14", u"18"}},
      {32, 1, {kGantt, u"nobody"}, ErrorId::kUnknownTask},
      {32, 0, {kGantt}},
      {33, 0, {kGantt}},
      // iCalendar.
      {46, 0, {kCalendarText}},
      {47, 0, {kMeetings}},
      {47, 1, {kMeeting}},
      {48, 0, {kPlanning, u"A", kCalendarText}},
      {49, 0, {kAgenda, kCalendarText}},
      {50, 0, {kAgenda}},
      {50, 1, {kAgenda, At("03-01")}},
      {50, 2, {kAgenda, At("03-01"), At("03-31")}},
      {51, 0, {kPlanning, u"A"}},
      {51, 1, {kPlanning, u"A", At("03-01")}},
      {51, 2, {kPlanning, u"A", At("03-01"), At("03-31")}},
      // Documents, and the document of a field.
      {53, 0, {kDocument}},
      {53, 1, {kParagraph}},
      {53, 2, {kField}},
      {54, 0, {kDocument, u"world"}},
      {54, 1, {kDocument, u"WORLD", 1}},
      {54, 2, {kField, u"text"}},
      {54, 3, {kField, u"TEXT", 1}},
      {55, 0, {kPlanning, u"A", u"09", u"17"}},
      {55, 1, {kPlanning, u"A", u"09", u"12", u"13"}},
      {55, 2, {kPlanning, u"A", u"09", u"12", u"13", u"17"}},
      {55, 3, {kPlanning, u"A", u"09", u"12", u"13", u"17", 7}},
      {56, 0, {kPlanning, u"09", u"17"}},
      {56, 1, {kPlanning, u"09", u"12", u"13"}},
      {56, 2, {kPlanning, u"09", u"12", u"13", u"17"}},
      {56, 3, {kPlanning, u"09", u"12", u"13", u"17", 7}},
      {57, 0, {kDocument, u"Hello", u"Hi"}},
      {57, 1, {kDocument, u"hi", u"Hey", 1}},
      {57, 2, {kField, u"Shown", u"Seen"}},
      {57, 3, {kField, u"seen", u"Read", 1}},
      {59, 0, {kAgenda, u"09", u"17"}},
      {59, 1, {kAgenda, u"09", u"12", u"13"}},
      {59, 2, {kAgenda, u"09", u"12", u"13", u"17"}},
      {59, 3, {kAgenda, u"09", u"12", u"13", u"17", 7}},
      {60, 1, {kDocument, kSavedPath}},
      {60, 0, {kDocument}},
      {60, 3, {kField, kSavedPath}},
      {60, 2, {kField}},
      {61, 0, {kDocument}},
      {62, 0, {kDocument}},
      {61, 1, {kField}},
      {62, 1, {kField}},
      {63, 0, {kOtherDocument}},
      {63, 1, {kField}},
      {64, 0, {kSavedPath}},
      {64, 1, {kField, kSavedPath}},
      {65, 0, {kDocument}},
      {65, 1, {kField}},
      {66, 0, {kDocument}},
      {66, 1, {kField}},
      {67, 0, {kDocument}},
      {67, 1, {kField}},
      {68, 0, {kDocument}},
      {68, 1, {kField}},
      {69, 0, {kDocument, 1, kElement}},
      {69, 1, {kField, 1, kElement}},
      {69, 2, {kDocument, 1, kOtherDocument}},
      {69, 3, {kField, 1, kOtherDocument}},
      {70, 0, {kDocument}},
      {70, 1, {kField}},
      {71, 0, {kField, 2}},
      {71, 1, {kField}},
      {71, 2, {kField, 1, 3}},
      {71, 3, {kField, 1, 1, 3}},
      {71, 4, {kField, 1, 1, 1, 3}},
      // The painter's commands.
      {72, 0, {0x00FF00}},
      {72, 1, {u"red"}},
      {73, 0, {0x0000FF}},
      {73, 1, {u"blue"}},
      {74, 0, {}},
      {74, 1, {1}},
      {74, 2, {1, 2}},
      {74, 3, {1, 2, 3}},
      {74, 4, {1, 2, 3, 4}},
      {74, 5, {1, 2, 3, 4, 5}},
      {74, 6, {1, 2, 3, 4, 5, 6}},
      {75, 0, {u"Arial"}},
      {75, 1, {u"Arial", 12}},
      {76, 0, {u"Label", u"Tip"}},
      {76, 1, {u"Label", u"Tip", 1}},
      {76, 2, {u"Label", u"Tip", 1, 2}},
      {77, 0, {}},
      {77, 1, {1}},
      {77, 2, {1, 2}},
      {77, 3, {1, 2, 3}},
      {77, 4, {1, 2, 3, 4}},
      {77, 5, {1, 2, 3, 4, 5}},
      {77, 6, {1, 2, 3, 4, 5, 6}},
      {78, 0, {}},
      {78, 1, {1}},
      {78, 2, {1, 2}},
      {78, 3, {1, 2, 3}},
      {78, 4, {1, 2, 3, 4}},
      {78, 5, {1, 2, 3, 4, 5}},
      {79, 0, {10, 20}},
      {79, 1, {u"", 20}},
      {79, 2, {10, u""}},
      {79, 3, {u"", u""}},
      {80, 0, {u"1,2"}},
      {80, 1, {1, 2}},
      {80, 2, {1, 2, 3, 4}},
      {81, 0, {}},
      {81, 1, {false}},
      {82, 0, {}},
      {82, 1, {false}},
      {83, 0, {}},
      {83, 1, {false}},
      {84, 0, {1.5}},
  };

  // Pairs and not numbers alone, so that a function with one overload left out does not count as
  // covered.
  std::set<std::pair<uint32_t, size_t>> covered;
  for (const CallRow& row : rows) {
    // Names the row in the message of each failure below, also of those inside ExpectOfType, whose
    // own lines do not tell which call it was.
    SCOPED_TRACE(testing::Message() << "function " << row.number << ", overload " << row.overload);
    EXPECT_TRUE(covered.emplace(row.number, row.overload).second) << "twice";
    const auto& overload = library_.FindFunction(row.number).overloads()[row.overload];
    host::Library::Outcome outcome;
    // The arguments are resolved inside the check, so an exception while an object is being made
    // ends the test as well. It stops at once because later rows would work on a state that this
    // call should have left.
    ASSERT_NO_THROW(outcome = library_.TryOverload(row.number, row.overload, Resolve(row.arguments)));
    // Compared for each row, so a call that should succeed fails here if it raises anything, and
    // the message of the error is printed.
    EXPECT_EQ(outcome.error.Id(), row.error) << Value(outcome.error.Message()).AsUtf8();
    if (row.error == ErrorId::kNone) ExpectOfType(outcome.result, overload.result());
  }

  // Built from the library's own tables. Comparing whole sets catches both an overload without a
  // row and a row without an overload.
  std::set<std::pair<uint32_t, size_t>> described;
  for (const DescripteurFonctionVM& function : library_.functions()) {
    for (size_t index = 0; index < function.overloads().size(); ++index) described.emplace(function.number, index);
  }
  EXPECT_EQ(covered, described);
  // Pins the total as well, since the two sets would still agree if an overload vanished from the
  // description together with its row.
  EXPECT_EQ(covered.size(), 202u);
}

// For each property: read it, check the type, write the row's value, read again and compare.
// Subjects are shared, so rows build on each other: the fragment's rows must come before those of
// kElementText, which expect the text that the fragment wrote.
TEST_F(EveryEntry, EveryPropertyReadsItsDeclaredTypeAndTakesWhatItIsGiven) {
  using enum Given;
  // Trailing fields can be left out, but an error stands last, so the row of 306 fills `written`
  // and `read` with empty braces to reach it.
  const PropertyRow rows[] = {
      // RendezVous.
      {kMeeting, 174, u"Title"},
      {kMeeting, 175, 0x00FF00},
      {kMeeting, 176, At("03-04 08:00")},
      {kMeeting, 177, At("03-04 11:00")},
      {kMeeting, 178, u"Description"},
      {kMeeting, 179, u"Organiser"},
      {kMeeting, 180, u"Place"},
      {kMeeting, 181, u"Guest"},
      {kMeeting, 182, u"Work"},
      {kMeeting, 183, 2},
      {kMeeting, 184, u"Comment"},
      {kMeeting, 185, kRecord},
      {kMeeting, 186, kRepetition},
      {kMeeting, 187, true},
      {kMeeting, 188, u"uid-1"},
      {kMeeting, 189, u"Auxiliary"},
      {kMeeting, 190, u"Room"},
      {kMeeting, 191, true},
      {kMeeting, 192, u"Empty", u""},
      {kMeeting, 193},
      // Répétition.
      {kRepetition, 196, 2},
      {kRepetition, 197, 1},
      {kRepetition, 198, u"20241231"},
      {kRepetition, 199, 4},
      {kRepetition, 200, u"9"},
      {kRepetition, 201, u"1"},
      {kRepetition, 202, u"15"},
      {kRepetition, 203, true},
      {kRepetition, 204, u"30"},
      {kRepetition, 205, u"3"},
      // Ressource.
      {kResource, 209, u"Room"},
      {kResource, 210, 0x0000FF},
      {kResource, 211, 0x00FF00},
      {kResource, 212, 40},
      {kResource, 213, 20},
      // EvénementTimeline.
      {kEvent, 215, u"Boot"},
      {kEvent, 216, 0x00FF00},
      {kEvent, 217, 10},
      {kEvent, 218, 20},
      {kEvent, 219, u"Description"},
      {kEvent, 220, u"Organiser"},
      {kEvent, 221, u"Work"},
      {kEvent, 222, 2},
      {kEvent, 223, u"Comment"},
      {kEvent, 224, kRecord},
      {kEvent, 225},
      {kEvent, 226, true},
      {kEvent, 227, u"uid-2"},
      {kEvent, 228, u"Auxiliary"},
      {kEvent, 229, u"CPU"},
      // Calendrier and Rappel.
      {kCalendar, 231, u"First"},
      {kCalendar, 232, 3},
      {kCalendar, 233, u"Second"},
      {kCalendar, 234, u"Third"},
      {kCalendar, 235, u"uid-3"},
      {kReminder, 237, 15},
      {kReminder, 238, 1},
      // The positions of a pivot table.
      {kPositionHeader, 240, 2024},
      {kPositionHeader, 241, true},
      {kPosition, 243, true},
      // TâcheGantt and LienGantt.
      {kTask, 246, u"T2"},
      {kTask, 247, u"Dig"},
      {kTask, 248, 0x00FF00},
      {kTask, 249, At("03-05 08:00")},
      {kTask, 250, 16.0},
      {kTask, 251, 3},
      {kTask, 252, 4},
      {kTask, 253, u"Task text"},
      {kTask, 254, 2.0},
      {kTask, 255, u"Auxiliary"},
      {kTask, 256, kRecord},
      {kTask, 257, true},
      {kTask, 258, true},
      {kTask, 259, 0x0000FF},
      {kTask, 260},
      {kLink, 262, u"A"},
      {kLink, 263, u"B"},
      {kLink, 264, 1},
      // Marqueur.
      {kMarker, 266, u"pin"},
      {kMarker, 267},
      {kMarker, 268, u"Second"},
      {kMarker, 269, kRecord},
      {kMarker, 270, 42},
      {kMarker, 271, 7},
      // Document.
      {kDocument, 273},
      {kOtherDocument, 274, u"New text"},
      {kDocument, 275},
      {kDocument, 276},
      {kDocument, 277},
      {kDocument, 278},
      // DocParagraphe.
      {kParagraph, 281},
      {kParagraph, 282, 1},
      {kParagraph, 283, 12},
      {kParagraph, 284},
      {kParagraph, 285, 1, 0},
      {kParagraph, 286, 1, 0},
      {kParagraph, 287},
      {kParagraph, 288},
      // DocFragment.
      {kFragment, 291, 1},
      {kFragment, 292, 5},
      {kFragment, 293},
      {kFragment, 294, u"Howdy"},
      {kFragment, 295, true},
      {kFragment, 296, {}, kNoObject},
      // DocElément.
      {kElement, 301, 1},
      {kElement, 302, 5},
      {kElement, 303, 0},
      {kElement, 304},
      {kElement, 305},
      {kElement, 306, {}, {}, ErrorId::kWrongElementKind},
      // DocStyle.
      {kStyle, 308, 1},
      {kStyle, 309, u"Serif"},
      {kStyle, 310, 14.0},
      {kStyle, 311, 1},
      {kStyle, 312, 0x0000FF},
      {kStyle, 313, 1},
      {kStyle, 314, 0x00FF00},
      {kStyle, 315, 0x00FFFF},
      {kStyle, 316, 1},
      {kStyle, 317, 1},
      // DocElémentTexte.
      {kElementText, 319, u"ignored", u"Howdy world"},  // as the fragment above left it
      {kElementText, 320},
      // DocTabulation, unbound: it reads zeros and writes nothing.
      {kTabStop, 322, 1, 0},
      {kTabStop, 323, u".", u""},
      {kTabStop, 324, 20.0, 0.0},
      // DocMiseEnPage.
      {kLayout, 326, 25.4},
      {kLayout, 327, 12.7},
      {kLayout, 328, 25.4},
      {kLayout, 329, 2.54},
      {kLayout, 330, 1.27},
      {kLayout, 331, 1},
      {kLayout, 332, 5.08},
      {kLayout, 333, 1},
      {kLayout, 334, kFrame},
      {kLayout, 335, 1.0, 0.0},
      {kLayout, 336, 1.0, 0.0},
      {kLayout, 337, 1.0, 0.0},
      {kLayout, 338, 1.0, 0.0},
      {kLayout, 339},
      {kLayout, 340, 0x00FFFF},
      // DocSection.
      {kSection, 343, 1},
      {kSection, 344, 12.7},
      {kSection, 345, 12.7},
      {kSection, 346, 25.4},
      {kSection, 347, 25.4},
      {kSection, 348, 215.9},
      {kSection, 349, 279.4},
      {kSection, 350, 2},
      // DocElémentImage.
      {kImageElement, 352, kRecord},
      {kImageElement, 353, 1},
      {kImageElement, 354, 30.0},
      {kImageElement, 355, 20.0},
      {kImageElement, 356, 5.0},
      {kImageElement, 357, 5.0},
      // DocParagrapheNumérotation, of a paragraph outside any list.
      {kNumbering, 359, 1, 0},
  };

  std::set<uint32_t> covered;
  for (const PropertyRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "property " << row.id);
    EXPECT_TRUE(covered.insert(row.id).second) << "twice";
    uint32_t type_code = 0;
    const ProprieteTypeVM* descriptor = FindProperty(row.id, type_code);
    // An assertion, as the descriptor is dereferenced below; a wrong id in the table ends the test
    // here.
    ASSERT_TRUE(descriptor);
    const Value subject = Subject(row.subject);
    // Such a property is neither checked for its type nor written. It still counts as covered,
    // since its id went into the set above.
    if (row.error != ErrorId::kNone) {
      EXPECT_EQ(ErrorOf([&] { library_.Get(subject, row.id); }), row.error);
      continue;
    }
    Value read;
    ASSERT_NO_THROW(read = library_.Get(subject, row.id));
    // Must come before the check of the type, which would reject an empty value for a property
    // declared as an object. For a row without a kind in `read`, the optional is empty and
    // compares unequal.
    if (row.read.given == Given::kNoObject) {
      EXPECT_TRUE(read.IsEmpty());
      continue;
    }
    ExpectOfType(read, type_code);
    // Resolved after the first read, so an object that is made only for the write cannot influence
    // that read.
    const Value written = Resolve(row.written);
    // A property that can be written is written.
    EXPECT_EQ(!written.IsEmpty(), descriptor->AnySetter() != nullptr);
    // Ends the rows that only read. It also ends those where row and descriptor disagree, which
    // the line above has already reported, so that no write is tried without a setter.
    if (written.IsEmpty() || !descriptor->AnySetter()) continue;
    ASSERT_NO_THROW(library_.Set(subject, row.id, written));
    // Read through the library again, so the comparison is with what the object kept and not with
    // the value passed in.
    ASSERT_NO_THROW(read = library_.Get(subject, row.id));
    ExpectOfType(read, type_code);
    // An object or a record is checked by its type alone; a document's content reads as a record of its file.
    if (read.AsObject() || read.type() == ValueType::kTextRecord) continue;
    // Zero is a value and not an empty one: the tab stop's row for 322 writes 1 and gives 0 as
    // `read`, so 0 is expected.
    const Value expected = row.read.given || !row.read.value.IsEmpty() ? Resolve(row.read) : written;
    // Lengths are stored in twips.
    if (read.type() == ValueType::kReal) {
      // A twip is 1/1440 inch, about 0.0176 mm, so rounding to the nearest one moves a length in
      // millimetres by at most 0.0088, which the tolerance of 0.01 admits. A length such as 12.7
      // mm is exactly 720 twips.
      EXPECT_NEAR(read.AsReal(), expected.AsReal(), 0.01);
    } else {
      // Comparing as text lets one line serve numbers, booleans, dates and strings, even if the
      // type read back is not the one written. A conversion that throws is reported as a failure
      // of this row.
      ASSERT_NO_THROW(EXPECT_EQ(read.AsText(), expected.AsText()));
    }
  }
  // Fails when a type gains a property that has no row, so a new property needs a row above.
  EXPECT_EQ(covered, Described(&DescripteurTypeVM::properties));
}

TEST_F(EveryEntry, EveryMemberListsObjectsOfItsDeclaredType) {
  using enum Given;
  // The position gets one entry, which it finds by name alone, and the layout of a paragraph has no tab stop.
  Subject(kPositionHeader);
  // `count` is what listing gives, which can differ from what a key finds: the position lists
  // nothing, yet answers for "Year". The document's 2 and the paragraph's 1 follow from the text
  // that Make gives the document.
  const struct {
    MemberRow member;
    size_t count;
    // Null for members that are only listed; no lookup is made for them.
    const char16_t* key = nullptr;
  } rows[] = {
      {{kMeeting, 194}, 0},  {{kResources, 207}, 0}, {{kPosition, 244}, 0, u"Year"},
      {{kDocument, 279}, 2}, {{kParagraph, 289}, 1}, {{kFragment, 297}, 1},
      {{kFragment, 298}, 1}, {{kFragment, 299}, 1},  {{kLayout, 341}, 0},
  };
  std::set<uint32_t> covered;
  for (const auto& [member, count, key] : rows) {
    SCOPED_TRACE(testing::Message() << "member " << member.id);
    covered.insert(member.id);
    const Value subject = Subject(member.subject);
    const MembreTypeVM* descriptor = nullptr;
    // Searched in the subject's own type, unlike the properties, so a row that pairs a member with
    // the wrong subject fails.
    for (const MembreTypeVM& row : subject.AsObject()->hTypeVM()->descriptor->members) {
      if (row.id == member.id) descriptor = &row;
    }
    ASSERT_TRUE(descriptor);
    host::Library::Values items;
    ASSERT_NO_THROW(items = library_.Items(subject, member.id));
    // Checked apart from the types, because the loop after it has nothing to check when the list
    // is empty.
    EXPECT_EQ(items.size(), count);
    for (const Value& item : items) ExpectOfType(item, descriptor->type_code);
    if (!key) continue;
    CXError error;
    // kFind does not create, so an object here must be the entry that making kPositionHeader left
    // behind. Without that earlier step, the lookup would have nothing to find.
    ExpectOfType(library_.Member(subject, member.id)->ItemByKey(Value(key), ICollectionVM::Lookup::kFind, &error),
                 descriptor->type_code);
    EXPECT_FALSE(error.IsRaised());
  }
  // Each member of each type needs a row, even one whose list is empty.
  EXPECT_EQ(covered, Described(&DescripteurTypeVM::members));
}

}  // namespace
}  // namespace kz

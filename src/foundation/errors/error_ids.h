#pragma once

#include <cstdint>

namespace kz {

enum class ErrorLevel : int32_t {
  kNone = 1,
  kRecoverable = 2,
  kError = 3,
  kWarning = 0x10004,  // The operation succeeded, and the user should still be told.
};

// The errors of this module. Beside each stand the inserts that its text takes, in order.
enum class ErrorId : uint32_t {
  kNone = 0,

  // Any function
  kInvalidValue = 700001,       // value
  kControlHasNoModel = 700009,  // function name, control name
  kTextNotAllowed = 700090,

  // Agenda and planning
  kBadRecurrenceField = 700002,          // rest of the field's text
  kBadAgendaImage = 700003,              // version, oldest reader version, own version, 1, reason
  kBadPlanningImage = 700004,            // the same five; also raised for a Gantt image
  kAppointmentIndexOutOfRange = 700005,  // number, first, last
  kStartAfterEnd = 700006,
  kInvalidTime = 700007,        // text
  kInvalidDate = 700008,        // text
  kDuplicateResource = 700011,  // name, control name
  kUnknownResource = 700012,    // name, control name
  kEmptyPeriod = 700014,
  kNotADateTime = 700034,
  kNotAPosition = 700035,
  kResourceIndexOutOfRange = 700049,  // number
  // A listing of more occurrences than may be held. It shares its id, and its text, with the pivot table's.
  kListingTooLarge = 700019,

  // Gantt
  kLinkCycle = 700047,
  kDuplicateTaskId = 700048,      // id, title, title of the other task
  kUnknownTask = 700050,          // id
  kTaskWithoutId = 700051,        // title
  kTaskIdInUse = 700052,          // title, id, title of the other task
  kTaskLinkedToItself = 700053,   // title, id
  kTaskRowInvalid = 700054,       // title, row number
  kTaskWithoutDuration = 700055,  // title
  kLinkWithoutId = 700056,
  kLinkToSameTask = 700057,     // id
  kTaskWithoutStart = 700058,   // title
  kTaskRowOutOfRange = 700059,  // title, row number
  kTaskStartInvalid = 700060,   // title, start
  kMilestoneNotVisible = 700061,
  kNoWorkingDay = 700062,
  kInvalidLinkKind = 700063,  // kind

  // Pivot table
  kBadDimensionText = 700016,  // text
  kItemNotInFile = 700017,     // item, file
  kNoAxisElement = 700018,
  kPivotOutOfMemory = 700019,
  kResultTreeInconsistent = 700020,
  kBadCubeImage = 700021,
  kCubeLacksElement = 700022,
  kCalculationCancelled = 700023,
  kUnknownSource = 700024,       // file or source
  kMeasureItemMissing = 700026,  // measure, its number, source
  kNoDrivingElement = 700027,
  kTooManyColumns = 700028,  // maximum
  kTooManyRows = 700029,     // maximum
  kNotCalculated = 700030,
  kNotADateDimension = 700031,
  kItemNotBrowsable = 700032,   // item, file
  kItemOfAnotherFile = 700036,  // the file being read
  kCubeDoesNotFit = 700037,
  kLevelWithoutItem = 700038,            // file
  kProcedureGaveNoValue = 700039,        // procedure
  kSelectionGaveNoValue = 700040,        // procedure
  kTablesInDifferentDatabases = 700041,  // table, other table
  kEmptyDrivingKey = 700042,             // file
  kSelectionNotBoolean = 700043,         // procedure, its result
  kDrivingItemNotAKey = 700044,          // item, file
  kUnknownDimension = 700045,            // name
  kRangeWithoutKey = 700046,             // file
  kUnknownSourceVariable = 700064,       // source
  kSourceNotEnumerable = 700065,         // source
  kMeasureWithoutExpression = 700066,    // measure

  // Documents
  kUnexpectedRootElement = 700067,  // expected name, name found
  kEntryNotStored = 700068,         // entry path
  kEntryMissing = 700069,           // entry path
  kBrokenRelationship = 700070,     // attribute path
  kInvalidDocument = 700071,        // document path
  kInvalidHighlight = 700072,
  // One id serves two failures, so its text covers both.
  kEmptyDocument = 700073,
  kInvalidVerticalPosition = 700073,
  kWrongElementKind = 700074,
  kNotAWordProcessingControl = 700075,
  kElementWithoutParagraph = 700076,
};

// The messages that are asked for by their own id and not through an error.
enum class MessageId : uint32_t {
  // Why an archive's header was refused
  kArchiveTooShort = 6998,
  kArchiveHeaderDamaged = 6999,
  kArchiveTooNew = 7000,
  kArchiveWithoutVersion = 7001,

  // Default captions and masks of a pivot table
  kTotalCaption = 7390,
  kAverageCaption = 7449,
  kMinimumCaption = 7450,
  kMaximumCaption = 7451,
  kHalfMonthMask = 7493,
  kQuarterMask = 8122,
  kSemesterMask = 8123,

  // Files and streams. The first insert of each is the path.
  kFileNotFullyRead = 9217,
  kFlushFailed = 28001,
  kOpenOrCreateFailed = 28002,
  kReadFailed = 28003,
  kSetEndFailed = 28004,
  kSeekFailed = 28005,
  kWriteFailed = 28008,
  kOpenFailed = 28139,
  kCreateFailed = 28140,
  kLockFailed = 28145,    // then offset and length
  kUnlockFailed = 28146,  // then offset and length
  kOperationNotSupported = 28881,
  kStreamIsReadOnly = 28996,
};

}  // namespace kz

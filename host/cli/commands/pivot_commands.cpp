/*
 * Calculates a pivot table over an SQLite table or view, or loads a saved cube, and prints the
 * grid as aligned text or as TSV. RunPivot first describes the axes and measures to the control
 * through AddLevel and AddMeasure, for a loaded cube as well as a calculated one. It then loads or
 * calculates, writes the cube if asked, and prints with PrintTable or PrintCells. While the
 * control loads or calculates, StopOnInterrupt ties Ctrl-C to its stop flag.
 */
#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>

#include "foundation/text/encoding.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/progress.h"
#include "host/cli/conventions/tsv.h"
#include "host/controls/pivot_control.h"
#include "host/database/database.h"
#include "host/vm/values/number.h"

namespace kz::host {
namespace {

struct PivotOptions {
  std::string database;
  std::string source;
  std::vector<std::string> rows;
  std::vector<std::string> columns;
  std::vector<std::string> measures;
  bool totals = false;
  bool cells = false;
  // Set only when the option is given. The parser refuses save and load together.
  std::optional<std::string> save;
  std::optional<std::string> load;
};

struct Period {
  std::string_view name;
  DatePart part;
};
constexpr Period kPeriods[] = {
    {"year", DatePart::kYear},   {"semester", DatePart::kSemester},   {"quarter", DatePart::kQuarter},
    {"month", DatePart::kMonth}, {"halfmonth", DatePart::kHalfMonth}, {"week", DatePart::kWeek},
    {"day", DatePart::kDay},
};

struct Way {
  std::string_view name;
  Aggregation code;        // With an item.
  Aggregation plain_code;  // Without one; kProcedure when an item is needed.
};
// Only count works without an item: "count" gives kCount, and "count:CITY" gives kCountValues.
constexpr Way kWays[] = {
    {"sum", Aggregation::kSum, Aggregation::kProcedure},
    {"average", Aggregation::kAverageOfValues, Aggregation::kProcedure},
    {"count", Aggregation::kCountValues, Aggregation::kCount},
    {"min", Aggregation::kMinimum, Aggregation::kProcedure},
    {"max", Aggregation::kMaximum, Aggregation::kProcedure},
};

// The point, the colon and the tab separate the parts of a level and of the descriptions that
// AddLevel builds, so a name may hold none of them.
bool IsName(std::string_view text) {
  return !text.empty() &&
         std::ranges::none_of(text, [](char unit) { return unit == '.' || unit == ':' || unit == '\t'; });
}

// ITEM, ITEM:PERIOD or ITEM.OTHER.
void AddLevel(PivotControl& control, SqliteDatabase& database, const PivotOptions& options, PivotAxis axis,
              const std::string& option, const std::string& level) {
  const std::u16string caption = Utf8ToUtf16(level);
  const size_t colon = level.find(':');
  const size_t point = level.find('.');
  // npos is the largest size_t, so the smaller of the two is the first separator present. "D:year"
  // gives "D", and "CITY", with neither, is taken whole.
  const std::string item = level.substr(0, std::min(colon, point));
  const auto wrong = [&](const std::string& why) { return CLI::ValidationError(option, "'" + level + "' " + why); };
  if (!IsName(item)) throw wrong("names no item");
  // Item CITY of source SALES is described as "SALES.CITY.", with the closing point.
  const std::u16string description = Utf8ToUtf16(options.source + "." + item + ".");
  if (colon != std::string::npos) {
    const std::string_view period = std::string_view(level).substr(colon + 1);
    // The name must match exactly: "D:year" is found, "D:Year" is not.
    const auto found = std::ranges::find(kPeriods, period, &Period::name);
    if (found == std::end(kPeriods)) throw wrong("has no period such as year, quarter, month, week or day");
    return control.AddDateLevel(axis, description, found->part, caption);
  }
  if (point == std::string::npos) return control.AddLevel(axis, description, 0, caption);
  const std::string other = level.substr(point + 1);
  if (!IsName(other)) throw wrong("names no item of the linked record");
  const auto target = database.ForeignKeyOf(options.source, item);
  // A Failure and not a ValidationError: the option is well formed, and it is the database that
  // lacks the key.
  if (!target) throw Failure(options.source + "." + item + " has no foreign key");
  // If CITY_ID in SALES has a foreign key answered as CITIES and ID, the level CITY_ID.NAME gives
  // "SALES.CITY_ID.CITY_ID", a tab, then "CITIES.NAME..ID".
  const std::string linked =
      options.source + "." + item + "." + item + "\t" + target->first + "." + other + ".." + target->second;
  control.AddLevel(axis, Utf8ToUtf16(linked), 1, caption);
}

// "sum:AMOUNT" splits into the way "sum" and the item "AMOUNT". Without a colon, or with nothing
// after it, there is no item. The whole text as typed becomes the caption.
void AddMeasure(PivotControl& control, const std::string& measure) {
  const size_t colon = measure.find(':');
  const std::string how = measure.substr(0, colon);
  const std::string item = colon == std::string::npos ? "" : measure.substr(colon + 1);
  const auto way = std::ranges::find(kWays, how, &Way::name);
  if (way == std::end(kWays)) {
    throw CLI::ValidationError("--measure", "'" + measure + "' is not sum, average, count, min or max");
  }
  // In plain_code, kProcedure is only a mark for "needs an item". This check keeps it from
  // reaching the control.
  if (item.empty() && way->plain_code == Aggregation::kProcedure) {
    throw CLI::ValidationError("--measure", "'" + measure + "' needs an item, as in " + how + ":AMOUNT");
  }
  if (!item.empty() && !IsName(item)) throw CLI::ValidationError("--measure", "'" + measure + "' names no item");
  control.AddMeasure(item.empty() ? way->plain_code : way->code, Utf8ToUtf16(item), Utf8ToUtf16(measure));
}

// Ctrl-C asks the calculation to stop, which it does at its next progress report.
std::atomic<bool>* gStopRequest = nullptr;
// Does no more than set an atomic flag, since little else is allowed in a signal handler.
extern "C" void RequestStop(int) {
  if (gStopRequest) *gStopRequest = true;
}

// Routes SIGINT to one flag for as long as the object lives. The flag is reached through a single
// global pointer, so only one such object may exist at a time, and the flag must outlive it.
class StopOnInterrupt {
 public:
  explicit StopOnInterrupt(std::atomic<bool>& request) {
    // The pointer is set before the handler goes in, so an early signal is not lost. The
    // destructor goes the other way round: the old handler is back before the pointer is cleared.
    gStopRequest = &request;
    previous_ = std::signal(SIGINT, RequestStop);
  }
  ~StopOnInterrupt() {
    std::signal(SIGINT, previous_);
    gStopRequest = nullptr;
  }

 private:
  void (*previous_)(int);
};

// Empty and null values both print as nothing.
std::string TextOfValue(const CXValeur& value) {
  if (value.IsEmpty() || value.IsNull()) return "";
  CXValeur scratch;
  return Utf16ToUtf8(pszValeurEnTexte(value, scratch));
}

std::vector<CXValeur> RowValues(IGrilleTCD& grid, int row) {
  std::vector<CXValeur> values(grid.nGetNombreColonnes());
  grid.GetValeursLigne(row, values);
  return values;
}

// Counts the bytes that do not continue a UTF-8 sequence, which gives the number of code points:
// "é" is two bytes and counts as 1.
size_t DisplayWidth(std::string_view text) {
  return std::ranges::count_if(text, [](char unit) { return (static_cast<unsigned char>(unit) & 0xC0) != 0x80; });
}

// Captions of the headers, the row elements' names in the corner, figures to the right.
void PrintTable(IGrilleTCD& grid, PivotView& view) {
  IEnteteAxeTCD& rows = *grid.piGetEnteteLignes();
  IEnteteAxeTCD& columns = *grid.piGetEnteteColonnes();
  const int row_levels = rows.nGetNombreNiveaux();
  const auto caption = [&](IEnteteAxeTCD& header, int level, int line) {
    if (line > 0 && header.bSuitLignePrecedente(level, line)) return std::string();
    CXChaine text;
    header.GetLibelle(level, line, &view, text);
    return Utf16ToUtf8(text.view());
  };

  std::vector<std::vector<std::string>> table;
  // One header line for each level of the columns. Each starts with row_levels blank cells, so
  // that the column captions stand above the figures.
  for (int level = 0; level < columns.nGetNombreNiveaux(); ++level) {
    auto& line = table.emplace_back(row_levels);
    // The names of the row elements go on the last header line, right above the row captions. A
    // level without an element keeps its blank cell.
    if (level + 1 == columns.nGetNombreNiveaux()) {
      for (int row_level = 0; row_level < row_levels; ++row_level) {
        if (const auto element = rows.piGetElement(row_level)) line[row_level] = Utf16ToUtf8(element->pszGetTexte());
      }
    }
    // Each line of the column header is one column of the grid.
    for (int column = 0; column < columns.nGetNombreLignes(); ++column) line.push_back(caption(columns, level, column));
  }
  const size_t header_lines = table.size();
  for (int row = 0; row < grid.nGetNombreLignes(); ++row) {
    auto& line = table.emplace_back();
    for (int level = 0; level < row_levels; ++level) line.push_back(caption(rows, level, row));
    for (const CXValeur& value : RowValues(grid, row)) line.push_back(TextOfValue(value));
  }

  std::vector<size_t> widths;
  for (const auto& line : table) {
    // Only ever grows, and new widths start at 0, so lines of different lengths can share the
    // list.
    widths.resize(std::max(widths.size(), line.size()));
    for (size_t column = 0; column < line.size(); ++column)
      widths[column] = std::max(widths[column], DisplayWidth(line[column]));
  }
  for (size_t index = 0; index < table.size(); ++index) {
    std::string text;
    for (size_t column = 0; column < table[index].size(); ++column) {
      const std::string& cell = table[index][column];
      // Padded by code points, not bytes, so accented captions stay aligned. The width is the
      // largest in its column, so the subtraction cannot go below zero.
      const std::string pad(widths[column] - DisplayWidth(cell), ' ');
      // Figures start below the header lines and to the right of the row captions. In a column 6
      // wide, the figure 12 gets four spaces before it, while a caption gets them after it.
      const bool figure = index >= header_lines && column >= static_cast<size_t>(row_levels);
      text += (column > 0 ? "  " : "") + (figure ? pad + cell : cell + pad);
    }
    while (text.ends_with(' ')) text.pop_back();
    std::cout << text << '\n';
  }
}

// Appends the text that TextOfValue gives, written directly for the types whose text is plain: a wide text as it
// stands, up to a first NUL as the conversion's result is read, and an integer in decimal, as the VM writes it.
// Anything else is converted by the VM.
void AppendValue(std::string& line, const CXValeur& value, std::string& scratch) {
  // Nothing is added for an empty or null value; the tabs that the callers write keep its field in
  // place.
  if (value.IsEmpty() || value.IsNull()) return;
  std::u16string_view wide;
  if (value.nGetTexteUnicode(wide) == kValueOk) {
    wide = wide.substr(0, wide.find(u'\0'));
    // EncodeUtf8 writes into the buffer as it stands, so it must have its exact length first. The
    // callers pass the same scratch each time, which saves an allocation for each value.
    scratch.resize(Utf8Length(wide));
    EncodeUtf8(wide, scratch.data());
    return AppendTsvField(line, scratch);
  }
  const ValuePayload& payload = value.payload();
  const auto decimal = [&line](auto integer) {
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion has room.
    char digits[24];
    line.append(digits, std::to_chars(std::begin(digits), std::end(digits), integer).ptr);
  };
  // When VisitInteger answers false the value was no integer, and the VM's text is used.
  if (!VisitInteger(payload, value.type(), decimal)) AppendTsvField(line, TextOfValue(value));
}

// The keys of a header line but its measures, as TSV fields; answers how many there are.
int AppendKeys(std::string& line, IEnteteAxeTCD& header, int index, CXValeur& value, std::string& scratch) {
  // Counts fields, not characters: a single blank key leaves the line unchanged, yet the caller
  // must still write a tab after it.
  int count = 0;
  for (int level = 0; level < header.nGetNombreNiveaux(); ++level) {
    // The measures are not keys. With levels for year, month and measures, the answer is 2.
    if (header.bEstNiveauMesures(level)) continue;
    if (count++ > 0) line += '\t';
    header.GetValeur(level, index, value);
    AppendValue(line, value, scratch);
  }
  return count;
}

// One line for each cell that has a figure: the row keys, the column keys, then the measures.
void PrintCells(IGrilleTCD& grid) {
  IEnteteAxeTCD& rows = *grid.piGetEnteteLignes();
  IEnteteAxeTCD& columns = *grid.piGetEnteteColonnes();
  CXValeur key;
  std::string scratch;
  // The columns of one cell are the measures of one set of keys, side by side.
  struct Cell {
    std::string keys;
    int key_count = 0;
    std::vector<int> columns;
  };
  std::vector<Cell> cells;
  std::string column_keys;
  for (int column = 0; column < columns.nGetNombreLignes(); ++column) {
    column_keys.clear();
    const int count = AppendKeys(column_keys, columns, column, key, scratch);
    // Compares with the latest cell only, so it relies on the columns of one set of keys being
    // neighbours. With two measures over Paris and Rome, columns 0 and 1 form one cell, and 2 and
    // 3 the next. Without column keys, all columns fall into a single cell.
    if (cells.empty() || cells.back().keys != column_keys) cells.push_back({column_keys, count, {}});
    cells.back().columns.push_back(column);
  }

  std::string text;
  std::string row_keys;
  std::vector<CXValeur> values(grid.nGetNombreColonnes());
  constexpr size_t kChunk = size_t{1} << 20;
  for (int row = 0; row < grid.nGetNombreLignes(); ++row) {
    grid.GetValeursLigne(row, values);
    row_keys.clear();
    const int row_key_count = AppendKeys(row_keys, rows, row, key, scratch);
    for (const Cell& cell : cells) {
      // One measure with a figure is enough for a line; the others then leave blank fields.
      if (std::ranges::none_of(cell.columns, [&](int column) { return !values[column].IsEmpty(); })) continue;
      text += row_keys;
      // The number of fields already on the line, which decides whether the next needs a tab
      // before it. Without row or column keys, the first measure starts the line.
      int fields = row_key_count;
      if (cell.key_count > 0) {
        if (fields > 0) text += '\t';
        text += cell.keys;
        fields += cell.key_count;
      }
      for (const int column : cell.columns) {
        if (fields++ > 0) text += '\t';
        AppendValue(text, values[column], scratch);
      }
      text += '\n';
    }
    // Output goes out in pieces of 1,048,576 bytes or a little more, since the size is looked at
    // only after a whole row. The write after the loop takes the rest.
    if (text.size() >= kChunk) {
      std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
      text.clear();
    }
  }
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void RunPivot(const PivotOptions& options) {
  RequireInputFile(options.database);
  std::string failure;
  const auto database = SqliteDatabase::Open(options.database, {.every_column_is_key = true}, failure);
  if (!database) throw Failure(options.database, Failure(failure));
  // A wrong source is reported before the library session is started.
  if (!database->KnowsFile(Utf8ToUtf16(options.source))) {
    throw Failure(options.database, Failure("there is no table or view " + options.source));
  }
  Session session;
  PivotControl control(session.library, *database, Utf8ToUtf16(options.source));
  AboutFile(options.database, [&] {
    for (const auto& level : options.rows) AddLevel(control, *database, options, PivotAxis::kRows, "--row", level);
    for (const auto& level : options.columns) {
      AddLevel(control, *database, options, PivotAxis::kColumns, "--column", level);
    }
    for (const auto& measure : options.measures) AddMeasure(control, measure);
  });

  // A cube that fails to load is named alone: the database has done its part.
  const std::string cube = options.load ? ReadInputFile(*options.load) : std::string();
  AboutFile(options.load ? *options.load : options.database, [&] {
    Progress progress(options.load ? "loading" : "calculating");
    // The callback refers to progress, which lives only in this lambda, so it is taken off again
    // at the end.
    control.View().on_report = [&](double percentage) { progress.Report(static_cast<int64_t>(percentage), 100); };
    // Covers loading and calculating only: once the lambda ends, Ctrl-C has its earlier effect
    // again for saving and printing.
    const StopOnInterrupt interrupt(control.View().stop_requested);
    if (options.load) {
      control.Load(CXTamponOctets({reinterpret_cast<const uint8_t*>(cube.data()), cube.size()}));
    } else {
      control.Calculate();
    }
    control.View().on_report = nullptr;
  });
  std::optional<OutputFile> cube_file;
  if (options.save) {
    const CXTamponOctets image = control.Save();
    // Opened and filled before anything is printed, so a cube that cannot be written fails the run
    // without any output.
    cube_file.emplace(*options.save);
    cube_file->Write({reinterpret_cast<const char*>(image.Bytes().data()), image.Size()});
  }
  const Ref<IGrilleTCD> grid = AboutFile(options.database, [&] { return control.Grid(options.totals); });
  options.cells ? PrintCells(*grid) : PrintTable(*grid, control.View());
  FlushOutput();
  // Left until the output has been flushed, so a failure while printing never gets as far as
  // committing the cube.
  if (cube_file) cube_file->Commit();
}

}  // namespace

void AddPivotCommands(CLI::App& app) {
  const auto [parser, options] = AddCommand<PivotOptions>(
      app, "pivot", "Calculate a pivot table over a table or a view of an SQLite file, and print its grid",
      "pivot sales.db --source SALES --row D:year --row D:month --column CITY --measure sum:AMOUNT --totals",
      &RunPivot);
  parser.add_option("DB", options.database, "The SQLite file, opened read-only; dates are ISO 8601 text")->required();
  parser.add_option("--source", options.source, "The table or the view whose rows are the facts")->required();
  // Each --row takes one word, and further levels repeat the option. Otherwise a list option would
  // also swallow the words after it, such as DB. Levels are added in the order given.
  parser.add_option("--row", options.rows, "A level of the rows: ITEM, ITEM:PERIOD or ITEM.OTHER")
      ->required()
      ->allow_extra_args(false);
  parser.add_option("--column", options.columns, "A level of the columns, as --row")->allow_extra_args(false);
  parser.add_option("--measure", options.measures, "sum, average, count, min or max, with :ITEM")
      ->required()
      ->allow_extra_args(false);
  parser.add_flag("--totals", options.totals, "Adds a total row and a total column");
  parser.add_flag("--cells", options.cells, "Prints TSV, one line for each cell that has a figure");
  auto* save = parser.add_option("--save", options.save, "Writes the calculated cube to this file");
  parser.add_option("--load", options.load, "Reads the cube from this file instead of calculating it")->excludes(save);
}

}  // namespace kz::host

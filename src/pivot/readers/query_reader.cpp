/*
 * Reads a cube's rows through SQL that the host runs, one statement for each new driving value.
 * vbLie makes the statement builder that the other steps rely on, vbOuvre opens the files and
 * checks them, and vbPremiereLigne stands on the first driving record. QueryBatch then reads the
 * driving value, runs its statement, copies the resulting rows into rows_ and sorts them as a
 * batch. vbLigneSuivante uses up that batch before it moves the driving file on.
 */
#include "pivot/readers/query_reader.h"

#include <algorithm>
#include <array>

#include "foundation/text/ascii.h"
#include "pivot/database/files.h"

namespace kz {
namespace {

constexpr int kModeAnyItem = static_cast<int>(DrivingMode::kAnyItem);
// The kinds of file whose key must give a key text.
constexpr std::array kKindsWithKeyText{51, 79};

}  // namespace

CLecteurTableFaitRequete::~CLecteurTableFaitRequete() {
  // The host keeps rows under this name only once a statement has succeeded, which query_run_
  // records.
  if (query_run_) database_.FreeQuery(kQueryName);
}

bool CLecteurTableFaitRequete::bElementPilotable(const CElementAxeTCD& element, int mode) const {
  // kAnyItem lifts the demand for a key and nothing else: the element must still be at an extreme
  // level and have no joined sublevels.
  return ((mode & kModeAnyItem) || element.IsKey()) && element.bEstNiveauExtreme() && !element.bSousNiveauxJoints();
}

bool CLecteurTableFaitRequete::vbLie(ElementSpan elements, MeasureSpan measures, CXError&) {
  BindLists(elements, measures, setup_.filter_items.size());
  // A row holds the keys, the measures, then the filter items: with 3 elements and 2 measures, the
  // filter items start at index 5.
  filter_start_ = elements.size() + measures.size();
  // Without a driving element there is no file to browse; the refusal raises no error.
  if (!driving_) return false;
  file_ = driving_->pszGetFichierNiveau();
  driving_item_ = driving_->pszGetRubriqueNiveau();
  key_ = driving_item_;
  // A selection that takes a parameter through links needs the statement's row, which a driving record has not.
  const CParamProcTCD* selection = driving_->pclGetProcedureSelection();
  driving_selects_on_file_ = !selection || !selection->bAParametreJoint();
  builder_ = std::make_unique<CGenerateurRequeteTCD>(setup_, elements_, measures_, driving_);
  return true;
}

bool CLecteurTableFaitRequete::StatementText(std::u16string& text, CXError& error) {
  return builder_ && builder_->Build(CXValeur(0), text, &error);
}

// Looks up each table's connection, then that connection's database, and refuses two different
// answers. An empty answer conflicts with nothing, and the first one that is not empty becomes the
// reference: for "", "A", "A", "B" the error names the fourth table and the second. A table whose
// lookup fails is passed over.
bool CLecteurTableFaitRequete::CheckOneDatabase(CXError& error) {
  std::vector<std::u16string> tables;
  if (!builder_->Tables(tables, &error)) return false;
  const std::u16string* remembered_table = nullptr;
  std::u16string remembered;
  for (const std::u16string& table : tables) {
    CXValeur connection;
    if (!database_.GetFileProperty(table, FileProperty::kConnection, connection)) continue;
    std::u16string answer;
    if (const std::u16string name = TextOf(connection); !name.empty()) {
      CXValeur base;
      if (!database_.GetFileProperty(name, FileProperty::kDatabase, base)) continue;
      answer = TextOf(base);
    }
    if (!remembered_table || remembered.empty()) {
      remembered_table = &table;
      remembered = answer;
    } else if (!answer.empty() && answer != remembered) {
      return RaiseError(&error, ErrorId::kTablesInDifferentDatabases, table, *remembered_table);
    }
  }
  return true;
}

// Refuses a driving item only on evidence: another kind of file, an item that is no key, or a key
// text that the host cannot give all pass.
bool CLecteurTableFaitRequete::CheckKey(CXError& error) {
  if (std::ranges::find(kKindsWithKeyText, FileKind(&database_, file_)) == kKindsWithKeyText.end()) return true;
  const Ref<IDescriptionRubrique> description = database_.DescribeItem(file_, driving_item_);
  if (!description || !description->IsKey()) return true;
  std::optional<std::u16string> text;
  if (!database_.GetKeyText(file_, driving_item_, text)) return true;
  // A lookup that succeeds without giving a text fails here with no error raised by this method.
  if (!text) return false;
  return !text->empty() || RaiseError(&error, ErrorId::kEmptyDrivingKey, file_);
}

bool CLecteurTableFaitRequete::vbOuvre(CXError& error) {
  // vbLie must have succeeded before, as CheckOneDatabase uses builder_ without testing it and
  // CheckKey needs the driving file and item.
  return OpenFiles(error) && CheckOneDatabase(error) && CheckKey(error);
}

bool CLecteurTableFaitRequete::ReadColumn(TextView column, CXValeur& value, CXError& error) {
  return ReadItem(kQueryName, column, value, &error);
}

bool CLecteurTableFaitRequete::bLitValeurElement(int index, CXValeur& value, CXError& error) {
  if (index < 0) return ReadColumn(u"", value, error);
  const CElementAxeTCD& element = *elements_[index];
  // The driving element's column goes by its plain item name; the other elements' columns go by
  // the names that the builder gives.
  if (&element == driving_) return ReadColumn(element.pszGetRubriqueNiveau(), value, error);
  return ReadColumn(builder_->ColumnName(element.pszGetFichierNiveau(), element.pszGetRubriqueNiveau(), &element),
                    value, error);
}

bool CLecteurTableFaitRequete::bLitValeurMesure(int index, CXValeur& value, CXError& error) {
  const std::u16string column = builder_->MeasureColumn(*measures_[index]);
  // A measure without a column is no failure: the value is left as it was.
  return column.empty() || ReadColumn(column, value, error);
}

bool CLecteurTableFaitRequete::bLitValeurSelection(int index, CXValeur& value, CXError& error) {
  return bLitValeurElement(index, value, error);
}

bool CLecteurTableFaitRequete::ReadFilterItem(int index, CXValeur& value, CXError& error) {
  const ItemName& name = setup_.filter_items[index];
  return ReadColumn(builder_->ColumnName(name.file.view(), name.item.view(), nullptr), value, error);
}

bool CLecteurTableFaitRequete::vbGetValeurRubrique(TextView file, TextView item, CXValeur& value, CXError& error) {
  // By the time a row is handed out, ReadQueryRows has already run through the whole result, so
  // the value kept with the row has to be tried first.
  return ReadKeptFilterItem(file, item, value) || ReadColumn(builder_->ColumnName(file, item, nullptr), value, error);
}

bool CLecteurTableFaitRequete::vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value,
                                                   CXError* error) {
  const std::u16string_view file = parameter.File(file_);
  const std::u16string_view item = parameter.Item();
  const CElementAxeTCD* element = parameter.Element();
  CXError own;
  // The caller may pass no error; the reads below need one to write to.
  CXError& failure = error ? *error : own;
  // A parameter with a path reads the column that the statement gave it; one without reads its element's.
  std::u16string column;
  if (!parameter.Path().empty()) {
    column = builder_->ParameterColumn(parameter, element);
  } else {
    column = !element || element == driving_ ? std::u16string(item) : builder_->ColumnName(file, item, element);
  }
  // Through links, the driving record may be another record of the same file, or of another file with an item of
  // the same name.
  const bool linked = parameter.Path().size() > 1;
  const bool driving_file = ascii::EqualIgnoringCase(file, std::u16string_view(file_)) || element == driving_;
  if (!linked && driving_file && ascii::EqualIgnoringCase(item, std::u16string_view(driving_item_))) {
    return ReadItem(file_, item, value, &failure);
  }
  return ReadColumn(column, value, failure);
}

// Copies every accepted row of the statement into rows_. True means that the rows ended normally,
// even if none was kept; false means a failure.
bool CLecteurTableFaitRequete::ReadQueryRows(CXError& error) {
  // A read that returns false is either the end of the rows or a host error, and only the host's
  // last error tells them apart.
  const auto end_or_failure = [&] { return !database_.LastError().IsRaised() || ReportHostError(database_, &error); };
  if (!database_.ReadFirst(kQueryName, u"", ReadOption::kPlain)) return end_or_failure();
  const bool selects = OthersSelect();
  for (;;) {
    bool out = false;
    if (database_.IsOutOfFile(kQueryName, out) && out) return true;
    bool accepted = true;
    // These selections judge the row on which the query stands, so they can run before the row is
    // filled; the element filters need the filled keys and come after.
    if (selects && !OthersAccept(accepted, error)) return false;
    if (accepted) {
      const std::span<CXValeur> row = rows_.DraftRow();
      if (!FillRow(row, error)) return false;
      if (PassesElementFilters(row)) rows_.nInsereTrie();
    }
    if (!database_.ReadNext(kQueryName, u"", ReadOption::kPlain)) return end_or_failure();
  }
}

// Goes on to further driving values until one yields rows, or returns false at the end of the
// driving records or on an error. With `first` set it does not move, since PositionOnFirst already
// stands on the record to use. If the records come up as 5, 5, 7, 9 and 7 has no rows, the second
// 5 is skipped, 7 runs a statement but gives no batch, and the loop carries on to 9.
bool CLecteurTableFaitRequete::QueryBatch(bool first, CXError& error) {
  for (bool at_first = first;; at_first = false) {
    rows_.Vide();
    if (!at_first && !NextAccepted(ReadOption::kNextValue, error)) return false;
    CXValeur value;
    if (!ReadDrivingValue(value, &error)) return false;
    // The records without a value make one batch of their own, whatever the value that compares equal to none.
    if (has_last_driving_ && value.IsNull() == last_driving_.IsNull() &&
        (value.IsNull() || driving_->bValeursEgales(value, last_driving_))) {
      continue;
    }
    // Remembered before the statement runs, so that a value without rows is not queried again for
    // its next record.
    has_last_driving_ = true;
    last_driving_ = value;

    std::u16string statement;
    if (!builder_->Build(value, statement, &error)) return false;
    if (!database_.RunSql(kQueryName, statement)) {
      ReportHostError(database_, &error);
      // The host's message alone does not show which statement failed.
      error.AjouteLigne(statement);
      return false;
    }
    query_run_ = true;
    if (!ReadQueryRows(error)) return false;
    // An empty batch must not be returned, as false would read as the end of all rows.
    if (StartBatch()) return true;
  }
}

bool CLecteurTableFaitRequete::vbPremiereLigne(CXError& error, ProgressState&) {
  rows_.Vide();
  // Otherwise a second pass would skip its first value if it equalled the last one of the pass
  // before.
  has_last_driving_ = false;
  return PositionOnFirst(false, error) && QueryBatch(true, error);
}

bool CLecteurTableFaitRequete::vbLigneSuivante(CXError& error) { return rows_.bSuivant() || QueryBatch(false, error); }

}  // namespace kz

/*
 * Writes the SQL statement that reads a cube's rows: columns for the elements, measures, filter
 * items and procedure parameters, with the tables and joins that reach them. One file can be
 * reached by several routes of links, so a table is known by its route, and further routes get
 * aliases. Build fixes the order: tables are named before columns use their names, and the levels'
 * joins come before those of the parameters' paths, which consult them. A bad name or value does
 * not stop the work; the first of each kind is kept and Build refuses at the end.
 */
#include "pivot/sql/query_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "foundation/platform/letters.h"
#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"
#include "foundation/text/format.h"

namespace kz {
namespace {

// The result serves as the key for tables and aliases, so that spellings that differ only in the
// case of ASCII letters share an entry.
std::u16string UpperCase(std::u16string_view text) {
  std::u16string upper(text);
  std::ranges::transform(upper, upper.begin(), [](char16_t unit) { return ascii::ToUpper(unit); });
  return upper;
}

// Letters and digits of any script may name a table; punctuation, symbols and spaces of any script never do.
bool IsNameUnit(char16_t unit) {
  // Among the ASCII signs only the underscore passes; beyond ASCII, IsLetter decides.
  if (unit < 0x80) return ascii::IsLetter(unit) || ascii::IsDigit(unit) || unit == u'_';
  return IsLetter(unit);
}

// Reals keep all their digits, so that a driving value finds its own rows again. A real that is not finite has no
// literal: written bare, another database would read it as a name.
std::optional<std::u16string> LiteralOf(const CXValeur& value) {
  const ValueType type = value.type();
  if (type == ValueType::kFloat && !std::isfinite(value.payload().As<float>())) return std::nullopt;
  if (type == ValueType::kReal) {
    const double real = value.payload().As<double>();
    if (!std::isfinite(real)) return std::nullopt;
    // The longest text that %.17g gives for a double, such as -1.2345678901234567e-308, has 24
    // characters, so it fits with its closing zero.
    char digits[32];
    // Seventeen significant digits bring a double back unchanged; 0.1 is written
    // 0.10000000000000001.
    std::snprintf(digits, sizeof digits, "%.17g", real);
    return Utf8ToUtf16(digits);
  }
  CXValeur scratch;
  const std::u16string_view text = pszValeurEnTexte(value, scratch);
  const auto code = static_cast<int>(type);
  // A reference is written as a text, like any value that is not a plain number.
  if (code >= 2 && code <= 15 && type != ValueType::kReference) return std::u16string(text);
  // A quote or a backslash in the text gets a backslash before it, so O'Neil is written 'O\'Neil'.
  std::u16string literal = u"'";
  for (const char16_t unit : text) {
    if (unit == u'\\' || unit == u'\'') literal += u'\\';
    literal += unit;
  }
  literal += u'\'';
  return literal;
}

}  // namespace

// An empty name is not plain, and the refusals in Check and AddPathJoins rely on that.
bool IsPlainName(std::u16string_view name) { return !name.empty() && std::ranges::all_of(name, IsNameUnit); }

// One object can build several statements, so whatever the last Build gathered must go. A table
// count left over, for one, would give the first use of a file an alias.
void CGenerateurRequeteTCD::Reset() {
  columns_.clear();
  column_counts_.clear();
  tables_.clear();
  table_counts_.clear();
  selected_.clear();
  from_names_.clear();
  join_clauses_.clear();
  join_conditions_.clear();
  outer_conditions_.clear();
  level_tables_.clear();
  path_tables_.clear();
  parameter_columns_.clear();
  met_tables_.clear();
  select_.clear();
  from_.clear();
  where_.clear();
  bad_name_.clear();
  bad_file_.clear();
  bad_value_.clear();
}

// Only the first refused name is kept, with its file, and nothing is raised yet, so callers carry
// on and Build reports it once everything is gathered. An empty name is noted as a pair of quotes,
// so that the message has something to show.
void CGenerateurRequeteTCD::Check(std::u16string_view name, std::u16string_view file) {
  if (bad_name_.empty() && bad_file_.empty() && !IsPlainName(name)) {
    bad_name_ = name.empty() ? u"\"\"" : name;
    bad_file_ = file;
  }
}

// The text of the joins that lead to a table identifies the way it is reached: uses of a file with
// the same text are one table in the statement, and uses with different texts are separate ones.
std::u16string CGenerateurRequeteTCD::RouteTo(std::u16string_view table, const CDimensionTCD* dimension) const {
  // A file that the dimension does not reach, as a procedure's parameter may name, is reached from the source.
  return dimension ? dimension->ConstruitCheminJointure(table) : std::u16string();
}

// A use without a dimension, or of the source itself, has no route to tell it apart, so it goes by
// the name that the statement has for the file.
bool CGenerateurRequeteTCD::IsPlainUse(std::u16string_view table, const CDimensionTCD* dimension,
                                       std::u16string_view source) {
  return !dimension || ascii::EqualIgnoringCase(table, source);
}

std::u16string CGenerateurRequeteTCD::OwnTableName(std::u16string_view table) const {
  // Spelled as the statement already has it, whatever the case that this use gives.
  if (ascii::EqualIgnoringCase(table, setup_.source.view())) return std::u16string(setup_.source.view());
  if (const auto list = tables_.find(UpperCase(table)); list != tables_.end()) {
    // An alias differs from the file's name, so this finds only the use that got the name itself.
    const auto found = std::ranges::find_if(
        list->second, [&](const Named& named) { return ascii::EqualIgnoringCase(named.name, table); });
    if (found != list->second.end()) return found->name;
  }
  return std::u16string(table);
}

// Unlike TableName, this names nothing: a route that has not been named yet gives no answer.
std::optional<std::u16string> CGenerateurRequeteTCD::FindTableName(std::u16string_view table,
                                                                   const CDimensionTCD* dimension) const {
  if (IsPlainUse(table, dimension, setup_.source.view())) return OwnTableName(table);
  const auto list = tables_.find(UpperCase(table));
  if (list == tables_.end()) return std::nullopt;
  const auto found = std::ranges::find(list->second, RouteTo(table, dimension), &Named::route);
  return found == list->second.end() ? std::nullopt : std::optional(found->name);
}

std::u16string CGenerateurRequeteTCD::TableName(std::u16string_view table, const CDimensionTCD* dimension) {
  if (IsPlainUse(table, dimension, setup_.source.view())) return OwnTableName(table);
  return TableNameByRoute(table, RouteTo(table, dimension));
}

// The first route to a file takes the file's own name and later ones a numbered alias: CLIENT,
// then ALIAS_CLIENT_1, then ALIAS_CLIENT_2. A known route gets its name back, so the later steps
// of Build can ask again and stay consistent.
std::u16string CGenerateurRequeteTCD::TableNameByRoute(std::u16string_view table, const std::u16string& route) {
  const std::u16string key = UpperCase(table);
  std::vector<Named>& list = tables_[key];
  if (const auto found = std::ranges::find(list, route, &Named::route); found != list.end()) return found->name;
  int& count = table_counts_[key];
  std::u16string name = count == 0 ? std::u16string(table) : Format(u"ALIAS_%s_%d", table, count);
  ++count;
  list.push_back({name, nullptr, route});
  return name;
}

// Goes back from a name to the route it was given for. The answer is empty for a name that
// TableNameByRoute has not handed out, such as the source's.
std::u16string CGenerateurRequeteTCD::RouteOf(std::u16string_view table, std::u16string_view name) const {
  const auto list = tables_.find(UpperCase(table));
  if (list == tables_.end()) return {};
  const auto found = std::ranges::find(list->second, name, &Named::name);
  return found == list->second.end() ? std::u16string() : found->route;
}

// Hands out the table's text for a join clause, and its alias. It adds nothing to the FROM text,
// as the clause itself will name the table.
std::u16string CGenerateurRequeteTCD::RegisterTable(std::u16string_view table, const CDimensionTCD* dimension,
                                                    std::u16string& alias) {
  Check(table, table);
  if (std::ranges::find(met_tables_, table) == met_tables_.end()) met_tables_.emplace_back(table);
  alias = TableName(table, dimension);
  return alias == table ? std::u16string(table) : Format(u"%s AS %s", table, alias);
}

void CGenerateurRequeteTCD::AddTable(std::u16string_view table, const CDimensionTCD* dimension) {
  if (table.empty()) return;
  AddTableEntry(table, TableName(table, dimension));
}

void CGenerateurRequeteTCD::AddTableEntry(std::u16string_view table, const std::u16string& alias) {
  Check(table, table);
  if (std::ranges::find(met_tables_, table) == met_tables_.end()) met_tables_.emplace_back(table);
  // An alias is listed once, at the place of its first use.
  if (!from_names_.insert(UpperCase(alias)).second) return;
  if (!from_.empty()) from_ += u", ";
  from_ += TableEntry(table, alias);
}

std::u16string CGenerateurRequeteTCD::TableEntry(std::u16string_view table, const std::u16string& alias) {
  return ascii::EqualIgnoringCase(alias, table) ? alias : Format(u"%s AS %s", table, alias);
}

// A null element matches only columns made without one, such as those of measures and filter
// items. When no table is given, the first column that fits the item and the element is taken,
// whatever its table.
const CGenerateurRequeteTCD::Named* CGenerateurRequeteTCD::FindColumn(std::u16string_view file,
                                                                      std::u16string_view item,
                                                                      const CElementAxeTCD* element,
                                                                      const std::u16string* table) const {
  const auto list = columns_.find(Format(u"%s.%s", file, item));
  if (list == columns_.end()) return nullptr;
  const auto found = std::ranges::find_if(list->second, [&](const Named& named) {
    if (table && named.route != *table) return false;
    if (!element) return named.element == nullptr;
    return named.element && named.element->bEgalElements(*element, ElementMatch::kSameDateItem);
  });
  return found == list->second.end() ? nullptr : &*found;
}

// The count goes by the item alone, whatever its file, so that the columns of the result have
// distinct names: after CLIENT.NAME has taken NAME, SHOP.NAME becomes ALIAS_NAME_1.
std::u16string CGenerateurRequeteTCD::ColumnNameFor(std::u16string_view file, std::u16string_view item,
                                                    const CElementAxeTCD* element, std::u16string_view table) {
  const std::u16string table_name(table);
  if (const Named* found = FindColumn(file, item, element, &table_name)) return found->name;
  int& count = column_counts_[std::u16string(item)];
  std::u16string name = count == 0 ? std::u16string(item) : Format(u"ALIAS_%s_%d", item, count);
  ++count;
  // For a column, the route field holds the name of its table, which FindColumn compares with the
  // one it is given.
  columns_[Format(u"%s.%s", file, item)].push_back({name, element, table_name});
  return name;
}

// An item for which no column was made comes back under its own name.
std::u16string CGenerateurRequeteTCD::ColumnName(std::u16string_view file, std::u16string_view item,
                                                 const CElementAxeTCD* element) const {
  const Named* found = FindColumn(file, item, element);
  return found ? found->name : std::u16string(item);
}

std::u16string CGenerateurRequeteTCD::MeasureColumn(const CMesureTCD& measure) const {
  const std::u16string_view name = measure.pszGetNom();
  return name.empty() ? std::u16string() : ColumnName(setup_.source.view(), name, nullptr);
}

std::u16string CGenerateurRequeteTCD::ParameterColumn(const CParametreProcTCD& parameter,
                                                      const CElementAxeTCD* element) const {
  // A parameter is known by its address together with its element, so the caller must pass the
  // same objects that Build went through. Before a Build, the answer is the bare item.
  const auto found = parameter_columns_.find({&parameter, element});
  return found == parameter_columns_.end() ? std::u16string(parameter.Item()) : found->second;
}

std::u16string CGenerateurRequeteTCD::AddColumn(std::u16string_view file, std::u16string_view item,
                                                const CElementAxeTCD* element, const std::u16string* table) {
  Check(file, file);
  Check(item, file);
  // The prefix is the name that the column's table has in this statement, which may be an alias.
  std::optional<std::u16string> found;
  // This only finds names already given, so tables must be named before their columns are added;
  // failing that, the file's own name is the prefix.
  if (!table) found = FindTableName(file, element ? element->Dimension() : nullptr);
  const std::u16string prefix = table ? *table : found ? *found : std::u16string(file);
  const std::u16string name = ColumnNameFor(file, item, element, prefix);
  // Uses that arrive at the same name are one column and are selected once.
  if (!selected_.insert(name).second) return name;
  if (!select_.empty()) select_ += u',';
  // Gives CLIENT.NAME when the item keeps its name, or ALIAS_CLIENT_1.NAME AS ALIAS_NAME_1 when
  // table and item both had to be renamed.
  select_ += item == name ? Format(u"%s.%s", prefix, item) : Format(u"%s.%s AS %s", prefix, item, name);
  return name;
}

void CGenerateurRequeteTCD::AddWhere(std::u16string_view condition) {
  if (!where_.empty()) where_ += u" AND ";
  where_ += condition;
}

void CGenerateurRequeteTCD::AddNonEmptyCondition(std::u16string_view alias, std::u16string_view item, int type_code) {
  // The comparison with an empty text is left out for numbers and dates, and for the type code 0.
  if (type_code == 0 || bEstTypeNumerique(type_code) || bEstTypeDate(type_code)) return;
  AddWhere(Format(u"%s.%s<>''", alias, item));
}

void CGenerateurRequeteTCD::AddJoin(const CElementAxeTCD& element) {
  const auto link = element.bGetJointure();
  if (!link) return;
  const CDimensionTCD* dimension = element.Dimension();
  // A level read from the same record as the one before it has nothing to join, and may name no items for it.
  if (link->file == link->upper_file && link->key_item == link->upper_link_item) {
    AddTable(link->file, dimension);
    return;
  }
  Check(link->key_item, link->file);
  Check(link->upper_link_item, link->upper_file);
  // An outer join goes into the FROM text with the level's table on the left, so that its records
  // without a partner in the upper file stay. An inner join lists both tables and puts its
  // condition into the WHERE text, where records without a partner drop out.
  if (element.bJointureExterne()) {
    std::u16string upper_alias;
    std::u16string alias;
    const std::u16string upper_entry = RegisterTable(link->upper_file, dimension, upper_alias);
    const std::u16string entry = RegisterTable(link->file, dimension, alias);
    const std::u16string clause = Format(u" %s LEFT OUTER JOIN %s ON (%s.%s=%s.%s)", entry, upper_entry, alias,
                                         link->key_item, upper_alias, link->upper_link_item);
    // Recorded even when the clause is a repeat; AddPathJoins looks here to learn whether a level
    // joins the table that a path starts from.
    level_tables_.insert({UpperCase(alias), UpperCase(upper_alias)});
    if (!join_clauses_.insert(clause).second) return;
    // Kept for AddPathJoins, which must not repeat the condition in the WHERE text: there it would
    // drop the very records that the outer join retains.
    outer_conditions_.insert(Format(u"%s.%s=%s.%s", alias, link->key_item, upper_alias, link->upper_link_item));
    // The clause begins with a space, so a comma and a space still separate the entries, which is
    // where AddPathJoins cuts the text.
    if (!from_.empty()) from_ += u',';
    from_ += clause;
    for (const auto& listed : {entry, upper_entry}) {
      const std::u16string needle = Format(u" %s,", listed);
      for (size_t at; (at = from_.find(needle)) != std::u16string::npos;) from_.erase(at, needle.size());
    }
    AddNonEmptyCondition(alias, link->key_item, link->link_type);
    return;
  }
  AddTable(link->upper_file, dimension);
  AddTable(link->file, dimension);
  // These are the names that AddTable has just listed, since a known route keeps its name.
  const std::u16string alias = TableName(link->file, dimension);
  const std::u16string upper_alias = TableName(link->upper_file, dimension);
  level_tables_.insert({UpperCase(alias), UpperCase(upper_alias)});
  const std::u16string condition = Format(u"%s.%s=%s.%s", alias, link->key_item, upper_alias, link->upper_link_item);
  // A link met before, from another dimension for instance, adds no second condition.
  if (!join_conditions_.insert(condition).second) return;
  AddWhere(condition);
  AddNonEmptyCondition(alias, link->key_item, link->link_type);
}

void CGenerateurRequeteTCD::AddCondition(const CElementAxeTCD& element, std::u16string_view comparison,
                                         const CXValeur& value) {
  const std::u16string column = ColumnName(element.pszGetFichierNiveau(), element.pszGetRubriqueNiveau(), &element);
  // No literal equals a null: the records without a value are asked for as such.
  if (value.IsNull() && comparison == u"=") return AddWhere(column + u" IS NULL");
  const std::optional<std::u16string> literal = LiteralOf(value);
  // A value without a literal leaves its condition out, and the first such value is kept for Build
  // to refuse. The statement is therefore not handed out with a condition missing.
  if (!literal) {
    CXValeur scratch;
    if (bad_value_.empty()) bad_value_ = pszValeurEnTexte(value, scratch);
    return;
  }
  AddWhere(column + std::u16string(comparison) + *literal);
}

void CGenerateurRequeteTCD::AddPathTables(const CParametreProcTCD& parameter, const CElementAxeTCD* element) {
  const auto& path = parameter.Path();
  // A path of one field follows no link; Build then lets AddColumn find its table through the
  // dimension.
  if (path.size() < 2) return;
  const CDimensionTCD* dimension = element ? element->Dimension() : nullptr;
  // Holds one name for each field, at the field's own index. AddPathJoins pairs neighbours by that
  // index and Build takes the last one, so even a field without a file must add its name.
  std::vector<std::u16string>& names = path_tables_[{&parameter, element}];
  names.clear();
  std::u16string route;
  for (size_t field = 0; field < path.size(); ++field) {
    const std::u16string_view file = path[field].file.view();
    // A link needs an item on both sides and a file to start from; the first field has nothing
    // before it and so is not linked.
    const bool linked = field > 0 && !path[field].second_link_item.empty() &&
                        !path[field - 1].first_link_item.empty() && !path[field - 1].file.empty();
    if (linked) {
      // The route grows with each link. The path SALE, CLIENT, CITY may give SALE.CLI=CLIENT.ID;
      // and then the same text followed by CLIENT.TOWN=CITY.ID; so that a CITY reached through
      // some other link gets a table of its own.
      route += Format(u"%s.%s=%s.%s;", path[field - 1].file, path[field - 1].first_link_item, file,
                      path[field].second_link_item);
      names.push_back(TableNameByRoute(file, route));
    } else {
      // A field that names no link is where the dimension, or the statement, has the file.
      names.push_back(TableName(file, dimension));
      // Takes up the route under which this table was named, so that the links after it extend
      // that route instead of an empty one.
      route = RouteOf(file, names.back());
    }
    // A file reached by a link is listed with its join, unless another use lists it first.
    if (file.empty()) continue;
    if (linked) {
      // Done here because a linked file does not pass through AddTableEntry, which checks and
      // notes the others.
      Check(file, file);
      if (std::ranges::find(met_tables_, file) == met_tables_.end()) met_tables_.emplace_back(file);
    } else {
      AddTableEntry(file, names.back());
    }
  }
}

void CGenerateurRequeteTCD::AddPathJoins(const CParametreProcTCD& parameter, const CElementAxeTCD* element) {
  const auto tables = path_tables_.find({&parameter, element});
  if (tables == path_tables_.end()) return;
  const auto& path = parameter.Path();
  // A path says how each of its files leads to the next, not which record of its first file a sale has: unless that
  // file is the source, or a level joins the table that the path starts from, the rows would be a cross product.
  const std::u16string_view first = path.front().file.view();
  if (!first.empty() && !ascii::EqualIgnoringCase(first, setup_.source.view()) &&
      !level_tables_.contains(UpperCase(tables->second.front()))) {
    // An empty name is never plain, so this call is what refuses the path; the error will name its
    // first file.
    Check(std::u16string_view(), first);
  }
  for (size_t field = 1; field < path.size(); ++field) {
    const CXTexte& key = path[field].second_link_item;
    const CXTexte& link = path[field - 1].first_link_item;
    // A path that names no link from one file to the next is refused: its rows would be a cross product.
    Check(path[field - 1].file, path[field - 1].file);
    // These checks are what refuse an empty item or file. The test after them only keeps a
    // condition with a gap from being written, as Build fails in any case.
    Check(link, path[field - 1].file);
    Check(path[field].file, path[field].file);
    Check(key, path[field].file);
    if (key.empty() || link.empty() || path[field].file.empty() || path[field - 1].file.empty()) continue;
    const std::u16string& alias = tables->second[field];
    const std::u16string condition = Format(u"%s.%s=%s.%s", alias, key, tables->second[field - 1], link);
    // Skips a link that a level's outer join already states, and one that a level or another
    // parameter has added before.
    if (outer_conditions_.contains(condition) || !join_conditions_.insert(condition).second) continue;
    // A table already listed gets the link as a plain condition; a table that only parameters need
    // is brought in below by an outer join.
    if (from_names_.contains(UpperCase(alias))) {
      // A level, or another use that names no link, has the table: the level's join decides which rows there are.
      AddWhere(condition);
      continue;
    }
    // Only the parameter needs the file: a fact row whose link finds no record keeps its place in every figure,
    // and the parameter is null for it.
    from_names_.insert(UpperCase(alias));
    // Both entries are spelled by TableEntry, as AddTableEntry does, so that the upper one can be
    // recognised in the list.
    const std::u16string entry = TableEntry(path[field].file.view(), alias);
    const std::u16string upper_entry = TableEntry(path[field - 1].file.view(), tables->second[field - 1]);
    // The file that the link starts from is named by the join, and leaves its own entry in the list, which may spell
    // the file in another case.
    std::u16string listed;
    // Cuts the list at each comma and space and puts it together again without the upper entry.
    // From SALE, CLIENT and a link from SALE to CITY, what remains is CLIENT, followed by SALE
    // LEFT OUTER JOIN CITY with its condition.
    for (size_t start = 0; start <= from_.size();) {
      // After the last separator find gives npos, which min turns into the end of the text; start
      // then passes the size and the loop ends.
      const size_t end = std::min(from_.find(u", ", start), from_.size());
      if (const std::u16string_view each = std::u16string_view(from_).substr(start, end - start);
          !ascii::EqualIgnoringCase(each, upper_entry)) {
        if (!listed.empty()) listed += u", ";
        listed += each;
      }
      start = end + 2;
    }
    from_ = std::move(listed);
    if (!from_.empty()) from_ += u", ";
    from_ += Format(u"%s LEFT OUTER JOIN %s ON (%s)", upper_entry, entry, condition);
  }
}

// Goes through each dimension in use once, even when several elements share it, and takes its
// other levels too, because joins are made for the levels that no element shows as well. The level
// handed over is a temporary, so a visitor must not keep its address.
template <class Visit>
void CGenerateurRequeteTCD::ForEachLevel(Visit visit) const {
  std::vector<const CDimensionTCD*> joined;
  for (const auto& element : elements_) {
    CDimensionTCD* dimension = element->Dimension();
    if (!dimension || std::ranges::find(joined, dimension) != joined.end()) continue;
    joined.push_back(dimension);
    for (int index = 0; index < dimension->nGetNbNiveaux(); ++index) {
      if (!dimension->bNEstPasRubrique(index)) visit(CElementAxeTCD(dimension, index));
    }
  }
}

// Leaves out the levels read from the same record as the one before, by the same test as AddJoin,
// so that tables are named only for links that will be joined.
template <class Visit>
void CGenerateurRequeteTCD::ForEachLevelLink(Visit visit) const {
  ForEachLevel([&](const CElementAxeTCD& level) {
    const auto link = level.bGetJointure();
    if (link && (link->file != link->upper_file || link->key_item != link->upper_link_item)) {
      visit(*link, level.Dimension());
    }
  });
}

// Build walks the procedures three times, for tables, for columns and for joins, and finds its
// notes again by the parameter's address and the element given here. The procedures of measures
// come with a null element, so their paths start without a dimension.
template <class Visit>
void CGenerateurRequeteTCD::ForEachProcedure(Visit visit) const {
  for (const auto& element : elements_) {
    for (const CParamProcTCD* block : {element->pclGetProcedureValeur(), element->pclGetProcedureSelection()}) {
      if (block && block->IsNamed()) visit(*block, element.get());
    }
  }
  for (const auto& measure : measures_) {
    if (const CParamProcTCD* block = measure->pclBlocSource(); block->IsNamed()) visit(*block, nullptr);
  }
}

bool CGenerateurRequeteTCD::Build(const CXValeur& driving_value, std::u16string& statement, CXError* error) {
  Reset();
  const std::u16string_view source = setup_.source.view();

  // Whichever route to a file is named first takes the bare name, so the order of the elements
  // decides which use gets an alias.
  for (const auto& element : elements_) AddTable(element->pszGetFichierNiveau(), element->Dimension());
  AddTable(source, nullptr);
  // The levels' tables are named before the paths' own: a path from a file that a level reaches then starts at the
  // level's table, whatever the other paths of the cube.
  ForEachLevelLink([&](const LevelLink& link, const CDimensionTCD* dimension) {
    TableName(link.upper_file, dimension);
    TableName(link.file, dimension);
  });
  ForEachProcedure([&](const CParamProcTCD& block, const CElementAxeTCD* element) {
    for (const auto& parameter : block.Parameters()) AddPathTables(*parameter, element);
  });

  // The elements' columns are added before the others, so a measure or filter item of the same
  // name is the one that takes an alias.
  for (const auto& element : elements_) {
    AddColumn(element->pszGetFichierNiveau(), element->pszGetRubriqueNiveau(), element.get());
  }
  for (const auto& measure : measures_) {
    if (!measure->bSansRubrique()) AddColumn(source, measure->pszGetNom(), nullptr);
  }
  for (const auto& [file, item] : setup_.filter_items) AddColumn(file.view(), item.view(), nullptr);
  ForEachProcedure([&](const CParamProcTCD& block, const CElementAxeTCD* element) {
    for (const auto& parameter : block.Parameters()) {
      const auto& path = parameter->Path();
      if (path.empty()) continue;
      // A longer path reads its value from its last table, under the name given to that table
      // above. A path of one field has no entry here, and its null table makes AddColumn look the
      // name up.
      const auto tables = path_tables_.find({parameter.get(), element});
      const std::u16string* table = tables == path_tables_.end() ? nullptr : &tables->second.back();
      parameter_columns_[{parameter.get(), element}] =
          AddColumn(path.back().file.view(), path.back().value_item.view(), element, table);
    }
  });

  // This must precede the paths' joins, which ask level_tables_, outer_conditions_ and from_names_
  // what the levels have brought in.
  ForEachLevel([&](const CElementAxeTCD& level) { AddJoin(level); });
  ForEachProcedure([&](const CParamProcTCD& block, const CElementAxeTCD* element) {
    for (const auto& parameter : block.Parameters()) AddPathJoins(*parameter, element);
  });

  for (const auto& element : elements_) {
    // The driving element is tied to a single value below, so its bounds are not written.
    if (driving_ && element->bEgalElements(*driving_, ElementMatch::kSameDateItem)) continue;
    CXValeur bound;
    if (element->bGetBorneTexte(bound, Bound::kLower)) AddCondition(*element, u">=", bound);
    if (element->bGetBorneTexte(bound, Bound::kUpper)) AddCondition(*element, u"<=", bound);
  }
  if (driving_) AddCondition(*driving_, u"=", driving_value);

  // A refused name is reported before a refused value, and only one error is raised.
  if (!bad_name_.empty() || !bad_file_.empty()) {
    return RaiseError(error, ErrorId::kItemNotInFile, bad_name_, bad_file_);
  }
  if (!bad_value_.empty()) return RaiseError(error, ErrorId::kInvalidValue, bad_value_);
  // Assigned only after the refusals, so a failure leaves the caller's text as it was.
  statement = Format(u"SELECT %s FROM %s WHERE %s", select_, from_, where_);
  return true;
}

bool CGenerateurRequeteTCD::Tables(std::vector<std::u16string>& tables, CXError* error) {
  std::u16string statement;
  // The 0 merely fills the driving condition, if there is one, of a statement that is thrown away.
  // What is wanted is the list of files gathered on the way, in the order in which they were first
  // met.
  if (!Build(CXValeur(0), statement, error)) return false;
  tables = met_tables_;
  return true;
}

}  // namespace kz

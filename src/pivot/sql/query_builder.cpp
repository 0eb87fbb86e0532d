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

std::u16string UpperCase(std::u16string_view text) {
  std::u16string upper(text);
  std::ranges::transform(upper, upper.begin(), [](char16_t unit) { return ascii::ToUpper(unit); });
  return upper;
}

// Letters and digits of any script may name a table; punctuation, symbols and spaces of any script never do.
bool IsNameUnit(char16_t unit) {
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
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", real);
    return Utf8ToUtf16(digits);
  }
  CXValeur scratch;
  const std::u16string_view text = pszValeurEnTexte(value, scratch);
  const auto code = static_cast<int>(type);
  // A reference is written as a text, like any value that is not a plain number.
  if (code >= 2 && code <= 15 && type != ValueType::kReference) return std::u16string(text);
  std::u16string literal = u"'";
  for (const char16_t unit : text) {
    if (unit == u'\\' || unit == u'\'') literal += u'\\';
    literal += unit;
  }
  literal += u'\'';
  return literal;
}

}  // namespace

bool IsPlainName(std::u16string_view name) { return !name.empty() && std::ranges::all_of(name, IsNameUnit); }

void CGenerateurRequeteTCD::Reset() {
  columns_.clear();
  column_counts_.clear();
  tables_.clear();
  table_counts_.clear();
  selected_.clear();
  from_names_.clear();
  join_clauses_.clear();
  join_conditions_.clear();
  met_tables_.clear();
  select_.clear();
  from_.clear();
  where_.clear();
  bad_name_.clear();
  bad_file_.clear();
  bad_value_.clear();
}

void CGenerateurRequeteTCD::Check(std::u16string_view name, std::u16string_view file) {
  if (bad_name_.empty() && bad_file_.empty() && !IsPlainName(name)) {
    bad_name_ = name.empty() ? u"\"\"" : name;
    bad_file_ = file;
  }
}

std::u16string CGenerateurRequeteTCD::RouteTo(std::u16string_view table, const CDimensionTCD* dimension) const {
  // A file that the dimension does not reach, as a procedure's parameter may name, is reached from the source.
  return dimension ? dimension->ConstruitCheminJointure(table) : std::u16string();
}

const std::u16string* CGenerateurRequeteTCD::FindTableName(std::u16string_view table,
                                                           const CDimensionTCD* dimension) const {
  const auto list = tables_.find(UpperCase(table));
  if (list == tables_.end()) return nullptr;
  const bool plain = !dimension || ascii::EqualIgnoringCase(table, setup_.source.view());
  const std::u16string route = plain ? std::u16string() : RouteTo(table, dimension);
  const auto found = std::ranges::find(list->second, route, &Named::route);
  return found == list->second.end() ? nullptr : &found->name;
}

std::u16string CGenerateurRequeteTCD::TableName(std::u16string_view table, const CDimensionTCD* dimension) {
  if (const std::u16string* found = FindTableName(table, dimension)) return *found;
  const bool plain = !dimension || ascii::EqualIgnoringCase(table, setup_.source.view());
  const std::u16string key = UpperCase(table);
  int& count = table_counts_[key];
  std::u16string name = count == 0 ? std::u16string(table) : Format(u"ALIAS_%s_%d", table, count);
  ++count;
  tables_[key].push_back({name, nullptr, plain ? std::u16string() : RouteTo(table, dimension)});
  return name;
}

std::u16string CGenerateurRequeteTCD::RegisterTable(std::u16string_view table, const CDimensionTCD* dimension,
                                                    std::u16string& alias) {
  Check(table, table);
  if (std::ranges::find(met_tables_, table) == met_tables_.end()) met_tables_.emplace_back(table);
  alias = TableName(table, dimension);
  return alias == table ? std::u16string(table) : Format(u"%s AS %s", table, alias);
}

void CGenerateurRequeteTCD::AddTable(std::u16string_view table, const CDimensionTCD* dimension) {
  if (table.empty()) return;
  std::u16string alias;
  const std::u16string entry = RegisterTable(table, dimension, alias);
  if (!from_names_.insert(alias).second) return;
  if (!from_.empty()) from_ += u", ";
  from_ += entry;
}

const CGenerateurRequeteTCD::Named* CGenerateurRequeteTCD::FindColumn(std::u16string_view file,
                                                                      std::u16string_view item,
                                                                      const CElementAxeTCD* element) const {
  const auto list = columns_.find(Format(u"%s.%s", file, item));
  if (list == columns_.end()) return nullptr;
  const auto found = std::ranges::find_if(list->second, [&](const Named& named) {
    if (!element) return named.element == nullptr;
    return named.element && named.element->bEgalElements(*element, ElementMatch::kSameDateItem);
  });
  return found == list->second.end() ? nullptr : &*found;
}

std::u16string CGenerateurRequeteTCD::ColumnNameFor(std::u16string_view file, std::u16string_view item,
                                                    const CElementAxeTCD* element) {
  if (const Named* found = FindColumn(file, item, element)) return found->name;
  int& count = column_counts_[std::u16string(item)];
  std::u16string name = count == 0 ? std::u16string(item) : Format(u"ALIAS_%s_%d", item, count);
  ++count;
  columns_[Format(u"%s.%s", file, item)].push_back({name, element, {}});
  return name;
}

std::u16string CGenerateurRequeteTCD::ColumnName(std::u16string_view file, std::u16string_view item,
                                                 const CElementAxeTCD* element) const {
  const Named* found = FindColumn(file, item, element);
  return found ? found->name : std::u16string(item);
}

std::u16string CGenerateurRequeteTCD::MeasureColumn(const CMesureTCD& measure) const {
  const std::u16string_view name = measure.pszGetNom();
  return name.empty() ? std::u16string() : ColumnName(setup_.source.view(), name, nullptr);
}

void CGenerateurRequeteTCD::AddColumn(std::u16string_view file, std::u16string_view item,
                                      const CElementAxeTCD* element) {
  Check(file, file);
  Check(item, file);
  const std::u16string name = ColumnNameFor(file, item, element);
  if (!selected_.insert(name).second) return;
  // The prefix is the name that the column's table has in this statement, which may be an alias.
  const std::u16string* table = FindTableName(file, element ? element->Dimension() : nullptr);
  const std::u16string_view prefix = table ? std::u16string_view(*table) : file;
  if (!select_.empty()) select_ += u',';
  select_ += item == name ? Format(u"%s.%s", prefix, item) : Format(u"%s.%s AS %s", prefix, item, name);
}

void CGenerateurRequeteTCD::AddWhere(std::u16string_view condition) {
  if (!where_.empty()) where_ += u" AND ";
  where_ += condition;
}

void CGenerateurRequeteTCD::AddNonEmptyCondition(std::u16string_view alias, std::u16string_view item, int type_code) {
  if (type_code == 0 || bEstTypeNumerique(type_code) || bEstTypeDate(type_code)) return;
  AddWhere(Format(u"%s.%s<>''", alias, item));
}

void CGenerateurRequeteTCD::AddJoin(const CElementAxeTCD& element) {
  const auto link = element.bGetJointure();
  if (!link) return;
  const CDimensionTCD* dimension = element.Dimension();
  Check(link->key_item, link->file);
  Check(link->upper_link_item, link->upper_file);
  if (element.bJointureExterne()) {
    std::u16string upper_alias;
    std::u16string alias;
    const std::u16string upper_entry = RegisterTable(link->upper_file, dimension, upper_alias);
    const std::u16string entry = RegisterTable(link->file, dimension, alias);
    const std::u16string clause = Format(u" %s LEFT OUTER JOIN %s ON (%s.%s=%s.%s)", entry, upper_entry, alias,
                                         link->key_item, upper_alias, link->upper_link_item);
    if (!join_clauses_.insert(clause).second) return;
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
  if (link->file == link->upper_file && link->key_item == link->upper_link_item) return;
  const std::u16string alias = TableName(link->file, dimension);
  const std::u16string upper_alias = TableName(link->upper_file, dimension);
  const std::u16string condition = Format(u"%s.%s=%s.%s", alias, link->key_item, upper_alias, link->upper_link_item);
  if (!join_conditions_.insert(condition).second) return;
  AddWhere(condition);
  AddNonEmptyCondition(alias, link->key_item, link->link_type);
}

void CGenerateurRequeteTCD::AddCondition(const CElementAxeTCD& element, std::u16string_view comparison,
                                         const CXValeur& value) {
  const std::optional<std::u16string> literal = LiteralOf(value);
  if (!literal) {
    CXValeur scratch;
    if (bad_value_.empty()) bad_value_ = pszValeurEnTexte(value, scratch);
    return;
  }
  const std::u16string column = ColumnName(element.pszGetFichierNiveau(), element.pszGetRubriqueNiveau(), &element);
  AddWhere(column + std::u16string(comparison) + *literal);
}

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

  for (const auto& element : elements_) AddTable(element->pszGetFichierNiveau(), element->Dimension());
  AddTable(source, nullptr);
  ForEachProcedure([&](const CParamProcTCD& block, const CElementAxeTCD* element) {
    for (const auto& parameter : block.Parameters()) {
      const auto& path = parameter->Path();
      for (size_t field = 1; field < path.size(); ++field) {
        AddTable(path[field].file.view(), element ? element->Dimension() : nullptr);
      }
    }
  });

  for (const auto& element : elements_) {
    AddColumn(element->pszGetFichierNiveau(), element->pszGetRubriqueNiveau(), element.get());
  }
  for (const auto& measure : measures_) {
    if (!measure->bSansRubrique()) AddColumn(source, measure->pszGetNom(), nullptr);
  }
  for (const auto& [file, item] : setup_.filter_items) AddColumn(file.view(), item.view(), nullptr);
  ForEachProcedure([&](const CParamProcTCD& block, const CElementAxeTCD* element) {
    for (const auto& parameter : block.Parameters()) {
      if (const auto& path = parameter->Path(); !path.empty()) {
        AddColumn(path.back().file.view(), path.back().value_item.view(), element);
      }
    }
  });

  std::vector<const CDimensionTCD*> joined;
  for (const auto& element : elements_) {
    CDimensionTCD* dimension = element->Dimension();
    if (!dimension || std::ranges::find(joined, dimension) != joined.end()) continue;
    joined.push_back(dimension);
    for (int index = 0; index < dimension->nGetNbNiveaux(); ++index) {
      if (!dimension->bNEstPasRubrique(index)) AddJoin(CElementAxeTCD(dimension, index));
    }
  }

  for (const auto& element : elements_) {
    if (driving_ && element->bEgalElements(*driving_, ElementMatch::kSameDateItem)) continue;
    CXValeur bound;
    if (element->bGetBorneTexte(bound, Bound::kLower)) AddCondition(*element, u">=", bound);
    if (element->bGetBorneTexte(bound, Bound::kUpper)) AddCondition(*element, u"<=", bound);
  }
  if (driving_) AddCondition(*driving_, u"=", driving_value);

  if (!bad_name_.empty() || !bad_file_.empty()) {
    return RaiseError(error, ErrorId::kItemNotInFile, bad_name_, bad_file_);
  }
  if (!bad_value_.empty()) return RaiseError(error, ErrorId::kInvalidValue, bad_value_);
  statement = Format(u"SELECT %s FROM %s WHERE %s", select_, from_, where_);
  return true;
}

bool CGenerateurRequeteTCD::Tables(std::vector<std::u16string>& tables, CXError* error) {
  std::u16string statement;
  if (!Build(CXValeur(0), statement, error)) return false;
  tables = met_tables_;
  return true;
}

}  // namespace kz

#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pivot/definition/cube_setup.h"

namespace kz {

// Writes the SELECT that a query reader runs for one driving value of its driving element. Within one statement
// every table and every column has one name: its own at its first use, and "ALIAS_<name>_<n>" for a use that reaches
// the same file or item another way. The database does the joining; sorting and aggregating are the engine's.
//
// Only names made of letters, digits and underscores enter a statement, and values enter it as quoted literals, so
// nothing that a user stores or names can change what the statement does.
class CGenerateurRequeteTCD {
 public:
  // All four outlive the builder.
  CGenerateurRequeteTCD(const CubeSetup& setup, ElementSpan elements, MeasureSpan measures,
                        const CElementAxeTCD* driving)
      : setup_(setup), elements_(elements), measures_(measures), driving_(driving) {}

  // False, with 700017 and no statement, when a name in it is not a plain identifier, or a parameter's path leaves
  // a link unnamed (between two of its files, or from the sales to its first file when no level reaches that one);
  // with 700001 when a value in it is a real that is not finite, which has no literal.
  bool Build(const CXValeur& driving_value, std::u16string& statement, CXError* error);
  // The tables that the statement reads, in the order that they are met.
  bool Tables(std::vector<std::u16string>& tables, CXError* error);

  // The names under which the last statement gives its columns. Without one registered, the item's own name.
  std::u16string ColumnName(std::u16string_view file, std::u16string_view item, const CElementAxeTCD* element) const;
  // Empty for a measure without a name.
  std::u16string MeasureColumn(const CMesureTCD& measure) const;
  // The column that gives the item at the end of a parameter's path, for the element that the parameter is read for;
  // the item's own name when the parameter has no path or the last statement did not hold it.
  std::u16string ParameterColumn(const CParametreProcTCD& parameter, const CElementAxeTCD* element) const;

 private:
  struct Named {
    std::u16string name;
    const CElementAxeTCD* element = nullptr;  // Of a column.
    std::u16string route;                     // Of a table: how it is reached. Of a column: the name of its table.
  };
  using ParameterUse = std::pair<const CParametreProcTCD*, const CElementAxeTCD*>;

  void Reset();
  // A table is told from another use of its file by the links that lead to it.
  std::u16string RouteTo(std::u16string_view table, const CDimensionTCD* dimension) const;
  // A use without a dimension, and any use of the source, is the table itself.
  static bool IsPlainUse(std::u16string_view table, const CDimensionTCD* dimension, std::u16string_view source);
  std::u16string TableName(std::u16string_view table, const CDimensionTCD* dimension);
  std::u16string OwnTableName(std::u16string_view table) const;
  std::u16string TableNameByRoute(std::u16string_view table, const std::u16string& route);
  // How the table of that name is reached; empty for a name that no route registered.
  std::u16string RouteOf(std::u16string_view table, std::u16string_view name) const;
  std::u16string ColumnNameFor(std::u16string_view file, std::u16string_view item, const CElementAxeTCD* element,
                               std::u16string_view table);
  std::optional<std::u16string> FindTableName(std::u16string_view table, const CDimensionTCD* dimension) const;
  // With `table`, only a column read from the table of that name matches.
  const Named* FindColumn(std::u16string_view file, std::u16string_view item, const CElementAxeTCD* element,
                          const std::u16string* table = nullptr) const;

  // Each answers the table entry or the name, and remembers the first name that is no plain identifier.
  std::u16string RegisterTable(std::u16string_view table, const CDimensionTCD* dimension, std::u16string& alias);
  void AddTable(std::u16string_view table, const CDimensionTCD* dimension);
  void AddTableEntry(std::u16string_view table, const std::u16string& alias);
  static std::u16string TableEntry(std::u16string_view table, const std::u16string& alias);
  std::u16string AddColumn(std::u16string_view file, std::u16string_view item, const CElementAxeTCD* element,
                           const std::u16string* table = nullptr);
  void AddJoin(const CElementAxeTCD& element);
  // The names of the tables along a parameter's path, one for each field. Each file is reached from the one before
  // it by their link items, so a file that a dimension reaches the same way has the dimension's table.
  void AddPathTables(const CParametreProcTCD& parameter, const CElementAxeTCD* element);
  void AddPathJoins(const CParametreProcTCD& parameter, const CElementAxeTCD* element);
  void AddNonEmptyCondition(std::u16string_view alias, std::u16string_view item, int type_code);
  void AddCondition(const CElementAxeTCD& element, std::u16string_view comparison, const CXValeur& value);
  void AddWhere(std::u16string_view condition);
  void Check(std::u16string_view name, std::u16string_view file);
  // The procedure blocks whose parameters name items, with the element that each is bound for.
  template <class Visit>
  void ForEachProcedure(Visit visit) const;
  // Each level of the elements' dimensions that is an item, each dimension once, in the order of the elements.
  template <class Visit>
  void ForEachLevel(Visit visit) const;
  // The levels that join a file to another, with their dimension.
  template <class Visit>
  void ForEachLevelLink(Visit visit) const;

  const CubeSetup& setup_;
  ElementSpan elements_;
  MeasureSpan measures_;
  const CElementAxeTCD* driving_;

  std::unordered_map<std::u16string, std::vector<Named>> columns_;  // By "FILE.ITEM".
  std::unordered_map<std::u16string, int> column_counts_;           // By item.
  std::unordered_map<std::u16string, std::vector<Named>> tables_;   // By table, in upper case.
  std::unordered_map<std::u16string, int> table_counts_;            // By table, in upper case.
  std::unordered_set<std::u16string> selected_;
  std::unordered_set<std::u16string> from_names_;  // In upper case.
  std::unordered_set<std::u16string> join_clauses_;
  std::unordered_set<std::u16string> join_conditions_;
  // The conditions of the outer joins, which a path that takes the same way must not write again.
  std::unordered_set<std::u16string> outer_conditions_;
  std::unordered_set<std::u16string> level_tables_;  // The tables that the levels' joins name, in upper case.
  std::map<ParameterUse, std::vector<std::u16string>> path_tables_;
  std::map<ParameterUse, std::u16string> parameter_columns_;
  std::vector<std::u16string> met_tables_;
  std::u16string select_;
  std::u16string from_;
  std::u16string where_;
  // The first name that cannot enter a statement, and the file that it was met in.
  std::u16string bad_name_;
  std::u16string bad_file_;
  // The text of the first value that has no literal.
  std::u16string bad_value_;
};

// Whether a name can be written into a statement as it is.
bool IsPlainName(std::u16string_view name);

}  // namespace kz

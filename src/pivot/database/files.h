#pragma once

#include "pivot/api/database.h"

// What the engine concludes from the host database's answers. A null database knows no file.

namespace kz {

// 0 when the kind is unknown.
int FileKind(IContexteNXDB* database, TextView name);
// Whether the name is of a kind that is read as it comes, without a key: a query or its like.
bool IsKeylessFile(IContexteNXDB* database, TextView name);

// Copies the database's last error, as a serious one. Always answers false, to be returned as the failure.
bool ReportHostError(IContexteNXDB& database, CXError* error);

// Has the host check a keyless source. Any other source passes.
bool CheckSourceFile(IContexteNXDB* database, TextView source, CXError* error);

// Whether a source, or the description of a level, is on a variable of the program.
inline bool IsVmSource(TextView name) { return name.starts_with(u':'); }

// Of the host's item type codes. A numeric type needs no quotes in SQL.
bool bEstTypeDate(int type_code);
bool bEstTypeNumerique(int type_code);

}  // namespace kz

/*
 * Looks the host's file kinds and item types up in fixed tables, and turns a failed check by the
 * host into the caller's error.
 */
#include "pivot/database/files.h"

#include <algorithm>
#include <array>

namespace kz {
namespace {

constexpr std::array kKeylessKinds{kFileKindQuery, 65, 66, 67, 68, 69, 70, 71, 80, 85, 87, 90, 92};
constexpr std::array kDateTypes{10, 14, 34};
constexpr std::array kNumericTypes{3, 4, 5, 8, 9, 24, 25, 26, 27, 33, 36, 37, 38};

bool IsAmong(int code, std::span<const int> codes) { return std::ranges::find(codes, code) != codes.end(); }

}  // namespace

int FileKind(IContexteNXDB* database, TextView name) {
  if (!database || name.empty()) return 0;
  CXValeur property;
  if (!database->GetFileProperty(name, FileProperty::kKind, property)) {
    // Without a kind property, a name that the host can still open counts as a query.
    return database->OpensByName(name) ? kFileKindQuery : 0;
  }
  uint32_t kind = 0;
  property.nGetEntier32(kind);
  return static_cast<int>(kind);
}

bool IsKeylessFile(IContexteNXDB* database, TextView name) { return IsAmong(FileKind(database, name), kKeylessKinds); }

bool ReportHostError(IContexteNXDB& database, CXError* error) {
  if (error) {
    *error = database.LastError();
    // Set after the copy, which would otherwise overwrite the level.
    error->SetNiveau(ErrorLevel::kError);
  }
  return false;
}

bool CheckSourceFile(IContexteNXDB* database, TextView source, CXError* error) {
  // The order of the tests matters: a null database gives kind 0, which is not keyless, so the
  // expression ends before the database is used.
  return !IsKeylessFile(database, source) || database->CheckFile({.file = source}) || ReportHostError(*database, error);
}

bool bEstTypeDate(int type_code) { return IsAmong(type_code, kDateTypes); }

bool bEstTypeNumerique(int type_code) { return IsAmong(type_code, kNumericTypes); }

}  // namespace kz

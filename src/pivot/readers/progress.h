#pragma once

#include <cstdint>
#include <optional>

#include "pivot/api/callbacks.h"

namespace kz {

class CLecteurTableFait;

// Tells the host how far a calculation is: from the reader's position when that means something, else from the number
// of rows. It reports at most ten times a second.
class ProgressState {
 public:
  // The reader must be open. Without a receiver it is asked nothing.
  ProgressState(IRecepteurProgression* receiver, CLecteurTableFait& reader);

  // False, with the error raised, when the host cancels.
  bool Report(uint64_t rows, CXError& error) { return !receiver_ || ReportIfDue(rows, error); }

 private:
  bool ReportIfDue(uint64_t rows, CXError& error);
  double PercentageOfRange();

  IRecepteurProgression* receiver_;
  CLecteurTableFait& reader_;
  bool by_position_ = false;
  int item_type_ = 0;
  double low_ = 0;
  double high_ = 0;
  std::optional<uint64_t> last_tick_;
  double last_percentage_ = 0;
};

}  // namespace kz

#pragma once

#include "host/controls/planning_control.h"
#include "scheduling/planning/planning_model.h"
#include "tests/scheduling/support/agenda_fixture.h"
#include "tests/support/fake_clock.h"

namespace kz {

// An image made of words alone.
inline CXTamponOctets ImageOfWords(const std::vector<uint32_t>& words) {
  std::vector<uint8_t> bytes;
  for (const uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
  }
  return CXTamponOctets(bytes);
}

// An empty model of that class, shown by a control, on Thursday 14 March.
template <class Model>
class PlanningTestOf : public VmTest {
 protected:
  using Names = host::NotificationLog::Names;

  Names Heard() { return control_.TakePlanningNotifications(); }

  std::string Displayed() const {
    CXHorodatage start, end;
    model_->vPlageAffichee(start, end);
    return SpanText(start, end);
  }

  FakeClock clock_{At("03-14 10:30")};
  Ref<IModeleAgenda> model_ = MakeRef<Model>();
  host::PlanningControl control_{model_, u"Planning"};
  IModelePlanning& planning_ = control_.Planning();
  CXError error_;
};

}  // namespace kz

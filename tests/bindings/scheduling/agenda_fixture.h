#pragma once

#include <gmock/gmock.h>

#include "host/controls/agenda_control.h"
#include "tests/bindings/support/library_fixture.h"
#include "tests/scheduling/support/moments.h"

namespace kz {

// An agenda control on the built library.
class AgendaLibraryTest : public LibraryTest {
 protected:
  using Names = host::NotificationLog::Names;

  // Properties of a RendezVous.
  static constexpr uint32_t kTitle = 174, kStart = 176, kEnd = 177, kRepetition = 186, kRepeats = 187;

  // Replaces the control by a new one of that class.
  template <class Control>
  void Show() {
    control_ = MakeRef<Control>(library_);
    model_ = control_->Model();
  }

  // Calls a function on the control.
  Value Call(uint32_t function, host::Library::Values arguments = {}) {
    arguments.insert(arguments.begin(), control_);
    return library_.Call(function, arguments);
  }
  ErrorId Failing(uint32_t function, const host::Library::Values& arguments = {}) {
    return ErrorOf([&] { Call(function, arguments); });
  }

  // A free RendezVous on Monday 4 March from 09:00 to 10:00, which repeats in each of three weeks.
  Value WeeklyMeeting() {
    const Value meeting = library_.Create(registration::kRendezVous);
    library_.Set(meeting, kStart, At("03-04 09:00"));
    library_.Set(meeting, kEnd, At("03-04 10:00"));
    library_.Set(meeting, kRepeats, true);
    library_.Set(library_.Get(meeting, kRepetition), 196, 1);
    library_.Set(library_.Get(meeting, kRepetition), 199, 3);
    return meeting;
  }

  Texts Starts(const Value& array) {
    Texts starts;
    for (const Value& item : array.Items()) starts.push_back(MomentText(library_.Get(item, kStart).AsDate()));
    return starts;
  }

  Ref<host::AgendaControl> control_ = MakeRef<host::AgendaControl>(library_);
  Ref<IModeleAgenda> model_ = control_->Model();
};

}  // namespace kz

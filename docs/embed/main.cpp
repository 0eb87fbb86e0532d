// Loads the module into the stand-in VM, turns a calendar into appointments, changes one, and writes it back.
#include <iostream>

#include "host/vm/loader/library.h"

namespace {

constexpr const char* kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nUID:1@example.org\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\n"
    "SUMMARY:Stand-up\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Functions and members have numbers only.
constexpr uint32_t kAppointmentsFromCalendar = 46;
constexpr uint32_t kCalendarFromAppointment = 47;
constexpr uint32_t kTitle = 174;
constexpr uint32_t kStart = 176;

}  // namespace

int main(int argc, char** argv) {
  try {
    kz::host::Vm vm;
    kz::host::Library library(vm, argc > 1 ? argv[1] : MODULE_PATH);
    std::cout << "The module offers " << library.functions().size() << " functions and " << library.types().size()
              << " types.\n";

    const kz::host::Value appointments =
        library.Call(kAppointmentsFromCalendar, {kz::host::Value::FromUtf8(kCalendar)});
    for (const kz::host::Value& appointment : appointments.Items()) {
      std::cout << library.Get(appointment, kStart).AsUtf8() << "  " << library.Get(appointment, kTitle).AsUtf8()
                << '\n';
      library.Set(appointment, kTitle, kz::host::Value::FromUtf8("Planning"));
      // The text ends without a line end, which a host adds when it writes a file.
      std::cout << library.Call(kCalendarFromAppointment, {appointment}).AsUtf8() << "\r\n";
    }
  } catch (const kz::host::Failure& failure) {
    std::cerr << "embed: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

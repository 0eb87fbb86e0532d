// Loads the module into the stand-in VM, turns a calendar into appointments, changes one, and writes it back; then
// writes a letter, opens it as a DOCX file, replaces a word, saves it under a new name and closes the file.
#include <iostream>

#include "component/object/type_handles.h"
#include "host/components/standard_components.h"
#include "host/vm/loader/library.h"

namespace {

using kz::host::Value;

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
constexpr uint32_t kDocumentText = 53;
constexpr uint32_t kReplaceAll = 57;
constexpr uint32_t kSave = 60;
constexpr uint32_t kCloseFile = 63;
constexpr uint32_t kOpen = 64;
constexpr uint32_t kContent = 274;

void EditCalendar(kz::host::Library& library) {
  const Value appointments = library.Call(kAppointmentsFromCalendar, {Value::FromUtf8(kCalendar)});
  for (const Value& appointment : appointments.Items()) {
    std::cout << library.Get(appointment, kStart).AsUtf8() << "  " << library.Get(appointment, kTitle).AsUtf8() << '\n';
    library.Set(appointment, kTitle, Value::FromUtf8("Planning"));
    // The text ends without a line end, which a host adds when it writes a file.
    std::cout << library.Call(kCalendarFromAppointment, {appointment}).AsUtf8() << "\r\n";
  }
}

void Save(kz::host::Library& library, const Value& document, const char* path) {
  if (!library.Call(kSave, {document, Value::FromUtf8(path)}).AsBool()) {
    throw kz::host::Failure(std::string("could not save ") + path);
  }
}

// The files go to the current folder. A text that is not a path becomes a document's content.
void EditLetter(kz::host::Library& library) {
  const Value draft = library.Create(kz::registration::kDocument);
  library.Set(draft, kContent, Value::FromUtf8("Dear [name],\r\nThank you for your letter."));
  Save(library, draft, "letter.docx");

  const Value letter = library.Call(kOpen, {Value::FromUtf8("letter.docx")});
  library.Call(kReplaceAll, {letter, Value::FromUtf8("[name]"), Value::FromUtf8("Ada")});
  Save(library, letter, "sent.docx");
  library.Call(kCloseFile, {letter});

  const Value sent = library.Call(kOpen, {Value::FromUtf8("sent.docx")});
  std::cout << "sent.docx: " << library.Call(kDocumentText, {sent}).AsUtf8() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  try {
    kz::host::Vm vm;
    // Without the components, the module can neither open nor save nor draw a document.
    kz::host::RegisterStandardComponents(vm.components());
    kz::host::Library library(vm, argc > 1 ? argv[1] : MODULE_PATH);
    std::cout << "The module offers " << library.functions().size() << " functions and " << library.types().size()
              << " types.\n";
    EditCalendar(library);
    EditLetter(library);
  } catch (const kz::host::Failure& failure) {
    std::cerr << "embed: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

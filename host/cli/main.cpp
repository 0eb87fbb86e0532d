/*
 * Registers the command groups with the CLI11 parser, which runs the chosen command from inside
 * parse, and turns the outcome into an exit status.
 */
#include <exception>
#include <iostream>

#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"

namespace {

enum ExitStatus { kDone = 0, kFailed = 1, kWrongUsage = 2 };

int Run(int argc, char** argv) {
  CLI::App app("Loads the data-model library, starts it as the VM would, and drives it as the controls would.",
               "kzhost");
  app.footer("Example:\n  kzhost call 79 3 7\n\nEach command has its own --help.");
  app.require_subcommand(1);
  kz::host::AddModuleCommands(app);
  kz::host::AddAgendaCommands(app);
  kz::host::AddPivotCommands(app);
  kz::host::AddGanttCommands(app);
  kz::host::AddDocumentCommands(app);

  try {
    // The command runs once its arguments are all read.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests such as --help arrive as exceptions too. Success derives from ParseError, so it has
    // to be caught first, or help would count as wrong usage.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << "kzhost: " << kz::host::DescribeWrongUsage(app, error) << '\n';
    return kWrongUsage;
  }
  // Comes before the status is returned, so that results which could not be printed end in kFailed
  // instead of kDone.
  kz::host::FlushOutput();
  return kDone;
}

}  // namespace

int main(int argc, char** argv) try { return Run(argc, argv); } catch (const std::exception& failure) {
  std::cerr << "kzhost: " << failure.what() << '\n';
  return kFailed;
}

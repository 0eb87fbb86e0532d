/*
 * Builds command groups that print an example in their help, and words usage errors so that they
 * point at the help of the command concerned.
 */
#include "host/cli/commands/command.h"

namespace kz::host {

CLI::App& AddCommandGroup(CLI::App& parent, const std::string& name, const std::string& description,
                          const std::string& example) {
  return *parent.add_subcommand(name, description)->footer("Example:\n  kzhost " + example)->require_subcommand(1);
}

std::string DescribeWrongUsage(const CLI::App& app, const CLI::ParseError& error) {
  const CLI::App* command = &app;
  std::string path = app.get_name();
  // Follows the subcommands that were parsed, down to the deepest: for "agenda lisst" it stops at
  // agenda, which leaves "lisst" over and gives "unknown command lisst".
  while (!command->get_subcommands().empty()) {
    command = command->get_subcommands().front();
    path += ' ' + command->get_name();
  }
  // The parser would only say that a command is missing.
  const bool unknown_command = command->get_require_subcommand_min() > 0 && command->remaining_size() > 0;
  const std::string reason = unknown_command ? "unknown command " + command->remaining().front() : error.what();
  return reason + " (see " + path + " --help)";
}

}  // namespace kz::host

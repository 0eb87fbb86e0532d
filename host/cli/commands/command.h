#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "host/components/standard_components.h"
#include "host/vm/loader/library.h"

// A command prints its results on std::cout. It fails by throwing: Failure when the work fails, and
// CLI::ValidationError when an argument makes no sense.

namespace kz::host {

// One for each family of commands.
void AddModuleCommands(CLI::App& app);
void AddAgendaCommands(CLI::App& app);
void AddPivotCommands(CLI::App& app);
void AddGanttCommands(CLI::App& app);
void AddDocumentCommands(CLI::App& app);

// The commands of the group "doc".
// text, find and save.
void AddDocumentEditCommands(CLI::App& documents);
void AddParagraphsCommand(CLI::App& documents);
void AddRenderCommand(CLI::App& documents);

// A VM with its components, and the library started on it. Declare it before whatever holds an object of the library.
struct Session {
  Session() { RegisterStandardComponents(vm.components()); }

  Vm vm;
  Library library{vm};
};

// A command that only groups others.
CLI::App& AddCommandGroup(CLI::App& parent, const std::string& name, const std::string& description,
                          const std::string& example);

// A command, and the options that the caller is to bind to its arguments.
template <class Options>
struct Command {
  CLI::App& parser;
  Options& options;
};

// Adds a command that does `run(options)`. The example is what follows "kzhost" on a command line.
template <class Options>
Command<Options> AddCommand(CLI::App& parent, const std::string& name, const std::string& description,
                            const std::string& example, void (*run)(const Options&)) {
  const auto options = std::make_shared<Options>();
  CLI::App& parser = AddCommandGroup(parent, name, description, example);
  parser.require_subcommand(0)->callback([options, run] { run(*options); });
  return {parser, *options};
}

// What was wrong with the command line, and where to find help.
std::string DescribeWrongUsage(const CLI::App& app, const CLI::ParseError& error);

}  // namespace kz::host

/*
 * Creates the "doc" group, then passes it to three functions that add their commands to it.
 */
#include "host/cli/commands/command.h"

namespace kz::host {

void AddDocumentCommands(CLI::App& app) {
  CLI::App& documents =
      AddCommandGroup(app, "doc", "Read and edit DOCX and RTF documents", "doc paragraphs report.docx");
  AddDocumentEditCommands(documents);
  AddParagraphsCommand(documents);
  AddRenderCommand(documents);
}

}  // namespace kz::host

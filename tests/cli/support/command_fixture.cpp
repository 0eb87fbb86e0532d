/*
 * Runs the kzhost program as a child process for each command under test and collects its exit
 * status, output and errors. A temporary folder holds a files folder, where the program runs and
 * the tests keep their files, and beside it the two captures, out and err. Output and FailureOf
 * both go through Kzhost and add the checks for a good and a bad end.
 */
#include "tests/cli/support/command_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kz {

CommandTest::CommandTest() : folder_(std::filesystem::temp_directory_path() / "kzhost-XXXXXX") {
  // mkdtemp replaces the XXXXXX inside folder_ itself, so PathOf is right only from here on.
  if (!mkdtemp(folder_.data())) throw std::runtime_error("no temporary folder");
  std::filesystem::create_directory(PathOf(""));
}

CommandTest::~CommandTest() { std::filesystem::remove_all(folder_); }

CommandTest::Run CommandTest::Kzhost(const std::vector<std::string>& arguments, bool output_writable) const {
  std::vector<char*> argv{const_cast<char*>(KZ_PROGRAM)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The child carries these out in the order they are added. The change of folder comes first, so
  // ../out and ../err fall beside the files folder and Files does not list them.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, PathOf("").c_str());
  // Writes to /dev/full fail as on a full disk.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_writable ? "../out" : "/dev/full",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "../err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int refusal = posix_spawn(&child, KZ_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  if (refusal != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("cannot run " KZ_PROGRAM);
  // A child ended by a signal gives -1, which no exit status can equal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output_writable ? ReadFile("../out") : "", ReadFile("../err")};
}

std::string CommandTest::Output(const std::vector<std::string>& arguments) const {
  const Run run = Kzhost(arguments);
  EXPECT_EQ(run.status, 0) << testing::PrintToString(arguments);
  EXPECT_EQ(run.err, "") << testing::PrintToString(arguments);
  return run.out;
}

std::string CommandTest::FailureOf(const std::vector<std::string>& arguments, int status) const {
  const Run run = Kzhost(arguments);
  EXPECT_EQ(run.status, status) << testing::PrintToString(arguments);
  EXPECT_EQ(run.out, "") << testing::PrintToString(arguments);
  // The pattern has to match the whole text, so a second line or a missing line end fails.
  EXPECT_THAT(run.err, testing::MatchesRegex("kzhost: [^\n]+\n")) << testing::PrintToString(arguments);
  return run.err;
}

void CommandTest::WriteFile(const std::string& name, std::string_view content) const {
  // The stream is a temporary, closed at the end of the statement, so a run that follows finds the
  // bytes in the file.
  std::ofstream(PathOf(name), std::ios::binary) << content;
}

std::string CommandTest::ReadFile(const std::string& name) const {
  std::ostringstream content;
  // A file that cannot be opened reads as empty.
  content << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
  return content.str();
}

std::vector<std::string> CommandTest::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(""))) names.push_back(entry.path().filename());
  // The iterator gives the entries in no set order.
  std::ranges::sort(names);
  return names;
}

}  // namespace kz

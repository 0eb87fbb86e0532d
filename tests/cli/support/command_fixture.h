#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace kz {

// For the tests that run the kzhost program. Each runs it in an empty folder of its own, to which names are relative.
class CommandTest : public testing::Test {
 protected:
  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  CommandTest();
  ~CommandTest() override;

  // With standard output on a device that takes nothing, unless it is writable.
  Run Kzhost(const std::vector<std::string>& arguments, bool output_writable = true) const;
  // What a run prints, which must succeed with nothing on standard error.
  std::string Output(const std::vector<std::string>& arguments) const;
  // The message of a run, which must end with that status, print no result and say one line.
  std::string FailureOf(const std::vector<std::string>& arguments, int status = 1) const;

  std::string PathOf(const std::string& name) const { return folder_ + "/files/" + name; }
  static std::string Example(const std::string& name) { return KZ_EXAMPLES "/" + name; }
  void WriteFile(const std::string& name, std::string_view content) const;
  std::string ReadFile(const std::string& name) const;
  // The names in the folder, in order.
  std::vector<std::string> Files() const;

 private:
  std::string folder_;
};

}  // namespace kz

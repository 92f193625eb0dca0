/*
 * Runs the current test again in a child process, by starting the same executable with a filter
 * for that test alone. A marker variable tells the child to run the body instead of starting yet
 * another process.
 */
#include "OwnProcess.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kMarker = "VARNHOLT_TEST_HAS_OWN_PROCESS";

std::vector<char*> AsNullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers refer into texts, which must outlive them and stay unchanged.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool DelegatedToOwnProcess(const std::vector<std::string>& settings) {
  if (std::getenv(kMarker)) return false;

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> arguments{"/proc/self/exe", "--gtest_brief=1",
                                     std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name()};
  std::vector<std::string> environment = settings;
  environment.push_back(std::string(kMarker) + "=1");
  for (char** inherited = environ; *inherited; ++inherited) {
    // An inherited GTEST_ variable, such as one for sharding, could keep the child from running
    // the test.
    if (!std::string_view(*inherited).starts_with("GTEST_")) environment.emplace_back(*inherited);
  }

  pid_t child = 0;
  int status = posix_spawn(&child, arguments[0].c_str(), nullptr, nullptr, AsNullTerminated(arguments).data(),
                           AsNullTerminated(environment).data());
  // status holds an error number if the start failed, else the wait status, so 0 means started and
  // passed.
  if (status == 0) waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the test failed in its own process";
  return true;
}

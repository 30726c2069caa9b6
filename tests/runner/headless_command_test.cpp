/*
 * Runs the headless command with arguments and input it must refuse, and checks both the usage
 * status and the reason written to the error stream.
 */
#include "runner/headless_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace askalot {
namespace {

struct CommandCase {
    std::vector<std::string_view> arguments;
    const char* standardInput;
    const char* message;  // a part of what goes to standard error
};

class RefusedCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(RefusedCommands, ExitWithStatusTwoAndSayWhy) {
    std::istringstream in(GetParam().standardInput);
    std::ostringstream errors;
    EXPECT_EQ(runHeadlessCommand(GetParam().arguments, in, errors), kUsageStatus);
    EXPECT_NE(errors.str().find(GetParam().message), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedCommands,
    ::testing::Values(CommandCase{{}, "", "--keys FILE is required"},
                      CommandCase{{"--keys", "-", "--clock", "25:00:00.00"}, "", "--clock"},
                      CommandCase{{"--keys", "-"}, "1\n<Up><Enter\n", "-: line 2, column 5: '<' without its '>'"},
                      CommandCase{{"--keys", "/nonexistent/keys.txt"}, "", "cannot read the key script"},
                      CommandCase{{"--keys", "-", "--out", "/dev/null/out"}, "", "cannot create /dev/null/out"}));

}  // namespace
}  // namespace askalot

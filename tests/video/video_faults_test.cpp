// Videos that cannot be written: a clear message, status 2, and no file left behind (nor anything else
// removed).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "runner/headless_command.h"
#include "support/file_contents.h"

namespace askalot {
namespace {

namespace fs = std::filesystem;

// The bursts, drawn afresh every frame: enough picture to fill a small disk.
constexpr const char* kKeys = "<wait 3000><Ctrl+Break>";

fs::path scratch(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / "video-faults";
    fs::create_directories(folder);
    const fs::path path = folder / name;
    fs::remove_all(path);
    return path;
}

// What stands where the video would go.
enum class InTheWay : uint8_t { Nothing, Folder, Fifo };

struct RefusedVideo {
    const char* name;  // the file under the scratch folder, or an absolute path
    InTheWay inTheWay;
    const char* message;  // a part of what goes to standard error
};

void PrintTo(const RefusedVideo& c, std::ostream* out) { *out << c.name; }

class RefusedVideos : public ::testing::TestWithParam<RefusedVideo> {};

TEST_P(RefusedVideos, ExitWithStatusTwoAndLeaveNothing) {
    const RefusedVideo& c = GetParam();
    const fs::path path = c.name[0] == '/' ? fs::path(c.name) : scratch(c.name);
    if (c.inTheWay == InTheWay::Folder) fs::create_directories(path);
    if (c.inTheWay == InTheWay::Fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    }
    const std::string text = path.string();
    const std::vector<std::string_view> arguments{"--keys", "-", "--video", text};
    std::istringstream in(kKeys);
    std::ostringstream errors;
    EXPECT_EQ(runHeadlessCommand(arguments, in, errors), kUsageStatus);
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    // What was in the way is still there; where nothing was, nothing is.
    EXPECT_EQ(fs::exists(path), c.inTheWay != InTheWay::Nothing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedVideos,
    ::testing::Values(
        RefusedVideo{"run.avi", InTheWay::Nothing, "--video wants a file ending in .mp4, .webm or .gif, not"},
        RefusedVideo{"run", InTheWay::Nothing, "--video wants a file ending in .mp4, .webm or .gif"},
        RefusedVideo{"/nonexistent/run.mp4", InTheWay::Nothing, "cannot write the video /nonexistent/run.mp4"},
        RefusedVideo{"folder.webm", InTheWay::Folder, "cannot write the video"},
        RefusedVideo{"fifo.gif", InTheWay::Fifo, "not a plain file"}));
// clang-format on

// The runner as a process whose files may grow to `limit` bytes, as on a disk that fills up: writes beyond
// it fail (SIGXFSZ ignored, as a full disk sends none). Returns the exit status.
int runWithFileLimit(const fs::path& keys, const fs::path& video, const fs::path& errors, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        execl(ASKALOT_HEADLESS_BINARY, ASKALOT_HEADLESS_BINARY, "--keys", keys.c_str(), "--video", video.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FullDisk : public ::testing::TestWithParam<const char*> {};

TEST_P(FullDisk, RemovesTheHalfWrittenVideo) {
    const fs::path keys = scratch(std::string("keys-") + GetParam());
    std::ofstream(keys) << kKeys;
    const fs::path video = scratch(std::string("full.") + GetParam());
    const fs::path errors = scratch(std::string("errors-") + GetParam());
    EXPECT_EQ(runWithFileLimit(keys, video, errors, 64 * 1024), kUsageStatus);
    EXPECT_NE(testing::contentsOf(errors).find("cannot write the video " + video.string()), std::string::npos)
        << testing::contentsOf(errors);
    EXPECT_FALSE(fs::exists(video));
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDisk, ::testing::Values("mp4", "webm", "gif"));

}  // namespace
}  // namespace askalot

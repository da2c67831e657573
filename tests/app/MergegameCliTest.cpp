/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files it leaves. Each test writes its inputs into a temporary directory, calls Run, then reads
 * back the captured stdout and stderr. Every Run overwrites those two files, so they have to be
 * read before the next one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the real program the way outside checks do.
class MergegameCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("mergegame-cli-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a program is started on it.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int Run(const std::string& args, const std::string& env = "") const {
        // The shell splits this line and nothing is quoted, so paths must not contain spaces. The
        // text in env goes in front of the program as a variable assignment.
        const std::string cmd = env + " " + std::string(MG_MERGEGAME_EXE) + " --headless --data " + (dir / "data").string() + " " +
                                args + " >" + (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code itself. A process ended by a signal
        // gives -1, which matches no expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
};

TEST_F(MergegameCliTest, PutSavesTheGivenTextAndSaveReadsItBack) {
    Write("save.json", R"({"Gold":42})");
    Write("steps.txt", "wait 0.5\nsave " + (dir / "out.json").string() + " custom_key\nprint Canvas\n");
    ASSERT_EQ(Run("--put custom_key " + (dir / "save.json").string() + " --script " + (dir / "steps.txt").string()), 0)
        << Read("stderr");
    EXPECT_EQ(Read("out.json"), R"({"Gold":42})");
    // Without a game server the loading scene stops at its first step.
    EXPECT_EQ(Read("stdout"), "Canvas active=1 text=0%\n");
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

TEST_F(MergegameCliTest, AFailingStepExitsNonZeroNamingItsLine) {
    Write("steps.txt", "wait 0.1\ntap NoSuchPanel/CloseBtn\n");
    EXPECT_EQ(Run("--script " + (dir / "steps.txt").string()), 2);
    EXPECT_NE(Read("stderr").find("line 2: no such node: NoSuchPanel/CloseBtn"), std::string::npos);
}

TEST_F(MergegameCliTest, ABadCommandLineIsRefusedWithUsage) {
    EXPECT_EQ(Run("--bogus"), 2);
    EXPECT_NE(Read("stderr").find("usage:"), std::string::npos);
    EXPECT_EQ(Run("--put onlykey"), 2);
    // A well-formed command line whose --put file is missing exits with 1, while a malformed one
    // exits with 2.
    EXPECT_EQ(Run("--put k " + (dir / "missing.json").string() + " --script x"), 1);
}

// Without --seed each launch draws anew; --seed N repeats a run's draws.
TEST_F(MergegameCliTest, EachLaunchSeedsItsDrawsFromTheClockUnlessASeedIsGiven) {
    Write("steps.txt", "wait 0.1\n");
    auto seeded = [this](const std::string& args) {
        // EXPECT is used because ASSERT needs a function returning void, and this lambda returns
        // the seed.
        EXPECT_EQ(Run(args + " --script " + (dir / "steps.txt").string()), 0) << Read("stderr");
        const std::string log = Read("stderr");
        const std::string mark = "random draws seeded with ";
        const size_t at = log.find(mark);
        // Cuts out the text between the mark and the end of its line. With the mark of 25
        // characters at 0 and the line break at 27, the length is 27 - 0 - 25 = 2, as for "42".
        return at == std::string::npos ? std::string() : log.substr(at + mark.size(), log.find('\n', at) - at - mark.size());
    };
    const std::string first = seeded(""), second = seeded("");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(seeded("--seed 42"), "42");
    EXPECT_EQ(seeded("--seed 42"), "42");
}

// The window's libraries (SDL2 and the seventy-odd it pulls in) are opened only for a window.
TEST_F(MergegameCliTest, AHeadlessRunLoadsNoWindowLibrary) {
    Write("steps.txt", "wait 0.1\n");
    // LD_DEBUG=files makes the dynamic loader list the libraries it opens on stderr.
    ASSERT_EQ(Run("--script " + (dir / "steps.txt").string(), "LD_DEBUG=files"), 0) << Read("stderr");
    const std::string loaded = Read("stderr");
    // Without this check an empty log would let the SDL2 test below pass while proving nothing.
    ASSERT_NE(loaded.find("libstdc++"), std::string::npos) << "the loader's list of libraries was not written";
    EXPECT_EQ(loaded.find("libSDL2"), std::string::npos);
}

}  // namespace

/*
 * Checks that the preference store keeps its last completed save through reopening, an abandoned
 * save, a dying process and a damaged file. Set and delete calls change values in memory, Save
 * commits them to disk, and Close followed by Open brings back only what was committed. A hook
 * that runs before the commit lets a test count commits, refuse one or end the process at that
 * point. The store, the hook and the log sink are static state, so the fixture has to put all
 * three back after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

class PrefsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Prefs::Open(dataDir()));
    }
    // The hook and the sink may hold references to locals of the test that just ended, so both are
    // cleared. The base fixture goes last, once the store in its data folder is closed.
    void TearDown() override {
        Prefs::SetBeforeCommitForTests(nullptr);
        Prefs::Close();
        engine::Log::SetSink(nullptr);
        EngineTest::TearDown();
    }
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dataDir()));
    }
    std::filesystem::path file() const { return dataDir() / Prefs::kFileName; }

    // A first save that later, interrupted saves must leave in place.
    void SaveFirstValues() {
        Prefs::SetString("token", "first");
        Prefs::SetInt("gold", 10);
        Prefs::SetString("doomed", "kept");
        ASSERT_TRUE(Prefs::Save());
        // These changes stay pending: a test that reopens without saving must find them gone and
        // the first values back.
        Prefs::SetString("token", "second");
        Prefs::SetInt("gold", 20);
        Prefs::DeleteKey("doomed");
    }
    void ExpectFirstValues() {
        EXPECT_EQ(Prefs::GetString("token"), "first");
        EXPECT_EQ(Prefs::GetInt("gold"), 10);
        EXPECT_EQ(Prefs::GetString("doomed"), "kept");
    }
};

TEST_F(PrefsTest, ValuesSurviveCloseAndReopenAndAreNeverLogged) {
    std::ostringstream logged;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logged << m << '\n'; });
    const std::string big(1 << 20, 'x');
    // The length is given because building the string from the literal alone would stop at the
    // zero byte and keep just "a".
    const std::string binary("a\0b", 3);
    Prefs::SetString("save_player_data", big);
    Prefs::SetString("binary", binary);
    Prefs::SetString("secret", "tok-3141");
    Prefs::SetInt("level", -7);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetInt("gone", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("gone");
    // The key goes from int to string and back. The last write decides both value and type, so
    // reading it as a string further down gives the fallback.
    Prefs::SetString("level", "no longer an int");
    Prefs::SetInt("level", 42);
    ASSERT_TRUE(Prefs::Save());
    Reopen();

    EXPECT_EQ(Prefs::GetString("save_player_data"), big);
    EXPECT_EQ(Prefs::GetString("binary"), binary);
    EXPECT_EQ(Prefs::GetInt("level"), 42);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("gone", 5), 5);
    // A value of another type reads as the fallback, as on the platform.
    EXPECT_EQ(Prefs::GetInt("secret", -1), -1);
    EXPECT_EQ(Prefs::GetString("level", "fb"), "fb");
    EXPECT_EQ(logged.str().find("tok-3141"), std::string::npos);

    Prefs::DeleteAll();
    Prefs::SetInt("after", 1);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("secret"));
    EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST_F(PrefsTest, AbandonedSaveKeepsThePreviousSaveAndRetriesLater) {
    SaveFirstValues();
    // Returning false abandons the commit: Save reports failure but must keep the changes for the
    // next try.
    Prefs::SetBeforeCommitForTests([] { return false; });
    EXPECT_FALSE(Prefs::Save());
    Prefs::SetBeforeCommitForTests(nullptr);
    EXPECT_EQ(Prefs::GetString("token"), "second");  // still pending in memory

    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetString("token"), "second");
    EXPECT_EQ(Prefs::GetInt("gold"), 20);
    EXPECT_FALSE(Prefs::HasKey("doomed"));
}

// Back-to-back saves with nothing changed between them, or the same values set again, are
// already on disk: they commit nothing, and a real change after them still does.
TEST_F(PrefsTest, ASaveWithNothingChangedCommitsNothing) {
    SaveFirstValues();
    // SaveFirstValues leaves changes pending, so they are committed before the counting starts.
    ASSERT_TRUE(Prefs::Save());
    int commits = 0;
    // The expression counts the call and is also true each time, which lets the commit go ahead.
    Prefs::SetBeforeCommitForTests([&commits] { return ++commits > 0; });
    EXPECT_TRUE(Prefs::Save());
    Prefs::SetString("token", "second");
    Prefs::SetInt("gold", 20);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(commits, 0);
    // Two real changes follow, each with its own save: a new number and a deletion, hence two
    // commits.
    Prefs::SetInt("gold", 21);
    EXPECT_TRUE(Prefs::Save());
    Prefs::DeleteKey("token");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(commits, 2);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 21);
    EXPECT_FALSE(Prefs::HasKey("token"));
}

TEST_F(PrefsTest, ProcessDyingMidSaveKeepsThePreviousSave) {
    SaveFirstValues();
    // Larger than the page cache, so the dying save has already written into the file.
    Prefs::SetString("bulk", std::string(8 << 20, 'y'));
    // The child is forked, so it dies inside this test's own store.
    EXPECT_EXIT(
        {
            Prefs::SetBeforeCommitForTests([]() -> bool { _exit(3); });
            Prefs::Save();
        },
        testing::ExitedWithCode(3), "");
    // The parent still holds the second values and the bulk string in memory, so only a reopen
    // shows what the file contains.
    Reopen();
    ExpectFirstValues();
    EXPECT_FALSE(Prefs::HasKey("bulk"));
}

TEST_F(PrefsTest, FileIsReadableByItsOwnerOnly) {
    Prefs::Close();
    std::ofstream(file()) << "";
    ::chmod(file().c_str(), 0644);
    // A zero umask takes no permission bits away and the file starts out as 0644, so 0600 can only
    // come from the store itself. The old mask is put back before the assertions, since a failed
    // one leaves the test early.
    const mode_t oldMask = ::umask(0);
    const bool opened = Prefs::Open(dataDir());
    Prefs::SetString("token", "t");
    const bool saved = Prefs::Save();
    ::umask(oldMask);
    ASSERT_TRUE(opened && saved);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    SaveFirstValues();
    Prefs::Close();
    const std::string garbage(4096, '\x5a');
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << garbage;

    ASSERT_TRUE(Prefs::Open(dataDir()));
    EXPECT_FALSE(Prefs::HasKey("token"));
    std::filesystem::path aside = file();
    // This appends to the file name itself, where /= would add a new path component.
    aside += ".corrupt-1";
    std::ifstream in(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);

    Prefs::SetInt("fresh", 1);
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

}  // namespace

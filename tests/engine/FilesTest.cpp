/*
 * Writes, reads, lists and deletes files through Files, which works inside one data folder and
 * refuses paths that lead out of it. Each test points Files at the fixture's own folder first.
 * Refusals and failed reads show up both in the return value and in the captured log.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/LogCapture.h"

using engine::Files;
using engine::LogLevel;

namespace {

class FilesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Files::SetDataFolder(dataDir());
    }
};

TEST_F(FilesTest, WriteReadListAndDelete) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "save".
    const std::string bytes("save\0data\n", 10);
    ASSERT_TRUE(Files::WriteBytes("saves/slot.bin", bytes));
    EXPECT_EQ(Files::ReadBytes("saves/slot.bin"), bytes);
    ASSERT_TRUE(Files::WriteBytes(dataDir() / "saves/slot.bin", "v2"));
    EXPECT_EQ(Files::ReadBytes("saves/slot.bin"), "v2") << "absolute paths inside the folder work too";
    EXPECT_EQ(Files::List("saves"), std::vector<std::string>{"slot.bin"}) << "no temporary file is left";

    ASSERT_TRUE(Files::CreateFolder("bundles/1.0.1"));
    EXPECT_TRUE(Files::Exists("bundles/1.0.1"));
    // The names come back in order, not as they were created: saves was there first.
    EXPECT_EQ(Files::List(), (std::vector<std::string>{"bundles", "saves"}));

    EXPECT_TRUE(Files::Delete("saves/slot.bin"));
    EXPECT_FALSE(Files::Exists("saves/slot.bin"));
    // Deleting a folder takes what is in it along.
    EXPECT_TRUE(Files::Delete("bundles"));
    EXPECT_FALSE(Files::Exists("bundles/1.0.1"));
    EXPECT_TRUE(Files::Delete("never/there")) << "nothing left is success";

    testing_support::LogCapture log;
    EXPECT_FALSE(Files::ReadBytes("saves/slot.bin"));
    EXPECT_TRUE(Files::List("missing").empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "slot.bin"));
}

TEST_F(FilesTest, PathsOutsideTheDataFolderAreRefused) {
    const std::string sibling = (dataDir().parent_path() / "outside.bin").string();
    const std::string dotted = (dataDir() / ".." / "outside.bin").string();
    // The second path steps into a folder and then up twice, which ends one level too high. The
    // last one begins with the data folder's own path, so comparing beginnings would let it
    // through.
    for (const std::string& path :
         std::vector<std::string>{"../outside.bin", "a/../../outside.bin", "/tmp/outside.bin", sibling, dotted}) {
        // A new capture for each path, so that each must log its own error.
        testing_support::LogCapture log;
        EXPECT_FALSE(Files::WriteBytes(path, "x")) << path;
        EXPECT_FALSE(Files::ReadBytes(path)) << path;
        EXPECT_FALSE(Files::Delete(path)) << path;
        EXPECT_FALSE(Files::Exists(path)) << path;
        EXPECT_TRUE(log.Has(LogLevel::Error, "outside the data folder")) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(sibling));
    testing_support::LogCapture log;
    EXPECT_FALSE(Files::Delete(""));
    // The data folder itself can't be deleted, though it isn't outside.
    EXPECT_FALSE(Files::Delete(dataDir()));
    EXPECT_TRUE(std::filesystem::exists(dataDir()));
}

}  // namespace

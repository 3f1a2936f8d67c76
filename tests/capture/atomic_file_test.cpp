/*
 * Checks that a TAtomicFile appears under its final name on Commit and otherwise leaves the folder
 * as it was. Until then the data lies in the same folder under a temporary name. The tests keep
 * the object in an inner block, so its destructor has run before the folder is examined.
 */
#include "app/capture/AtomicFile.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace vork;

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it.
class AtomicFileTest : public testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path const Folder = fs::path(testing::TempDir()) / ("atomic-file-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(Folder); }
    void TearDown() override { fs::remove_all(Folder); }

    // Directory order is unspecified, so compare this list directly just when at most one entry is
    // expected. Subfolders are listed too.
    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(AtomicFileTest, CommitLeavesExactlyTheFileAskedFor)
{
    {
        TAtomicFile file((Folder / "out.gif").string());
        std::fputs("GIF89a", file.Stream());
        EXPECT_EQ(Names().size(), 1u); // the temporary one, under another name
        EXPECT_NE(Names()[0], "out.gif");
        file.Commit();
    }
    EXPECT_EQ(Names(), std::vector<std::string> { "out.gif" });
    std::ifstream in(Folder / "out.gif");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "GIF89a");
}

TEST_F(AtomicFileTest, WithoutCommitNothingIsLeft)
{
    {
        TAtomicFile file((Folder / "out.gif").string());
        std::fputs("half a file", file.Stream());
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, AnEarlierFileStaysUntilTheNewOneIsWhole)
{
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // the new file is begun.
    std::ofstream(Folder / "out.gif") << "old";
    {
        TAtomicFile file((Folder / "out.gif").string());
        std::fputs("new", file.Stream());
    }
    std::ifstream in(Folder / "out.gif");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsRefusedNamingThePath)
{
    std::string const path = (Folder / "missing" / "out.gif").string();
    try {
        TAtomicFile file(path);
        FAIL() << "created " << path;
    } catch (Exception const& error) {
        // rfind with start position 0 can match at the beginning alone, so this tests for a prefix
        // and leaves the reason after it open.
        EXPECT_EQ(std::string(error.what()).rfind(path + ": cannot write: ", 0), 0u) << error.what();
    }
    EXPECT_TRUE(Names().empty());
}

// Construction succeeds because the temporary file has another name; the clash with the folder
// shows up at Commit. The one name left is that folder.
TEST_F(AtomicFileTest, APathThatIsAFolderFailsAtCommitAndLeavesNothingNew)
{
    fs::create_directory(Folder / "out.gif");
    {
        TAtomicFile file((Folder / "out.gif").string());
        EXPECT_THROW(file.Commit(), Exception);
    }
    EXPECT_EQ(Names(), std::vector<std::string> { "out.gif" });
}

} // namespace

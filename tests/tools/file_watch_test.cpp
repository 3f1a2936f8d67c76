// The layout viewer's file watch on this system's own notifications: what counts as a change of a
// watched file, and what does not.

#include "tools/layout-view/FileWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace vork::layoutview;

namespace {

// Gives each test a folder under the test temp directory with one layout file already written, so
// only what happens after a TFileWatch is built can count as a change. The tests then act on the
// folder and ask Changed(), whose yes also uses the change up; the last one expects the
// constructor itself to throw.
class FileWatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        FFolder = std::filesystem::path(testing::TempDir()) / ("file-watch-" + std::to_string(getpid()));
        std::filesystem::create_directories(FFolder);
        Write(Watched(), "first");
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Watched() const { return FFolder / "Form.layout"; }
    // The unnamed stream truncates the file, and its destructor flushes and closes it at the end
    // of the statement, so the write is complete before the test asks the watch.
    static void Write(std::filesystem::path const& file, std::string const& text) { std::ofstream(file) << text; }

    std::filesystem::path FFolder;
};

TEST_F(FileWatchTest, NothingChangedSaysNo)
{
    TFileWatch watch({ Watched() });
    EXPECT_FALSE(watch.Changed());
}

TEST_F(FileWatchTest, AWriteInPlaceIsOneChange)
{
    TFileWatch watch({ Watched() });
    Write(Watched(), "second");
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed()) << "a change is told once";
}

TEST_F(FileWatchTest, AFileRenamedOverTheWatchedOneIsAChangeAndTheNewFileStaysWatched)
{
    TFileWatch watch({ Watched() });
    // The second round matters: after the first rename the path leads to a different file, and a
    // watch tied to the old one would miss "third".
    for (std::string text : { "second", "third" }) {
        Write(FFolder / "Form.layout.new", text);
        std::filesystem::rename(FFolder / "Form.layout.new", Watched());
        EXPECT_TRUE(watch.Changed()) << text;
    }
}

TEST_F(FileWatchTest, OtherFilesOfTheFolderAreNoChange)
{
    TFileWatch watch({ Watched() });
    Write(FFolder / "Other.layout", "other");
    std::filesystem::remove(FFolder / "Other.layout");
    EXPECT_FALSE(watch.Changed());
}

TEST_F(FileWatchTest, EachOfSeveralFilesIsWatched)
{
    Write(FFolder / "strip.bmp", "picture");
    TFileWatch watch({ Watched(), FFolder / "strip.bmp" });
    // Only the second file of the list is touched, so a yes cannot come from the first.
    Write(FFolder / "strip.bmp", "another picture");
    EXPECT_TRUE(watch.Changed());
}

TEST_F(FileWatchTest, AFolderThatDoesNotExistIsNamed)
{
    try {
        TFileWatch watch({ FFolder / "nowhere" / "Form.layout" });
        FAIL() << "watched a folder that does not exist";
    } catch (std::exception const& error) {
        EXPECT_EQ(
            std::string(error.what()), (FFolder / "nowhere").string() + ": cannot watch: No such file or directory");
    }
}

} // namespace

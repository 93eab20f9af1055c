/*
 * Exercises pattern matching, directory listing, case-blind name lookup and atomic replacement of
 * files on a real file system. The tests make files by relative name and then compare exact
 * listings, so each needs a working directory that starts empty. Listings also serve the writer
 * tests: a count of one shows that the target is there and nothing else was left beside it.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/scratch_directory.h"

namespace platform {
namespace {

class DosFilesTest : public ::testing::Test {
  protected:
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the test lists or replaces it.
    static void make(const std::string& name, const std::string& content = "x") {
        std::ofstream(name) << content;
    }
    testsupport::ScratchDirectory directory_;
};

TEST_F(DosFilesTest, PatternsMatchIgnoringCase) {
    EXPECT_TRUE(matchesPattern("*.SMP", "family.smp"));
    EXPECT_TRUE(matchesPattern("*.smp", "FAMILY.SMP"));
    EXPECT_TRUE(matchesPattern("A?.DOC", "ab.doc"));
    EXPECT_FALSE(matchesPattern("*.SMP", "family.smp.bak"));
    // The dot in the pattern stands for itself, so a name that merely ends in the same letters
    // does not match.
    EXPECT_FALSE(matchesPattern("*.SMP", "familysmp"));
}

TEST_F(DosFilesTest, ListingsHoldOrdinaryVisibleFilesOnly) {
    make("family.smp", std::string(2916, 'x'));
    make("OTHER.SMP");
    make(".hidden.smp");
    make("notes.doc");
    // The folder's name fits the pattern, so just its being a directory can keep it out of the
    // listing.
    mkdir("folder.smp", 0755);
    auto entries = listFiles("*.SMP");
    ASSERT_EQ(entries.size(), 2u);
    // The expected order is by byte value, where O (79) comes before f (102), although family.smp
    // was made first.
    EXPECT_EQ(entries[0].name, "OTHER.SMP");
    EXPECT_EQ(entries[1].name, "family.smp");
    EXPECT_EQ(entries[1].sizeBytes, 2916u);
    EXPECT_GT(entries[1].date.year, 2000);
}

TEST_F(DosFilesTest, NamesTheCodePageCannotShowAsTheyAreAreNotListed) {
    make("ok.smp");
    make("\xff\xfe.smp");    // not UTF-8
    make("line\nfeed.smp");  // a control that would move the cursor
    make("\u00e4iti.smp");   // \u00e4 is in the code page
    make("\u4e2d.smp");      // a character it lacks
    auto entries = listFiles("*.SMP");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "ok.smp");
    // Listed names are in the code page: the two UTF-8 bytes of the letter have become the one
    // byte 84 hex.
    EXPECT_EQ(entries[1].name, "\x84iti.smp");
}

TEST_F(DosFilesTest, ANameFindsItsFileInAnyCase) {
    make("family.smp");
    EXPECT_EQ(findFile("FAMILY.SMP"), "family.smp");
    EXPECT_EQ(findFile("family.smp"), "family.smp");
    EXPECT_FALSE(findFile("missing.smp"));
    // An existing file lends its own spelling, so writing does not create a second file that
    // differs in case; a new name is kept as given.
    EXPECT_EQ(pathForWriting("Family.SMP"), "family.smp");
    EXPECT_EQ(pathForWriting("NEW.SMP"), "NEW.SMP");
}

TEST_F(DosFilesTest, AnAtomicWriteReplacesTheFileOnlyWhenCommitted) {
    make("tree.smp", "old");
    {
        AtomicFileWriter writer("TREE.SMP");
        ASSERT_TRUE(writer.write("new", 3));
    }  // not committed
    std::ifstream kept("tree.smp");
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "old");
    AtomicFileWriter writer("TREE.SMP");
    ASSERT_TRUE(writer.write("new", 3));
    ASSERT_TRUE(writer.commit());
    std::ifstream replaced("tree.smp");
    std::string newContent((std::istreambuf_iterator<char>(replaced)), {});
    EXPECT_EQ(newContent, "new");
    // The second writer is still alive here, so it is commit, not the destructor, that must leave
    // a single file.
    EXPECT_EQ(listFiles("*").size(), 1u);  // no temporary left behind
}

// A file of many megabytes is handed to the disk while it is written; the bytes are those
// written, and a write the file system refuses part way (a file size limit binds root too)
// still fails at once and leaves the old file.
TEST_F(DosFilesTest, ALargeAtomicWriteKeepsItsBytesOrFailsCleanly) {
    std::string bytes(10 << 20, 0);
    // The bytes repeat every 1280 positions, which does not divide the 65536 of a piece, so
    // neighbouring pieces differ and a swapped or doubled one would show.
    for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7 / 5);
    // Ten mebibytes are exactly 160 such pieces, so the last write does not read past the string.
    constexpr std::size_t piece = 64 * 1024;
    // The second limit is reached after 96 of the 160 pieces, and the refusal has to come back
    // from write rather than wait for commit.
    for (const rlim_t limit : {RLIM_INFINITY, rlim_t{6} << 20}) {
        SCOPED_TRACE(limit);
        // Put back for each round, because the first round replaces it with the large content.
        make("big.smp", "old");
        rlimit previous{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        // A soft limit above the hard one would make setrlimit fail.
        limited.rlim_cur = std::min(limit, previous.rlim_max);
        // Crossing the limit raises SIGXFSZ, which by default ends the process; when it is
        // ignored, the write returns an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        bool written = true;
        bool committed = false;
        {
            AtomicFileWriter writer(HostPath{"big.smp"});
            for (std::size_t at = 0; at < bytes.size() && written; at += piece)
                written = writer.write(bytes.data() + at, piece);
            committed = written && writer.commit();
        }
        ::setrlimit(RLIMIT_FSIZE, &previous);
        // The limit is lifted before the handler returns, so the signal cannot strike in between.
        // Lifting it works because the hard limit was left as it was.
        std::signal(SIGXFSZ, previousHandler);

        std::ifstream file("big.smp", std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), {});
        if (limit == RLIM_INFINITY) {
            EXPECT_TRUE(committed);
            // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of content.
            EXPECT_TRUE(content == bytes) << "the file holds other bytes";
        } else {
            EXPECT_FALSE(written);
            EXPECT_EQ(content, "old");
        }
        EXPECT_EQ(listFiles("*").size(), 1u);  // no temporary left behind
    }
}

// Root may write anywhere, but a file without write permission is kept as a read-only file.
TEST_F(DosFilesTest, AReadOnlyFileIsNotReplaced) {
    make("tree.smp", "old");
    chmod("tree.smp", 0444);
    AtomicFileWriter writer("TREE.SMP");
    // The refusal is known from construction on, and the later calls keep failing instead of
    // touching the file.
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.write("new", 3));
    EXPECT_FALSE(writer.commit());
    std::ifstream kept("tree.smp");
    const std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content, "old");
    EXPECT_EQ(listFiles("*").size(), 1u);
}

TEST_F(DosFilesTest, AnAtomicWriteIntoAReadOnlyDirectoryFailsCleanly) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    make("tree.smp", "old");
    // The file itself stays writable; what the directory now refuses is the making, renaming or
    // removing of entries.
    chmod(".", 0555);
    AtomicFileWriter writer("tree.smp");
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.commit());
    // Removing the files needs write permission on the directory. The checks above are EXPECTs, so
    // a failure still reaches this line.
    chmod(".", 0755);
}

}  // namespace
}  // namespace platform

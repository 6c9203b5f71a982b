/*
 * Tests ReadCp1250Lines and WriteCp1250LinesAtomic. Lines are written in the single-byte CP1250
 * encoding with CR LF ends, and the write replaces the whole file. They are read back whatever the
 * line-end style, as UTF-8 when the file starts with a byte-order mark, and only from regular
 * files within a size cap. Each result carries ok and an error message that names the file.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/ScratchFolder.h"

TEST(text_file, writes_cp1250_with_crlf_and_reads_it_back) {
    ScratchFolder folder;
    const auto file = folder / "Km.cfg";
    // The empty line and the line with edge spaces check that neither is dropped or trimmed.
    const std::vector<std::string> lines = {"Hala magazynowa", "Płatew dachowa P1", "", " 1 "};
    const TextFileResult written = WriteCp1250LinesAtomic(file, lines);
    ASSERT_TRUE(written.ok) << written.error;
    // The non-ASCII letter becomes a single byte on disk, and every line, the last included, ends
    // with CR LF.
    EXPECT_EQ(ScratchFolder::read(file), "Hala magazynowa\r\nP\xB3"
                                         "atew dachowa P1\r\n\r\n 1 \r\n");
    const TextFileLines read = ReadCp1250Lines(file);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.lines, lines);
}

TEST(text_file, accepts_every_line_end_and_a_missing_last_one) {
    ScratchFolder folder;
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    // A lone CR, a lone LF and CR LF each end a line, and a last line with no end is kept. An
    // empty file gives no lines, while a single CR LF gives one empty line.
    for (const auto& c : cases) {
        const auto file = folder / "x.txt";
        ScratchFolder::write(file, c.bytes);
        const TextFileLines read = ReadCp1250Lines(file);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.lines, c.lines) << c.bytes;
    }
}

TEST(text_file, a_file_saved_as_utf8_with_its_mark_is_read_as_utf8) {
    ScratchFolder folder;
    const auto file = folder / "Km.cfg";
    // The three leading bytes are the UTF-8 byte-order mark. It is dropped and the rest is read as
    // UTF-8. A byte that is not valid UTF-8 comes back as the three-byte sequence in the expected
    // second line.
    ScratchFolder::write(file, "\xEF\xBB\xBFP\xC5\x82"
                               "atew\r\nz\xFF\r\n");
    const TextFileLines read = ReadCp1250Lines(file);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"Płatew", "z\xEF\xBF\xBD"}));
}

TEST(text_file, missing_or_too_large_file_is_reported_by_name) {
    ScratchFolder folder;
    const TextFileLines missing = ReadCp1250Lines(folder / "T2.cfg");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("Nie znaleziono pliku"), std::string::npos);
    EXPECT_NE(missing.error.find("T2.cfg"), std::string::npos);

    ScratchFolder::write(folder / "big.cfg", std::string(2000, 'x'));
    // The second argument caps the size in bytes: the 2000-byte file fails under a cap of 1000 and
    // passes under 4000.
    const TextFileLines big = ReadCp1250Lines(folder / "big.cfg", 1000);
    EXPECT_FALSE(big.ok);
    EXPECT_NE(big.error.find("big.cfg"), std::string::npos);
    EXPECT_TRUE(ReadCp1250Lines(folder / "big.cfg", 4000).ok);
}

// What is wrong is said, with the file's name: a pipe is never waited on,
// and no file is read past the cap, whatever its size.
TEST(text_file, what_is_not_a_readable_file_is_named_with_the_reason) {
    ScratchFolder folder;
    const auto q = [](const std::filesystem::path& p) { return "„" + p.string() + "”"; };
    const auto pipe = folder / "Km.cfg";
    // A named pipe: opening it to read would wait for a writer, so it has to be refused by its
    // type.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto directory = folder / "T2.cfg";
    std::filesystem::create_directories(directory);
    const auto language = folder / "Kmpl.txt";
    {
        std::ofstream out(language, std::ios::binary);
        // Seeking to the cap and writing one byte makes a file of kLargestTextFile + 1 bytes,
        // which the message reports exactly.
        out.seekp(static_cast<std::streamoff>(kLargestTextFile));
        out << 'x';
    }
    const struct {
        std::filesystem::path file;
        std::string error;
    } cases[] = {
        {pipe, "Plik " + q(pipe) + " nie jest zwykłym plikiem (urządzenie, potok lub gniazdo)"},
        {"/dev/zero", "Plik „/dev/zero” nie jest zwykłym plikiem (urządzenie, potok lub gniazdo)"},
        {directory, "Plik " + q(directory) + " jest folderem, nie plikiem"},
        {language, "Plik " + q(language) + " jest za duży (" + std::to_string(kLargestTextFile + 1) + " B)"},
    };
    // /dev/zero never ends, so refusing it shows that reading is stopped by the file's type, not
    // by reaching an end.
    for (const auto& c : cases) {
        const TextFileLines read = ReadCp1250Lines(c.file);
        EXPECT_FALSE(read.ok) << c.file;
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(text_file, replaces_the_old_file_whole_and_leaves_no_temporary_behind) {
    ScratchFolder folder;
    const auto file = folder / "T2.cfg";
    ScratchFolder::write(file, "old\r\n");
    ASSERT_TRUE(WriteCp1250LinesAtomic(file, {"new"}).ok);
    EXPECT_EQ(ScratchFolder::read(file), "new\r\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    // One entry: the replaced file, with no temporary beside it.
    EXPECT_EQ(entries, 1);
}

TEST(text_file, failed_write_keeps_the_old_file) {
    ScratchFolder folder;
    // The target is a folder that holds a file: the rename cannot replace it.
    const auto target = folder / "Km.cfg";
    std::filesystem::create_directories(target);
    ScratchFolder::write(target / "inside", "keep");
    // The target is a folder, so the rename fails after the temporary was written; the folder's
    // content stays and the temporary is removed.
    const TextFileResult result = WriteCp1250LinesAtomic(target, {"new"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Km.cfg"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(target / "inside"), "keep");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left

    // A folder that does not exist: nothing can be created.
    EXPECT_FALSE(WriteCp1250LinesAtomic(folder / "missing" / "T2.cfg", {"x"}).ok);
}

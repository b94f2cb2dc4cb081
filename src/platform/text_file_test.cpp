/*
 * Checks TEXT_FILE against real files in a temporary folder: raw bytes go in and escaped lines are
 * compared, or escaped text goes in and raw bytes are compared. The fixture's helpers cover both
 * directions, and some tests chain them, so text read from a file is written again and must give
 * the expected bytes. A stream is closed before its file's bytes are inspected, since written data
 * may still sit in the stream until then.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder, removed afterwards, so the same file names can be used
// again without one test seeing another's files.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place with the name it chose, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/text_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { fs::remove_all(root); }

    void write_file(const char* name, const std::string& bytes)
    {
        // Binary mode keeps CR and LF as given, and the temporary stream closes at the end of this
        // statement, so the bytes can be read back on the next line of a test.
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    std::string read_file(const char* name)
    {
        std::ifstream in(root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every line of a file read with the given buffer size.
    std::vector<std::string> read_lines(const char* name, int32_t size = 1024)
    {
        std::vector<std::string> lines;
        TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
        // An EXPECT with an explicit return, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return lines;
        std::vector<char> buffer(size);
        while (file->read_line(buffer.data(), size))
            lines.emplace_back(buffer.data());
        close_text_file(&file);
        return lines;
    }
    std::string write_and_read(const std::string& text, bool utf16)
    {
        TEXT_FILE file;
        EXPECT_TRUE(file.open(&folder, "out.txt", TEXT_FILE_WRITE, utf16));
        EXPECT_TRUE(file.write_text(text.c_str()));
        // Closing comes before the read below: it flushes the stream and also reports writes that
        // failed late.
        EXPECT_TRUE(file.close());
        return read_file("out.txt");
    }

    fs::path root;
    FOLDER folder;
};

// Seven bytes for one character: the opening 0x01, a comma, four hex digits and the closing 0x01.
// The buffer sizes in the long-line test are chosen around this length.
const std::string OMEGA_ESCAPED = "\x01,03A9\x01";

}  // namespace

TEST_F(TextFileTest, Utf16LittleEndianRoundTripsByteForByte)
{
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The literal is split after FE since the "a" would otherwise be taken as another hex digit.
    // A9 03 is U+03A9 with the low byte first.
    const std::string bytes("\xFF\xFE" "a\0 \0\xA9\x03 \0b\0\r\0\n\0", 16);
    write_file("in.txt", bytes);

    TEXT_FILE* in = open_text_file(&folder, "in.txt", TEXT_FILE_READ);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->wide);
    EXPECT_FALSE(in->swap);
    char line[256];
    ASSERT_TRUE(in->read_line(line, sizeof line));
    const std::string text(line);
    EXPECT_EQ(text, "a " + OMEGA_ESCAPED + " b");
    EXPECT_FALSE(in->read_line(line, sizeof line));
    close_text_file(&in);
    EXPECT_EQ(in, nullptr);

    // read_line dropped the CR LF, so a line feed is added here; the UTF-16 writer turns it back
    // into CR LF and puts the mark in front.
    EXPECT_EQ(write_and_read(text + "\n", true), bytes);
}

TEST_F(TextFileTest, Utf16BigEndianIsReadButNeverAppendedTo)
{
    // Here the high byte comes first: 03 A9 is the same omega that the little-endian test stores
    // as A9 03.
    write_file("be.txt", std::string("\xFE\xFF\0a\x03\xA9\0\n\0b", 10));
    EXPECT_EQ(read_lines("be.txt"), (std::vector<std::string>{"a" + OMEGA_ESCAPED, "b"}));
    EXPECT_EQ(open_text_file(&folder, "be.txt", TEXT_FILE_APPEND), nullptr);
}

TEST_F(TextFileTest, DecodesUtf8AndFallsBackTo8BitForTheRestOfTheFile)
{
    struct CASE {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        bool utf8_after;
    };
    // The surrogate case is U+1F600: less 0x10000 it leaves 0xF600, whose upper ten bits 0x3D give
    // D83D and whose lower ten bits 0x200 give DE00. In the case of E9 before a blank, the second
    // line is valid UTF-8 yet stays two characters, which shows that the fallback lasts beyond the
    // line that caused it.
    const CASE cases[] = {
        {"mark skipped", "\xEF\xBB\xBF" "caf\xC3\xA9\n", {"caf\xE9"}, true},
        {"two-byte and three-byte", "\xC3\xA9\xCE\xA9", {"\xE9" + OMEGA_ESCAPED}, true},
        {"above U+FFFF as surrogates", "x\xF0\x9F\x98\x80y", {"x\x01,D83D,DE00\x01y"}, true},
        {"E9 then a blank", "\xE9 x\n\xC3\xA9\n", {"\xE9 x", "\xC3\xA9"}, false},
        {"lead byte at the end", "ab\xC3", {"ab\xC3"}, false},
        {"lone continuation byte", "\xA9\xC3\xA9", {"\xA9\xC3\xA9"}, false},
        {"three-byte lead cut short", "\xE2\x82x\xC3\xA9", {"\xE2\x82x\xC3\xA9"}, false},
        {"EF at the start without the mark", "\xEF\x41\x42", {"\xEF\x41\x42"}, false},
        {"EF at the start is a lead byte", "\xEF\xBF\xBD!", {"\x01,FFFD\x01!"}, true},
    };
    for (const CASE& c : cases) {
        write_file("in.txt", c.bytes);
        TEXT_FILE* file = open_text_file(&folder, "in.txt", TEXT_FILE_READ);
        ASSERT_NE(file, nullptr);
        std::vector<std::string> lines;
        char line[256];
        while (file->read_line(line, sizeof line))
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
        // Checked after reading, as the flag starts out true and drops only when a bad sequence is
        // met.
        EXPECT_EQ(file->utf8, c.utf8_after) << c.name;
        close_text_file(&file);
    }
}

TEST_F(TextFileTest, LineEndsAndTheLastLineWithoutOne)
{
    // LF followed by CR counts as two line ends, hence the empty line between "d" and "e", while
    // CR LF counts as one. The final "last" has no line end and still arrives.
    write_file("in.txt", "a\rb\nc\r\nd\n\re\r\n\r\nlast");
    EXPECT_EQ(read_lines("in.txt"), (std::vector<std::string>{"a", "b", "c", "d", "", "e", "", "last"}));

    write_file("empty.txt", "");
    EXPECT_TRUE(read_lines("empty.txt").empty());

    // The CR LF pair is folded in UTF-16 too: x, CR LF, LF, y is three lines and not four.
    write_file("wide.txt", std::string("\xFF\xFEx\0\r\0\n\0\n\0y\0", 12));
    EXPECT_EQ(read_lines("wide.txt"), (std::vector<std::string>{"x", "", "y"}));
}

TEST_F(TextFileTest, LongLinesComeInPiecesWithoutLosingCharacters)
{
    write_file("long.txt", std::string(2000, 'x') + "\nnext\n");
    TEXT_FILE* file = open_text_file(&folder, "long.txt", TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    char line[1024];
    // A buffer of 1024 holds 1023 characters and the terminator, so 2000 - 1023 = 977 are left for
    // the second call.
    ASSERT_TRUE(file->read_line(line, sizeof line));
    EXPECT_EQ(std::string(line), std::string(1023, 'x'));
    EXPECT_TRUE(file->line_cut);
    ASSERT_TRUE(file->read_line(line, sizeof line));
    EXPECT_EQ(std::string(line), std::string(977, 'x'));
    EXPECT_FALSE(file->line_cut);
    ASSERT_TRUE(file->read_line(line, sizeof line));
    EXPECT_STREQ(line, "next");
    close_text_file(&file);

    // A character that no longer fits into a piece, or a plain character
    // that would leave no room to close a run, starts the next piece.
    write_file("omega.txt", "abcdefgh\xCE\xA9\xCE\xA9z\n");
    // Size 10 leaves 9 bytes of text. After eight letters one byte is free, too little for a
    // seven-byte escape, so the omega moves on. Two omegas in one run would take 12 bytes, so the
    // second moves on as well, and there the "z" still fits.
    std::vector<std::string> pieces = read_lines("omega.txt", 10);
    EXPECT_EQ(pieces, (std::vector<std::string>{"abcdefgh", OMEGA_ESCAPED, OMEGA_ESCAPED + "z"}));
    // The cuts fall elsewhere for each size, so the joined pieces are compared by writing them
    // out. This works because a piece closes its own escape run and can be followed directly by
    // the next one.
    for (int32_t size : {9, 11, 12, 16}) {
        std::string joined;
        for (const std::string& piece : read_lines("omega.txt", size))
            joined += piece;
        EXPECT_EQ(write_and_read(joined, false), "abcdefgh\xCE\xA9\xCE\xA9z") << size;
    }

    // Too small for any escape: the character is dropped, the line goes on.
    write_file("tiny.txt", "\xCE\xA9" "ab\n");
    // Three usable bytes cannot hold the seven of an escape in any piece; holding the omega back
    // for the next call would never make progress.
    EXPECT_EQ(read_lines("tiny.txt", 4), (std::vector<std::string>{"ab"}));
    // No room at all is a refused read, not an endless loop of empty pieces.
    TEXT_FILE* tiny = open_text_file(&folder, "tiny.txt", TEXT_FILE_READ);
    ASSERT_NE(tiny, nullptr);
    // Size 1 has room for the terminator only.
    EXPECT_FALSE(tiny->read_line(line, 1));
    EXPECT_FALSE(tiny->read_line(nullptr, 100));
    close_text_file(&tiny);
}

TEST_F(TextFileTest, ReadCharFoldsLineEndsAndAtEndSeesThroughThem)
{
    write_file("in.txt", "a\r\n\xCE\xA9\r\n");
    TEXT_FILE* file = open_text_file(&folder, "in.txt", TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    uint8_t c;
    std::vector<int> got;
    while (file->read_char(&c))
        got.push_back(c);
    // CR LF gives a single 10, and the omega U+03A9 is cut to its low byte A9.
    EXPECT_EQ(got, (std::vector<int>{'a', 10, 0xA9, 10}));
    close_text_file(&file);

    file = open_text_file(&folder, "in.txt", TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    char line[64];
    EXPECT_FALSE(file->at_end());
    ASSERT_TRUE(file->read_line(line, sizeof line));
    EXPECT_FALSE(file->at_end());
    ASSERT_TRUE(file->read_line(line, sizeof line));
    EXPECT_EQ(std::string(line), OMEGA_ESCAPED);
    EXPECT_TRUE(file->at_end());  // the LF of the last CR LF is not a line
    EXPECT_FALSE(file->read_line(line, sizeof line));
    close_text_file(&file);

    // A file never opened counts as at its end, so a loop that runs until at_end stops at once.
    TEXT_FILE closed;
    EXPECT_TRUE(closed.at_end());
}

TEST_F(TextFileTest, WritesUtf8AndTurnsEscapesBackIntoCharacters)
{
    struct CASE {
        std::string text;
        std::string bytes;
    };
    // In the fourth case "12" has too few digits and "zz" is not hex; both are dropped, and the
    // valid entries around them, 03A9 and 0041, are still written.
    const CASE cases[] = {
        {"caf\xE9\n", "caf\xC3\xA9\n"},
        {"a" + OMEGA_ESCAPED + "b", "a\xCE\xA9" "b"},
        {"\x01,03A9\x01,x", "\xCE\xA9,x"},  // a comma after the run is text
        {"\x01,12,03A9,zz,0041\x01", "\xCE\xA9" "A"},
        {"x\x01,D83D,DE00\x01y", "x\xF0\x9F\x98\x80y"},
        {"\x01,03A9", "\xCE\xA9"},  // a run the text never closes
        {"", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(write_and_read(c.text, false), c.bytes) << c.text;

    // A file read as UTF-8 writes back the same bytes.
    write_file("in.txt", "x\xF0\x9F\x98\x80y\xCE\xA9\n");
    std::vector<std::string> lines = read_lines("in.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(write_and_read(lines[0] + "\n", false), read_file("in.txt"));

    // The line feed becomes CR LF only in UTF-16 output: the mark, a, CR, LF and b make ten bytes.
    EXPECT_EQ(write_and_read("a\nb", true), std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10));
}

TEST_F(TextFileTest, AppendKeepsTheFileEncoding)
{
    write_file("plain.txt", "one\n");
    TEXT_FILE* file = open_text_file(&folder, "plain.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    // F6 goes out as C3 B6: text appended to an 8-bit file is encoded as UTF-8.
    EXPECT_TRUE(file->write_text("tw\xF6\n"));
    close_text_file(&file);
    EXPECT_EQ(read_file("plain.txt"), "one\ntw\xC3\xB6\n");

    file = open_text_file(&folder, "new.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("x"));
    EXPECT_TRUE(file->close());  // a file made by the append is no failed write
    // The stream is closed already, but the object still has to be deleted.
    close_text_file(&file);
    EXPECT_EQ(read_file("new.txt"), "x");

    write_file("wide.txt", std::string("\xFF\xFEx\0", 4));
    file = open_text_file(&folder, "wide.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    // open_text_file never asks for UTF-16, so the flag can only come from the mark found in the
    // file. The appended text follows that encoding, and no second mark is written.
    EXPECT_TRUE(file->wide);
    EXPECT_TRUE(file->write_text("\ny"));
    close_text_file(&file);
    EXPECT_EQ(read_file("wide.txt"), std::string("\xFF\xFEx\0\r\0\n\0y\0", 10));

    write_file("empty.txt", "");
    TEXT_FILE wide_request;
    // An empty file has no mark to follow, so here the request decides and the mark is written
    // first.
    ASSERT_TRUE(wide_request.open(&folder, "empty.txt", TEXT_FILE_APPEND, true));
    EXPECT_TRUE(wide_request.write_text("z"));
    EXPECT_TRUE(wide_request.close());
    EXPECT_EQ(read_file("empty.txt"), std::string("\xFF\xFEz\0", 4));
}

TEST_F(TextFileTest, RefusesWhatTheModeDoesNotAllow)
{
    EXPECT_EQ(open_text_file(&folder, "missing.txt", TEXT_FILE_READ), nullptr);
    EXPECT_EQ(open_text_file(&folder, "", TEXT_FILE_WRITE), nullptr);
    EXPECT_EQ(open_text_file(&folder, nullptr, TEXT_FILE_WRITE), nullptr);
    // 3 is none of the three modes.
    EXPECT_EQ(open_text_file(&folder, "x.txt", 3), nullptr);

    write_file("in.txt", "line\n");
    TEXT_FILE* file = open_text_file(&folder, "in.txt", TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->write_text("x"));
    KELM_STRING text;
    EXPECT_TRUE(file->read_line_into_string(&text));
    EXPECT_STREQ(text.c_str(), "line");
    EXPECT_FALSE(file->read_line_into_string(&text));
    close_text_file(&file);
    close_text_file(&file);  // nothing for a null pointer

    file = open_text_file(&folder, "out.txt", TEXT_FILE_WRITE);
    ASSERT_NE(file, nullptr);
    char line[16];
    // Write mode refuses reads just as read mode refuses writes above; the calls return false and
    // leave the file usable.
    EXPECT_FALSE(file->read_line(line, sizeof line));
    uint8_t c;
    EXPECT_FALSE(file->read_char(&c));
    close_text_file(&file);
}

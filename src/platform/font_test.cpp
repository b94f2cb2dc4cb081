/*
 * Checks the font table against the real files under $FONTDATA: loading and ids, rendering, the
 * size caches, unloading and shutdown. The font system is process-wide, so a fixture starts it
 * before each test and shuts it down after, and a test may unload or replace built-in fonts
 * without disturbing the next one. What the caches did cannot be read directly; the tests switch
 * the image debug channel to standard output, make their calls, take the text back and search it.
 * The exact wording of those messages is therefore part of what is checked here.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/text_draw.h"

namespace {

// Each test starts from the built-in fonts, as the program does, and sees
// what the font system writes to its debug channel.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        channel = get_debug_stream(DEBUG_IMAGE);
        ASSERT_NE(channel, nullptr);
        saved_flags = channel->flags;
        start_font_system();
    }

    void TearDown() override
    {
        shutdown_font_system();
        // Put back here too for a test that ends between capture() and captured(): the next test
        // would otherwise save the console flags as the normal ones.
        channel->flags = saved_flags;
    }

    // Replaces the channel's flags outright and starts collecting standard output. Every call
    // needs its captured() before the next capture(), since GoogleTest allows one standard output
    // capture at a time.
    void capture()
    {
        channel->flags = DEBUG_WRITE_TO_CONSOLE;
        ::testing::internal::CaptureStdout();
    }

    // Ends the capture and returns everything printed since it began, whoever printed it. Tests
    // that compare the whole text must therefore make no other call that prints in between.
    std::string captured()
    {
        std::string text = ::testing::internal::GetCapturedStdout();
        channel->flags = saved_flags;
        return text;
    }

    // Renders one cached glyph. Renders within the same millisecond still
    // count in their order.
    static void render(int font, uint32_t code, int size)
    {
        // The holder may simply go out of scope for codes up to 255, because the bitmap stays the
        // cache's. A code above 255 passed here would leak its bitmap.
        FONT_GLYPH glyph;
        get_glyph(&glyph, code, font, size, size);
    }

    DEBUG_STREAM* channel = nullptr;
    uint16_t saved_flags = 0;
};

// The search resumes one character after the start of the last match, so overlapping matches count
// as well: "aa" is found twice in "aaa".
int count_of(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(FontTest, BuiltInFontsAreLoadedUnderTheirIds)
{
    for (int id = 0; id < FONT_BUILT_IN_COUNT; ++id) {
        EXPECT_TRUE(font_is_loaded(id)) << built_in_font_file(id);
        EXPECT_STREQ(get_font_name(id), built_in_font_name(id));
    }
    EXPECT_STREQ(built_in_font_file(10), "BabelSans.ttf");
    EXPECT_STREQ(built_in_font_file(11), "Impressed Metal.ttf");
    // 23 is the first id after the built-in fonts and nothing has been loaded there yet. -1 has a
    // meaning for loading and unloading but names no slot.
    EXPECT_FALSE(font_is_loaded(FONT_BUILT_IN_COUNT));
    EXPECT_FALSE(font_is_loaded(-1));
}

TEST_F(FontTest, BuiltInIdsTakeOnlyTheirOwnFile)
{
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, 3), -1);
    EXPECT_EQ(load_font(nullptr, "babelsans.ttf", nullptr, 10), -1);  // byte for byte
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, 10), -1);  // slot in use
    // Freeing the slot shows that the refusal just above came from the slot being taken: the same
    // call now succeeds.
    unload_font(10);
    EXPECT_FALSE(font_is_loaded(10));
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, 10), 10);
    // Without a display name the font goes by its file name.
    EXPECT_STREQ(get_font_name(10), "BabelSans.ttf");
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", "Babel Sans", 10), -1);
}

TEST_F(FontTest, LaterFontsTakeTheFirstFreeIdFrom23)
{
    const int first = load_font(nullptr, "BabelSans.ttf", "Skin Sans", -1);
    EXPECT_EQ(first, 23);
    EXPECT_STREQ(get_font_name(first), "Skin Sans");
    EXPECT_EQ(load_font(nullptr, "zenda.ttf", nullptr, -1), 24);
    // Leaves a gap below the font at 24, which the next automatic load must fill instead of going
    // on to 25.
    unload_font(23);
    EXPECT_EQ(load_font(nullptr, "zxspectr.ttf", nullptr, -1), 23);
    EXPECT_EQ(load_font(nullptr, "zenda.ttf", nullptr, 40), 40);
    // The font placed at 40 does not move the search for a free id: 23 and 24 are taken, so 25
    // comes next.
    EXPECT_EQ(load_font(nullptr, "zenda.ttf", nullptr, -1), 25);
    EXPECT_FALSE(font_is_loaded(30));
}

TEST_F(FontTest, BadRequestsFailWithoutLoading)
{
    struct CASE {
        const char* file;
        int id;
    };
    // The file names that exist are paired with ids out of range and the missing ones with usable
    // ids, so each row fails for a single reason.
    const CASE cases[] = {
        {"NoSuchFont.ttf", -1},
        {"NoSuchFont.ttf", 30},
        {"", -1},
        {"BabelSans.ttf", 128},  // ids are signed bytes
        {"BabelSans.ttf", -2},
        {"BabelSans.ttf", 100000},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(load_font(nullptr, c.file, nullptr, c.id), -1) << c.file << " " << c.id;
    EXPECT_EQ(load_font(nullptr, nullptr, nullptr, -1), -1);
    EXPECT_FALSE(font_is_loaded(128));
}

TEST_F(FontTest, ADamagedFontFileFailsAndTheProgramGoesOn)
{
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/font_test_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(dir));
    FILE* file = folder.open_file("wb", "broken.ttf");
    ASSERT_NE(file, nullptr);
    std::fputs("this is not a font", file);
    std::fclose(file);

    EXPECT_EQ(load_font(&folder, "broken.ttf", nullptr, -1), -1);
    EXPECT_FALSE(font_is_loaded(23));
    // The id stays free for the next font.
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, -1), 23);
    // The directory can be removed only once it is empty.
    folder.delete_file("broken.ttf");
    std::remove(dir);
}

// A copy of a built-in font whose glyph outlines are overwritten: FreeType
// opens it, and only a glyph's load finds the damage.
std::string damaged_font_copy(const char* dir, const char* name, uint8_t fill)
{
    // The result is the path of the copy, or an empty string when the source cannot be opened, has
    // no usable glyph table or the copy cannot be created. Callers assert that it is not empty.
    FOLDER fonts;
    if (!fonts.set_path("$FONTDATA"))
        return "";
    std::FILE* in = std::fopen(fonts.get_file_path("BabelSans.ttf"), "rb");
    if (!in)
        return "";
    std::string bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        bytes.append(buffer, n);
    std::fclose(in);
    // Reads a big-endian number, the byte order of TrueType files: the bytes 01 02 give 258. The
    // cast to uint8_t keeps bytes of 0x80 and up from being sign-extended. The caller makes sure
    // the bytes exist.
    auto number = [&](size_t at, int size) {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | uint8_t(bytes[at + size_t(i)]);
        return value;
    };
    // The file header takes 12 bytes, with the number of tables at byte 4; the table records
    // follow it.
    if (bytes.size() < 12)
        return "";
    const uint32_t tables = number(4, 2);
    bool damaged = false;
    // A record is 16 bytes: tag, checksum, offset and length, four bytes each. The condition
    // requires the whole record to lie in the file: the third one starts at byte 44 and needs 60
    // bytes.
    for (uint32_t t = 0; t < tables && 12 + 16 * (t + 1) <= bytes.size(); ++t) {
        const size_t record = 12 + 16 * size_t(t);
        if (bytes.compare(record, 4, "glyf") != 0)
            continue;
        const size_t offset = number(record + 8, 4), length = number(record + 12, 4);
        // Offset and length come from the file, so they are checked before the fill writes through
        // them.
        if (offset + length > bytes.size())
            return "";
        // Overwriting in place keeps the table's length and position, so the offsets of the other
        // tables still hold and only the outlines are ruined.
        std::memset(&bytes[offset], fill, length);
        damaged = true;
    }
    if (!damaged)
        return "";
    const std::string path = std::string(dir) + "/" + name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return "";
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return path;
}

// Two fills are used because they break a glyph in different ways. A glyph starts with a signed
// 16-bit contour count: 0xFFFF reads as -1, which marks a composite glyph, while 0x7F7F claims
// 32639 contours.
TEST_F(FontTest, ASkinFontWithDamagedGlyphsDrawsNothingAndTheProgramGoesOn)
{
    char dir[] = "/tmp/font_test_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(dir));
    ASSERT_NE(damaged_font_copy(dir, "damaged.ttf", 0xFF), "");
    ASSERT_NE(damaged_font_copy(dir, "scrambled.ttf", 0x7F), "");

    for (const char* file : {"damaged.ttf", "scrambled.ttf"}) {
        SCOPED_TRACE(file);
        const int id = load_font(&folder, file, "Skin Headline", -1);
        ASSERT_EQ(id, 23);
        // Opening the file does not touch the outlines, so the font still counts as loaded until
        // its first glyph is asked for.
        ASSERT_TRUE(font_is_loaded(id));

        IMAGE image(200, 60);
        image.clear(0xFF000000u, true);
        // Taken before any drawing, so that equality later proves not one pixel changed. The
        // stride counts pixels here, so row padding is compared too.
        const std::vector<uint32_t> before(image.pixels, image.pixels + image.stride * image.height);
        capture();
        draw_text(&image, 5, 5, "Headline", id, 30, 30, 0xFFFFFFFFu, 0, 0);
        draw_text(&image, 5, 5, "Again \x01,0416\x01", id, 30, 30, 0xFFFFFFFFu, 0, 0);
        const int width = text_width(&image, "Headline", id, 30, 30);
        FONT_GLYPH glyph;
        // A code above 255 normally hands the caller a bitmap to free. The unusable font gives
        // none, so there is nothing to release.
        get_glyph(&glyph, 0x0416, id, 21, 21);
        const std::string text = captured();

        EXPECT_NE(text.find("Font 23 (Skin Headline) could not render a glyph and draws nothing from now on\n"),
                  std::string::npos)
            << text;
        // Three more calls follow the first failure, and none of them may log it again.
        EXPECT_EQ(count_of(text, "draws nothing from now on"), 1) << text;
        EXPECT_FALSE(font_is_loaded(id));
        EXPECT_STREQ(get_font_name(id), "Skin Headline");  // the slot stays taken until unloaded
        EXPECT_EQ(std::vector<uint32_t>(image.pixels, image.pixels + image.stride * image.height), before);
        EXPECT_EQ(width, 8);  // measured as a font that cannot be drawn
        EXPECT_EQ(glyph.advance, 0);
        EXPECT_EQ(glyph.bitmap, nullptr);

        // Other fonts still draw, and the slot is free again once unloaded.
        draw_text(&image, 5, 5, "Headline", FONT_DEFAULT_ID, 30, 30, 0xFFFFFFFFu, 0, 0);
        EXPECT_NE(std::vector<uint32_t>(image.pixels, image.pixels + image.stride * image.height), before);
        unload_font(id);
        EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, -1), 23);
        EXPECT_TRUE(font_is_loaded(23));
        // Frees id 23 for the next pass, which expects to get the same id.
        unload_font(23);
        folder.delete_file(file);
    }
    std::remove(dir);
}

TEST_F(FontTest, LongDisplayNamesAreCut)
{
    const std::string name(300, 'n');
    const int id = load_font(nullptr, "BabelSans.ttf", name.c_str(), -1);
    ASSERT_GE(id, 23);
    // The name field holds 128 bytes, one of them the terminator, so 127 of the 300 characters
    // remain.
    EXPECT_EQ(std::strlen(get_font_name(id)), size_t(FONT_NAME_SIZE - 1));
}

TEST_F(FontTest, GlyphsCarryMetricsAndCoverage)
{
    FONT_GLYPH glyph;
    get_glyph(&glyph, 'H', FONT_DEFAULT_ID, 21, 21);
    EXPECT_GT(glyph.advance, 0);
    EXPECT_GT(glyph.width, 0);
    EXPECT_GT(glyph.rows, 0);
    EXPECT_LE(glyph.rows, 21);
    // Coverage takes one byte per pixel, so a row needs at least width bytes and may be padded
    // beyond that.
    EXPECT_GE(glyph.pitch, glyph.width);
    EXPECT_EQ(glyph.top, glyph.rows);  // 'H' stands on the baseline
    EXPECT_GT(glyph.font_height, 0);
    EXPECT_LT(glyph.font_descender, 0);
    ASSERT_NE(glyph.bitmap, nullptr);
    int full = 0;
    for (int i = 0; i < glyph.rows * glyph.pitch; ++i)
        full += glyph.bitmap[i] == 255;
    // The strokes of an 'H' at this size must contain some fully covered pixels, and full coverage
    // has to come out as 255.
    EXPECT_GT(full, 0);

    // A hit hands out the cached bitmap itself.
    FONT_GLYPH again;
    get_glyph(&again, 'H', FONT_DEFAULT_ID, 21, 21);
    EXPECT_EQ(again.bitmap, glyph.bitmap);

    // A blank has an advance and a one-byte empty bitmap.
    FONT_GLYPH blank;
    get_glyph(&blank, ' ', FONT_DEFAULT_ID, 21, 21);
    EXPECT_GT(blank.advance, 0);
    EXPECT_EQ(blank.width, 0);
    EXPECT_NE(blank.bitmap, nullptr);

    // Every built-in font renders.
    for (int id = 0; id < FONT_BUILT_IN_COUNT; ++id) {
        FONT_GLYPH g;
        get_glyph(&g, 'g', id, 15, 15);
        EXPECT_GT(g.advance, 0) << id;
        EXPECT_GT(g.rows, 0) << id;
    }
}

TEST_F(FontTest, CacheMessagesAndTheSixteenthSize)
{
    capture();
    // Each new size takes the next free cache, so size s lands in cache s - 10 and sizes 10 to 24
    // fill all fifteen.
    for (int size = 10; size < 25; ++size)
        render(FONT_DEFAULT_ID, 'a', size);
    render(FONT_DEFAULT_ID, 'b', 10);  // a new glyph refreshes cache 0
    render(FONT_DEFAULT_ID, 'a', 11);  // a hit does not refresh cache 1
    render(FONT_DEFAULT_ID, 'a', 30);  // the sixteenth size
    render(FONT_DEFAULT_ID, 'a', 31);
    const std::string text = captured();

    EXPECT_NE(text.find("Allocating font cache 0: id=10 x=10 y=10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Allocating font cache 14: id=10 x=24 y=24\n"), std::string::npos);
    // Fifteen first uses and two reuses; a reuse writes the warning and then the allocation line
    // as well.
    EXPECT_EQ(count_of(text, "Allocating font cache"), 17);
    EXPECT_EQ(count_of(text, "WARNING: Reusing font cache"), 2);
    // Cache 1 (size 11) was rendered longest ago, then cache 2 (size 12).
    EXPECT_NE(text.find("WARNING: Reusing font cache 1: id=10 x=30 y=30\n"
                        "Allocating font cache 1: id=10 x=30 y=30\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("WARNING: Reusing font cache 2: id=10 x=31 y=31\n"), std::string::npos);

    // Size 10 is still cached; size 11 must be rendered again.
    capture();
    render(FONT_DEFAULT_ID, 'a', 10);
    render(FONT_DEFAULT_ID, 'a', 11);
    const std::string later = captured();
    EXPECT_EQ(later.find("font cache 0:"), std::string::npos) << later;
    // Caches 0, 1 and 2 have all been rendered into since the first round, which leaves cache 3,
    // holding size 13, as the oldest.
    EXPECT_NE(later.find("WARNING: Reusing font cache 3: id=10 x=11 y=11\n"), std::string::npos) << later;
}

TEST_F(FontTest, SizesDifferingInOneAxisUseTheirOwnCaches)
{
    capture();
    FONT_GLYPH glyph;
    get_glyph(&glyph, 'W', FONT_DEFAULT_ID, 20, 10);
    // Copied out because the next call refills the same holder.
    const int16_t narrow_rows = glyph.rows;
    get_glyph(&glyph, 'W', FONT_DEFAULT_ID, 20, 20);
    const std::string text = captured();
    // The second size differs only in height. A lookup comparing the width alone would have found
    // cache 0 and returned the flatter glyph.
    EXPECT_NE(text.find("Allocating font cache 1: id=10 x=20 y=20\n"), std::string::npos) << text;
    EXPECT_GT(glyph.rows, narrow_rows);
}

TEST_F(FontTest, CodesAbove255AreRenderedEachTimeAndNeverCached)
{
    capture();
    FONT_GLYPH first;
    get_glyph(&first, 0x0410, FONT_DEFAULT_ID, 21, 21);  // Cyrillic A
    ASSERT_NE(first.bitmap, nullptr);
    EXPECT_GT(first.rows, 0);
    FONT_GLYPH second;
    get_glyph(&second, 0x0410, FONT_DEFAULT_ID, 21, 21);
    EXPECT_NE(second.bitmap, first.bitmap);  // both alive: each its own copy
    EXPECT_EQ(std::memcmp(first.bitmap, second.bitmap, size_t(first.rows * first.pitch)), 0);
    // Both are released only after the address comparison: had the first been freed earlier, the
    // allocator could have given its address to the second.
    release_glyph(&first);
    release_glyph(&second);
    EXPECT_EQ(first.bitmap, nullptr);
    unload_font(FONT_DEFAULT_ID);
    const std::string text = captured();
    // No cache was taken, so the font counts as never drawn.
    EXPECT_EQ(text, "") << text;
}

TEST_F(FontTest, UnloadSummaries)
{
    FONT_GLYPH glyph;
    // Two characters of size 12 share one cache and size 14 takes another, which gives the 2 used
    // entries expected below.
    get_glyph(&glyph, 'x', 3, 12, 12);
    get_glyph(&glyph, 'y', 3, 12, 12);
    get_glyph(&glyph, 'x', 3, 14, 14);

    capture();
    unload_font(5);  // never drawn: no line
    unload_font(3);
    unload_font(3);  // already free: nothing
    unload_font(99);
    // A negative id other than -1 must not be taken for the request to unload every font.
    unload_font(-7);
    const std::string text = captured();
    EXPECT_EQ(count_of(text, "FONT - id:"), 1) << text;
    EXPECT_NE(text.find("FONT - id: 3 Used cache entries: 2 out of 15 Total memory used: "), std::string::npos)
        << text;
    EXPECT_FALSE(font_is_loaded(3));
    EXPECT_FALSE(font_is_loaded(5));
}

TEST_F(FontTest, ShutdownWritesTheSummaryAndStopsOnce)
{
    FONT_GLYPH glyph;
    get_glyph(&glyph, 'x', 1, 12, 12);
    get_glyph(&glyph, 'x', 2, 12, 12);

    capture();
    shutdown_font_system();
    shutdown_font_system();  // not started any more: nothing
    const std::string text = captured();
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the heading.
    EXPECT_EQ(text.rfind("Shutting down font system:\n", 0), 0u) << text;
    EXPECT_EQ(count_of(text, "Shutting down"), 1);
    // Only the two fonts drawn above get a line; the other built-in fonts are unloaded silently.
    EXPECT_EQ(count_of(text, "FONT - id:"), 2);
    EXPECT_NE(text.find("Summary: Fonts used: 2 Total memory used: "), std::string::npos) << text;
    EXPECT_FALSE(font_is_loaded(FONT_DEFAULT_ID));
    // The slot is free and the name fits the id, so only the stopped font system can make this
    // load fail.
    EXPECT_EQ(load_font(nullptr, "BabelSans.ttf", nullptr, 10), -1);  // no FreeType without start-up

    start_font_system();  // the fixture's tear-down shuts down again
    EXPECT_TRUE(font_is_loaded(FONT_DEFAULT_ID));
}

TEST_F(FontTest, ReusedCachesCountOnlyTheirNewBitmaps)
{
    FONT_GLYPH glyph;
    // Fill all caches, then replace each by another size.
    for (int size = 10; size < 40; ++size)
        get_glyph(&glyph, 'm', 4, size, size);
    int bitmaps = 0;
    // Sizes 25 to 39 are the ones still cached, so these calls are hits: they reveal the bitmap
    // sizes without adding to the memory figure.
    for (int size = 25; size < 40; ++size) {
        get_glyph(&glyph, 'm', 4, size, size);
        bitmaps += glyph.rows * glyph.pitch;
    }
    capture();
    unload_font(4);
    const std::string text = captured();
    // The glyph records were counted with each cache's first size and
    // forgotten with it; what is left is the bitmaps of the sizes now held.
    EXPECT_EQ(text, "FONT - id: 4 Used cache entries: 15 out of 15 Total memory used: " +
                        std::to_string(bitmaps) + " bytes\n");
}

}  // namespace

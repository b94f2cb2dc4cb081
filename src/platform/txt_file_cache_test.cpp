/*
 * These tests run the cache against real files and compare what lands on disk byte for byte. The
 * fixture makes a fresh directory, points a FOLDER at it and registers a resolver that returns
 * this folder whatever the kind, so file names alone keep the kinds apart. Lines go in through
 * add_line_to_txt_file and reach the disk at a flush, whether the test asks for it or a full queue
 * forces it. The resolver and the message box provider are plain functions that cannot see the
 * fixture, so they share the folder pointer and the list of box texts through globals.
 */
#include "platform/txt_file_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

FOLDER* test_folder = nullptr;

const FOLDER* resolve(int)
{
    return test_folder;
}

std::vector<std::string> boxes;

// Keeps the second argument and answers OK at once, so a refused line does not wait for a user.
int answer_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

class TxtFileCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/txt_cache_XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable copy with its
        // own terminating null.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        // The directory has to exist by now, as the path is taken for an existing one; the
        // resolver is registered after that.
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        test_folder = &folder;
        set_txt_file_folder_resolver(resolve);
        boxes.clear();
        set_message_box_answer_provider(answer_box);
    }

    void TearDown() override
    {
        // The provider and the resolver are process-wide, so they are taken out before the
        // directory goes and do not reach into the next test.
        set_message_box_answer_provider(nullptr);
        set_txt_file_folder_resolver(nullptr);
        std::filesystem::remove_all(directory);
    }

    // A file that does not exist reads as "", the same as an empty one; tests that must tell the
    // two apart ask file_exists.
    std::string read(const char* name) const
    {
        std::ifstream in(directory + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Replaces the whole content of an existing file, unlike a flush, which appends.
    void write(const char* name, const char* text) const
    {
        std::ofstream(directory + "/" + name, std::ios::binary) << text;
    }

    std::string directory;
    FOLDER folder;
};

TEST_F(TxtFileCache, LinesOfOneFileKeepTheirOrderAcrossOtherFiles)
{
    CALENDAR_DATE date;
    date.day = 5;
    date.month = 4;
    date.year = 2013;
    TXT_FILE_CACHE cache(100);
    // Two lines for team 12 stand apart in the queue, with a history line between them, and must
    // still come out together and in order. The date 5 April 2013 becomes 20130405; the draft line
    // has no date and starts with the tab.
    cache.add_line_to_txt_file("signed", TXT_TEAM_TRANSACTIONS, 12, &date);
    cache.add_line_to_txt_file("hurt", TXT_PLAYER_HISTORY, 3, &date);
    cache.add_line_to_txt_file("released", TXT_TEAM_TRANSACTIONS, 12, &date);
    cache.add_line_to_txt_file("other team", TXT_TEAM_TRANSACTIONS, 13, &date);
    cache.add_line_to_txt_file("round 1", TXT_LEAGUE_DRAFT_LOG, 1, nullptr);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read("team_12_transactions.txt"), "20130405\tsigned\n20130405\treleased\n");
    EXPECT_EQ(read("team_13_transactions.txt"), "20130405\tother team\n");
    EXPECT_EQ(read("player_3_history.txt"), "20130405\thurt\n");
    EXPECT_EQ(read("league_1_draft_log.txt"), "\tround 1\n");
    EXPECT_EQ(cache.used, -1);

    // A later flush appends.
    cache.add_line_to_txt_file("again", TXT_TEAM_TRANSACTIONS, 12, &date);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read("team_12_transactions.txt"), "20130405\tsigned\n20130405\treleased\n20130405\tagain\n");
}

// Lines of many files in a mixed order, over several fills of the queue:
// each file ends up with what was there before and then its own lines in
// the order they came, as if every line had been appended on its own.
TEST_F(TxtFileCache, ManyFilesMixedOverSeveralFillsEachKeepTheirLinesInOrder)
{
    const int kinds[] = {TXT_TEAM_NEWS, TXT_PLAYER_HISTORY, TXT_LEAGUE_TRANSACTIONS};
    // This is one of the 15 files in play (three kinds, five owners), so the flushes must keep
    // text they did not write.
    write("team_2_news.txt", "\tbefore\n");
    for (unsigned seed : {1u, 7u, 42u}) {
        // Starts from what is on disk now, since the later seeds append to the files the earlier
        // ones left.
        std::map<std::string, std::string> expected;
        for (int kind : kinds)
            for (int32_t owner = 0; owner < 5; ++owner) {
                char name[128];
                ASSERT_TRUE(make_txt_file_name(kind, owner, 0, name, sizeof(name)));
                expected[name] = read(name);
            }
        // With room for 7 lines, adding 60 forces eight flushes (56 lines) and leaves four lines
        // for the explicit one at the end.
        TXT_FILE_CACHE cache(7);
        unsigned state = seed;
        for (int line = 0; line < 60; ++line) {
            // Unsigned arithmetic wraps, so each seed repeats the same sequence on every run. The
            // shifts below skip the low bits, which cycle quickly in this kind of generator.
            state = state * 1103515245u + 12345u;
            const int kind = kinds[(state >> 8) % 3];
            const int32_t owner = int32_t((state >> 16) % 5);
            const std::string text = "line " + std::to_string(seed) + "." + std::to_string(line);
            cache.add_line_to_txt_file(text.c_str(), kind, owner, nullptr);
            char name[128];
            ASSERT_TRUE(make_txt_file_name(kind, owner, 0, name, sizeof(name)));
            expected[name] += "\t" + text + "\n";
        }
        cache.flush_txt_file_cache();
        for (const auto& [name, text] : expected)
            EXPECT_EQ(read(name.c_str()), text) << name << ", seed " << seed;
    }
}

// A file that cannot be opened loses its own lines only: the others are
// written and the queue empties.
TEST_F(TxtFileCache, AFileThatCannotBeOpenedLosesOnlyItsOwnLines)
{
    // A directory under the file's name makes opening it for writing fail, even for a user whom
    // file permissions would not stop.
    std::filesystem::create_directory(directory + "/team_4_news.txt");
    TXT_FILE_CACHE cache(10);
    cache.add_line_to_txt_file("first", TXT_TEAM_NEWS, 3, nullptr);
    cache.add_line_to_txt_file("blocked", TXT_TEAM_NEWS, 4, nullptr);
    cache.add_line_to_txt_file("second", TXT_TEAM_NEWS, 3, nullptr);
    cache.add_line_to_txt_file("after", TXT_TEAM_NEWS, 5, nullptr);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read("team_3_news.txt"), "\tfirst\n\tsecond\n");
    EXPECT_EQ(read("team_5_news.txt"), "\tafter\n");
    EXPECT_TRUE(std::filesystem::is_directory(directory + "/team_4_news.txt"));
    EXPECT_EQ(cache.used, -1);
}

TEST_F(TxtFileCache, AFullQueueFlushesBeforeTheNewLine)
{
    TXT_FILE_CACHE cache(2);
    cache.add_line_to_txt_file("one", TXT_TEAM_NEWS, 1, nullptr);
    cache.add_line_to_txt_file("two", TXT_TEAM_NEWS, 1, nullptr);
    // Two lines just fill the queue and nothing is written yet; it takes the third to flush them.
    EXPECT_EQ(read("team_1_news.txt"), "");
    cache.add_line_to_txt_file("three", TXT_TEAM_NEWS, 1, nullptr);
    EXPECT_EQ(read("team_1_news.txt"), "\tone\n\ttwo\n");
    // One queued line gives 1, while an empty queue gives -1 rather than 0.
    EXPECT_EQ(cache.used, 1);

    // With a capacity of one, each further line first writes the one before it, so "b" is still
    // waiting here.
    TXT_FILE_CACHE single(1);
    single.add_line_to_txt_file("a", TXT_TEAM_NEWS, 2, nullptr);
    single.add_line_to_txt_file("b", TXT_TEAM_NEWS, 2, nullptr);
    EXPECT_EQ(read("team_2_news.txt"), "\ta\n");
}

TEST_F(TxtFileCache, ClearedHistoryLinesAreNotWritten)
{
    TXT_FILE_CACHE cache(10);
    cache.add_line_to_txt_file("kept", TXT_PLAYER_HISTORY, 4, nullptr);
    cache.add_line_to_txt_file("dropped", TXT_PLAYER_HISTORY, 5, nullptr);
    // Shares the number 5 with the player whose history is cleared: the kind must match as well as
    // the owner.
    cache.add_line_to_txt_file("team line", TXT_TEAM_NEWS, 5, nullptr);
    cache.clear_player_history(5);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read("player_4_history.txt"), "\tkept\n");
    EXPECT_FALSE(folder.file_exists("player_5_history.txt"));
    EXPECT_EQ(read("team_5_news.txt"), "\tteam line\n");

    cache.add_line_to_txt_file("x", TXT_PLAYER_HISTORY, 4, nullptr);
    cache.add_line_to_txt_file("y", TXT_PLAYER_HISTORY, 6, nullptr);
    cache.clear_player_history(-1);
    cache.flush_txt_file_cache();
    // This text was written by the earlier flush; clearing touches queued lines and leaves the
    // file on disk alone.
    EXPECT_EQ(read("player_4_history.txt"), "\tkept\n");
    EXPECT_FALSE(folder.file_exists("player_6_history.txt"));
}

TEST_F(TxtFileCache, BuffersStartAt512AndGrowToWhatALineNeeds)
{
    // A single slot makes each line reuse items[0], so its buffer can be followed from line to
    // line.
    TXT_FILE_CACHE cache(1);
    std::string short_text(501, 's'), long_text(600, 'l'), longer_text(700, 'x');
    cache.add_line_to_txt_file(short_text.c_str(), TXT_TEAM_NEWS, 1, nullptr);
    EXPECT_EQ(cache.items[0].buffer_size, 512);
    cache.add_line_to_txt_file(long_text.c_str(), TXT_TEAM_NEWS, 1, nullptr);
    // The text plus 11: eight date digits, tab, newline and terminating null, counted even when
    // there is no date. So 501 characters just fit in 512, and 502 below need 513.
    EXPECT_EQ(cache.items[0].buffer_size, 611);
    cache.add_line_to_txt_file(longer_text.c_str(), TXT_TEAM_NEWS, 1, nullptr);
    EXPECT_EQ(cache.items[0].buffer_size, 711);
    cache.add_line_to_txt_file("s", TXT_TEAM_NEWS, 1, nullptr);
    EXPECT_EQ(cache.items[0].buffer_size, 711);  // reused, never shrunk

    TXT_FILE_CACHE fresh(1);
    std::string big(502, 'b');
    fresh.add_line_to_txt_file(big.c_str(), TXT_TEAM_NEWS, 1, nullptr);
    EXPECT_EQ(fresh.items[0].buffer_size, 513);
}

TEST_F(TxtFileCache, RefusedLines)
{
    TXT_FILE_CACHE cache(4);
    cache.add_line_to_txt_file("", TXT_TEAM_NEWS, 1, nullptr);
    cache.add_line_to_txt_file(nullptr, TXT_TEAM_NEWS, 1, nullptr);
    // Kind 3 lies just below the first valid kind, 4.
    cache.add_line_to_txt_file("text", 3, 1, nullptr);
    EXPECT_EQ(cache.used, -1);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "TXT_FILE_CACHE::add_line_to_txt_file - empty text");

    // Without a folder the lines are dropped and the queue still empties.
    set_txt_file_folder_resolver(nullptr);
    cache.add_line_to_txt_file("lost", TXT_TEAM_NEWS, 1, nullptr);
    cache.flush_txt_file_cache();
    // Lines whose folder is missing are not held back for a later flush.
    EXPECT_EQ(cache.used, -1);
}

TEST_F(TxtFileCache, DeleteAndArchive)
{
    EXPECT_TRUE(rename_txt_file(TXT_TEAM_NEWS, 12, 2013));  // nothing to rename
    EXPECT_FALSE(folder.file_exists("team_12_news_2013.txt"));

    // Both the file and its archive exist, so the rename has to replace the older archive.
    write("team_12_news.txt", "new\n");
    write("team_12_news_2013.txt", "old archive\n");
    EXPECT_TRUE(rename_txt_file(TXT_TEAM_NEWS, 12, 2013));
    EXPECT_FALSE(folder.file_exists("team_12_news.txt"));
    EXPECT_EQ(read("team_12_news_2013.txt"), "new\n");

    write("league_3_news_2.txt", "x");
    write("player_7_history.txt", "x");
    EXPECT_TRUE(delete_txt_file(TXT_LEAGUE_NEWS, 3, 2));
    // The number 5 is ignored, so the plain history file is the one deleted.
    EXPECT_TRUE(delete_txt_file(TXT_PLAYER_HISTORY, 7, 5));  // histories take no number
    EXPECT_FALSE(folder.file_exists("league_3_news_2.txt"));
    EXPECT_FALSE(folder.file_exists("player_7_history.txt"));
    EXPECT_TRUE(delete_txt_file(TXT_LEAGUE_NEWS, 99, 0));  // missing is fine
    // Kinds 15 and 3 sit just outside the range 4..14 on either side.
    EXPECT_FALSE(delete_txt_file(15, 1, 0));
    EXPECT_FALSE(rename_txt_file(3, 1, 2013));
}

TEST(TxtFileCacheCapacity, SettingRange)
{
    // A value out of range falls back to 3000 and is not moved to the nearest limit: 10001 gives
    // 3000, not 10000.
    EXPECT_EQ(txt_file_cache_capacity(0), 3000);
    EXPECT_EQ(txt_file_cache_capacity(1), 1);
    EXPECT_EQ(txt_file_cache_capacity(10000), 10000);
    EXPECT_EQ(txt_file_cache_capacity(10001), 3000);
    EXPECT_EQ(txt_file_cache_capacity(-4), 3000);
}

}  // namespace

/*
 * Runs OPTION_LIST against a real file, o.cfg, in a scratch folder that the fixture builds before
 * a test and deletes after it. The tests plant raw bytes with write, load or declare switches,
 * then look at the list in memory or at the bytes that save leaves behind. They pin down three
 * things: what the reader makes of odd, overlong or oversized input, how saved states and declared
 * defaults combine, and how turning a switch on affects the ones it excludes.
 * FOLDER::set_path_if_exists has to succeed first, so the directory is created before the folder
 * object is pointed at it.
 */
#include "platform/option_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_size_limit_test_support.h"

namespace {

namespace fs = std::filesystem;

class OptionList : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An empty DUVA_HOME counts as unset; otherwise root would become the relative path
        // "option_list" under the current directory.
        root = fs::path(home && home[0] ? home : "/tmp") / "option_list";
        fs::remove_all(root);
        fs::create_directories(root);
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a following load opens it.
    void write(const std::string& text) { std::ofstream(root / "o.cfg", std::ios::binary) << text; }
    std::string read()
    {
        std::ifstream in(root / "o.cfg", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path root;
    FOLDER folder;
};

TEST_F(OptionList, ReadsHeadersAndSwitchesByTheFilesRules)
{
    // Count 3 below is made of 7, 8 and one entry with id 0. Repeated tabs act as one separator,
    // and the fourth field "extra" is dropped.
    write("-first \n-  second\n\n\t7\t\t1\tSeven\textra\n-late header\nx\n8\t2\tEight");
    OPTION_LIST list;
    EXPECT_TRUE(list.set_file(&folder, "o.cfg"));
    ASSERT_TRUE(list.load());
    EXPECT_EQ(list.header_texts[0].c_str(), std::string("first"));
    EXPECT_EQ(list.header_texts[1].c_str(), std::string("second"));
    EXPECT_EQ(list.header_texts[2].c_str(), std::string());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->id, 7);
    EXPECT_EQ(list.at(0)->state, 1);
    EXPECT_EQ(list.at(0)->name.c_str(), std::string("Seven"));
    EXPECT_FALSE(list.at(0)->defined);
    EXPECT_EQ(list.at(1)->id, 0);  // a malformed line stays, with zeros
    EXPECT_EQ(list.get_state(8), 2);
    // An absent id reads as 0, just like a switch that is off.
    EXPECT_EQ(list.get_state(99), 0);
    OPTION_LIST missing;
    EXPECT_FALSE(missing.set_file(&folder, "none.cfg"));
    EXPECT_FALSE(missing.load());
}

TEST_F(OptionList, SavedStatesWinOverDeclaredDefaultsAndNewSwitchesGoLast)
{
    write("-\n-\n-\n2\t0\tTwo\n");
    OPTION_LIST list;
    list.set_file(&folder, "o.cfg");
    ASSERT_TRUE(list.load());
    // Declared before 2, yet saved after it, because 2 already has its place from the file.
    list.add_option(1, "One", 1, -1, -1);
    list.add_option(2, "Renamed", 1, -1, -1);
    EXPECT_EQ(list.get_state(2), 0);
    EXPECT_EQ(list.get_state(1), 1);
    EXPECT_TRUE(list.find(2)->defined);
    ASSERT_TRUE(list.save());
    EXPECT_EQ(read(), "-\n-\n-\n2\t0\tTwo\n1\t1\tOne\n");
}

TEST_F(OptionList, TurningASwitchOnTurnsItsExcludedOnesOff)
{
    OPTION_LIST list;
    list.add_option(67, "Insert single quotes if empty", 1, 68, -1);
    list.add_option(68, "Insert NULL if empty", 0, 67, -1);
    list.add_option(72, "a", 0, 73, 74);
    list.add_option(73, "b", 1, 72, 74);
    list.add_option(74, "c", 0, 72, 73);
    EXPECT_TRUE(list.set_state(68, 1));
    EXPECT_EQ(list.get_state(67), 0);
    EXPECT_TRUE(list.set_state(72, 1));
    EXPECT_EQ(list.get_state(73), 0);
    EXPECT_EQ(list.get_state(74), 0);
    // With the flag set, 72 and 73 end up on together, although they exclude each other.
    EXPECT_TRUE(list.set_state(73, 1, true));  // no exclusion asked
    EXPECT_EQ(list.get_state(72), 1);
    EXPECT_FALSE(list.set_state(5, 1));
    EXPECT_FALSE(list.set_state_at(9, 1));
}

TEST_F(OptionList, AFailedSaveIsReported)
{
    OPTION_LIST list;
    // set_file's result only tells whether the file exists, so it is ignored here; the save fails
    // on the absent subfolder.
    list.set_file(&folder, "missing_folder/o.cfg");
    EXPECT_FALSE(list.save());
}

TEST_F(OptionList, TheDumpsQuotePairExcludesEachOtherOneLevelOnly)
{
    OPTION_LIST list;
    list.add_option(66, "other", 1, -1, -1);
    list.add_option(67, "Insert single quotes if empty", 0, 68, -1);
    list.add_option(68, "Insert NULL if empty", 1, 67, -1);
    ASSERT_TRUE(list.set_state(67, 1));
    EXPECT_EQ(list.get_state(68), 0);
    ASSERT_TRUE(list.set_state(68, 1));
    EXPECT_EQ(list.get_state(67), 0);
    ASSERT_TRUE(list.set_state(68, 0));  // off touches nothing
    EXPECT_EQ(list.get_state(67), 0);
    EXPECT_EQ(list.get_state(66), 1);
    EXPECT_EQ(list.get_state(-5), 0);
}

// A damaged file loads within bounds: an endless line is one switch, a file
// of more switches than any list has is refused and leaves the list empty.
TEST_F(OptionList, AnOverlongLineOrAHugeFileLoadsBounded)
{
    // The rest of the long line must be skipped up to its newline; read on as further lines it
    // would push the count above 2.
    write("-\n-\n-\n5\t1\t" + std::string(10000, 'n') + "\n6\t1\tSix\n");
    OPTION_LIST list;
    list.set_file(&folder, "o.cfg");
    ASSERT_TRUE(list.load());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0)->id, 5);
    EXPECT_LT(std::strlen(list.at(0)->name.c_str()), 1024u);
    EXPECT_EQ(list.at(1)->id, 6);
    std::string huge;
    for (int i = 0; i < 100000; ++i)
        huge += std::to_string(i) + "\t1\tx\n";
    write(huge);
    EXPECT_FALSE(list.load());
    // The two switches from the earlier load are gone as well.
    EXPECT_EQ(list.count(), 0);
    // No header lines here: the first line already counts as a switch.
    write("1\t1\tOne\n");
    EXPECT_TRUE(list.load());
    EXPECT_EQ(list.count(), 1);
}

// A save that cannot be completed keeps the file saved before.
TEST_F(OptionList, AFailedSaveKeepsTheFileBefore)
{
    write("-\n-\n-\n1\t1\tOne\n");
    OPTION_LIST list;
    list.set_file(&folder, "o.cfg");
    ASSERT_TRUE(list.load());
    // 198 more switches take the output far beyond the 100 bytes allowed below.
    for (int i = 2; i < 200; ++i)
        list.add_option(i, "a switch with a long name", 1, -1, -1);
    EXPECT_EQ(run_with_file_size_limit(100, [&] { return list.save() ? 1 : 0; }), 0);
    EXPECT_EQ(read(), "-\n-\n-\n1\t1\tOne\n");
    EXPECT_FALSE(fs::exists(root / "o.cfg.tmp"));
}

}  // namespace

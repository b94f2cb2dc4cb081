// The start screen's test of the custom data folder and the copy of its data
// into the user's folder, on scratch folders: a folder that takes the test
// file, one that cannot be written (made read-only, or immutable for root,
// who ignores the permission bits) with the offer taken or declined, a
// target that is the source under another name, and a copy that fails
// half-way.

#include "pages/start/data_folder_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "model/database/database_test_support.h"
#include "pages/start/entry_page.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/locked_folder_test_support.h"
#include "platform/progress_dialog.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shown_boxes;
std::vector<std::string> progress;
int box_answer = MESSAGE_BOX_ANSWER_YES;

// Every box as "title|text"; the question gets the scripted answer.
int answer_box(const char* caption, const char* text)
{
    shown_boxes.push_back(std::string(caption) + "|" + text);
    return std::string(caption) == "Problem" ? box_answer : MESSAGE_BOX_ANSWER_OK;
}

class DataFolderCheck : public ::testing::Test {
protected:
    SAVED_MACRO saved_macros[3] = {SAVED_MACRO("$MYCUSTDATA"), SAVED_MACRO("$MYUSERDATA"), SAVED_MACRO("$MYPREFDATA")};

    void SetUp() override
    {
        root = make_scratch_test_folder("data_folder_check");
        ASSERT_FALSE(root.empty());
        custom = root / "custdata";
        user = root / "user";
        for (const fs::path& folder : {custom / "help", custom / "logos" / "teams", custom / "saved_games" / "Old.lg",
                                       custom / "private", user, root / "prefs"})
            fs::create_directories(folder);
        write(custom / "addons" / "pack.txt", "an add-on");
        write(custom / "logos" / "teams" / "hawks.png", "a logo");
        write(custom / "saved_games" / "Old.lg" / "world.dat", "a world");
        write(custom / "private" / "notes.txt", "not data of the game");
        point("$MYCUSTDATA", custom);
        point("$MYUSERDATA", user);
        point("$MYPREFDATA", root / "prefs");
        shown_boxes.clear();
        progress.clear();
        box_answer = MESSAGE_BOX_ANSWER_YES;
        set_message_box_answer_provider(&answer_box);
        saved_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.is_open = [] { return true; };
        hooks.open = [](const char* title, const char* text, int32_t steps, bool) {
            progress.push_back(std::string("open ") + title + "|" + text + "|" + std::to_string(steps));
        };
        hooks.set_text = [](const char* text, int32_t) { progress.push_back(text); };
        hooks.close = [] { progress.push_back("close"); };
        set_progress_dialog_hooks(hooks);
    }
    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        set_message_box_answer_provider(nullptr);
        for (const fs::path& folder : locked)
            set_folder_locked(folder, false);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void write(const fs::path& file, const char* text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void point(const char* macro, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str())) << path;
        add_path_macro(macro, &folder);
    }
    // The custom folder as a user without write permission meets it: no
    // help/temp can be made. False when this file system cannot do it.
    bool lock_custom_folder()
    {
        for (const fs::path& folder : {custom, custom / "help"}) {
            if (!set_folder_locked(folder, true))
                return false;
            locked.push_back(folder);
        }
        return true;
    }
    // paths.cfg's value of the key, "" when it or the file is missing.
    std::string paths_value(const char* key) const
    {
        if (!fs::exists(root / "prefs" / "paths.cfg"))
            return "";
        FOLDER prefs;
        prefs.set_path_if_exists((root / "prefs").c_str());
        CONFIG_FILE paths(&prefs, "paths.cfg", false);
        KELM_STRING value;
        return paths.get_string(key, &value) ? value.c_str() : "";
    }
    std::vector<std::string> files_below(const fs::path& folder) const
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), folder).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path root, custom, user;
    std::vector<fs::path> locked;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

TEST_F(DataFolderCheck, AWritableFolderGetsTheTestFileOnceAndIsNotAskedAbout)
{
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    const fs::path check = custom / "help" / "temp" / "check.txt";
    EXPECT_EQ(read(check), "Successfully written to file\n");
    // A later run finds the file and writes nothing: a folder made
    // read-only since is not noticed.
    write(check, "left by an earlier run");
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    EXPECT_EQ(read(check), "left by an earlier run");
    EXPECT_TRUE(shown_boxes.empty()) << shown_boxes.front();
    EXPECT_TRUE(files_below(user).empty());
}

TEST_F(DataFolderCheck, AReadOnlyFolderIsCopiedIntoAFreshUserFolderWhenTheUserAgrees)
{
    if (!lock_custom_folder())
        GTEST_SKIP() << "no folder here can be made read-only";
    EXPECT_TRUE(ENTRY_PAGE::check_write_permissions());

    // The data folders of the game come over, each made in the fresh user
    // folder; a folder that is no data of the game stays behind.
    EXPECT_EQ(files_below(user), (std::vector<std::string>{"addons/pack.txt", "logos/teams/hawks.png",
                                                           "saved_games/Old.lg/world.dat"}));
    EXPECT_EQ(read(user / "logos" / "teams" / "hawks.png"), "a logo");
    FOLDER target;
    ASSERT_TRUE(target.set_path_if_exists(user.c_str()));
    EXPECT_EQ(paths_value("path_user_data"), target.path);
    EXPECT_EQ(paths_value("path_cust_data"), target.path);

    FOLDER source;
    ASSERT_TRUE(source.set_path_if_exists(custom.c_str()));
    ASSERT_EQ(shown_boxes.size(), 2u);
    EXPECT_EQ(shown_boxes[0],
              std::string("Problem|It looks like you're not allowed to edit or create files in your data folder. You "
                          "need write permissions if you want to customize the game. Should DUVA copy the data "
                          "files into your user data folder now?\n\nCurrent data folder: ") +
                  source.path);
    EXPECT_EQ(shown_boxes[1], "Success|Please restart the game to load the data from the new folder.");

    // Every folder is named as its turn comes, in the fixed order.
    ASSERT_EQ(progress.size(), 21u);
    EXPECT_EQ(progress.front(), "open Please wait|Copying folders|19");
    EXPECT_EQ(progress[1], "Copying folder 'addons'...");
    EXPECT_EQ(progress[9], "Copying folder 'logo_templates'...");
    EXPECT_EQ(progress[19], "Copying folder 'world_templates'...");
    EXPECT_EQ(progress.back(), "close");
}

TEST_F(DataFolderCheck, DecliningTheCopyChangesNothing)
{
    if (!lock_custom_folder())
        GTEST_SKIP() << "no folder here can be made read-only";
    // "No", and a question that nobody can see, which is closed unanswered.
    for (bool seen : {true, false}) {
        box_answer = MESSAGE_BOX_ANSWER_NO;
        shown_boxes.clear();
        set_message_box_answer_provider(seen ? &answer_box : nullptr);
        EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
        if (seen) {
            ASSERT_EQ(shown_boxes.size(), 1u);
            EXPECT_EQ(shown_boxes[0].substr(0, 8), "Problem|");
        }
        EXPECT_TRUE(files_below(user).empty());
        EXPECT_FALSE(fs::exists(root / "prefs" / "paths.cfg"));
        EXPECT_TRUE(progress.empty());
    }
}

// The user's folder may be the custom one under another name; Linux names
// differ in case, so a name that differs only in case is another folder.
TEST_F(DataFolderCheck, OnlyTheSameFolderUnderAnotherNameIsRefusedAsIdentical)
{
    if (!lock_custom_folder())
        GTEST_SKIP() << "no folder here can be made read-only";
    fs::create_directory_symlink(custom, root / "link");
    fs::create_directories(root / "CUSTDATA");
    const struct {
        fs::path target;
        bool identical;
    } cases[] = {
        {custom, true},
        {root / "link", true},
        {root / "prefs" / ".." / "custdata", true},
        {root / "CUSTDATA", false},
    };
    for (const auto& row : cases) {
        shown_boxes.clear();
        std::error_code ignored;
        fs::remove(root / "prefs" / "paths.cfg", ignored);
        point("$MYUSERDATA", row.target);
        EXPECT_EQ(ENTRY_PAGE::check_write_permissions(), !row.identical) << row.target;
        ASSERT_EQ(shown_boxes.size(), 2u) << row.target;
        if (row.identical) {
            EXPECT_EQ(shown_boxes[1],
                      "Error|ENTRY_PAGE::check_write_permissions - target folder and source folder are identical");
            EXPECT_EQ(paths_value("path_cust_data"), "") << row.target;
        } else {
            EXPECT_EQ(read(row.target / "addons" / "pack.txt"), "an add-on");
            EXPECT_NE(paths_value("path_cust_data"), "");
        }
    }
}

// A folder that cannot be copied ends the copy: the paths stay as they were
// and the folders copied so far stay in the user's folder.
TEST_F(DataFolderCheck, AFailedCopyNamesTheFolderAndKeepsThePaths)
{
    if (!lock_custom_folder())
        GTEST_SKIP() << "no folder here can be made read-only";
    fs::create_directories(user / "logos" / "teams");
    if (!set_folder_locked(user / "logos" / "teams", true))
        GTEST_SKIP() << "no folder here can be made read-only";
    locked.push_back(user / "logos" / "teams");
    EXPECT_FALSE(ENTRY_PAGE::check_write_permissions());
    ASSERT_EQ(shown_boxes.size(), 2u);
    EXPECT_EQ(shown_boxes[1], "Error|ENTRY_PAGE::check_write_permissions - could not copy folder!\n\nThe name of "
                              "the folder is: logos");
    EXPECT_EQ(progress.back(), "close");
    EXPECT_EQ(read(user / "addons" / "pack.txt"), "an add-on");
    EXPECT_FALSE(fs::exists(root / "prefs" / "paths.cfg"));
}

}  // namespace

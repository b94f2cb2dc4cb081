/*
 * Runs the saved-game edits on real folders made afresh for each test. The fixture sets up a saved
 * games folder and, beside it, a complete league folder that no edit may reach; links and "../"
 * names in the tests lead there, and its world.dat must survive. Tests that need an open game
 * point current_database at a local database and clear it again before that goes out of scope.
 * Entries made with add belong to the fixture's list, which frees them at the end.
 */
#include "model/database/saved_game_edits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"

namespace {

namespace fs = std::filesystem;

class SavedGameEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset or empty DUVA_HOME falls back to /tmp.
        const std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/saved_game_edits_XXXXXX";
        // mkdtemp replaces the X characters in place, so pattern holds the name of the new, unique
        // folder afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        saves = root / "saved_games";
        fs::create_directories(saves);
        // This folder has the right ending and a world.dat, so the edits can refuse it only for
        // where it lies or for the link that leads to it.
        fs::create_directories(root / "outside.lg");
        std::ofstream(root / "outside.lg" / "world.dat") << "w";
        ASSERT_TRUE(saves_folder.set_path_if_exists(saves.c_str()));
        // The global is put aside and cleared so that no folder counts as the open game unless a
        // test asks for it; TearDown puts it back.
        saved_current = current_database;
        current_database = nullptr;
    }
    void TearDown() override
    {
        current_database = saved_current;
        // The entries are deleted by hand through their real type before the list is emptied.
        for (int32_t i = 0; i < list.count; ++i)
            delete static_cast<SAVED_GAME_FILE*>(list.get(i));
        list.clear();
        // remove_all deletes the links it meets without following them.
        fs::remove_all(root);
    }

    // Without world.dat the folder has the right name but must not pass as a game.
    void make_league(const char* folder_name, bool with_world = true) const
    {
        fs::create_directories(saves / folder_name);
        if (with_world)
            std::ofstream(saves / folder_name / "world.dat") << "w";
    }
    // Makes the entry alone, without a folder on disk. The list keeps the ownership, so a test
    // must not delete the pointer it gets.
    SAVED_GAME_FILE* add(const char* game_name, const char* folder_name)
    {
        auto* game = new SAVED_GAME_FILE();
        game->game_name.set(game_name);
        game->folder_name.set(folder_name);
        list.add(game);
        return game;
    }
    // The folder names in list order, since they tell apart entries whose game names are equal.
    std::vector<std::string> folders() const
    {
        std::vector<std::string> result;
        for (int32_t i = 0; i < list.count; ++i)
            result.push_back(static_cast<SAVED_GAME_FILE*>(list.get(i))->folder_name.c_str());
        return result;
    }

    fs::path root, saves;
    FOLDER saves_folder;
    PTRARRAY list;
    DATABASE* saved_current = nullptr;
};

TEST_F(SavedGameEdits, OnlyARealLeagueFolderOfTheSavedGamesPasses)
{
    make_league("Game.lg");
    make_league("Empty.lg", false);
    // This one holds a world.dat, so only its missing ending can refuse it.
    make_league("Plain", true);
    std::ofstream(saves / "file.lg") << "x";
    // Following this link would find a complete game and answer OK, so the expected answer shows
    // that the link itself was looked at.
    fs::create_directory_symlink(root / "outside.lg", saves / "Linked.lg");
    make_league("WorldLink.lg", false);
    // Here the folder is real and only its world.dat is a link, which must be refused in the same
    // way.
    fs::create_symlink(root / "outside.lg" / "world.dat", saves / "WorldLink.lg" / "world.dat");
    make_league("Open.lg");
    DATABASE open("Open.lg");
    current_database = &open;
    const struct {
        const char* folder;
        SAVED_GAME_FOLDER_CHECK expected;
    } cases[] = {
        {"Game.lg", SAVED_GAME_FOLDER_OK},
        {"game.LG", SAVED_GAME_FOLDER_MISSING},  // the file system keeps its case
        {"Empty.lg", SAVED_GAME_FOLDER_NOT_A_GAME},
        {"file.lg", SAVED_GAME_FOLDER_NOT_A_GAME},
        {"Plain", SAVED_GAME_FOLDER_BAD_NAME},
        {"Missing.lg", SAVED_GAME_FOLDER_MISSING},
        {"Linked.lg", SAVED_GAME_FOLDER_LINK},
        {"WorldLink.lg", SAVED_GAME_FOLDER_LINK},
        {"Open.lg", SAVED_GAME_FOLDER_OPEN_GAME},
        {"open.lg", SAVED_GAME_FOLDER_OPEN_GAME},
        {".", SAVED_GAME_FOLDER_BAD_NAME},
        {"..", SAVED_GAME_FOLDER_BAD_NAME},
        {".lg", SAVED_GAME_FOLDER_BAD_NAME},
        {"../outside.lg", SAVED_GAME_FOLDER_BAD_NAME},
        {"sub/Game.lg", SAVED_GAME_FOLDER_BAD_NAME},
        {"sub\\Game.lg", SAVED_GAME_FOLDER_BAD_NAME},
        {"", SAVED_GAME_FOLDER_BAD_NAME},
        {nullptr, SAVED_GAME_FOLDER_BAD_NAME},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_saved_game_folder(saves_folder, c.folder), c.expected) << (c.folder ? c.folder : "null");
    // The local database ends with the test, so the global must let go of it first.
    current_database = nullptr;
}

TEST_F(SavedGameEdits, ARenameMovesTheFolderAndTheEntryOrNothing)
{
    const struct {
        const char* typed;
        SAVED_GAME_RENAME expected;
        const char* game_name;    // afterwards
        const char* folder_name;  // afterwards
        const char* why;
    } cases[] = {
        {"x.LG", SAVED_GAME_RENAMED, "x", "x.lg", "the typed ending is dropped in any case"},
        {"Spring", SAVED_GAME_RENAMED, "Spring", "Spring.lg", "a plain name"},
        {".lg", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "too short to lose its ending"},
        {"Taken", SAVED_GAME_RENAME_TAKEN, "Old", "Old.lg", "another game's folder stays"},
        {"../Escape", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "no way out of the folder"},
        {"a/b", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "a separator"},
        {"..", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "the parent"},
        {"", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "nothing typed"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabc", SAVED_GAME_RENAME_BAD_NAME, "Old", "Old.lg", "29 characters"},
    };
    // Made once and kept for all the rows: it is the folder that the name "Taken" runs into.
    make_league("Taken.lg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Every row starts from the same Old.lg with a world.dat, whatever the row before did to
        // it.
        make_league("Old.lg");
        SAVED_GAME_FILE game;
        game.game_name.set("Old");
        game.folder_name.set("Old.lg");
        EXPECT_EQ(rename_saved_game(&game, saves_folder, c.typed), c.expected);
        EXPECT_STREQ(game.game_name.c_str(), c.game_name);
        EXPECT_STREQ(game.folder_name.c_str(), c.folder_name);
        // On success the world.dat has moved along with its folder; on refusal it is still in
        // Old.lg.
        EXPECT_TRUE(fs::exists(saves / c.folder_name / "world.dat"));
        if (c.expected == SAVED_GAME_RENAMED) {
            EXPECT_FALSE(fs::exists(saves / "Old.lg"));
            EXPECT_EQ(fs::path(game.folder_path.c_str()), saves / c.folder_name);
            // The renamed folder is removed so that it cannot stand in the way of a later row.
            fs::remove_all(saves / c.folder_name);
        }
        fs::remove_all(saves / "Old.lg");
    }
    EXPECT_TRUE(fs::exists(saves / "Taken.lg" / "world.dat"));
    // "../Escape" with the ending added would have landed here, beside the saved games folder.
    EXPECT_FALSE(fs::exists(root / "Escape.lg"));
}

TEST_F(SavedGameEdits, NeitherALinkNorTheOpenGameIsRenamedOrDeleted)
{
    fs::create_directory_symlink(root / "outside.lg", saves / "Linked.lg");
    SAVED_GAME_FILE* linked = add("Linked", "Linked.lg");
    // A rename folds every answer of the folder check other than OK into this one code; the new
    // name itself is a good one.
    EXPECT_EQ(rename_saved_game(linked, saves_folder, "Other"), SAVED_GAME_RENAME_BAD_FOLDER);
    EXPECT_FALSE(delete_saved_game(linked, saves_folder, true));
    EXPECT_EQ(linked->deleted, 0);
    EXPECT_TRUE(fs::exists(root / "outside.lg" / "world.dat"));
    // The link must still be there too: refusing means that neither the link nor its target is
    // touched.
    EXPECT_TRUE(fs::is_symlink(saves / "Linked.lg"));

    make_league("Open.lg");
    DATABASE open("Open.lg");
    current_database = &open;
    SAVED_GAME_FILE* current = add("Open", "Open.lg");
    EXPECT_EQ(rename_saved_game(current, saves_folder, "Other"), SAVED_GAME_RENAME_BAD_FOLDER);
    EXPECT_FALSE(delete_saved_game(current, saves_folder, true));
    EXPECT_TRUE(fs::exists(saves / "Open.lg" / "world.dat"));
    current_database = nullptr;

    // An entry naming a path out of the folder reaches nothing there.
    SAVED_GAME_FILE* escaping = add("Outside", "../outside.lg");
    EXPECT_FALSE(delete_saved_game(escaping, saves_folder, true));
    EXPECT_TRUE(fs::exists(root / "outside.lg" / "world.dat"));
}

TEST_F(SavedGameEdits, DeletingRemovesTheWholeFolderAndMarksTheEntry)
{
    make_league("Gone.lg");
    // Nested folders show that the whole tree goes, not just the files at its top.
    fs::create_directories(saves / "Gone.lg" / "news" / "html");
    std::ofstream(saves / "Gone.lg" / "news" / "html" / "a.html") << "a";
    // A link inside the folder goes, what it points at stays.
    fs::create_directory_symlink(root / "outside.lg", saves / "Gone.lg" / "inner");
    SAVED_GAME_FILE* game = add("Gone", "Gone.lg");
    EXPECT_TRUE(delete_saved_game(game, saves_folder, true));
    EXPECT_EQ(game->deleted, 1);
    EXPECT_FALSE(fs::exists(saves / "Gone.lg"));
    EXPECT_TRUE(fs::exists(root / "outside.lg" / "world.dat"));
    // Deleted once is not deleted again.
    EXPECT_FALSE(delete_saved_game(game, saves_folder, true));
}

// Entries without a name once compared equal to every other, which left
// the order to the file: now the order is total.
TEST_F(SavedGameEdits, TheNameOrderIsTotalEmptyNamesFirst)
{
    // Added out of order on purpose. "Alpha" and "ALPHA" are equal without case, so their folder
    // names decide, and the two nameless entries are settled in the same way.
    add("beta", "beta.lg");
    add("", "nameless_b.lg");
    add("Alpha", "Alpha2.lg");
    add("ALPHA", "Alpha1.lg");
    add("", "nameless_a.lg");
    add("Gamma", "Gamma.lg")->deleted = 1;
    sort_saved_games_by_name(&list);
    EXPECT_EQ(folders(), (std::vector<std::string>{"nameless_a.lg", "nameless_b.lg", "Alpha1.lg", "Alpha2.lg",
                                                   "beta.lg", "Gamma.lg"}));
    number_saved_games(&list);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<SAVED_GAME_FILE*>(list.get(i))->id);
    // The deleted entry keeps its place in the sorted list but gets -1.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3, 4, -1}));
}

TEST_F(SavedGameEdits, TheLoadedGameAloneIsMarkedLastLoaded)
{
    SAVED_GAME_FILE* first = add("First", "First.lg");
    SAVED_GAME_FILE* second = add("Second", "Second.lg");
    SAVED_GAME_FILE* gone = add("Gone", "Gone.lg");
    // The game loaded before must lose its mark when another one is loaded.
    first->last_loaded = 1;
    gone->deleted = 1;
    gone->last_loaded = 1;
    // The case differs from the entry's "Second.lg", which must still match.
    mark_saved_game_loaded(&list, "second.LG");
    EXPECT_EQ(first->last_loaded, 0);
    EXPECT_EQ(second->last_loaded, 1);
    EXPECT_TRUE(second->last_loaded_at.is_set());
    EXPECT_FALSE(first->last_loaded_at.is_set());
    EXPECT_EQ(gone->last_loaded, 1) << "a deleted entry is left alone";
    toggle_saved_game_favourite(first);
    EXPECT_EQ(first->favourite, 1);
    toggle_saved_game_favourite(first);
    EXPECT_EQ(first->favourite, 0);
}

}  // namespace

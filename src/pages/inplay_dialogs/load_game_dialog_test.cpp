// The load-game dialog over a saved-games folder of its own: its looks at
// two font sizes, the first choice, the backup texts, the buttons the open
// game leaves, renaming, favourites, the keys, the double click, deleting
// and loading.

#include "pages/inplay_dialogs/load_game_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/ptrarray.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// These tests run the real dialog over league folders created on disk. The fixture swaps the
// global list, the current database and the font size for its own and puts them back afterwards,
// while message boxes are answered by record_box and their texts gathered here. A test makes its
// leagues, opens the dialog, sends codes to handle_callback or clicks a sub-dialog's button, and
// lets some frames pass so that requested rebuilds happen. It then compares grids, choice, folders
// and collected texts.
std::vector<std::string> boxes;

// Answers at once, so that no test waits for a user; a null text is recorded as an empty string.
int record_box(const char*, const char* text)
{
    boxes.emplace_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Takes day, month, year, while set_date wants the month first.
CALENDAR_DATE date_of(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

struct BACKUP_CASE {
    int32_t days;  // game days from the backup's game date to the game's
    const char* text;
};

// The cases fit one exclamation mark per 20 full days, with at least one from 10 days on and at
// most ten: 39 gives one, 40 gives two, 199 gives nine, and 250 gives ten instead of twelve. Below
// 10 days the sentence ends in a full stop.
TEST(LoadGameBackupText, TellsHowFarTheBackupLagsBehind)
{
    const BACKUP_CASE cases[] = {
        {0, "The backup, made on 03/02/2015, is up-to-date."},
        {9, "The backup is 9 game days old."},
        {-3, "The backup is -3 game days old."},
        {10, "The backup is 10 game days old!"},
        {39, "The backup is 39 game days old!"},
        {40, "The backup is 40 game days old!!"},
        {45, "The backup is 45 game days old!!"},
        {199, "The backup is 199 game days old!!!!!!!!!"},
        {250, "The backup is 250 game days old!!!!!!!!!!"},
    };
    for (const BACKUP_CASE& c : cases) {
        SAVED_GAME_FILE game;
        // Differs from the backup's game date on purpose: the up-to-date text must show
        // 03/02/2015, the day the backup was made, and not the 04/01/2015 of the game.
        game.backup_date = date_of(2, 3, 2015);
        game.backup_game_date = date_of(1, 4, 2015);
        game.game_date = game.backup_game_date;
        // A negative count puts the game before its backup, so -3 gives a game date of 03/29/2015.
        if (c.days >= 0)
            game.game_date.add_days(c.days);
        else
            game.game_date.subtract_days(-c.days);
        EXPECT_EQ(saved_game_backup_text(game), c.text) << c.days;
    }
    // An entry whose backup dates were never set stands for a league without a backup.
    SAVED_GAME_FILE none;
    none.game_date = date_of(1, 4, 2015);
    EXPECT_EQ(saved_game_backup_text(none),
              "There is NO BACKUP for this league! Click on 'Help' to learn how to make backups of your saved games.");
}

// Holds the temporary saved-games folder and the globals it replaced. Tests call make_league and,
// where needed, open_as_current before open, since the first choice is made while the dialog
// opens.
class LoadGameDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        saves = root / "saved";
        fs::create_directories(saves);
        ASSERT_TRUE(saves_folder.set_path_if_exists(saves.c_str()));
        // Makes the path macro lead to the test's own folder instead of the user's saved games.
        add_path_macro("$SAVEDGAMES", &saves_folder);
        saved_list = saved_games_list;
        // A new list, because the dialog and TearDown delete the entries of whichever list is in
        // place.
        saved_games_list = new PTRARRAY();
        saved_current = current_database;
        current_database = nullptr;
        saved_modifier = gs_font_size_modifier;
        boxes.clear();
        set_message_box_answer_provider(record_box);
    }
    // The dialog goes first, while its list and folder still exist, because closing it writes the
    // list. The globals are put back after that.
    void TearDown() override
    {
        close();
        wm_close_dialogs();
        // Popups may need some frames to go away; the bound of 100 keeps one that never closes
        // from hanging the run.
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        set_message_box_answer_provider(nullptr);
        // Put back before open_game is deleted, so that the global does not point at freed memory.
        current_database = saved_current;
        // open_as_current only set this flag and read no league, so it is cleared by hand before
        // the object is deleted.
        if (open_game)
            open_game->is_open = 0;
        delete open_game;
        delete_all_and_clear(saved_games_list);
        delete saved_games_list;
        saved_games_list = saved_list;
        gs_font_size_modifier = saved_modifier;
        SKINNED_BENCH::TearDown();
    }

    // Creates both halves of a saved game: the folder on disk and the entry in the list in memory.
    // Both are needed, because the dialog brings the list in line with the folders when it opens.
    // "Old" becomes the folder "Old.lg".
    void make_league(const char* game_name, bool favourite = false, bool last_loaded = false)
    {
        const std::string folder = std::string(game_name) + ".lg";
        fs::create_directories(saves / folder);
        // One letter is enough for the checks that the file exists; it is no league that could be
        // loaded.
        std::ofstream(saves / folder / "world.dat") << "w";
        auto* game = new SAVED_GAME_FILE();
        game->game_name.set(game_name);
        game->folder_name.set(folder.c_str());
        game->main_league_name.set((std::string(game_name) + " Baseball League").c_str());
        game->summary.set((std::string(game_name) + " Baseball League, 04/01/2015").c_str());
        game->game_date = date_of(1, 4, 2015);
        game->favourite = favourite ? 1 : 0;
        game->last_loaded = last_loaded ? 1 : 0;
        saved_games_list->add(game);
    }
    // The game of that folder open as the current one.
    void open_as_current(const char* folder)
    {
        // Nothing is read from disk: the flag alone makes the dialog treat this folder as the open
        // game.
        open_game = new DATABASE(folder);
        open_game->is_open = 1;
        current_database = open_game;
    }
    LOAD_GAME_DIALOG* open()
    {
        dialog = new LOAD_GAME_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        // Gives the dialog some frames to settle before the test looks at it.
        frames(3);
        return dialog;
    }
    void close()
    {
        // The dialog may have left the popups already, so it is removed only while it is still
        // among them.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    bool enabled(int32_t code) const
    {
        const WM_BUTTON* button = dialog->find_button(code);
        // A missing button counts as disabled, so an EXPECT_FALSE on this also passes when the
        // button does not exist.
        return button && button->enabled;
    }
    std::string selected_name() const
    {
        const SAVED_GAME_FILE* game = dialog->selected_game();
        return game ? game->game_name.c_str() : "";
    }
    // The game names of a grid's rows, top first.
    static std::vector<std::string> rows(WM_GRID* grid)
    {
        std::vector<std::string> names;
        // A null grid gives an empty list, and a row whose first cell is no button is skipped.
        for (int32_t row = 0; grid && row < grid->row_count; ++row)
            if (auto* cell = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row})))
                names.emplace_back(cell->get_text());
        return names;
    }
    // The ids are given when the dialog reads the list and change with every reload, so tests ask
    // for them at the moment of use instead of keeping them. Entries marked deleted are passed
    // over, as reload_saved_games_list does.
    int32_t id_of(const char* game_name) const
    {
        for (int32_t i = 0; i < saved_games_list->count; ++i) {
            const auto* game = static_cast<const SAVED_GAME_FILE*>(saved_games_list->get(i));
            if (!game->deleted && game->game_name.compare(game_name) == 0)
                return game->id;
        }
        return -1;
    }
    // Clicks the sub-dialog's button; it closes as the window manager
    // takes the answer.
    void answer(DIALOG_BASE* box, int32_t code)
    {
        WM_BUTTON* button = box->find_button(code);
        ASSERT_NE(button, nullptr);
        frames(2);
        click_centre(button);
        frames(5);
        // Only the address is compared; the box may be freed by now and must not be read.
        EXPECT_FALSE(wm_state.popups.contains(box));
    }
    void click_row(const char* game_name)
    {
        // Sends the game's id straight to the callback, as a row would, without going through the
        // mouse. An unknown name sends -1.
        LOAD_GAME_DIALOG::handle_callback(dialog, dialog, id_of(game_name));
        // The frame lets the dialog take note of the click, which the double-click test depends
        // on.
        frames(1);
    }

    fs::path saves;
    FOLDER saves_folder;
    PTRARRAY* saved_list = nullptr;
    DATABASE* saved_current = nullptr;
    DATABASE* open_game = nullptr;
    LOAD_GAME_DIALOG* dialog = nullptr;
    int32_t saved_modifier = 0;
};

// The leagues are made out of order, so the expected rows also show that each grid is sorted by
// name.
TEST_F(LoadGameDialog, ShowsFavouritesAboveTheOtherGamesAtEitherFontSize)
{
    make_league("Riverside", true);
    make_league("Coastal", false, true);
    make_league("Alpine");
    make_league("Midland", true);
    // The width grows by 40 for each step, 800 and then 880, while the height stays 20 + 512 =
    // 532.
    for (const int32_t modifier : {0, 2}) {
        SCOPED_TRACE(modifier);
        gs_font_size_modifier = modifier;
        open();
        EXPECT_EQ(dialog->width, 800 + 40 * modifier);
        EXPECT_EQ(dialog->height, 20 + 768 * 2 / 3);
        EXPECT_STREQ(dialog->get_title(), "LOAD GAME");
        ASSERT_NE(dialog->favorites_label, nullptr);
        ASSERT_NE(dialog->other_label, nullptr);
        EXPECT_STREQ(dialog->favorites_label->get_text(), "Favorite Saved Games");
        EXPECT_STREQ(dialog->other_label->get_text(), "Other Saved Games");
        EXPECT_EQ(rows(dialog->favorites_grid), (std::vector<std::string>{"Midland", "Riverside"}));
        EXPECT_EQ(rows(dialog->games_grid), (std::vector<std::string>{"Alpine", "Coastal"}));
        // The game loaded last is chosen.
        EXPECT_EQ(selected_name(), "Coastal");
        // 2 stands for the lower grid: Coastal is no favourite.
        EXPECT_EQ(dialog->selection_grid, 2);
        const std::string name = "load_game_dialog_font_" + std::to_string(modifier);
        EXPECT_TRUE(dialog_test::snapshot(name.c_str(), dialog_test::rect_of(dialog)));
        close();
    }
    EXPECT_TRUE(boxes.empty());
}

// The summary beside the lists is a hyper-text, where a "<" starts a link:
// a league named with one must not swallow the rest, the backup note too.
TEST_F(LoadGameDialog, ALeagueNameWithALinksSignKeepsTheSummaryWhole)
{
    make_league("Kit");
    // Set directly on the entry, because make_league builds its summary from the name, which is
    // also used for the folder.
    static_cast<SAVED_GAME_FILE*>(saved_games_list->get(0))->summary.set("Kit <One> League, 04/01/2015");
    open();
    ASSERT_NE(dialog->info_text, nullptr);
    std::string shown;
    // The text is stored in pieces, so they are joined before comparing.
    for (int32_t i = 0; i < dialog->info_text->word_count(); ++i)
        shown += dialog->info_text->word_at(i)->text;
    // Searching backwards from position 0 tests for a prefix: the two signs are gone, "One" stays,
    // and the backup note still follows.
    EXPECT_EQ(shown.rfind("Kit One League, 04/01/2015\n\nThere is NO BACKUP for this league!", 0), 0u) << shown;
}

// Goes through the rules one at a time on a growing list: a single game is chosen by itself, two
// games leave the choice empty, and opening one of them decides it again.
TEST_F(LoadGameDialog, TheFirstChoiceIsTheLastLoadedTheSoleOrTheOpenGame)
{
    make_league("Solo");
    open();
    EXPECT_EQ(selected_name(), "Solo") << "a sole game is chosen";
    EXPECT_TRUE(enabled(LOAD_GAME_CODE_OK));
    EXPECT_EQ(dialog->other_label ? std::string(dialog->other_label->get_text()) : "", "Saved Games");
    // Without favourites there is no upper grid at all, and the caption loses its "Other".
    EXPECT_EQ(dialog->favorites_grid, nullptr);
    close();

    make_league("Second");
    open();
    EXPECT_EQ(selected_name(), "") << "several, none loaded last and none open";
    EXPECT_FALSE(enabled(LOAD_GAME_CODE_OK));
    EXPECT_FALSE(enabled(LOAD_GAME_CODE_DELETE));
    // Restoring needs no chosen game, so this button stays usable while OK and Delete are off.
    EXPECT_TRUE(enabled(LOAD_GAME_CODE_RESTORE));
    close();

    open_as_current("Second.lg");
    open();
    EXPECT_EQ(selected_name(), "Second") << "the open game";
}

TEST_F(LoadGameDialog, TheOpenGameCanBeChosenButNeitherDeletedNorRenamed)
{
    make_league("Current");
    make_league("Other");
    open_as_current("Current.lg");
    open();
    ASSERT_EQ(selected_name(), "Current");
    // One row for each button, with its expected state for the open game and for another one; only
    // Delete and Rename differ.
    const struct {
        int32_t code;
        bool for_open_game, for_other_game;
    } buttons[] = {
        {LOAD_GAME_CODE_OK, true, true},         {LOAD_GAME_CODE_DELETE, false, true},
        {LOAD_GAME_CODE_RENAME, false, true},    {LOAD_GAME_CODE_FAVORITES, true, true},
        {LOAD_GAME_CODE_OPEN_FOLDER, true, true}, {LOAD_GAME_CODE_RESTORE, true, true},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(enabled(b.code), b.for_open_game) << b.code;
    // Even a command that arrives touches nothing of the open game.
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, LOAD_GAME_CODE_DELETE_YES);
    EXPECT_TRUE(fs::exists(saves / "Current.lg" / "world.dat"));
    // Loading it is done at once: it is open already.
    click_row("Current");
    // The row was clicked again before this because delete_selected clears the choice even when it
    // refuses to delete.
    EXPECT_TRUE(dialog->load_selected_game());
    // The same object as before shows that the open game was neither closed nor read again.
    EXPECT_EQ(current_database, open_game);
    EXPECT_TRUE(open_game->is_open);

    click_row("Other");
    EXPECT_EQ(selected_name(), "Other");
    for (const auto& b : buttons)
        EXPECT_EQ(enabled(b.code), b.for_other_game) << b.code;
}

// Runs two renames in a row, one that succeeds and one that is refused, and then looks at what the
// file kept.
TEST_F(LoadGameDialog, ARenameDropsTheTypedEndingAndKeepsTheChoice)
{
    make_league("Old");
    make_league("Taken");
    open();
    click_row("Old");
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, LOAD_GAME_CODE_RENAME);
    ASSERT_NE(dialog->rename_dialog, nullptr);
    EXPECT_STREQ(dialog->rename_dialog->get_text(), "Old");
    // The ending is typed in capitals to show that it is dropped whatever its case: the game is
    // called "x" and its folder "x.lg", not "x.LG.lg".
    dialog->rename_dialog->input->set_text("x.LG");
    answer(dialog->rename_dialog, LOAD_GAME_CODE_RENAME_OK);
    // The ids are new after the reload; the choice survives because it is looked up by the game's
    // new name.
    EXPECT_EQ(selected_name(), "x");
    EXPECT_EQ(dialog->chosen_folder(), "x.lg");
    EXPECT_TRUE(fs::exists(saves / "x.lg" / "world.dat"));
    EXPECT_FALSE(fs::exists(saves / "Old.lg"));
    // The renamed game moves behind "Taken", since the reload sorts the list again.
    EXPECT_EQ(rows(dialog->games_grid), (std::vector<std::string>{"Taken", "x"}));

    // A name whose folder exists leaves everything as it was, silently.
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, LOAD_GAME_CODE_RENAME);
    ASSERT_NE(dialog->rename_dialog, nullptr);
    // The folder Taken.lg exists, so the rename is refused.
    dialog->rename_dialog->input->set_text("Taken");
    answer(dialog->rename_dialog, LOAD_GAME_CODE_RENAME_OK);
    EXPECT_EQ(selected_name(), "x");
    EXPECT_TRUE(fs::exists(saves / "x.lg" / "world.dat"));
    // A refusal shows no message; the box simply closes and the old name stays.
    EXPECT_TRUE(boxes.empty());

    // The list file keeps the new name once the dialog has gone.
    close();
    // The list in memory is emptied first, so that what is found afterwards can only have come
    // from the file.
    delete_all_and_clear(saved_games_list);
    ASSERT_TRUE(load_saved_games_list(&saves_folder));
    EXPECT_NE(find_saved_game_by_folder("x"), nullptr);
}

TEST_F(LoadGameDialog, FavouritesMoveBetweenTheGridsAndTheKeysStayInOne)
{
    make_league("Alpha", true);
    make_league("Beta", true);
    make_league("Gamma");
    make_league("Delta", false, true);
    open();
    ASSERT_EQ(selected_name(), "Delta");
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, LOAD_GAME_CODE_FAVORITES);
    // The command only sets rebuild_requested; the grids change in a later frame.
    frames(2);
    EXPECT_EQ(rows(dialog->favorites_grid), (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(rows(dialog->games_grid), (std::vector<std::string>{"Gamma"}));
    EXPECT_EQ(selected_name(), "Delta");
    // The selection grid turns from 2 to 1 because the chosen game moved, though no row was
    // clicked.
    EXPECT_EQ(dialog->selection_grid, 1);

    // Up moves within the favourites; Down at the last one stays.
    key(SDLK_UP);
    EXPECT_EQ(selected_name(), "Beta");
    key(SDLK_DOWN);
    EXPECT_EQ(selected_name(), "Delta");
    key(SDLK_DOWN);
    // Gamma in the lower grid must not be reached from the last favourite, nor Alpha at the top.
    EXPECT_EQ(selected_name(), "Delta") << "the search neither wraps nor leaves the grid";
}

// Moves the test clock by hand to try the limit from both sides, with one row and with two.
TEST_F(LoadGameDialog, TwoQuickClicksOnARowActAsOk)
{
    make_league("First");
    make_league("Second");
    open();
    click_row("Second");
    // Exactly the limit: choose_row asks for less than 600, so this second click on the same row
    // comes too late.
    wm_test::BENCH_CLOCK::now_ms += 600;
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, id_of("Second"));
    EXPECT_FALSE(dialog->double_click) << "600 ms apart only chooses";
    frames(1);
    // Within the limit this time, so only the change of row can keep it from being a double click.
    wm_test::BENCH_CLOCK::now_ms += 599;
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, id_of("First"));
    EXPECT_FALSE(dialog->double_click) << "another row only chooses";
    frames(1);
    wm_test::BENCH_CLOCK::now_ms += 100;
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, id_of("First"));
    // "First" was remembered as the last row clicked, so its second click after 100 ms counts,
    // provided OK is enabled.
    EXPECT_TRUE(dialog->double_click);
}

TEST_F(LoadGameDialog, YesDeletesTheChosenGamesFolder)
{
    make_league("Keep");
    make_league("Drop");
    open();
    click_row("Drop");
    LOAD_GAME_DIALOG::handle_callback(dialog, dialog, LOAD_GAME_CODE_DELETE);
    // ask_delete keeps no pointer to its box, so the test takes it as the newest popup.
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->get_title(), "Question");
    answer(question, LOAD_GAME_CODE_DELETE_YES);
    EXPECT_FALSE(fs::exists(saves / "Drop.lg"));
    EXPECT_TRUE(fs::exists(saves / "Keep.lg" / "world.dat"));
    // The deleted game must leave the grid as well as the disk, which needs both the reload and
    // the rebuild.
    EXPECT_EQ(rows(dialog->games_grid), (std::vector<std::string>{"Keep"}));
}

TEST_F(LoadGameDialog, AGameWithoutItsWorldFileIsNotLoaded)
{
    make_league("Solid");
    make_league("Hollow");
    open_as_current("Solid.lg");
    open();
    click_row("Hollow");
    // Removed only after the dialog has opened, so that the entry is still in the list and can be
    // chosen.
    fs::remove(saves / "Hollow.lg" / "world.dat");
    EXPECT_FALSE(dialog->load_selected_game());
    // The check for world.dat comes before the open game is saved and closed, so a failed choice
    // costs nothing.
    EXPECT_EQ(current_database, open_game) << "the open game stays open";
    EXPECT_TRUE(open_game->is_open);
    // One message and no more: the load stops at the first failed check.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("world.dat"), std::string::npos) << boxes[0];
}

// The logo comes from the league folder's picture folder only: a stored
// name that leads elsewhere shows no picture.
TEST_F(LoadGameDialog, TheChosenGamesLogoComesFromItsOwnPictureFolder)
{
    const struct {
        const char* logo;
        bool shown;
    } cases[] = {{"emblem.png", true}, {"missing.png", false}, {"../../../outside.png", false}, {"", false}};
    fs::create_directories(saves / "Logo.lg" / "news" / "html" / "images");
    IMAGE picture(20, 20);
    // One solid colour, so that any drawn pixel of the picture is different from 0.
    picture.clear(0xFF336699, true);
    FOLDER images;
    ASSERT_TRUE(images.set_path_if_exists((saves / "Logo.lg" / "news" / "html" / "images").c_str()));
    ASSERT_TRUE(save_png_image_file(&picture, &images, "emblem.png"));
    FOLDER top;
    ASSERT_TRUE(top.set_path_if_exists(root.c_str()));
    ASSERT_TRUE(save_png_image_file(&picture, &top, "outside.png"));
    make_league("Logo");
    for (const auto& c : cases) {
        // The dialog reads the list file again as it opens.
        static_cast<SAVED_GAME_FILE*>(saved_games_list->get(0))->main_league_logo_file.set(c.logo);
        ASSERT_TRUE(save_saved_games_list(saved_games_list, &saves_folder));
        open();
        ASSERT_EQ(selected_name(), "Logo");
        ASSERT_NE(dialog->logo, nullptr);
        EXPECT_EQ(dialog->logo_loaded, c.shown) << c.logo;
        const IMAGE& view = dialog->logo->picture;
        // The view may hold no pixels at all, and then there is none to read.
        if (view.has_pixels()) {
            // The centre is tested because the logo covers it when shown; 0 there means that
            // nothing was drawn.
            EXPECT_EQ(view.get_pixel(int16_t(view.width / 2), int16_t(view.height / 2)) != 0, c.shown) << c.logo;
        }
        close();
    }
}

TEST_F(LoadGameDialog, WithoutAnyLeagueFolderTheUserIsToldOnce)
{
    open();
    EXPECT_EQ(dialog->games_grid, nullptr);
    EXPECT_FALSE(enabled(LOAD_GAME_CODE_OK));
    EXPECT_TRUE(enabled(LOAD_GAME_CODE_RESTORE));
    // More frames than the message needs, to prove that it is not repeated in each of them.
    frames(3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("There are no league folders in your Saved Games folder.", 0), 0u) << boxes[0];
}

// This form is never added to the popups or shown; its choice is ready as soon as it has been
// constructed.
TEST_F(LoadGameDialog, TheInvisibleFormChoosesByNameOrNothing)
{
    make_league("Online");
    make_league("Local");
    {
        // Written in capitals while the league is "Online", so the match must ignore case. The
        // block ends this dialog before the next one is made.
        LOAD_GAME_DIALOG by_name("ONLINE");
        EXPECT_EQ(by_name.chosen_folder(), "Online.lg");
    }
    make_league("Solo");
    LOAD_GAME_DIALOG nobody("Nobody");
    // An unknown name falls back to no other game.
    EXPECT_EQ(nobody.selected_id, -1);
    // Without a choice the load ends at its first check, before a folder or the current database
    // is touched.
    EXPECT_FALSE(nobody.load_selected_game());
}

}  // namespace

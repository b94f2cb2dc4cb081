/*
 * Runs the card dialog against real files: cards are made or copied into root/league/bb_cards, the
 * dialog is opened for one player, and its list, text lines, buttons and picture are compared with
 * what lies in that folder. SetUp builds the world the dialog reads through current_database and
 * puts a drawn portrait and a canned message box answer in place of the interactive parts. The
 * tests drive the dialog by keys, button presses or codes passed to handle(), then run frames() so
 * that popups and redrawn state settle before they are checked. TearDown takes the dialogs down
 * before the database they point into.
 */
#include "pages/inplay_dialogs/bb_cards_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/pictures/baseball_cards.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/message_box.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// The reply handed to message boxes that go through the answer provider. SetUp puts it back to
// Yes, so a test that switches to No does not affect the next one.
int box_answer = MESSAGE_BOX_ANSWER_YES;
std::string last_box_text;
int answer(const char*, const char* text)
{
    // The text is kept so that a test can check which message was raised; a null text is stored as
    // an empty string.
    last_box_text = text ? text : "";
    return box_answer;
}

// A drawn portrait for the card: a face over a shirt in the club colour.
KELM_STRING drawn_portrait(PERSON*, const CARD_PHOTO_REQUEST& request)
{
    IMAGE face(request.width, request.height);
    face.drawable = 1;
    face.reset_clip();
    face.clear(0xFFD8E4F0, true);
    for (int32_t y = 0; y < request.height; ++y)
        for (int32_t x = 0; x < request.width; ++x) {
            // The face is a disc centred at half the width and a third of the height, with a
            // quarter of the width as radius. For 160 by 220 that is centre (80, 73) and radius
            // 40, and the shirt fills the rows below 132. The disc is tested first, so it wins
            // where the two overlap.
            const int32_t dx = x - request.width / 2, dy = y - request.height / 3;
            if (dx * dx + dy * dy < (request.width / 4) * (request.width / 4))
                face.set_pixel(int16_t(x), int16_t(y), 0xFFE0B090);
            else if (y > request.height * 3 / 5)
                face.set_pixel(int16_t(x), int16_t(y), 0xFF1F4E9C);
        }
    std::string name = request.file_name;
    // The size test comes first because size() - 4 would wrap around for shorter names. "joe"
    // becomes "joe.png", while "joe.png" stays as it is.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
        name += ".png";
    // The name handed back includes any added extension; an empty string reports that the picture
    // could not be saved.
    return save_png_image_file(&face, request.folder, name.c_str()) ? KELM_STRING(name.c_str()) : KELM_STRING("");
}

// A game in 2014 whose card templates are the installed set, with one
// player of a club.
class BbCardsDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        const fs::path installed = fs::path(installed_data_path()) / "bb_cards";
        // Stops the set-up here, with the path printed, when the default template is not
        // installed; otherwise the tests would fail later on cards that were not made.
        ASSERT_TRUE(fs::exists(installed / "templates" / "duva14" / "default.xml")) << installed;
        fs::copy(installed, root / "custom" / "bb_cards", fs::copy_options::recursive);
        // Both folders have to exist before set_path_if_exists is called on them below.
        fs::create_directories(root / "league" / "bb_cards");
        fs::create_directories(root / "custom" / "pictures");
        // The empty state's picture: a blank card.
        IMAGE blank(160, 220);
        // The deletion test recognises this picture by its width of 160. The inner loop leaves a
        // border of 8 pixels: it fills x from 8 to 151 and y from 8 to 211.
        blank.drawable = 1;
        blank.reset_clip();
        blank.clear(0xFF2E4A6B, true);
        for (int32_t y = 8; y < 212; ++y)
            for (int32_t x = 8; x < 152; ++x)
                blank.set_pixel(int16_t(x), int16_t(y), 0xFFF3EBD8);
        FOLDER pictures;
        ASSERT_TRUE(pictures.set_path_if_exists((root / "custom" / "pictures").c_str()));
        ASSERT_TRUE(save_png_image_file(&blank, &pictures, "default_bb_card.png"));
        // Remembered so that TearDown can put the previous global database back.
        earlier = current_database;
        database = new DATABASE("Cards.lg");
        database->world = new WORLD(database);
        // The year 2014 appears here, in the league's season_year and in make_card; keep them
        // equal, since the tests expect a 2015 card to be beyond the limit and an undated import
        // to get 2014.
        database->world->current_date.set_date(6, 2014, 1);
        database->bb_cards_folder = new FOLDER;
        ASSERT_TRUE(database->bb_cards_folder->set_path_if_exists((root / "league" / "bb_cards").c_str()));
        current_database = database;
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->season_year = 2014;
        league->name = "Coastal League";
        league->abbr = "CL";
        database->world->leagues.add(league);
        auto* team = new TEAM("Harbor City", "HCG", "Gulls");
        team->league_id = 1;
        team->background_color_id = 0xFF1F4E9C;
        team->text_color_id = 0xFFFFFFFF;
        // The team goes into the database before its team_id is copied to the player below.
        database->add_team(team);
        joe = new PLAYER;
        database->add_player(joe);
        joe->set_first_name(database, "Joe");
        joe->set_last_name(database, "Smith");
        joe->team_id = team->team_id;
        joe->league_id = 1;
        joe->position = 6;
        FACE_GENERATOR_HOOKS hooks;
        // Reporting an active generator and supplying drawn_portrait gives the card maker a
        // portrait without a real face generator.
        hooks.is_active = [] { return true; };
        hooks.make_card_photo = &drawn_portrait;
        set_face_generator_hooks(hooks);
        box_answer = MESSAGE_BOX_ANSWER_YES;
        set_message_box_answer_provider(&answer);
    }
    // The order matters. Closing the dialog writes the card count to the player, so it happens
    // while the database is alive. The card data kept for the database is dropped before the
    // delete, and current_database is switched back first so that it does not point at freed
    // memory.
    void TearDown() override
    {
        wm_close_dialogs();
        frames(2);
        set_message_box_answer_provider(nullptr);
        set_face_generator_hooks({});
        forget_baseball_cards(database);
        current_database = earlier;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Call this before names(), line() or enabled(), which use the dialog pointer unchecked. The
    // cast leaves it null when the topmost popup is not the card dialog.
    BB_CARDS_DIALOG* open()
    {
        EXPECT_TRUE(open_bb_cards_dialog(nullptr, BB_CARD_PLAYER, joe->id, 245, 246, &opener));
        dialog = dynamic_cast<BB_CARDS_DIALOG*>(wm_state.popups.last());
        frames(3);
        return dialog;
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t) { return WM_RESULT_REMOVE_POPUP; }
    // A card made by the card maker from the installed default template.
    void make_card(const char* title) { make_requested_bb_card(BB_CARD_PLAYER, joe->id, false, title, "default", 2014); }
    // Gives an existing picture a second file name, which is enough to test how names are read.
    // Copying onto a name already in the folder throws.
    void copy_card(const char* from, const char* to)
    {
        fs::copy_file(root / "league" / "bb_cards" / from, root / "league" / "bb_cards" / to);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const BB_CARD& card : dialog->cards)
            found.push_back(card.file_name);
        return found;
    }
    std::string line(int32_t i) const { return dialog->lines[i]->get_text(); }
    // Also false when the dialog has no button with this code.
    bool enabled(int32_t code) { return dialog->find_button(code) && dialog->find_button(code)->enabled; }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    PLAYER* joe = nullptr;
    BB_CARDS_DIALOG* dialog = nullptr;
};

TEST_F(BbCardsDialog, ThePlayersCardsUpToTheYearArePagedThrough)
{
    make_card("all star");
    // The file name is built from the player's name, the year and the title, in lower case with
    // underscores for spaces; the dialog turns the title part back into "All Star" further down.
    ASSERT_TRUE(fs::exists(root / "league" / "bb_cards" / "joe_smith_2014_all_star.png"));
    copy_card("joe_smith_2014_all_star.png", "joe_smith_2013.png");
    copy_card("joe_smith_2014_all_star.png", "joe_smith_2015.png");
    copy_card("joe_smith_2014_all_star.png", "joe_smith_x2013.png");
    open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"joe_smith_2013.png", "joe_smith_2014_all_star.png"}))
        << "a later year and a letter for the year are not listed";
    EXPECT_EQ(line(0), "Joe Smith");
    // The 2013 card comes first although it was written later: the list follows the year, and the
    // dialog opens on its first entry.
    EXPECT_EQ(line(1), "2013");
    EXPECT_FALSE(enabled(BB_CARDS_PREVIOUS));
    EXPECT_TRUE(enabled(BB_CARDS_NEXT));
    // The right arrow key does the work of the Next button, moving from index 0 to 1. With two
    // cards that is the end, so Next goes off and Previous comes on.
    key(SDLK_RIGHT);
    frames(2);
    EXPECT_EQ(dialog->shown, 1);
    EXPECT_EQ(line(2), "All Star");
    EXPECT_TRUE(enabled(BB_CARDS_PREVIOUS));
    EXPECT_FALSE(enabled(BB_CARDS_NEXT));
    EXPECT_TRUE(dialog->picture->shown);
}

// Deleting the last card shows the one before; deleting the only one
// leaves the empty state; the count follows the list when it closes.
TEST_F(BbCardsDialog, DeletingCardsEndsInTheEmptyState)
{
    make_card(nullptr);
    copy_card("joe_smith_2014.png", "joe_smith_2012.png");
    open();
    ASSERT_EQ(dialog->cards.size(), 2u);
    // Moves to index 1, the 2014 card, so that the deletion hits the end of the list and the shown
    // index has to step back to 0.
    dialog->handle(BB_CARDS_NEXT);
    frames(2);
    dialog->handle(BB_CARDS_DELETE);
    frames(2);
    // Delete by itself only asks. The question is a popup in the window manager, so its button is
    // pressed here instead of being answered through box_answer.
    ASSERT_NE(dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()), nullptr);
    press_dialog_button(dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last()), "Yes");
    frames(2);
    EXPECT_EQ(names(), std::vector<std::string>{"joe_smith_2012.png"});
    EXPECT_EQ(dialog->shown, 0) << "the card before the deleted last one";
    EXPECT_FALSE(fs::exists(root / "league" / "bb_cards" / "joe_smith_2014.png"));
    // The second deletion sends the confirming code straight to the dialog, with no question
    // opened first.
    EXPECT_EQ(dialog->handle(BB_CARDS_DELETE_YES), WM_RESULT_REMOVE_POPUP);
    frames(3);
    EXPECT_TRUE(dialog->cards.empty());
    EXPECT_EQ(line(0), "No baseball card found");
    EXPECT_EQ(line(1), "Click on 'New' to create one");
    EXPECT_EQ(line(2), "Click on 'Import' to load an image file");
    for (int32_t code : {BB_CARDS_DELETE, BB_CARDS_OPEN, BB_CARDS_PREVIOUS, BB_CARDS_NEXT})
        EXPECT_FALSE(enabled(code)) << code;
    EXPECT_EQ(dialog->picture->picture.width, 160) << "the default card";
    // A count that is plainly off is stored first, so the 0 read after closing must have been
    // written by the close.
    set_baseball_card_count(*joe, 5);
    wm_close_dialogs();
    frames(2);
    EXPECT_EQ(count_baseball_cards(*joe), 0) << "closing stores the listed count";
}

// The template set of default and six more: sorted, "default" chosen; OK
// with no title makes the year's card without one; an existing card is
// replaced only on Yes.
TEST_F(BbCardsDialog, ANewCardComesFromTheChosenTemplate)
{
    open();
    dialog->handle(BB_CARDS_NEW);
    frames(3);
    CREATE_BB_CARD_DIALOG* creation = dialog->creation;
    ASSERT_NE(creation, nullptr);
    ASSERT_GE(creation->templates.size(), 3u);
    EXPECT_TRUE(std::is_sorted(creation->templates.begin(), creation->templates.end()));
    EXPECT_EQ(creation->get_selected_template(), "default");
    EXPECT_EQ(creation->title_field->maximum_length, BB_CARD_TITLE_LENGTH);
    type_into(creation->title_field, "a title of forty characters, too long..");
    EXPECT_EQ(std::string(creation->get_title_text()).size(), size_t(BB_CARD_TITLE_LENGTH)) << "no more is typed";
    // With the title emptied, the card's file name ends after the year: joe_smith_2014.png.
    creation->title_field->set_text("");
    press_dialog_button(creation, "OK");
    frames(3);
    EXPECT_TRUE(fs::exists(root / "league" / "bb_cards" / "joe_smith_2014.png"));
    EXPECT_EQ(names(), std::vector<std::string>{"joe_smith_2014.png"});
    EXPECT_EQ(line(2), " ") << "no title";

    // The write time tells whether the file was replaced. The second creation has the same player,
    // year and empty title, so it meets this same file, and the answer No must leave the time
    // unchanged.
    const auto written = fs::last_write_time(root / "league" / "bb_cards" / "joe_smith_2014.png");
    box_answer = MESSAGE_BOX_ANSWER_NO;
    dialog->create_card("", "default", false);
    EXPECT_EQ(fs::last_write_time(root / "league" / "bb_cards" / "joe_smith_2014.png"), written);
    EXPECT_EQ(names(), std::vector<std::string>{"joe_smith_2014.png"});
}

// An imported picture is shown as the last card; one that cannot be
// copied into the cards folder is reported and not listed.
TEST_F(BbCardsDialog, AnImportedPictureIsShownAndAFailedCopyIsReported)
{
    fs::create_directories(root / "mine");
    FOLDER mine;
    ASSERT_TRUE(mine.set_path_if_exists((root / "mine").c_str()));
    IMAGE photo(120, 160);
    photo.clear(0xFF808080, true);
    ASSERT_TRUE(save_png_image_file(&photo, &mine, "holiday.png"));
    ASSERT_TRUE(save_png_image_file(&photo, &mine, "blocked.png"));
    // A directory that already bears the target name makes the copy of blocked.png fail, whatever
    // rights the test runs with.
    fs::create_directories(root / "league" / "bb_cards" / "blocked.png");
    open();
    // Carries one import from the Import button to the accepted file. A failed ASSERT inside
    // leaves just this lambda, not the whole test.
    auto import = [&](const char* name) {
        dialog->handle(BB_CARDS_IMPORT);
        frames(2);
        ASSERT_NE(dialog->chooser, nullptr);
        dialog->chooser->current_folder.copy_path(&mine);
        std::snprintf(dialog->chooser->file_name, sizeof dialog->chooser->file_name, "%s", name);
        // The chooser's OK, as the chooser hands it on once a file is chosen.
        SELECT_FILE_DIALOG* chooser = dialog->chooser;
        // The chooser pointer was taken beforehand, so the removal below does not depend on what
        // handling the OK leaves in dialog->chooser. As handle() is called directly, its result is
        // not acted on by the window manager and the popup is removed by hand.
        EXPECT_EQ(dialog->handle(BB_CARDS_CHOOSER_OK), WM_RESULT_REMOVE_POPUP);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], chooser, true);
        frames(3);
    };
    import("holiday.png");
    EXPECT_TRUE(fs::exists(root / "league" / "bb_cards" / "holiday.png"));
    EXPECT_EQ(names(), std::vector<std::string>{"holiday.png"});
    // "holiday.png" carries no year, so the card is given the limit itself and stays within the
    // listed range.
    EXPECT_EQ(dialog->cards[0].year, 2014) << "the year limit";
    EXPECT_EQ(dialog->picture->picture.width, 120);
    // Emptied so that the text found afterwards can only come from the second import.
    last_box_text.clear();
    import("blocked.png");
    EXPECT_NE(last_box_text.find("could not be copied"), std::string::npos) << last_box_text;
    EXPECT_EQ(names(), std::vector<std::string>{"holiday.png"});
}

}  // namespace

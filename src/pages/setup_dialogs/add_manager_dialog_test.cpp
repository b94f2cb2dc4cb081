/*
 * Drives ADD_MANAGER_DIALOG through a test bench and checks what reaches the game's managers,
 * teams, names and the answers record. The fixtures build on one another: the first makes a small
 * league and opens the dialog itself, the next opens it through the top bar's command, the last
 * adds more managers and a commissioner password. Tests type, click or call the dialog's handler
 * directly, let some frames run, then look at the form, the list and the database. Much of the
 * state is global, such as local_user, creation_database and the answers, so SetUp and TearDown
 * save, reset and restore it in a fixed order.
 */
#include "pages/setup_dialogs/add_manager_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// The dialog's code for its OK button, which the opener is then expected to hear.
constexpr int32_t OK_CODE = 511;
constexpr int32_t CANCEL_CODE = 512;
// A nation's flag at its real size, taller than a menu's line.
constexpr int32_t FLAG_WIDTH = 60;
// Even, so the two bands of a flag are of equal height: rows 0 to 19 and rows 20 to 39.
constexpr int32_t FLAG_HEIGHT = 40;
constexpr uint32_t BLUE = 0xFF1F3F8Fu;
constexpr uint32_t RED = 0xFFB0202Au;
constexpr uint32_t WHITE = 0xFFFFFFFFu;

// At namespace scope because the opener is a plain function with no fixture to reach. It is
// cleared in SetUp, so a test sees just its own codes.
std::vector<int32_t> opener_heard;

// Within a few steps in each channel: a flag brought to the line's height
// blends its pixels a little.
bool near_colour(uint32_t pixel, uint32_t colour)
{
    // The shifts pick the three low bytes and leave the top one, the alpha, uncompared. A
    // difference of 8 still passes: 0x1F against 0x27 is near, 0x1F against 0x28 is not.
    for (const int shift : {0, 8, 16})
        if (std::abs(int32_t((pixel >> shift) & 0xFF) - int32_t((colour >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

// Stands in for the screen that opened the dialog. The code arrives as an integer carried in the
// user_data pointer, so it is cast back and never dereferenced.
int32_t opener(WM_SCREEN_OBJECT*, void* user_data, int32_t)
{
    opener_heard.push_back(int32_t(reinterpret_cast<intptr_t>(user_data)));
    return 4;
}

// Holds a league with one division, three teams and two nations, all in a database of its own that
// TearDown deletes. The dialog pointer is null whenever a test has closed the dialog itself.
class AddManagerDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The bench comes up before anything of this fixture and goes down after it, so the dialog
        // and its popups have a window system for their whole life.
        SKINNED_BENCH::SetUp();
        opener_heard.clear();
        add_manager_dialog_answers.clear();
        saved_user = local_user;
        // The dialog offers the names the user last typed and writes choices back here, so without
        // a fresh record one test's typing would become the next one's starting names.
        local_user = LOCAL_USER();
        earlier_creation = creation_database;
        creation = new DATABASE("Created.lg");
        creation->world = new WORLD(creation);
        // As long as creation_database points at this database the dialog is used on a game being
        // created. The tests of a running game set it to null.
        creation_database = creation;
        league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Test League");
        // The sub-league has to come first: the division goes into sub-league 0, and the teams
        // below are put into division 0 of it.
        league->add_sub_league();
        league->add_division(0);
        creation->world->leagues.add(league);
        // Each nation's flag in a colour of its own: a blue band over red,
        // a red band over white.
        for (const auto& [id, demonym, colours] :
             {std::tuple<int32_t, const char*, std::pair<uint32_t, uint32_t>>{206, "American", {BLUE, RED}},
              {40, "Canadian", {RED, WHITE}}}) {
            auto* nation = new NATION();
            nation->id = id;
            nation->demonym.set(demonym);
            nation->flag_image = new IMAGE(FLAG_WIDTH, FLAG_HEIGHT);
            // The whole image takes the lower colour first, then the top half is painted over, so
            // pixel (0, 0) tells which nation a flag belongs to.
            nation->flag_image->clear(colours.second, true);
            nation->flag_image->fill_rectangle(0, 0, FLAG_WIDTH - 1, FLAG_HEIGHT / 2 - 1, colours.first, true);
            creation->world->add_nation(nation);
        }
        // The year is the middle argument of set_date, here 2013.
        creation->world->current_date.set_date(4, 2013, 1);
        auto* division = static_cast<DIVISION*>(league->get_sub_league(0)->divisions.get(0));
        // The names are not in alphabetical order, so a menu sorted by name can be told from one
        // in order of creation. Later tests fetch them as get_team(1) Brindle, get_team(2) Ashford
        // and get_team(3) Corran.
        for (const char* city : {"Brindle", "Ashford", "Corran"}) {
            TEAM* team = new TEAM(city, city, "Owls");
            team->league_id = 1;
            creation->add_team(team);
            // The division refers to the team by its id and not by pointer, so the team joins the
            // database before its id is read.
            division->add_team_id(team->team_id);
        }
    }
    void TearDown() override
    {
        // The pointer is compared with the popups shown and not followed, so a dialog that has
        // already closed is left alone. It must go before the database it works on is deleted.
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        // Put back before the delete, so the global does not point at a freed database, even for a
        // moment.
        creation_database = earlier_creation;
        delete creation;
        local_user = saved_user;
        add_manager_dialog_answers.clear();
        SKINNED_BENCH::TearDown();
    }
    // Opens the dialog without the top bar, with the opener above as its callback. The frames give
    // it time to lay itself out, so controls can be found and clicked on return.
    ADD_MANAGER_DIALOG* open(bool setup_mode)
    {
        dialog = new ADD_MANAGER_DIALOG(CANCEL_CODE, CANCEL_CODE, setup_mode, creation, "ADD HUMAN MANAGER TO GAME",
                                        "Start Game", OK_CODE, OK_CODE, "Cancel", &opener);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(4);
        return dialog;
    }
    // Reads scripts and buttons alike, since a cell may hold either. An absent object, another
    // kind of control or a null text gives an empty string, because a std::string cannot be made
    // from a null pointer.
    static std::string text_of(WM_SCREEN_OBJECT* object)
    {
        if (auto* script = dynamic_cast<WM_SCRIPT*>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            return button->get_text() ? button->get_text() : "";
        return "";
    }
    // The control beside the caption in the form.
    WM_SCREEN_OBJECT* control(const char* caption) const
    {
        // Searches the captions in column 0 and returns what stands in column 1 of the same row,
        // so a test does not depend on the order of the rows. A row the form does not have gives
        // null, which tests use to see whether a choice is offered.
        WM_GRID* grid = dialog->form_grid;
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (text_of(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})) == caption)
                return grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r});
        return nullptr;
    }
    std::vector<std::string> listed() const
    {
        // The texts of the list from the top. Row 0 is passed over, so the first manager comes
        // from row 1, and rows without text leave no gap in the result.
        std::vector<std::string> found;
        for (int32_t r = 1; r < dialog->list_grid->row_count; ++r) {
            const std::string text = text_of(dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
            if (!text.empty())
                found.push_back(text);
        }
        return found;
    }
    WM_SCREEN_OBJECT* list_entry(int32_t index) const
    {
        // Index 0 is the first manager, one row below the top of the grid, to match listed().
        return dialog->list_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{index + 1});
    }
    HUMAN_MANAGER* manager_at(int32_t index) const
    {
        // Takes a slot counted from 0, not an id. Ids run one ahead of the slots: the manager in
        // slot 1199 has id 1200.
        return static_cast<HUMAN_MANAGER*>(creation->human_managers.get(index));
    }

    LOCAL_USER saved_user;
    DATABASE* creation = nullptr;
    DATABASE* earlier_creation = nullptr;
    LEAGUE* league = nullptr;
    ADD_MANAGER_DIALOG* dialog = nullptr;
};

TEST_F(AddManagerDialog, AGameWithoutManagersGetsOneNamedAsTheUserLastTyped)
{
    // The database has no managers at this point, so the one found below was made by the dialog as
    // it opened.
    open(true);
    // An assertion and not an expectation, since the lines below follow the pointer from slot 0.
    ASSERT_EQ(creation->human_managers.count, 1);
    HUMAN_MANAGER* first = manager_at(0);
    EXPECT_EQ(dialog->manager, first);
    EXPECT_STREQ(first->get_full_name(false).c_str(), "Jim Smith");
    EXPECT_EQ(first->date_of_birth.year, 1977);
    EXPECT_EQ(first->date_of_birth.month, 3);
    EXPECT_EQ(first->date_of_birth.day, 15);
    EXPECT_EQ(first->new_manager, 1);
    EXPECT_EQ(listed(), std::vector<std::string>{"Jim Smith (no team)"});
    EXPECT_NE(control("Enter Password"), nullptr) << "a new manager chooses his password";
    EXPECT_FALSE(dialog->find_button(CANCEL_CODE)->enabled) << "the first manager cannot be cancelled";
    // The teams free to take, by name, after the choice to start without.
    auto* teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    // The cast gives null both for a missing row and for a control of another kind, and the loop
    // below needs the menu.
    ASSERT_NE(teams, nullptr);
    std::vector<std::string> offered;
    for (int32_t i = 0; i < teams->popup->item_count; ++i)
        offered.push_back(teams->popup->get_item(i)->get_text());
    EXPECT_EQ(offered, (std::vector<std::string>{"Start Unemployed", "Ashford Owls", "Brindle Owls", "Corran Owls"}));
    EXPECT_TRUE(dialog_test::snapshot("add_manager_dialog", dialog_test::rect_of(dialog)));
}

// The password fields show stars and keep the typed text only in the
// manager, who is not yet confirmed; the start enciphers it.
TEST_F(AddManagerDialog, NamesPasswordAndTeamGoIntoTheManager)
{
    // With setup mode off, the dialog still makes the first manager here, because the game is
    // still being created and has none.
    open(false);
    HUMAN_MANAGER* first = manager_at(0);
    type_into(control("First Name"), "Ansel");
    type_into(control("Last Name"), "Marrow");
    choose_list_item(control("Select Team"), "Ashford Owls");
    frames(2);
    click_centre(control("Use Password for Login"));
    frames(2);
    auto* password = dynamic_cast<WM_TEXT_EDIT*>(control("Enter Password"));
    auto* confirmation = dynamic_cast<WM_TEXT_EDIT*>(control("Confirm Password"));
    ASSERT_NE(password, nullptr);
    ASSERT_NE(confirmation, nullptr);
    // The flag decides what is shown. The stored text is checked separately below and must be the
    // plain one.
    EXPECT_NE(password->field_flags & WM_TEXT_EDIT_PASSWORD, 0);
    EXPECT_NE(confirmation->field_flags & WM_TEXT_EDIT_PASSWORD, 0);
    type_into(password, "s3cret");
    type_into(control("Confirm Password"), "s3cret");
    EXPECT_EQ(first->use_password, 1);
    EXPECT_STREQ(first->password.c_str(), "s3cret");
    EXPECT_STREQ(first->password_confirmation.c_str(), "s3cret");
    // The second team created, though the first by name in the menu: the choice must store the
    // team's id and not its place in the list.
    EXPECT_EQ(first->team_id, creation->get_team(2)->team_id) << "Ashford";
    EXPECT_EQ(listed(), std::vector<std::string>{"Ansel Marrow (Ashford Owls)"})
        << "the list shows the names as they are typed";

    press_dialog_button(dialog, "Start Game");
    // Comparing the whole vector also proves that the opener heard one code, once.
    EXPECT_EQ(opener_heard, std::vector<int32_t>{OK_CODE});
    EXPECT_STREQ(first->get_full_name(false).c_str(), "Ansel Marrow");
    EXPECT_STREQ(first->password.c_str(), "s3cret") << "the start checks and enciphers it";
    EXPECT_EQ(add_manager_dialog_answers.selected_manager_id, first->id);
    // OK has closed the dialog, so the pointer is dropped and TearDown does not look for it.
    dialog = nullptr;
}

TEST_F(AddManagerDialog, AddingKeepsTheTypedNamesAndTheTakenTeamLeavesTheMenu)
{
    open(false);
    HUMAN_MANAGER* first = manager_at(0);
    type_into(control("First Name"), "Ansel");
    choose_list_item(control("Select Team"), "Brindle Owls");
    frames(2);
    // Adding switches the form to the new manager, so what was typed for the first has to be
    // stored before the switch.
    press_dialog_button(dialog, "Add manager");
    frames(2);
    ASSERT_EQ(creation->human_managers.count, 2);
    HUMAN_MANAGER* second = manager_at(1);
    EXPECT_EQ(dialog->manager, second);
    EXPECT_STREQ(first->get_first_name().c_str(), "Ansel") << "stored before the new one was made";
    EXPECT_STREQ(second->get_first_name().c_str(), "Ansel") << "the name the user last typed";
    // Just the first name was typed, so both keep Smith from the fresh user record. The team stays
    // with the first manager.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Ansel Smith (Brindle Owls)", "Ansel Smith (no team)"}));
    auto* teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    // Brindle was in the first manager's menu, so the form must build the list of teams for the
    // manager it shows.
    for (int32_t i = 0; i < teams->popup->item_count; ++i)
        EXPECT_STRNE(teams->popup->get_item(i)->get_text(), "Brindle Owls") << "another manager's team";

    // Selecting the first again shows his form.
    click_centre(list_entry(0));
    frames(3);
    EXPECT_EQ(dialog->manager, first);
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(control("First Name"))->get_text(), "Ansel");
}

// In a running game the manager added waits in the dialog until OK; the
// opener (the top bar) takes the confirmed password from the answers; no
// typed text stays in the manager.
TEST_F(AddManagerDialog, InARunningGameThePasswordLeavesOnlyThroughTheAnswers)
{
    // Makes this a running game. TearDown restores the global from earlier_creation, so nothing is
    // to be undone here.
    creation_database = nullptr;
    HUMAN_MANAGER* existing = new HUMAN_MANAGER();
    creation->add_human_manager(existing);
    // The names are set with the database at hand and after the manager has joined it, since the
    // texts are kept in the database's own names.
    existing->set_first_name(creation, "Dana");
    existing->set_last_name(creation, "Whitley");
    open(false);
    EXPECT_EQ(dialog->manager, nullptr) << "nothing selected before a click";
    press_dialog_button(dialog, "Add manager");
    frames(2);
    // The new manager is on the form but not yet in the database, so the count still shows Dana
    // alone.
    EXPECT_EQ(creation->human_managers.count, 1) << "nothing reaches the game before OK";
    click_centre(control("Use Password for Login"));
    frames(2);
    type_into(control("Enter Password"), "pw");
    type_into(control("Confirm Password"), "pw");
    press_dialog_button(dialog, "Start Game");
    dialog = nullptr;
    // Read after OK, as slot 1 is filled by the confirmation. The answers must name the id he got
    // there.
    HUMAN_MANAGER* added = manager_at(1);
    ASSERT_NE(added, nullptr) << "OK adds him";
    // One edit for the one manager with a password. The size is asserted because the next lines
    // index into the vector.
    ASSERT_EQ(add_manager_dialog_answers.edits.size(), 1u);
    EXPECT_EQ(add_manager_dialog_answers.edits[0].manager_id, added->id);
    EXPECT_EQ(add_manager_dialog_answers.edits[0].password, "pw");
    // The plain text may stay in the answers until the opener takes it, but both fields of the
    // manager must be blank, or the password would stay in the game's own record.
    EXPECT_TRUE(added->password.is_empty());
    EXPECT_TRUE(added->password_confirmation.is_empty());
    EXPECT_TRUE(add_manager_dialog_answers.changes_recorded);
}

}  // namespace

namespace {

// The top bar's "Add / Edit Human Manager" on a running game whose manager
// is Dana Whitley: every answer comes through the bar, as in the program.
class TopBarManagersDialog : public AddManagerDialog {
protected:
    // Turns the base fixture's game into a running one and builds the bar. The opener in these
    // tests is the bar itself, so opener_heard plays no part.
    void SetUp() override
    {
        AddManagerDialog::SetUp();
        // The base TearDown puts the saved value back, so it is not saved a second time.
        creation_database = nullptr;
        earlier_current = current_database;
        // The bar works on the current database, so it has to be the one the tests look at.
        current_database = creation;
        existing = new HUMAN_MANAGER();
        creation->add_human_manager(existing);
        existing->set_first_name(creation, "Dana");
        existing->set_last_name(creation, "Whitley");
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
        // The page is made after Dana has joined and the database is current, so it starts on a
        // complete game.
        bar = new UPPER_AREA_PAGE();
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        frames(1);
        // Lets the bar's request reach the dialog. TearDown registers null in its place, so the
        // opener does not outlast the test.
        register_setup_dialogs();
    }
    void TearDown() override
    {
        // Both slots of the area are cleared while the database still exists. Then the globals are
        // restored, and last the base deletes the database.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->current_slot());
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->pending_slot());
        register_screen_opener<ADD_MANAGER_DIALOG_REQUEST>(ADD_MANAGER_DIALOG_CLASS, nullptr);
        current_database = earlier_current;
        AddManagerDialog::TearDown();
    }
    // The bar's command 35, as its menu entry sends it.
    void open_from_bar()
    {
        // Takes the dialog from the popups, since the bar creates it and not the test. A failed
        // ASSERT_NE leaves just this helper: the calling test goes on with a null dialog.
        EXPECT_EQ(bar->handle(nullptr, 35, 0), 0);
        frames(4);
        dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
    }
    // Has to be asked before a test sets the pointer to null, else it would look for null among
    // the popups.
    bool dialog_open() const { return wm_state.popups.contains(dialog); }

    HUMAN_MANAGER* existing = nullptr;
    UPPER_AREA_PAGE* bar = nullptr;
    DATABASE* earlier_current = nullptr;
};

// A rename of the manager and a manager added, then the dialog left by
// Cancel or by Esc: it closes and the game is as it was.
TEST_F(TopBarManagersDialog, CancelAndEscCloseTheDialogAndStoreNothing)
{
    // Counts the texts the database holds, so a name left behind by a cancelled edit is noticed
    // even when no manager uses it.
    const int32_t names_before = creation->names.count;
    // Cancel comes first and Esc second, on the same game, so the second round also starts from
    // what the first one left.
    for (const bool escape : {false, true}) {
        open_from_bar();
        click_centre(list_entry(0));
        frames(3);
        type_into(control("First Name"), "Dane");
        press_dialog_button(dialog, "Add manager");
        frames(2);
        type_into(control("Last Name"), "Lind");
        // The new manager starts with Dane, the first name last typed, and gets Lind from the
        // form. The list shows edits that the game does not have yet.
        EXPECT_EQ(listed(), (std::vector<std::string>{"Dane Whitley (no team)", "Dane Lind (no team)"}));
        if (escape)
            key(SDLK_ESCAPE);
        else
            press_dialog_button(dialog, "Cancel");
        frames(10);
        // Checked while the pointer still holds the old address.
        EXPECT_FALSE(dialog_open()) << (escape ? "Esc" : "Cancel");
        dialog = nullptr;
        EXPECT_EQ(creation->human_managers.count, 1) << (escape ? "Esc" : "Cancel");
        EXPECT_STREQ(existing->get_full_name(false).c_str(), "Dana Whitley") << (escape ? "Esc" : "Cancel");
        EXPECT_EQ(creation->names.count, names_before) << (escape ? "Esc" : "Cancel");
    }
}

// OK stores the rename and the manager added, once, and closes; the bar
// takes the new manager's password as its salted hash.
TEST_F(TopBarManagersDialog, OkStoresTheEditsOnceAndCloses)
{
    // Edits an existing manager and a new one in the same session, so OK has two kinds of change
    // to store.
    open_from_bar();
    click_centre(list_entry(0));
    frames(3);
    type_into(control("First Name"), "Dane");
    press_dialog_button(dialog, "Add manager");
    frames(2);
    // Both names are typed because the form of a new manager opens with the names last used.
    type_into(control("First Name"), "Cora");
    type_into(control("Last Name"), "Lind");
    choose_list_item(control("Select Team"), "Corran Owls");
    frames(2);
    EXPECT_EQ(creation->human_managers.count, 1) << "nothing before OK";
    // Through the bar the button is called OK. The caption Start Game belongs to the dialogs the
    // base fixture opens.
    press_dialog_button(dialog, "OK");
    frames(10);
    EXPECT_FALSE(dialog_open());
    dialog = nullptr;
    ASSERT_EQ(creation->human_managers.count, 2);
    EXPECT_STREQ(existing->get_full_name(false).c_str(), "Dane Whitley");
    HUMAN_MANAGER* added = manager_at(1);
    EXPECT_STREQ(added->get_full_name(false).c_str(), "Cora Lind");
    const TEAM* corran = creation->get_team(3);
    EXPECT_EQ(added->team_id, corran->team_id);
    // The link between manager and club runs both ways: his team_id and the club's human_id have
    // to agree.
    EXPECT_EQ(corran->human_id, added->id) << "the bar hands him his team";
    // A manager made by the dialog starts at 1, as the first test shows, and the confirmation
    // takes it down to 0.
    EXPECT_EQ(added->new_manager, 0) << "confirmed";
    EXPECT_TRUE(add_manager_dialog_answers.edits.empty()) << "the bar applied and cleared the answers";
}

}  // namespace

namespace {

// The commissioner's invitation: offered only in an online league the
// service does not host; refused with a box while something the mail needs
// is missing; else the mail link goes to the mail program.
TEST_F(AddManagerDialog, TheQuickStartEmailIsOfferedInAnOnlineLeagueAndNeedsItsData)
{
    namespace fs = std::filesystem;
    // An unset variable and an empty one both lead to /tmp.
    const char* home = std::getenv("DUVA_HOME");
    const fs::path root = fs::path(home && home[0] ? home : "/tmp") / "quick_start_mail";
    // Clears what an earlier run left, above all an old mail.txt, which would make a refused mail
    // look sent.
    fs::remove_all(root);
    fs::create_directories(root / "templates");
    // The custom data folder is about to point at this directory, so the two templates are put
    // where the dialog will look for them.
    for (const char* name : {"quick_start_email.tpl", "quick_start_email_body.tpl"})
        fs::copy(fs::path(installed_data_path()) / "templates" / name, root / "templates" / name);
    FOLDER custom;
    // The folder takes just a path that exists, so the directories are made before this.
    ASSERT_TRUE(custom.set_path_if_exists(root.c_str()));
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    add_path_macro("$MYCUSTDATA", &custom);
    const fs::path log = root / "mail.txt";
    const fs::path script = root / "mailer.sh";
    // The script appends its first argument and a line end to the log. The stream is a temporary
    // and closes at the end of the statement, so the file is complete before it is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    const KELM_STRING saved_browser = my_browser_exe;
    // The mail link is passed to the program named here, so the test's script gets it and no real
    // mail program starts.
    my_browser_exe.set(script.c_str());
    DATABASE* earlier_current = current_database;
    current_database = creation;
    WORLD_SETTINGS& settings = creation->world->settings;

    // Not an online league, and one the service hosts: no such button.
    for (uint8_t registered : {0, 1}) {
        settings.online_league_mode = registered;
        settings.online_registered = registered;
        open(false);
        EXPECT_EQ(dialog->find_button(ADD_MANAGER_CODE_QUICK_START_EMAIL), nullptr) << int(registered);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    // Online but not registered is the one combination left that offers the button.
    settings.online_league_mode = 1;
    settings.online_registered = 0;
    settings.online_league_name.set("Valley League");
    open(false);
    ASSERT_NE(dialog->find_button(ADD_MANAGER_CODE_QUICK_START_EMAIL), nullptr);
    creation->world->ftp_league_file_download.files_url.empty();
    HUMAN_MANAGER* invited = manager_at(0);
    // Presses the button and returns title and text of each box that opened, or an empty string if
    // none did. The texts are read before the boxes are taken away. The removal stops at the first
    // popup that is no message box, which leaves the dialog open for the next call.
    const auto boxes_after_mail = [&] {
        press_dialog_button(dialog, "Create quick-start email");
        frames(2);
        std::string lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines += std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : "");
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        return lines;
    };
    // Neither the URL nor the address is there, and the message names the URL, so that is checked
    // first.
    EXPECT_EQ(boxes_after_mail(), "Error|Please add the league file download URL in the online league options first!");
    creation->world->ftp_league_file_download.files_url.set("https://files.example.com/valley/");
    EXPECT_EQ(boxes_after_mail(), "Error|Please enter an email address for this manager first!");
    EXPECT_FALSE(fs::exists(log)) << "nothing goes to the mail program while refused";
    // Set on the manager directly, with the dialog still open, so the press has to read the
    // address as it is now.
    invited->email_address.set("jim@example.com");
    EXPECT_EQ(boxes_after_mail(), "");
    // The mail program runs on its own; its line comes when it has run.
    std::stringstream sent;
    for (int i = 0; i < 300 && sent.str().find('\n') == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log);
        sent.str("");
        sent << in.rdbuf();
    }
    // Searching from position 0 for a match at 0 tests for a prefix. The address is encoded in the
    // link: @ becomes %40 and the dot %2E.
    EXPECT_EQ(sent.str().rfind("mailto:jim%40example%2Ecom?", 0), 0u) << sent.str();
    // Just the first word is looked for, so the check does not depend on how the space in the
    // league's name is encoded.
    EXPECT_NE(sent.str().find("Valley"), std::string::npos) << sent.str();

    current_database = earlier_current;
    my_browser_exe = saved_browser;
    fs::remove_all(root);
}

}  // namespace

namespace {

// The top bar's dialog on a running game guarded by a commissioner
// password: Dana Whitley plays; Cole Abbot is a commissioner running
// Brindle; Ada Ives is retired.
class GuardedManagersDialog : public TopBarManagersDialog {
protected:
    void SetUp() override
    {
        TopBarManagersDialog::SetUp();
        // Nobody was chosen by hand: Dana is the active manager from being added first. The tests
        // rely on her being the one played.
        ASSERT_EQ(creation->active_human_manager, existing);
        cole = add("Cole", "Abbot");
        ada = add("Ada", "Ives");
        ada->retired = 1;
        TEAM* brindle = creation->get_team(1);
        // The club is tied to Cole from both sides by hand. Retiring and deleting must undo the
        // club's side, so it has to be set for the tests to see it cleared.
        cole->team_id = brindle->team_id;
        brindle->human_team = 1;
        brindle->human_id = cole->id;
        // These rights are given so that retiring him has something to take away.
        cole->set_commissioner_mode(true);
        cole->gm_only = 1;
        cole->cannot_be_fired = 1;
        ASSERT_TRUE(creation->world->set_commish_password("chief"));
        // Nobody counts as logged in, so a guarded action has to ask for the password.
        creation->world->commissioner_logged_in = 0;
    }
    HUMAN_MANAGER* add(const char* first, const char* last)
    {
        // Joins the database before it is named, as that gives it its slot and id. The database
        // owns it from then on.
        auto* manager = new HUMAN_MANAGER();
        creation->add_human_manager(manager);
        manager->set_first_name(creation, first);
        manager->set_last_name(creation, last);
        return manager;
    }
    bool enabled(int32_t code) const
    {
        // A missing button counts as disabled, so a false result does not prove that the button is
        // there.
        WM_BUTTON* button = dialog->find_button(code);
        return button && button->enabled;
    }
    void select(const HUMAN_MANAGER* manager)
    {
        // Sends what a click on the list entry would send. The code carries the manager's id and
        // not his row, so deleted managers in between do not shift it.
        ADD_MANAGER_DIALOG::handle_callback(dialog->list_grid, dialog, ADD_MANAGER_CODE_SELECT + manager->id);
        frames(3);
    }
    // The topmost box's text, or the entry's title.
    std::string topmost() const
    {
        // Looks at the last popup alone. The prefix keeps an entry's title apart from a box with
        // the same words, and anything else, the dialog included, gives an empty string.
        WM_SCREEN_OBJECT* top = wm_state.popups.last();
        if (auto* box = dynamic_cast<MESSAGE_BOX*>(top))
            return box->text_box ? box->text_box->get_text() : "";
        if (auto* entry = dynamic_cast<ENTER_TEXT_DIALOG*>(top))
            return std::string("entry: ") + entry->get_title();
        return "";
    }
    // Presses the topmost popup's button of that type.
    int32_t answer(uint8_t type)
    {
        auto* top = dynamic_cast<DIALOG_BASE*>(wm_state.popups.last());
        EXPECT_NE(top, nullptr);
        // The press may open another popup above this one, as a wrong password does. So the
        // pressed popup is removed by its own pointer and not as the topmost.
        const int32_t result = top ? top->press_button(type) : 0;
        // The button is pressed by a direct call, so the window manager does not act on its result
        // and the removal it asks for is done here.
        if (result == WM_RESULT_REMOVE_POPUP && top)
            wm_remove_popup(dialog, top, true);
        frames(3);
        return result;
    }
    void type_password(const char* text)
    {
        // Sets the text in one go, without key presses, and checks that the entry hides it. The
        // assertions end this helper and not the test.
        auto* entry = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->input, nullptr);
        EXPECT_NE(entry->input->flags & TEXT_BOX_PASSWORD, 0) << "masked";
        entry->input->set_text(text);
    }

    // Typed into the topmost entry, which shows it.
    void type_into_entry(const char* text)
    {
        auto* entry = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_state.popups.last());
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->input, nullptr);
        // Unlike type_password it does not ask for masking, as the entry for a user name shows its
        // text.
        entry->input->set_text(text);
    }

    HUMAN_MANAGER* cole = nullptr;
    HUMAN_MANAGER* ada = nullptr;
};

TEST_F(GuardedManagersDialog, DeleteAndRetireWaitForAManagerOtherThanTheOnePlayed)
{
    open_from_bar();
    EXPECT_EQ(dialog->manager, nullptr);
    for (int32_t code : {ADD_MANAGER_CODE_DELETE, ADD_MANAGER_CODE_RETIRE})
        EXPECT_FALSE(enabled(code)) << code;
    // Dana is selected now, so the buttons stay off because she is the one played and no longer
    // for want of a selection.
    select(existing);
    for (int32_t code : {ADD_MANAGER_CODE_DELETE, ADD_MANAGER_CODE_RETIRE})
        EXPECT_FALSE(enabled(code)) << "the manager played: " << code;
    select(cole);
    for (int32_t code : {ADD_MANAGER_CODE_DELETE, ADD_MANAGER_CODE_RETIRE})
        EXPECT_TRUE(enabled(code)) << code;
    // The same button serves both ways, and its caption follows the selected manager.
    EXPECT_STREQ(dialog->find_button(ADD_MANAGER_CODE_RETIRE)->get_text(), "Retire");
    select(ada);
    EXPECT_STREQ(dialog->find_button(ADD_MANAGER_CODE_RETIRE)->get_text(), "Un-retire");
    // A retired manager's flags stay off, whatever the box says.
    for (int32_t code : {ADD_MANAGER_CODE_GM_ONLY, ADD_MANAGER_CODE_CANNOT_BE_FIRED}) {
        // A box of the test's own, already checked, is handed to the handler as if the user had
        // clicked it. The handler has to uncheck it as well as leave the manager alone.
        WM_CHECK_BOX box(nullptr, 0, 0, "", nullptr, nullptr, code);
        box.set_checked(true);
        ADD_MANAGER_DIALOG::handle_callback(&box, dialog, code);
        EXPECT_FALSE(box.is_checked()) << code;
    }
    EXPECT_EQ(ada->gm_only, 0);
    EXPECT_EQ(ada->cannot_be_fired, 0);
}

TEST_F(GuardedManagersDialog, RetiringAskesTheCommissionerPasswordAndAWrongOneChangesNothing)
{
    open_from_bar();
    select(cole);
    ADD_MANAGER_DIALOG::handle_callback(dialog->find_button(ADD_MANAGER_CODE_RETIRE), dialog, ADD_MANAGER_CODE_RETIRE);
    frames(2);
    EXPECT_EQ(topmost(), "entry: Main Commish Password");
    // First the wrong password. Everything about Cole and his club has to be as before, and the
    // dialog must be ready for another try.
    type_password("guess");
    EXPECT_EQ(answer(DIALOG_BUTTON_POSITIVE), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(topmost(), "You have entered the wrong password.");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_FALSE(cole->retired);
    EXPECT_TRUE(cole->is_commissioner());
    EXPECT_EQ(creation->get_team(1)->human_id, cole->id);

    ADD_MANAGER_DIALOG::handle_callback(dialog->find_button(ADD_MANAGER_CODE_RETIRE), dialog, ADD_MANAGER_CODE_RETIRE);
    frames(2);
    // The right password leads to the question and not yet to the change.
    type_password("chief");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_EQ(topmost(), "Do you really want to retire the manager Cole Abbot?");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_TRUE(cole->retired);
    EXPECT_FALSE(cole->is_commissioner()) << "a retired commissioner loses his rights";
    EXPECT_EQ(cole->gm_only, 0);
    EXPECT_EQ(cole->cannot_be_fired, 0);
    // Zero means no manager. The club must let go of him as well, or it would still name a retired
    // manager.
    EXPECT_EQ(creation->get_team(1)->human_id, 0) << "his club is free";
    // Index 1 because the list follows the slots, with Dana before him. A retired manager stays
    // listed, a deleted one does not.
    EXPECT_EQ(listed()[1], "Cole Abbot (retired)");
}

TEST_F(GuardedManagersDialog, DeletingMovesTheSelectionToTheFirstManagerLeft)
{
    open_from_bar();
    select(cole);
    ADD_MANAGER_DIALOG::handle_callback(dialog->find_button(ADD_MANAGER_CODE_DELETE), dialog, ADD_MANAGER_CODE_DELETE);
    frames(2);
    type_password("chief");
    answer(DIALOG_BUTTON_POSITIVE);
    frames(3);
    // Deleting sets a mark and keeps the record, so the pointer can still be read here.
    EXPECT_TRUE(cole->deleted);
    // Dana is the first one left. The form must not stay on a manager who is no longer in the
    // list.
    EXPECT_EQ(dialog->manager, existing);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Dana Whitley (no team)", "Ada Ives (retired)"}));
}

// The list reaches every manager, whatever his id.
TEST_F(GuardedManagersDialog, AManagerOfAHighIdIsSelectedFromTheList)
{
    // Ids follow the slots: the slots between hold one deleted record, so
    // the list stays short (a record of its own each takes long to make).
    // It is marked deleted once Lars has his slot after them (a deleted
    // slot would be given again).
    auto* gone = new HUMAN_MANAGER();
    // 3 at this point, for Dana, Cole and Ada: the first slot to be emptied again at the end.
    const int32_t first_filler = creation->human_managers.count;
    // Fills slots 3 to 1198 with the same pointer. Lars then gets slot 1199 and so the id 1200.
    while (creation->human_managers.count < 1199)
        creation->human_managers.add(gone);
    HUMAN_MANAGER* late = add("Lars", "Moen");
    gone->deleted = 1;
    EXPECT_EQ(late->id, 1200);
    open_from_bar();
    // A failure in open_from_bar ends just that helper, so the test may arrive here without a
    // dialog and still has to clean up below.
    if (dialog) {
        select(late);
        EXPECT_EQ(dialog->manager, late);
        EXPECT_STREQ(dialog->first_name_text.c_str(), "Lars");
        // The dialog shows Lars, so it goes before his record is deleted.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    frames(2);
    // The game lets go of the shared filler and of Lars before it ends.
    const auto keep = creation->human_managers.delete_callback;
    // With its callback in place the array would delete an entry as it is removed, and the shared
    // filler stands in more than a thousand slots. With none the slots are just emptied.
    creation->human_managers.delete_callback = nullptr;
    // Each removal moves the rest down, so the same index is taken until three managers are left.
    while (creation->human_managers.count > first_filler)
        creation->human_managers.remove_at(first_filler);
    // Back in place for the managers that stay, who are freed with the database.
    creation->human_managers.delete_callback = keep;
    // Once each by hand, as the array no longer holds them.
    delete gone;
    delete late;
}

}  // namespace

namespace {

// The personal rows: the nations by demonym, the birth years from 90 before
// the world's start to the game's year once it has moved past the start,
// each choice his and remembered for the next manager.
TEST_F(AddManagerDialog, NationAndBirthDateAreHisAndRememberedForTheNext)
{
    creation->world->settings.starting_year = 2013;
    // Later than the starting year, so the last birth year offered shows which of the two years it
    // follows.
    creation->world->current_date.set_date(5, 2016, 2);
    open(true);
    auto* nations = dynamic_cast<WM_LIST_BOX*>(control("Nationality"));
    ASSERT_NE(nations, nullptr);
    std::vector<std::string> offered;
    for (int32_t i = 0; i < nations->popup->item_count; ++i)
        offered.push_back(nations->popup->get_item(i)->get_text());
    // In order of demonym. The ids, 206 and 40, would give the opposite order.
    EXPECT_EQ(offered, (std::vector<std::string>{"American", "Canadian"}));
    // Each item shows its nation's flag, and the box the chosen one's.
    for (const auto& [index, top_colour] : {std::pair<int32_t, uint32_t>{0, BLUE}, {1, RED}}) {
        const IMAGE& flag = nations->popup->get_item(index)->icon;
        ASSERT_TRUE(flag.has_pixels()) << offered[size_t(index)];
        // The corner pixel lies in the upper band, which has a different colour for each nation.
        // The comparison is loose because scaling blends the pixels.
        EXPECT_TRUE(near_colour(flag.get_pixel(0, 0), top_colour)) << offered[size_t(index)];
    }
    // Each flag at the line's height in its proportions, before the text
    // past a gap, in the menu and in the box: the entry's picture taken
    // whole lay over the text, a stripe of its middle.
    std::vector<const WM_BUTTON*> shown{nations};
    for (int32_t i = 0; i < nations->popup->item_count; ++i)
        shown.push_back(nations->popup->get_item(i));
    for (const WM_BUTTON* entry : shown) {
        SCOPED_TRACE(entry->get_text());
        EXPECT_EQ(entry->icon.height, entry->font_y_size) << "the flag is not at the line's height";
        // Compares proportions without division. At a height of 15 the exact width is 22.5; a
        // width of 22 gives 880 against 900, well within 60. The limit allows the width to be off
        // by one and a half pixels.
        EXPECT_NEAR(entry->icon.width * FLAG_HEIGHT, entry->icon.height * FLAG_WIDTH, FLAG_WIDTH) << "out of shape";
        EXPECT_NE(entry->button_flags & WM_BUTTON_ICON_LEFT, 0u) << "the flag is not before the text";
        EXPECT_NE(entry->button_flags & WM_BUTTON_ICON_ATTACH, 0u);
        EXPECT_GE(entry->x_spacing, 3) << "the flag touches the text";
    }
    auto* born = dynamic_cast<DATE_SELECTOR*>(control("Date of Birth"));
    ASSERT_NE(born, nullptr);
    // Counted from the starting year, so 1923, and not from the current one.
    EXPECT_EQ(born->first_year, 2013 - 90);
    EXPECT_EQ(born->last_year, 2016) << "the game has moved past its start year";

    EXPECT_TRUE(near_colour(nations->icon.get_pixel(0, 0), BLUE)) << "the box shows the American flag";
    choose_list_item(nations, "Canadian");
    EXPECT_TRUE(near_colour(nations->icon.get_pixel(0, 0), RED)) << "the box shows the Canadian flag";
    EXPECT_EQ(dialog->manager->nation_id, 40);
    // Written to the user's record along with the manager, which is how the next manager gets it
    // as a starting value.
    EXPECT_EQ(local_user.nation_id, 40);
    CALENDAR_DATE date;
    date.set_date(7, 1980, 4);
    born->set_date(date);
    // Setting the date on the selector is followed by a direct call with its code, so the handler
    // reads the date as after a user's choice.
    ADD_MANAGER_DIALOG::handle_callback(born, dialog, ADD_MANAGER_CODE_BIRTH_DATE);
    EXPECT_EQ(dialog->manager->date_of_birth.year, 1980);
    // 2016 less 1980 is 36, but his birthday has not yet come in the game's year, so 35.
    EXPECT_EQ(dialog->manager->age, 35);
    EXPECT_EQ(local_user.birth_date.year, 1980);
}

}  // namespace

namespace {

// Dana plays and is no commissioner: she gives no one commissioner rights
// or a club, whatever the boxes and the menu would send.
TEST_F(GuardedManagersDialog, OnlyACommissionerGivesRightsAndClubsToAnotherManager)
{
    // Back in play, so a refusal below comes from Dana's lack of rights and not from Ada's
    // retirement.
    ada->retired = 0;
    open_from_bar();
    select(ada);
    WM_CHECK_BOX box(nullptr, 0, 0, "", nullptr, nullptr, ADD_MANAGER_CODE_COMMISSIONER);
    box.set_checked(true);
    ADD_MANAGER_DIALOG::handle_callback(&box, dialog, ADD_MANAGER_CODE_COMMISSIONER);
    EXPECT_FALSE(box.is_checked());
    EXPECT_FALSE(ada->is_commissioner());
    auto* teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    // The menu is made to show the club first, as the handler works from what the control holds.
    // The refusal must then hold for the stored team.
    teams->select_by_value(creation->get_team(2)->team_id, true);
    ADD_MANAGER_DIALOG::handle_callback(teams, dialog, ADD_MANAGER_CODE_TEAM);
    EXPECT_EQ(ada->team_id, 0);
}

// Dana, a commissioner now, hands Ada a club: the question names both, its
// Cancel leaves Ada without one and the list as it was, its OK makes the
// club hers at once; "Start Unemployed" frees Cole's club at once.
TEST_F(GuardedManagersDialog, ACommissionerAssignsAClubAfterTheQuestion)
{
    // Set before the dialog opens, so the form is built for a commissioner and the team menu is
    // enabled.
    existing->set_commissioner_mode(true);
    ada->retired = 0;
    TEAM* club = creation->get_team(2);
    open_from_bar();
    select(ada);
    auto* teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    EXPECT_TRUE(teams->enabled);
    teams->select_by_value(club->team_id, true);
    ADD_MANAGER_DIALOG::handle_callback(teams, dialog, ADD_MANAGER_CODE_TEAM);
    frames(2);
    EXPECT_EQ(topmost(), std::string("Do you really want to assign the manager Ada Ives to ") + club->name.c_str() + "?");
    // Refusing must undo nothing in the database, since nothing may be written before the answer.
    answer(DIALOG_BUTTON_NEGATIVE);
    EXPECT_EQ(ada->team_id, 0);
    EXPECT_EQ(club->human_team, 0);
    // Fetched anew because the form may have been built again after the answer, and the old
    // pointer may be stale.
    teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    // 0 is the value of Start Unemployed. The menu was on the club when the question came, so it
    // has to be set back.
    EXPECT_EQ(teams->selected_value, 0) << "the list shows her as she is";

    teams->select_by_value(club->team_id, true);
    ADD_MANAGER_DIALOG::handle_callback(teams, dialog, ADD_MANAGER_CODE_TEAM);
    frames(2);
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_EQ(ada->team_id, club->team_id);
    EXPECT_EQ(club->human_team, 1);
    // All three fields are checked, as the club is hers just when both sides name each other.
    EXPECT_EQ(club->human_id, ada->id);
    EXPECT_TRUE(dialog->changed);

    select(cole);
    teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    // Giving up a club brings no question here: the change is there after the frames, with no
    // popup answered.
    teams->select_by_value(0, true);
    ADD_MANAGER_DIALOG::handle_callback(teams, dialog, ADD_MANAGER_CODE_TEAM);
    frames(2);
    EXPECT_EQ(cole->team_id, 0);
    EXPECT_EQ(creation->get_team(1)->human_id, 0) << "his club is free";
}

// An official online league: a manager with a service account shows its
// user name, one without offers the button, whose entry needs a club first;
// a club is assigned only while the user is logged in to the service.
TEST_F(GuardedManagersDialog, AnOfficialOnlineLeagueAsksForTheServiceAccount)
{
    existing->set_commissioner_mode(true);
    ada->retired = 0;
    // Both settings together make the league an official one. With the first alone it would be a
    // league the service does not host.
    creation->world->settings.online_league_mode = 1;
    creation->world->settings.online_registered = 1;
    // Cole has an account and Ada has none, so the same row is seen in both forms.
    cole->online_user_id = 5;
    cole->online_user_name.set("cole_a");
    open_from_bar();
    select(cole);
    EXPECT_EQ(text_of(control("SKARVET user name")), "cole_a");

    select(ada);
    // For Ada the row holds a button and not a plain text, which the cast checks.
    auto* account = dynamic_cast<WM_BUTTON*>(control("SKARVET user name"));
    ASSERT_NE(account, nullptr);
    EXPECT_STREQ(account->get_text(), "Click to assign an SKARVET user account");
    // The code carries her id, as with the selection, so the handler knows whose account is meant.
    ADD_MANAGER_DIALOG::handle_callback(account, dialog, ADD_MANAGER_CODE_ONLINE_ACCOUNT + ada->id);
    frames(2);
    EXPECT_EQ(topmost(), "entry: Enter SKARVET User Name");
    type_into_entry("  casey ");
    answer(DIALOG_BUTTON_POSITIVE);
    // The name is typed, but without a club the account is not assigned. The box has to be closed
    // before the next step.
    EXPECT_EQ(topmost(), "You need to select a team for this manager!");
    answer(DIALOG_BUTTON_POSITIVE);

    auto* teams = dynamic_cast<WM_LIST_BOX*>(control("Select Team"));
    ASSERT_NE(teams, nullptr);
    teams->select_by_value(creation->get_team(2)->team_id, true);
    // Dana is a commissioner and could assign the club in an ordinary league, so this refusal
    // comes from the missing login alone.
    ADD_MANAGER_DIALOG::handle_callback(teams, dialog, ADD_MANAGER_CODE_TEAM);
    frames(2);
    EXPECT_EQ(topmost(),
              "This league is an official DUVA online league. You need to log in to assign GMs to teams.");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_EQ(ada->team_id, 0);
}

// An official online league frees a manager's club on the service before he
// is deleted or retired: without the login neither happens.
TEST_F(GuardedManagersDialog, AnOfficialLeaguesManagerLeavesOnlyThroughTheService)
{
    creation->world->settings.online_league_mode = 1;
    creation->world->settings.online_registered = 1;
    open_from_bar();
    select(cole);
    ADD_MANAGER_DIALOG::handle_callback(dialog->find_button(ADD_MANAGER_CODE_DELETE), dialog, ADD_MANAGER_CODE_DELETE);
    frames(2);
    // The password is right, so what stops the deletion comes after that check.
    type_password("chief");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_EQ(topmost(), "This league is an official DUVA online league. You need to log in to release a manager's "
                         "team.");
    answer(DIALOG_BUTTON_POSITIVE);
    EXPECT_FALSE(cole->deleted);
    // The club still names Cole, so the two sides agree as before the attempt.
    EXPECT_EQ(creation->get_team(1)->human_id, cole->id) << "his club stays his";
}

}  // namespace

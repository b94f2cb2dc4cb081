// The select manager dialog over a game of four managers: the rows it
// lists and the one db.cfg preselects, the double click's 600 ms, the
// password entry (the commissioner password opens any manager, a wrong one
// changes nothing), the choice kept in db.cfg, and required mode's Cancel
// that closes the game.

#include "pages/setup_dialogs/select_manager_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Builds a game with five managers in its database, of whom three are listed, and drives the
// dialog by frames, callbacks and button presses. Each test starts with no quick start choice
// pending.
class SelectManagerDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // Kept because the dialog reads the global current_database, which TearDown() must put
        // back.
        earlier_current = current_database;
        database = new DATABASE("Select.lg");
        database->world = new WORLD(database);
        database->is_open = 1;
        current_database = database;
        fs::create_directories(root / "settings");
        settings = new FOLDER();
        ASSERT_TRUE(settings->set_path_if_exists((root / "settings").c_str()));
        // db.cfg is looked for in this folder; the helpers below read and write the same file.
        database->settings_folder = settings;
        TEAM* team = new TEAM("Brindle", "Brindle", "Owls");
        database->add_team(team);
        // Added out of name order; Ives is retired, Quill deleted.
        add("Nora", "Webb", false);
        add("Ada", "Ives", false)->retired = 1;
        // Cole comes before Ben here and so has the lower id, which puts him first of the two
        // Abbots in the dialog.
        add("Cole", "Abbot", true);
        add("Finn", "Quill", false)->deleted = 1;
        add("Ben", "Abbot", false);
        // The only manager with a team; the others show dashes in the team column.
        manager_named("Webb")->team_id = team->team_id;
        quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
    }
    void TearDown() override
    {
        // Popups go first, while the database still exists, because the dialog keeps pointers to
        // its managers.
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_state.popups.last(), true);
        quick_start_manager_choice = QUICK_START_MANAGER_CHOICE();
        current_database = earlier_current;
        database->is_open = 0;
        delete database;  // and the settings folder it owns
        SKINNED_BENCH::TearDown();
    }
    // Hands the manager to the database and returns him so that a caller can set further flags in
    // the same line.
    HUMAN_MANAGER* add(const char* first, const char* last, bool commissioner)
    {
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        DATABASE::add_first_name(database, first);
        DATABASE::add_last_name(database, last);
        manager->set_first_name(database, first);
        manager->set_last_name(database, last);
        if (commissioner)
            manager->set_commissioner_mode(true);
        return manager;
    }
    // Searches the database and not the dialog, so it also finds the retired Ives and the deleted
    // Quill. It returns the first match, which makes "Abbot" ambiguous; a test that needs a
    // certain Abbot uses the first name.
    HUMAN_MANAGER* manager_named(const char* last) const
    {
        for (int32_t i = 0; i < database->human_managers.count; ++i) {
            auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
            if (manager->get_last_name().equals_string(KELM_STRING(last)))
                return manager;
        }
        return nullptr;
    }
    HUMAN_MANAGER* manager_named_first(const char* first) const
    {
        for (int32_t i = 0; i < database->human_managers.count; ++i) {
            auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
            if (manager->get_first_name().equals_string(KELM_STRING(first)))
                return manager;
        }
        return nullptr;
    }
    // Writes db.cfg through a CONFIG_FILE of its own, before the dialog under test is opened.
    void store_current(int32_t id)
    {
        CONFIG_FILE file(settings, "db.cfg", false);
        ASSERT_TRUE(file.set_value("current_manager", std::to_string(id).c_str()));
    }
    // A game whose db.cfg names no manager yet.
    void forget_settings()
    {
        // The open settings object has to go together with the file, and the pointer must be null
        // afterwards, because make_current() writes through it whenever it is set.
        delete database->settings_file;
        database->settings_file = nullptr;
        fs::remove(root / "settings" / "db.cfg");
    }
    // Opens the file anew, so it sees what has reached the disk. A missing key gives -1.
    int32_t stored_current() const
    {
        CONFIG_FILE file(settings, "db.cfg", false);
        int32_t id = -1;
        return file.get_int("current_manager", &id) ? id : -1;
    }
    SELECT_MANAGER_DIALOG* open(bool required = false)
    {
        dialog = new SELECT_MANAGER_DIALOG(required);
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        // The rows do not exist until monitor() has run, and a quick start opens its password
        // entry from there as well, so a few frames pass before a test looks.
        frames(3);
        return dialog;
    }
    // One text for each row with its cells joined by bars, such as "*|Cole Abbot|---" for a
    // commissioner without a team.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (int32_t r = 0; r < dialog->grid->row_count; ++r) {
            std::string row;
            for (int32_t c = 0; c < 3; ++c)
                if (auto* cell = dynamic_cast<WM_BUTTON*>(dialog->grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                    row += std::string(c ? "|" : "") + cell->get_text();
            texts.push_back(row);
        }
        return texts;
    }
    bool select_enabled() const
    {
        WM_BUTTON* select = dialog->find_button(SELECT_MANAGER_CODE_SELECT);
        return select && select->enabled;
    }
    // A click on the row at that time after the last one.
    void click_row(int32_t index, uint32_t after_ms)
    {
        // Moves the bench's clock by hand, so no test waits for real time. The frame after the
        // callback lets monitor() note the time of the click, which the next click is measured
        // against.
        wm_test::BENCH_CLOCK::now_ms += after_ms;
        // The grid only serves as a sender that is not null; the index is the code that a cell of
        // that row would send.
        SELECT_MANAGER_DIALOG::handle_callback(dialog->grid, dialog, index);
        frames(1);
    }
    ENTER_TEXT_DIALOG* password_entry() const
    {
        // Null when the topmost popup is something else, such as the dialog itself, so it also
        // tells whether an entry was opened.
        return dynamic_cast<ENTER_TEXT_DIALOG*>(wm_state.popups.last());
    }

    DATABASE* database = nullptr;
    DATABASE* earlier_current = nullptr;
    FOLDER* settings = nullptr;
    SELECT_MANAGER_DIALOG* dialog = nullptr;
};

TEST_F(SelectManagerDialog, ListsTheActiveManagersByLastNameAndSkipsARetiredStoredOne)
{
    // Ives is in db.cfg but not in the list, so no row matches the stored id.
    store_current(manager_named("Ives")->id);
    open();
    EXPECT_STREQ(dialog->get_title(), "SELECT MANAGER");
    EXPECT_EQ(rows(), (std::vector<std::string>{"*|Cole Abbot|---", " |Ben Abbot|---", " |Nora Webb|Brindle Owls"}))
        << "Abbot before Webb, the two Abbots by id";
    EXPECT_EQ(dialog->selected_index, -1) << "the stored manager retired: nothing highlighted";
    EXPECT_FALSE(select_enabled());
    // Enter with nothing highlighted does nothing.
    key(SDLK_RETURN);
    frames(2);
    EXPECT_TRUE(wm_state.popups.contains(dialog));
    EXPECT_EQ(database->active_human_manager, manager_named("Webb")) << "unchanged";
}

TEST_F(SelectManagerDialog, ClicksWithinSixHundredMillisecondsConfirmAndTheChoiceIsKept)
{
    // One gap on each side of the 600 ms limit.
    const struct {
        uint32_t apart_ms;
        bool confirms;
    } cases[] = {{500, true}, {700, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart_ms);
        // Each round starts without a stored manager: nothing is preselected, and a round that
        // confirms nothing must still read -1 at its end.
        forget_settings();
        // Row 1 is Ben Abbot, so with Webb active a change of manager can be told from no change.
        database->active_human_manager = manager_named("Webb");
        open();
        click_row(1, 0);
        EXPECT_EQ(dialog->selected_index, 1);
        EXPECT_TRUE(select_enabled());
        // Taken before the second click, since a confirmed dialog closes and its list can no
        // longer be read.
        const HUMAN_MANAGER* chosen = dialog->managers[1];
        // 500 ms after the first click this confirms. After 700 ms it only selects the row again,
        // and the dialog stays.
        click_row(1, c.apart_ms);
        frames(2);
        EXPECT_EQ(wm_state.popups.contains(dialog), !c.confirms);
        EXPECT_EQ(database->active_human_manager == chosen, c.confirms);
        EXPECT_EQ(stored_current(), c.confirms ? chosen->id : -1);
        // Only the round that did not confirm still has its dialog open; it is removed so that the
        // next round starts clean.
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        frames(2);
    }
}

TEST_F(SelectManagerDialog, APasswordIsAskedAndTheCommissionerPasswordOpensAnyManager)
{
    HUMAN_MANAGER* webb = manager_named("Webb");
    webb->use_password = 1;
    ASSERT_TRUE(webb->set_password("owl-feather"));
    // Belongs to the world and not to Webb, yet the last case below opens Webb with it.
    ASSERT_TRUE(database->world->set_commish_password("chief"));
    database->active_human_manager = manager_named("Ives");
    store_current(webb->id);
    // A wrong text and an empty one are both refused: the entry lets an empty text through, and
    // the password check turns it down.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"guess", false}, {"", false}, {"owl-feather", true}, {"chief", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        database->active_human_manager = manager_named("Ives");
        // Starts unlocked, so that a refused password shows whether the dialog locks the
        // commissioner again.
        database->world->commissioner_logged_in = 1;
        store_current(webb->id);
        open();
        ASSERT_TRUE(select_enabled()) << "db.cfg's manager is highlighted";
        // 0 means that the dialog stays open under the password entry; the manager is not switched
        // yet.
        EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), 0);
        frames(2);
        ENTER_TEXT_DIALOG* entry = password_entry();
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->get_title(), "Enter Password of Nora Webb");
        ASSERT_NE(entry->input, nullptr);
        EXPECT_NE(entry->input->flags & TEXT_BOX_PASSWORD, 0) << "masked";
        entry->input->set_text(c.typed);
        // Pressed directly, so the result of check_entered_password() comes back to the test and
        // can be compared.
        const int32_t result = entry->press_button(DIALOG_BUTTON_POSITIVE);
        EXPECT_EQ(database->active_human_manager == webb, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(result, WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
            EXPECT_EQ(stored_current(), webb->id);
        } else {
            EXPECT_EQ(result, WM_RESULT_REMOVE_POPUP);
            frames(2);
            // The error box was put over the dialog before the press returned, so it is the
            // topmost popup.
            auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.last());
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(box->text_box->get_text(), "You have entered the wrong password.");
            EXPECT_EQ(database->world->commissioner_logged_in, 0) << "the unlock is cleared first";
        }
        // Only the commissioner password leaves the unlock set. Webb's own password is accepted
        // too, but the lock taken before the check remains.
        EXPECT_EQ(database->world->commissioner_logged_in, std::string(c.typed) == "chief" ? 1 : 0);
        // Closes whatever the press left open, so that the next round's entry is not confused with
        // an older popup.
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_state.popups.last(), true);
        frames(2);
    }
}

// The manager a quick join's mail names is asked for at once with the
// mailed password filled in; a mail without a password leaves the choice
// to the user. Either way the choice is taken once.
TEST_F(SelectManagerDialog, AQuickJoinsManagerIsAskedForOnceWithTheMailedPassword)
{
    HUMAN_MANAGER* webb = manager_named("Webb");
    webb->use_password = 1;
    ASSERT_TRUE(webb->set_password("owl-feather"));
    // An empty password stands for a mail that names the manager only.
    const struct {
        const char* mailed;
        bool asked;
    } cases[] = {{"owl-feather", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mailed);
        database->active_human_manager = manager_named("Ives");
        quick_start_manager_choice.manager_id = webb->id;
        quick_start_manager_choice.password = c.mailed;
        // No button is pressed by the test: the constructor takes the choice, and the frames
        // inside open() refresh the rows and press Select.
        open();
        EXPECT_EQ(quick_start_manager_choice.manager_id, -1) << "taken once";
        ENTER_TEXT_DIALOG* entry = password_entry();
        // In the second round db.cfg already names Webb, stored by the first one. He may be
        // highlighted, but without a password nothing requests the confirmation and no entry
        // opens.
        ASSERT_EQ(entry != nullptr, c.asked);
        if (c.asked) {
            EXPECT_STREQ(entry->get_title(), "Enter Password of Nora Webb");
            EXPECT_STREQ(entry->get_text(), "owl-feather");
            entry->press_button(DIALOG_BUTTON_POSITIVE);
            // The password filled in from the mail is enough; nothing was typed.
            EXPECT_EQ(database->active_human_manager, webb);
        }
        while (wm_state.popups.count() > 0)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_state.popups.last(), true);
        frames(2);
    }
}

TEST_F(SelectManagerDialog, RequiredModesCancelClosesTheGame)
{
    open(true);
    // Required mode gives the Cancel button a code of its own, so finding it by that code shows
    // that the mode reached the constructor.
    WM_BUTTON* cancel = dialog->find_button(SELECT_MANAGER_CODE_REQUIRED_CANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_NEGATIVE), WM_RESULT_REMOVE_POPUP);
    // The game is closed but the object remains, which TearDown() relies on when it deletes the
    // database.
    EXPECT_EQ(database->is_open, 0);
}

// A commissioner made the active manager tells the top bar, and in an
// official online league takes the service account the user is logged in
// with when he has none; the service's user data name it.
class SelectManagerDialogOnline : public SelectManagerDialog {
protected:
    // Adds a scripted service and a top bar to the game of the base class, whose SetUp() has to
    // run first.
    void SetUp() override
    {
        SelectManagerDialog::SetUp();
        earlier_client = online_league_interface;
        client.service_url.set(service.url().c_str());
        // The account is number 31, while the tests log in as user 7. An account of 31 can
        // therefore only have come from the user data.
        service.script(ONLINE_ACT_USER_DATA, FAKE_ONLINE_SERVICE::declaration() +
                                                 "<A><SUCCESS code='ok'/><USERDATA userid='31' username='casey'/></A>");
        online_league_interface = &client;
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
        // The bar has to exist for make_current() to have something to tell.
        bar = new UPPER_AREA_PAGE();
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        frames(1);
    }
    // Undoes the additions before the base class takes the game down: the bar leaves both slots of
    // its area, and the global no longer points at a member of this fixture.
    void TearDown() override
    {
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->current_slot());
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->pending_slot());
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier_client;
        SelectManagerDialog::TearDown();
    }
    // Counts all user data requests since the fixture was built, so a test compares the number
    // before and after its step.
    int32_t user_data_requests()
    {
        int32_t count = 0;
        for (const FAKE_SERVICE_REQUEST& request : service.requests_seen())
            count += request.act == ONLINE_ACT_USER_DATA;
        return count;
    }

    // Declared before the client that talks to it, so it is destroyed after it.
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier_client = nullptr;
    UPPER_AREA_PAGE* bar = nullptr;
};

TEST_F(SelectManagerDialogOnline, ACommissionerTellsTheBarAndTakesTheLoggedInAccount)
{
    // The first row is the one case in which an account is taken. Each later row changes one
    // condition of it, and none of them may send a request.
    const struct {
        const char* why;
        const char* chosen;
        bool official;
        bool logged_in;
        int32_t account_before;
        int32_t account_after;
        int32_t requests;
    } cases[] = {
        {"an official league's commissioner without an account", "Abbot", true, true, 0, 31, 1},
        {"his account is kept", "Abbot", true, true, 5, 5, 0},
        {"a league of its own has no service accounts", "Abbot", false, true, 0, 0, 0},
        {"without a login the service is not asked", "Abbot", true, false, 0, 0, 0},
        {"a manager without rights", "Webb", true, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The league stays an online one in all rows; only its registration decides whether it
        // counts as official.
        database->world->settings.online_league_mode = 1;
        database->world->settings.online_registered = c.official ? 1 : 0;
        client.user_id = c.logged_in ? 7 : 0;
        client.session_key.set(c.logged_in ? "SK" : "");
        // Cole is the commissioner of the two Abbots, so he is looked up by his first name.
        HUMAN_MANAGER* chosen = std::string(c.chosen) == "Abbot" ? manager_named_first("Cole") : manager_named("Webb");
        ASSERT_NE(chosen, nullptr);
        // Set in each round, because the same manager is used again and would otherwise keep the
        // account of the round before.
        chosen->online_user_id = c.account_before;
        chosen->online_user_name.set(c.account_before ? "kept" : "");
        bar->commissioner_chosen = false;
        const int32_t requests_before = user_data_requests();
        open();
        // Called directly, without a click or a password, so that only the effects of the switch
        // are tested.
        dialog->make_current(chosen);
        EXPECT_EQ(database->active_human_manager, chosen);
        // Without a login the count is 0 as well: the call is made but fails before anything is
        // sent.
        EXPECT_EQ(user_data_requests() - requests_before, c.requests);
        EXPECT_EQ(chosen->online_user_id, c.account_after);
        EXPECT_STREQ(chosen->online_user_name.c_str(), c.account_after == 31  ? "casey"
                                                       : c.account_after == 5 ? "kept"
                                                                              : "");
        // Asked of the manager and not listed in the table: true for Cole in the first four rows,
        // false for Webb in the last.
        const bool commissioner = chosen->has_commissioner_rights();
        EXPECT_EQ(bar->commissioner_chosen, commissioner);
        // The bar's next frame once the dialog is gone starts its request
        // check with it.
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        frames(2);
        EXPECT_FALSE(bar->commissioner_chosen);
    }
}

}  // namespace

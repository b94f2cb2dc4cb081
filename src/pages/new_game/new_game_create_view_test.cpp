// The "Create Game" view and the page's commands on the skinned bench: what
// the user types, ticks and presses reaches the world being composed, and
// the model's refusals come back as boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_composition.h"
#include "model/staff/human_manager.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_test_support.h"
#include "pages/setup_dialogs/add_manager_dialog.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/startup_settings.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The argument order is month, year, day of month, the same as set_date takes, so day(2, 2028, 29)
// is 29 February 2028.
CALENDAR_DATE day(int month, int year, int day_of_month)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day_of_month);
    return date;
}

// Every test starts with a fresh one-nation world in the creation database, no league in it, and
// the wizard setting off. The tests then drive the page either with real key events or by calling
// handle_page with the code a widget would send, and look at the model as well as at the widgets.
class NewGameCreateView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // A fixed seed makes the draws from the game's random source repeat from one run to the
        // next.
        duva_srand(20260102);
        // The user's setting is global, so it is kept here and put back in TearDown. At 0 the
        // constructor cannot ask for the wizard on account of the setting; a wizard popup would
        // otherwise lie on top and hide the boxes the tests look for.
        saved_wizard_setting = local_user.new_game_option;
        local_user.new_game_option = 0;
        // The flag is global too: left true by an earlier test, it would make the first monitor
        // call try to start the game.
        start_game_requested = false;
        register_setup_dialogs();
        register_new_game_pages();
        // This makes the creation database, which compose_world dereferences; hence the assertion
        // between the two calls.
        prepare_new_game_page();
        ASSERT_NE(creation_database, nullptr);
        compose_world();
    }
    // A world of one nation with enough cities for the leagues, in 2030.
    static void compose_world()
    {
        WORLD* world = creation_database->world;
        // The starting year and the current date are separate values, and both are set so that
        // they agree at first. The year test relies on them being able to differ.
        world->settings.starting_year = 2030;
        world->current_date.set_date(1, 2030, 1);
        // The nation goes into the world before the state, and the state before the cities,
        // because each later call names the earlier object as its owner.
        auto* nation = new NATION;
        nation->name.set("United States");
        nation->short_name.set("United States");
        nation->abbreviation.set("USA");
        nation->this_is_the_usa = 1;
        world->add_nation(nation);
        auto* state = new STATE;
        state->name.set("Lakeland");
        world->add_state(state, nation);
        // The populations fall by 30000 per city, from 900000 for Ashford to 330000 for Thornbury,
        // the twentieth, so no two cities are equal in size.
        int32_t population = 900000;
        for (const char* name : {"Ashford", "Brookvale", "Cedar Falls", "Dunmore", "Eastport", "Fairhaven", "Glenrock",
                                 "Harlow", "Ironwood", "Juniper", "Kingsbay", "Lakemont", "Millbrook", "Northgate",
                                 "Oakridge", "Pinecrest", "Quarry Hill", "Riverton", "Stonebridge", "Thornbury"}) {
            auto* city = new CITY;
            city->name.set(name);
            city->population = population;
            population -= 30000;
            world->add_city(nation, city, state);
        }
    }
    void TearDown() override
    {
        // Popups are closed while the areas still stand, before the base class takes the bench
        // down.
        close_popups();
        local_user.new_game_option = saved_wizard_setting;
        // The flag decides how change_standard_leagues adds its leagues, so the next test gets
        // true whatever this one left.
        gs_startup_settings.keep_it_real = true;
        CONTENT_PAGE_BENCH::TearDown();
    }
    GAME_CREATE_NEW_GAME_PAGE* open_page()
    {
        // The page is constructed directly and not through the registered factory:
        // new_game_page_from_arguments calls prepare_new_game_page, which would replace the world
        // composed in SetUp.
        return show(new GAME_CREATE_NEW_GAME_PAGE(NEW_GAME_PAGE_ARGS{}));
    }
    static GAME_CREATE_NEW_GAME_PAGE* shown_page()
    {
        // The page is looked up anew at each call, so that tests read the widgets of the latest
        // build. The result is null when the content area shows a page of another class.
        return dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    static void close_popups()
    {
        // The round limit keeps teardown from looping forever on a popup that does not go away.
        for (int32_t i = 0; i < 6 && wm_topmost_shown_popup(); ++i)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    }
    // The text of every message box shown, in order; the boxes are closed.
    static std::vector<std::string> shown_boxes()
    {
        // The topmost box is the newest, so each text goes in at the front: with box A shown
        // before box B, B is read first and the result is still {A, B}. The loop ends at the first
        // popup that is not a message box, which stays open.
        std::vector<std::string> texts;
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup())) {
            // The text is copied into a string before the box holding it is removed.
            texts.insert(texts.begin(), box->text_box ? box->text_box->get_text() : "");
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], box, true);
        }
        return texts;
    }
    static std::string box_title()
    {
        // This leaves the box open, so it has to be called before shown_boxes, which closes it. An
        // empty string means that the topmost popup is no message box.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        return box ? box->get_title() : "";
    }
    // A league that may start: a fictional one of the default structure.
    int32_t add_league()
    {
        // The 0 is the parent league and the 1 is the level, so this is a top league with default
        // counts. The returned id is what get_league takes, and what a minor league names as its
        // parent.
        NEW_GAME_COUNTS counts;
        return create_fictional_league(creation_database, &counts, 0, 1, 0, nullptr);
    }
    HUMAN_MANAGER* add_manager()
    {
        // The names are put into the database's name lists before the manager is given them. The
        // password case below expects exactly "Ansel Marrow" in its refusal.
        auto* manager = new HUMAN_MANAGER();
        creation_database->add_human_manager(manager);
        DATABASE::add_first_name(creation_database, "Ansel");
        DATABASE::add_last_name(creation_database, "Marrow");
        manager->set_first_name(creation_database, "Ansel");
        manager->set_last_name(creation_database, "Marrow");
        return manager;
    }
    static void type_into(WM_TEXT_EDIT* field, const char* text, bool enter)
    {
        // A failed assertion here returns from this helper only; the test that called it runs on.
        ASSERT_NE(field, nullptr);
        // The field needs the focus before the events are sent, and its old text is cleared so
        // that the new text replaces it.
        field->take_focus();
        field->set_text("");
        for (const char* p = text; *p; ++p) {
            // Each character is an event of its own, followed by a frame so that the field's
            // filter and length limit act on it singly. The zeroed event leaves the one-byte text
            // terminated.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
        if (enter)
            WM_TEST_BENCH::press(SDLK_RETURN);
        // These frames let the page handle what the field reported and carry out a rebuild it
        // asked for. The field passed in may be gone afterwards, so callers fetch it again through
        // shown_page.
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }

    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    uint8_t saved_wizard_setting = 1;
};

// The view shows the game's name and year, the ten standard rows unticked
// in an empty world, and one button per league, the level after a minor
// league's name.
TEST_F(NewGameCreateView, TheViewShowsTheWorldBeingComposed)
{
    // The first league's id becomes the parent of the second, which is made at level 2. Only a
    // level above 1 gets the bracketed suffix, so the two buttons show both forms.
    const int32_t top = add_league();
    NEW_GAME_COUNTS counts;
    create_fictional_league(creation_database, &counts, top, 2, 0, nullptr);
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(page->name_field, nullptr);
    EXPECT_STREQ(page->name_field->get_text(), creation_database->league_name.c_str());
    ASSERT_NE(page->year_field, nullptr);
    EXPECT_STREQ(page->year_field->get_text(), "2030");
    ASSERT_EQ(page->standard_boxes.size(), 10u);
    std::vector<std::string> captions;
    for (WM_CHECK_BOX* box : page->standard_boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->is_checked());
        captions.push_back(box->label ? box->label->get_text() : "");
    }
    EXPECT_EQ(captions.front(), "Major American League");
    EXPECT_EQ(captions.back(), "Venezuelan Winter League");
    ASSERT_EQ(page->league_buttons.size(), 2u);
    const std::string minor = page->league_buttons[1]->get_text();
    EXPECT_NE(minor.find(" ("), std::string::npos) << minor;
    EXPECT_EQ(std::string(page->league_buttons[0]->get_text()).find(" ("), std::string::npos);
}

// The name takes what is typed, without the characters a folder name must
// not hold.
TEST_F(NewGameCreateView, TheGameNameTakesOnlyFolderNameCharacters)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    // The slash, the colon and the backslash are dropped, which leaves E2EGame1. No Return is
    // pressed: the name field reports each change, so the database follows the typing.
    type_into(page->name_field, "E2E/Game:1\\", false);
    EXPECT_STREQ(creation_database->league_name.c_str(), "E2EGame1");
    // The text has 32 characters, and what the field keeps of it must be exactly
    // LONGEST_NEW_GAME_NAME long.
    type_into(page->name_field, "a_very_long_name_of_thirty_two_c", false);
    EXPECT_EQ(creation_database->league_name.length(), LONGEST_NEW_GAME_NAME);
}

// The year typed moves the world on Return, clamped; the field shows the
// stored year after. The year 3000 leaves the world's date and the leagues'
// dates where they were.
TEST_F(NewGameCreateView, TheStartYearIsClampedAndMovesTheWorld)
{
    const int32_t id = add_league();
    // The event carries the year in its name, which shows at the end that moving the world renames
    // its events as well.
    creation_database->world->add_event(day(6, 2030, 5), 3, id, "2030 Amateur Draft");
    struct CASE {
        const char* typed;
        int32_t stored;
        int32_t dated;
    };
    // The cases build on each other, so their order matters. 1750 is stored as 1800 and moves the
    // dates there; 3500 is stored as 3000 but leaves the dates at the 1800 of the case before;
    // 2031 then moves both.
    for (const CASE& c : {CASE{"1750", 1800, 1800}, CASE{"3500", 3000, 1800}, CASE{"2031", 2031, 2031}}) {
        SCOPED_TRACE(c.typed);
        GAME_CREATE_NEW_GAME_PAGE* page = open_page();
        type_into(page->year_field, c.typed, true);
        EXPECT_EQ(creation_database->world->settings.starting_year, c.stored);
        EXPECT_EQ(creation_database->world->current_date.year, c.dated);
        EXPECT_EQ(creation_database->world->get_league(id)->draft_date.year, c.dated);
        ASSERT_NE(shown_page()->year_field, nullptr);
        EXPECT_EQ(shown_page()->year_field->get_text(), std::to_string(c.stored));
    }
    const auto* event = static_cast<LEAGUE_EVENT*>(creation_database->world->league_events.get(
        creation_database->world->league_events.count - 1));
    EXPECT_STREQ(event->name.c_str(), "2031 Amateur Draft");
}

// Ticking a standard row adds its leagues and selects the row's league;
// the tick is read from the world; clearing it takes them all away.
TEST_F(NewGameCreateView, AStandardRowAddsAndRemovesItsLeagues)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_EQ(page->standard_boxes.size(), 10u);
    // The box is changed first and the code sent after it, as a click would do. The handler reads
    // the tick from the box and ignores the value, which is why 0 will do.
    page->standard_boxes[0]->set_checked(true);
    page->handle_page(page->standard_boxes[0], NEW_GAME_CODE_STANDARD_LEAGUE, 0);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(creation_database->world->leagues.count, 17);
    EXPECT_EQ(shown_page()->selected_league_id, 1);
    EXPECT_TRUE(shown_page()->standard_boxes[0]->is_checked());
    EXPECT_FALSE(shown_page()->standard_boxes[1]->is_checked());
    EXPECT_EQ(shown_page()->league_buttons.size(), 17u);

    // The frame rebuilt the page and with it the vector of boxes, so the box is fetched again
    // before it is used.
    page = shown_page();
    page->standard_boxes[0]->set_checked(false);
    page->handle_page(page->standard_boxes[0], NEW_GAME_CODE_STANDARD_LEAGUE, 0);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(creation_database->world->leagues.count, 0);
    EXPECT_EQ(shown_page()->selected_league_id, 0);
    EXPECT_FALSE(shown_page()->standard_boxes[0]->is_checked());
    EXPECT_TRUE(shown_page()->league_buttons.empty());
}

// "Add Fictional League" builds one top league of the default plan and
// selects it; a league button selects its league.
TEST_F(NewGameCreateView, AFictionalLeagueIsAddedAndSelected)
{
    const int32_t first = add_league();
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    // This spoils the plan on purpose. A handler that did not reset it would build the new league
    // from the changed count, and the check for two subleagues below would show it.
    page->structure_plan.counts[0] = 1;
    page->handle_page(nullptr, NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE, 0);
    WM_TEST_BENCH::frame();
    ASSERT_EQ(creation_database->world->leagues.count, 2);
    const auto* added = static_cast<const LEAGUE*>(creation_database->world->leagues.get(1));
    EXPECT_EQ(page->selected_league_id, added->league_id);
    EXPECT_EQ(added->league_level, 1);
    EXPECT_EQ(added->parent_league_id, 0);
    EXPECT_EQ(added->sub_leagues.count, 2) << "the plan was reset first";
    ASSERT_EQ(page->league_buttons.size(), 2u);
    // The league is chosen by the code alone: the handler subtracts NEW_GAME_CODE_LEAGUE and gets
    // the id back.
    page->handle_page(page->league_buttons[0], NEW_GAME_CODE_LEAGUE + first, 0);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->selected_league_id, first);
}

// A draft before March is moved there, and the user told once; a later
// one is kept without a word.
TEST_F(NewGameCreateView, TheDraftDateFollowsTheMarchRule)
{
    add_league();
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    page->selected_league_id = static_cast<LEAGUE*>(creation_database->world->leagues.get(0))->league_id;
    struct CASE {
        CALENDAR_DATE chosen;
        int month, day;
        bool told;
    };
    // A date before March keeps its day and gets March as its month, so 31 January becomes 31
    // March and 29 February 2028 becomes 29 March. A date in April stays as it is.
    const CASE cases[] = {{day(1, 2030, 15), 3, 15, true},
                          {day(1, 2030, 31), 3, 31, true},
                          {day(2, 2028, 29), 3, 29, true},
                          {day(4, 2030, 10), 4, 10, false}};
    for (const CASE& c : cases) {
        page->set_league_date(NEW_GAME_LEAGUE_DATE::AMATEUR_DRAFT, c.chosen);
        const LEAGUE* league = page->selected_league();
        EXPECT_EQ(league->draft_date.month, c.month);
        EXPECT_EQ(league->draft_date.day, c.day);
        // Reading the boxes closes them too, so each round sees only the message of its own call.
        const std::vector<std::string> told = shown_boxes();
        EXPECT_EQ(told, c.told ? std::vector<std::string>{"The draft is only possible in March or later!"}
                               : std::vector<std::string>{});
    }
    page->set_league_date(NEW_GAME_LEAGUE_DATE::SEASON_START, day(4, 2030, 9));
    EXPECT_EQ(page->selected_league()->preferred_start_date.day, 9);
    EXPECT_TRUE(page->selected_league()->start_date.is_set());
}

// "Start Game" with the name of a saved game refuses before any dialog;
// with a free name the managers dialog opens, and its "Start Game" asks
// for the start with the names typed.
TEST_F(NewGameCreateView, StartGameRefusesANameInUseAndElseAsksForTheManagers)
{
    add_league();
    creation_database->league_name.set("Taken");
    FOLDER saved;
    ASSERT_TRUE(saved.set_path("$SAVEDGAMES"));
    // A saved game is a folder named after the game with ".lg" added, so an empty folder is enough
    // to make the name count as taken.
    fs::create_directories(fs::path(saved.path) / "Taken.lg");
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    page->handle_page(page->start_button, NEW_GAME_CODE_START_GAME, 0);
    EXPECT_EQ(box_title(), "Error!");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"A game with the same name already exists!"});
    // With the error box closed nothing else may be open, which proves that the managers dialog
    // was not opened behind it.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);

    // A name that would leave the saved-games folder is never looked up.
    creation_database->league_name.set("../x");
    page->handle_page(page->start_button, NEW_GAME_CODE_START_GAME, 0);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"The name of the new game cannot be a folder name."});
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);

    creation_database->league_name.set("Free");
    page->handle_page(page->start_button, NEW_GAME_CODE_START_GAME, 0);
    WM_TEST_BENCH::frame();
    auto* dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->manager, nullptr);
    dialog->first_name_text.set("Dana");
    dialog->last_name_text.set("Quill");
    // The dialog's texts go into the shared answers, from which confirm_managers reads the names.
    dialog->fill_answers();
    // The call only raises the request. No frame runs before the next check, because monitor would
    // clear the flag and try the start.
    EXPECT_EQ(page->handle_page(nullptr, NEW_GAME_CODE_MANAGERS_START, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_TRUE(start_game_requested);
    EXPECT_STREQ(dialog->manager->get_first_name().c_str(), "Dana");
    EXPECT_STREQ(local_user.last_name.c_str(), "Quill");
    // The request is withdrawn so that no later frame acts on it.
    start_game_requested = false;
}

// A template is saved once; the same name again is refused and the file
// kept.
TEST_F(NewGameCreateView, ATemplateNameIsSavedOnce)
{
    add_league();
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    std::vector<std::string> answers;
    // The first round saves the template and the second meets the file it left. The title is noted
    // before the text because shown_boxes closes the box.
    for (int32_t i = 0; i < 2; ++i) {
        page->handle_page(nullptr, NEW_GAME_CODE_SAVE_TEMPLATE, 0);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        dialog->input->set_text("my_template");
        page->handle_page(nullptr, NEW_GAME_CODE_TEMPLATE_NAMED, 0);
        answers.push_back(box_title());
        for (const std::string& text : shown_boxes())
            answers.push_back(text);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Information", "Saved template successfully!", "Error!",
                                                  "Could not save template! File already exists?"}));
}

// The model's refusals reach the user as "Error!" boxes; the year it puts
// back shows at once, and a mismatch of passwords loses both.
TEST_F(NewGameCreateView, TheStartShowsTheModelsRefusal)
{
    // Each entry breaks one thing in an otherwise prepared setup. The lambdas capture nothing, so
    // they convert to plain function pointers.
    struct CASE {
        const char* what;
        void (*spoil)(DATABASE*, LEAGUE*, HUMAN_MANAGER*);
        const char* text;
    };
    const CASE cases[] = {
        {"1799", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->world->settings.starting_year = 1799; },
         "No start years before 1800 or after 3000 are allowed!"},
        {"3001", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->world->settings.starting_year = 3001; },
         "No start years before 1800 or after 3000 are allowed!"},
        {"no league", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) { l->deleted = 1; },
         "No leagues have been included!"},
        {"no manager", [](DATABASE*, LEAGUE*, HUMAN_MANAGER* m) { m->deleted = 1; },
         "No human managers have been added!"},
        {"a/b", [](DATABASE*, LEAGUE*, HUMAN_MANAGER* m) {
             m->use_password = 1; m->password.set("a"); m->password_confirmation.set("b"); },
         "This manager wants to use a password but the confirmation password does not match: Ansel Marrow"},
        {"6 January", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) {
             l->preferred_start_date.set_date(1, 2030, 6); l->rules_schedule_force_start_day = 0; },
         "A league cannot have a start date before January the 7th!\nThe error occurred in this league: Tester"},
        {"3 vs 2", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) { l->add_division(0); },
         "Both subleagues have to have the same number of divisions!\nThe error occurred in this league: Tester"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new database and world, so that what one case spoiled cannot cause the
        // refusal of the next.
        prepare_new_game_page();
        compose_world();
        const int32_t id = add_league();
        LEAGUE* league = creation_database->world->get_league(id);
        league->name.set("Tester");
        HUMAN_MANAGER* manager = add_manager();
        GAME_CREATE_NEW_GAME_PAGE* page = open_page();
        // The world is spoiled after the page was built. The year field therefore shows the old
        // year until the refusal has the page rebuilt.
        c.spoil(creation_database, league, manager);
        // Both pointers are noted to show that a refused start neither replaces the composed
        // database nor touches the loaded game.
        DATABASE* composed = creation_database;
        DATABASE* loaded = current_database;
        EXPECT_FALSE(page->validate_new_game());
        EXPECT_EQ(box_title(), "Error!");
        EXPECT_EQ(shown_boxes(), std::vector<std::string>{c.text});
        EXPECT_EQ(creation_database, composed);
        EXPECT_EQ(current_database, loaded);
        // The corrected year becomes visible once the requested refresh has run, which takes a
        // frame.
        WM_TEST_BENCH::frame();
        if (std::string(c.what) == "1799") {
            EXPECT_STREQ(shown_page()->year_field->get_text(), "1800");
        }
        if (std::string(c.what) == "a/b") {
            EXPECT_TRUE(manager->password.is_empty());
            EXPECT_TRUE(manager->password_confirmation.is_empty());
        }
    }
}

}  // namespace

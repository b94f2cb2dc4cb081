// The league creation wizard: its frame, roads and the pages of the
// standard and fictional roads.

#include "pages/setup_dialogs/wizard_dialog_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wizard_test;

// Each pass sets the font size before opening, because the column width is worked out from it: 640
// at size 0 and 640 + 80 * 2 = 800 at size 2. Closing the popups at the end lets the second pass
// start with a wizard of its own.
TEST_F(WizardDialog, TheWelcomePageOffersThreeRoadsAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "wizard_welcome"}, std::pair{2, "wizard_welcome_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        EXPECT_EQ(wizard->road, WIZARD_ROAD_WELCOME);
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_NEXT));
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS));
        EXPECT_TRUE(button_on(wizard, WIZARD_CODE_ADVANCED)) << "on the game being created";
        EXPECT_EQ(wizard->column_width(), 640 + 80 * size);
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// The historical command starts on the historical road; Escape there asks,
// and "Yes" before any league exists deletes nothing. On the welcome page
// Escape closes at once.
TEST_F(WizardDialog, EscapeClosesTheWelcomePageAndAsksOnARoad)
{
    // The argument sends the constructor straight to step 1 of the historical road, skipping the
    // welcome page, so there is nothing to go back to and PREVIOUS is off.
    WIZARD_DIALOG* historical = open(true);
    EXPECT_EQ(historical->road, WIZARD_ROAD_HISTORICAL);
    EXPECT_EQ(historical->step, 1);
    EXPECT_STREQ(historical->get_title(), "HISTORICAL LEAGUE CREATION WIZARD - STEP 1 OUT OF 6");
    EXPECT_FALSE(button_on(historical, WIZARD_CODE_PREVIOUS));
    EXPECT_FALSE(button_on(historical, WIZARD_CODE_ADVANCED));
    // Counted before Escape, so that the same number after "Yes" shows that discarding is harmless
    // while no league has been made and league_id is still -1.
    const int32_t before = leagues_in_world();
    WM_TEST_BENCH::press(SDLK_ESCAPE);
    frames(3);
    MESSAGE_BOX* box = shown_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Question");
    press_dialog_button(box, "Yes");
    EXPECT_EQ(shown_wizard(), nullptr);
    // Checking the topmost popup as well as the wizard catches a question box left open after its
    // wizard has gone.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr) << "the question and the wizard are gone";
    EXPECT_EQ(leagues_in_world(), before);

    // Opened without the historical flag, this wizard is on the welcome road. Had Escape asked
    // here too, the question would be the topmost popup after the three frames and the check would
    // fail.
    open();
    WM_TEST_BENCH::press(SDLK_ESCAPE);
    frames(3);
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
}

// F1 opens the wizard's own help; the question's "Help" its topic.
TEST_F(WizardDialog, HelpOpensTheWizardsTopics)
{
    WIZARD_DIALOG* wizard = open();
    // The help request is a shared record that may hold an earlier request, so the test compares
    // its counter before and after instead of looking at the topic alone.
    const int32_t before = last_help_page_request.count;
    WM_TEST_BENCH::press(SDLK_F1);
    frames(2);
    ASSERT_EQ(last_help_page_request.count, before + 1);
    EXPECT_EQ(last_help_page_request.mode, 1);
    EXPECT_EQ(last_help_page_request.topic, WIZARD_DIALOG_ID);
    EXPECT_EQ(shown_wizard(), wizard) << "F1 does not close it";
}

// The two snapshot passes stop at the preset page and pick nothing, so no league enters the world
// and all the buttons look the same at both sizes. The last part then picks one preset and follows
// what it builds.
TEST_F(WizardDialog, APresetBuildsItsLeagueAndMovesOn)
{
    for (auto [size, name] : {std::pair{0, "wizard_presets"}, std::pair{2, "wizard_presets_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
        EXPECT_EQ(wizard->road, WIZARD_ROAD_STANDARD);
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_NEXT));
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
    // The loop leaves the global font size at 2, so it is put back before the part that works by
    // clicks.
    gs_font_size_modifier = 0;
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6029);  // row 7, the Mexican winter league
    // The league takes the fixed id of its preset, 64 for code 6029, rather than the next free
    // one. That fixed id is how the wizard can tell that a preset is already in the world.
    EXPECT_EQ(wizard->league_id, 64);
    EXPECT_EQ(wizard->step, 2);
    const LEAGUE* league = creation_database->world->get_league(64);
    ASSERT_NE(league, nullptr);
    EXPECT_FALSE(league->deleted);
    EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS)) << "the preset cannot be taken back";
    EXPECT_TRUE(button_on(wizard, WIZARD_CODE_NEXT));
}

// A league of the universe is not offered again; gone, it is.
TEST_F(WizardDialog, APresetLeagueInTheWorldTurnsItsButtonOff)
{
    // The first league set goes into the world directly, without the wizard. That makes league 1
    // present before the preset page is first built, and the loop expects just the button carrying
    // league id 1 to be off.
    add_standard_league_set(creation_database, standard_league_sets()[0], true);
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    for (const WIZARD_PRESET& preset : WIZARD_PRESETS) {
        const WM_BUTTON* button = control<WM_BUTTON>(wizard, preset.code);
        ASSERT_NE(button, nullptr) << preset.code;
        EXPECT_EQ(button->enabled, preset.league_id != 1) << preset.caption;
    }
    // A league marked deleted stays in the world's list but no longer counts as present. The page
    // does not watch the world, so a rebuild has to be asked for, and the next frame's monitor
    // carries it out.
    creation_database->world->get_league(1)->deleted = 1;
    wizard->rebuild_requested = true;
    frames(2);
    EXPECT_TRUE(control<WM_BUTTON>(wizard, 6020)->enabled);
}

// Preset 6020 brings 17 leagues, the major league and 16 under it. Cancelling must take back all
// of them, so the count has to return exactly to where it started.
TEST_F(WizardDialog, CancellingAPresetRemovesItAndItsMinorLeagues)
{
    const int32_t before = leagues_in_world();
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6020);
    ASSERT_EQ(leagues_in_world(), before + 17);
    press_dialog_button(wizard, "CANCEL");
    MESSAGE_BOX* box = shown_box();
    ASSERT_NE(box, nullptr);
    press_dialog_button(box, "No");
    EXPECT_EQ(shown_wizard(), wizard) << "No keeps the league and the wizard";
    EXPECT_EQ(leagues_in_world(), before + 17);
    // "No" closed just the question, so the wizard's own CANCEL has to be pressed a second time to
    // bring up a new box.
    press_dialog_button(wizard, "CANCEL");
    press_dialog_button(shown_box(), "Yes");
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_EQ(leagues_in_world(), before);
}

// With keep_it_real off every league of the preset gets other nicknames;
// on, the builders' stay.
TEST_F(WizardDialog, KeepItRealDecidesTheNicknamesOfEveryPresetLeague)
{
    // The 17 league ids that preset 6020 creates, the major league first and then its minor
    // leagues.
    constexpr int32_t IDS[] = {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
    gs_startup_settings.keep_it_real = true;
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6020);
    // League id to team id to nickname, taken while the builders' names are kept, as the reference
    // for the second run.
    std::map<int32_t, std::map<int32_t, std::string>> real;
    for (int32_t id : IDS)
        real[id] = nicknames(id);
    // The first set of leagues has to be discarded before the second run, because a preset whose
    // league is in the world has its button turned off and could not be clicked again.
    press_dialog_button(wizard, "CANCEL");
    press_dialog_button(shown_box(), "Yes");

    gs_startup_settings.keep_it_real = false;
    wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6020);
    for (int32_t id : IDS) {
        SCOPED_TRACE(id);
        const std::map<int32_t, std::string> renamed = nicknames(id);
        ASSERT_FALSE(renamed.empty());
        // Equal sizes are required before the walk below, which moves two iterators together but
        // tests only one of them for the end. With fewer reference names the other would run past
        // its map.
        ASSERT_EQ(renamed.size(), real[id].size());
        // Clubs are paired by their place in the ordered maps, not by id, so the check does not
        // depend on the second run giving out the same team ids. It asks for at least one changed
        // nickname in each league: with 8 clubs, 7 unchanged names pass and 8 fail.
        int32_t same = 0;
        auto left = real[id].begin();
        for (auto right = renamed.begin(); right != renamed.end(); ++right, ++left)
            same += left->second == right->second ? 1 : 0;
        EXPECT_LT(same, int32_t(renamed.size())) << "every nickname stayed";
    }
}

// Follows the button of the last step on the game being created: it must take over the year still
// sitting in the edit, leave one manager behind, close the wizard and raise the request to start
// the game.
TEST_F(WizardDialog, TheLastStepStartsTheNewGame)
{
    WIZARD_DIALOG* wizard = walk_to_last_step(6029);
    ASSERT_EQ(shown_wizard(), wizard);
    EXPECT_EQ(wizard->step, 5);
    EXPECT_EQ(next_caption(wizard), "START GAME");
    // A year typed and never given with Return still counts.
    type_into(wizard->start_year_field, "2035");
    press_next(wizard);
    EXPECT_EQ(shown_wizard(), nullptr);
    EXPECT_TRUE(start_game_requested);
    EXPECT_EQ(creation_database->world->settings.starting_year, 2035);
    ASSERT_EQ(creation_database->human_managers.count, 1);
}

// Adding to a running game: the same step is a confirmation and its button
// fills the league, its clubs get owners and the world starts in its year.
TEST_F(WizardDialog, InARunningGameTheLastStepAddsTheLeague)
{
    DATABASE* running = current_database;
    ASSERT_NE(running, nullptr);
    // set_date takes the month, then the year, then the day, so this is 1 January 2031. The
    // starting year is set to a different value on purpose, so that finding 2031 after opening
    // proves the constructor copied it from the date.
    running->world->current_date.set_date(1, 2031, 1);
    running->world->settings.starting_year = 2025;
    WIZARD_DIALOG* wizard = open(false, running);
    EXPECT_EQ(running->world->settings.starting_year, 2031);
    EXPECT_FALSE(button_on(wizard, WIZARD_CODE_ADVANCED));
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6029);
    // Picking the preset leads to step 2, so the loop presses NEXT three times to reach step 5,
    // the last of the standard road.
    while (wizard->step < 5)
        press_next(wizard);
    EXPECT_EQ(next_caption(wizard), "ADD LEAGUE");
    // The manager count is taken on the last step, just before the button that finishes, so a
    // manager made by finishing would show up as a difference.
    const int32_t managers = running->human_managers.count;
    press_next(wizard);
    EXPECT_EQ(shown_wizard(), nullptr);
    EXPECT_FALSE(start_game_requested);
    EXPECT_EQ(running->human_managers.count, managers) << "no manager is made for a running game";
    int32_t players = 0;
    // The player list may hold null entries, which are skipped. Players of the running game's
    // other leagues do not count, since just those carrying the new league's id 64 are added up.
    for (int32_t i = 0; i < running->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(running->players.get(i)); player && player->league_id == 64)
            ++players;
    EXPECT_GT(players, 0) << "the league is filled";
}

TEST_F(WizardDialog, TheManagerPageLooksAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "wizard_manager"}, std::pair{2, "wizard_manager_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        // A preset cannot be picked while its league is in the world, so the second pass walks the
        // road with 6026 instead of 6029.
        WIZARD_DIALOG* wizard = walk_to_last_step(size == 0 ? 6029 : 6026);
        ASSERT_NE(wizard->manager, nullptr);
        EXPECT_STREQ(wizard->first_name.c_str(), "Jim");
        // The dialog's last name starts as "Unknown", so "Smith" shows that it was replaced on the
        // way to this page, while the first name is still the initial "Jim".
        EXPECT_STREQ(wizard->last_name.c_str(), "Smith");
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// The year is held to 1800..3000 once it is given; the game's name takes
// no character a folder name cannot hold.
TEST_F(WizardDialog, TheStartYearAndTheGameNameRefuseWhatTheyCannotHold)
{
    WIZARD_DIALOG* wizard = walk_to_last_step(6029);
    ASSERT_NE(wizard->start_year_field, nullptr);
    struct CASE {
        const char* typed;
        int32_t stored;
    };
    // A year outside the range is moved to the nearer end, not refused: 1750 becomes 1800 and 3500
    // becomes 3000, while 2041 is kept. The edit is then rewritten to show the stored year, so the
    // text and the world agree.
    for (const CASE& c : {CASE{"1750", 1800}, CASE{"3500", 3000}, CASE{"2041", 2041}}) {
        SCOPED_TRACE(c.typed);
        type_into(wizard->start_year_field, c.typed);
        WM_TEST_BENCH::press(SDLK_RETURN);
        frames(2);
        EXPECT_EQ(creation_database->world->settings.starting_year, c.stored);
        EXPECT_STREQ(wizard->start_year_field->get_text(), std::to_string(c.stored).c_str());
    }
    // The year moves the world once it is given, not digit by digit on the
    // way (through 1800, which has no 29 February).
    LEAGUE* league = creation_database->world->get_league(64);
    ASSERT_NE(league, nullptr);
    // 29 February 2040 is chosen because 2032 is a leap year too, so the day can survive a direct
    // move. 1800 is divisible by 100 but not by 400 and has no such day, so passing through it
    // would lose the 29th for good.
    league->allstar_date.set_date(2, 2040, 29);
    type_into(wizard->start_year_field, "2032");
    // 2041 is what the last case of the loop stored. Typing alone must leave it as it is until
    // Return is pressed.
    EXPECT_EQ(creation_database->world->settings.starting_year, 2041) << "not given yet";
    WM_TEST_BENCH::press(SDLK_RETURN);
    frames(2);
    EXPECT_EQ(league->allstar_date.year, 2032);
    EXPECT_EQ(league->allstar_date.day, 29);

    auto* name = control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_GAME_NAME);
    ASSERT_NE(name, nullptr);
    // The slash and the colon are dropped as the text goes in, and the name reaches the database
    // without Return, unlike the start year, which waits for it.
    type_into(name, "My/Game:One");
    EXPECT_STREQ(name->get_text(), "MyGameOne");
    EXPECT_STREQ(creation_database->league_name.c_str(), "MyGameOne");
}

// The pictures step shows the world's five picture rules; without the face
// generator (as on the bench) its lists take no choice.
TEST_F(WizardDialog, ThePicturesStepShowsTheWorldsRulesInertWithoutFaces)
{
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6029);
    press_next(wizard);
    press_next(wizard);
    ASSERT_EQ(wizard->step, 4);
    WORLD* world = creation_database->world;
    // Changed behind the page's back and followed by a rebuild, so that the list can show 1 just
    // by reading the world's setting again.
    world->settings.player_pictures_for = 1;
    wizard->rebuild_requested = true;
    frames(2);
    struct CASE {
        int32_t code;
        int32_t shown;
    };
    // The four rules not set above are expected at whatever the world holds, so the test follows
    // the world's defaults instead of fixing them here.
    const CASE cases[] = {{WIZARD_CODE_PLAYER_PICTURES, 1},
                          {WIZARD_CODE_COACH_PICTURES, world->settings.coach_pictures_for},
                          {WIZARD_CODE_CREATE_PICTURES, world->settings.create_player_pictures},
                          {WIZARD_CODE_UPDATE_PICTURES, world->settings.update_player_pictures},
                          {WIZARD_CODE_COLOUR_MODE, world->settings.face_color_mode}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        WM_LIST_BOX* list = nullptr;
        // A list is matched by its code and by carrying this wizard as its user data, which also
        // proves that its choices would be reported to this dialog.
        for (WM_LIST_BOX* each : widgets<WM_LIST_BOX>(wizard))
            if (each->code == c.code && each->list_user_data == wizard)
                list = each;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->selected_value, c.shown);
        EXPECT_FALSE(list->enabled);
    }
}

// The team menu offers every club of each league but those other humans
// run; a club and then "Start Unemployed" leave the manager without one.
TEST_F(WizardDialog, TheTeamMenuLeavesOutHeldClubsAndUnemployedClearsTheTeam)
{
    WIZARD_DIALOG* wizard = walk_to_last_step(6029);
    ASSERT_NE(wizard->manager, nullptr);
    std::map<int32_t, std::string> clubs = nicknames(64);
    ASSERT_GE(clubs.size(), 2u);
    // The map is ordered by team id, so these are the two lowest ids of the league: the first is
    // given to another manager and the second stays free to pick.
    const int32_t held = clubs.begin()->first;
    const int32_t free_club = std::next(clubs.begin())->first;
    auto* other = new HUMAN_MANAGER();
    other->team_id = held;
    creation_database->add_human_manager(other);
    // The menu's items are made when the page is built, so the club just taken disappears from it
    // only after a rebuild.
    wizard->rebuild_requested = true;
    frames(2);
    std::vector<int32_t> offered;
    WM_MENU* menu = team_menu(wizard);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->popup, nullptr);
    WM_BUTTON* club_item = nullptr;
    // The menu has two levels: the leagues are sub-menus holding their clubs. An entry that is a
    // plain item, such as "Start Unemployed" at the top, gives null from the cast, and the inner
    // loop then does not run.
    for (int32_t i = 0; i < menu->popup->item_count; ++i) {
        auto* sub = dynamic_cast<WM_MENU*>(menu->popup->get_item(i));
        for (int32_t k = 0; sub && sub->popup && k < sub->popup->item_count; ++k)
            if (WM_BUTTON* item = sub->popup->get_item(k)) {
                // A club's callback code is 80000 plus its team id, so subtracting the base gives
                // back the id: 80012 stands for team 12.
                offered.push_back(item->callback_code - WIZARD_CODE_TEAM);
                if (item->callback_code == WIZARD_CODE_TEAM + free_club)
                    club_item = item;
            }
    }
    EXPECT_EQ(std::count(offered.begin(), offered.end(), held), 0) << "another human's club";
    EXPECT_FALSE(offered.empty());
    ASSERT_NE(club_item, nullptr);
    WIZARD_DIALOG::handle_callback(club_item, wizard, club_item->callback_code);
    frames(2);
    EXPECT_EQ(wizard->manager->team_id, free_club);
    // Choosing a club rebuilds the page and its controls, so the menu is looked up again instead
    // of using the pointer from before the choice.
    menu = team_menu(wizard);
    ASSERT_NE(menu, nullptr);
    EXPECT_STRNE(menu->get_text(), "Start Unemployed") << "the button names his club";
    WIZARD_DIALOG::handle_callback(menu->popup->get_item(0), wizard, WIZARD_CODE_UNEMPLOYED);
    frames(2);
    // Team id 0 means that the manager has no club.
    EXPECT_EQ(wizard->manager->team_id, 0);
    ASSERT_NE(team_menu(wizard), nullptr);
    EXPECT_STREQ(team_menu(wizard)->get_text(), "Start Unemployed");
}

// The names typed reach the manager when ADVANCED MODE closes the wizard;
// a second run edits that manager, starting from his names.
TEST_F(WizardDialog, NamesSurviveAdvancedModeAndASecondRunEditsTheManager)
{
    WIZARD_DIALOG* wizard = walk_to_last_step(6029);
    type_into(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_FIRST_NAME), "Dana");
    type_into(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_LAST_NAME), "Quill");
    press_dialog_button(wizard, "ADVANCED MODE");
    EXPECT_EQ(shown_wizard(), nullptr);
    EXPECT_FALSE(start_game_requested);
    // The manager was made when the last step was reached, and ADVANCED MODE keeps him even though
    // no game is started. The typed last name is also stored for the local user, where a later
    // wizard could pick it up.
    ASSERT_EQ(creation_database->human_managers.count, 1);
    auto* manager = static_cast<HUMAN_MANAGER*>(creation_database->human_managers.get(0));
    EXPECT_STREQ(manager->get_first_name().c_str(), "Dana");
    EXPECT_STREQ(manager->get_last_name().c_str(), "Quill");
    EXPECT_STREQ(local_user.last_name.c_str(), "Quill");

    // Puts the default back, so that "Quill" in the second wizard can come only from the manager
    // found in the database.
    local_user.last_name.set("Smith");
    WIZARD_DIALOG* again = walk_to_last_step(6026);
    // The same pointer and a count still at one show that the second wizard found the existing
    // manager instead of adding another.
    EXPECT_EQ(again->manager, manager);
    EXPECT_EQ(creation_database->human_managers.count, 1);
    EXPECT_STREQ(again->last_name.c_str(), "Quill") << "his own name, not the default";
    press_next(again);
    EXPECT_STREQ(manager->get_last_name().c_str(), "Quill");
}


// Choosing the road builds a league at once, before any NEXT, so league_id goes from -1 to a real
// id. A SHAPE lists the sub-leagues, each as the team counts of its divisions: {{4, 4}, {4, 4}} is
// 2 * 2 * 4 = 16 teams.
TEST_F(WizardDialog, TheFictionalRoadStartsWithTwoSubLeaguesOfTwoDivisionsOfFour)
{
    for (auto [size, name] : {std::pair{0, "wizard_structure"}, std::pair{2, "wizard_structure_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
        EXPECT_EQ(wizard->road, WIZARD_ROAD_FICTIONAL);
        ASSERT_GT(wizard->league_id, 0);
        EXPECT_EQ(shape_of(wizard->league_id), (SHAPE{{4, 4}, {4, 4}}));
        WM_LIST_BOX* structures = list_of(wizard, WIZARD_CODE_STRUCTURE);
        ASSERT_NE(structures, nullptr);
        EXPECT_STREQ(structures->get_text(), "2 sub leagues, 2 divisions each, 16 total teams");
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS));
        EXPECT_TRUE(button_on(wizard, WIZARD_CODE_NEXT));
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// Every change builds the league again under its id; a change by hand
// leaves the list of structures without a selection, a structure of the
// list selects it again; one sub-league made two again copies the first.
TEST_F(WizardDialog, StructureChangesRebuildTheLeagueUnderItsId)
{
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
    // Kept from the start because the league is built again after each change. The id must not
    // move, or the wizard and the later steps would lose their league.
    const int32_t id = wizard->league_id;
    ASSERT_GT(id, 0);
    struct CASE {
        int32_t code;
        int32_t value;
        SHAPE shape;
        int32_t structure_shown;
    };
    // The cases run in order on one wizard, each starting from the shape the one before left. Code
    // 50 + 0 gives the first division 6 teams; going to one sub-league and back to two turns {{6,
    // 4}} into {{6, 4}, {6, 4}}; a third division arrives with 4 teams, and 101 + 2 makes it 9.
    // Picking a structure from the list then replaces all edits by hand.
    const CASE cases[] = {
        {WIZARD_CODE_TEAMS_FIRST + 0, 6, {{6, 4}, {4, 4}}, -1},
        {WIZARD_CODE_SUB_LEAGUES, 1, {{6, 4}}, -1},
        {WIZARD_CODE_SUB_LEAGUES, 2, {{6, 4}, {6, 4}}, -1},
        {WIZARD_CODE_DIVISIONS_SECOND, 3, {{6, 4}, {6, 4, 4}}, -1},
        {WIZARD_CODE_TEAMS_SECOND + 2, 9, {{6, 4}, {6, 4, 9}}, -1},
        {WIZARD_CODE_DIVISIONS_FIRST, 1, {{6}, {6, 4, 9}}, -1},
        {WIZARD_CODE_STRUCTURE, 4, {{4, 4}}, 4},
        {WIZARD_CODE_STRUCTURE, 11, {{5, 5, 5}, {5, 5, 5}}, 11},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
        choose(wizard, c.code, c.value);
        EXPECT_EQ(wizard->league_id, id);
        EXPECT_EQ(shape_of(id), c.shape);
        EXPECT_EQ(wizard->predefined_structure, c.structure_shown);
        WM_LIST_BOX* structures = list_of(wizard, WIZARD_CODE_STRUCTURE);
        ASSERT_NE(structures, nullptr);
        // selected is the row and selected_value the value that row stands for. After an edit by
        // hand no row may be selected, so the row is tested for -1; otherwise the value must match
        // the structure picked.
        if (c.structure_shown < 0)
            EXPECT_EQ(structures->selected, -1);
        else
            EXPECT_EQ(structures->selected_value, c.structure_shown);
    }
    gs_font_size_modifier = 0;
    choose(wizard, WIZARD_CODE_STRUCTURE, 5);
    EXPECT_TRUE(dialog_test::snapshot("wizard_structure_one", dialog_test::rect_of(wizard)));
}

TEST_F(WizardDialog, TheMinorLeaguePageOffersFiveLevelsAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "wizard_minor_leagues"}, std::pair{2, "wizard_minor_leagues_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
        press_next(wizard);
        press_next(wizard);
        ASSERT_EQ(wizard->step, 3);
        // The codes are 70000 plus the level, 70002 to 70006, while the dialog keeps the levels in
        // an array of five from index 0. All five start checked.
        for (int32_t level = 2; level <= 6; ++level) {
            const WM_CHECK_BOX* box = control<WM_CHECK_BOX>(wizard, WIZARD_CODE_MINOR_LEVEL + level);
            ASSERT_NE(box, nullptr) << level;
            EXPECT_TRUE(box->is_checked());
        }
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// NEXT adds the levels still checked, each with the league's structure,
// and sets the roster rules by whether any came.
TEST_F(WizardDialog, NextOnTheMinorLeaguePageAddsTheCheckedLevels)
{
    // secondary and rule_5 are the roster rules expected on the major league after NEXT. made must
    // be in rising order, because it is compared as a whole vector with the levels found.
    struct CASE {
        std::vector<int32_t> unchecked;
        std::vector<int32_t> made;
        int32_t secondary;
        int32_t rule_5;
    };
    const CASE cases[] = {{{2, 3, 4, 5, 6}, {}, 0, 0}, {{3, 5}, {2, 4, 6}, 40, 1}, {{}, {2, 3, 4, 5, 6}, 40, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.made.size());
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
        // An uneven structure is set up first: a third division of 4 teams is added and then
        // raised to 6 by code 50 + 2. Minor leagues built with the default {{4, 4}, {4, 4}} would
        // then not match {{4, 4, 6}, {4, 4}}.
        choose(wizard, WIZARD_CODE_DIVISIONS_FIRST, 3);
        choose(wizard, WIZARD_CODE_TEAMS_FIRST + 2, 6);
        const SHAPE major = shape_of(wizard->league_id);
        ASSERT_EQ(major, (SHAPE{{4, 4, 6}, {4, 4}}));
        press_next(wizard);
        press_next(wizard);
        ASSERT_EQ(wizard->step, 3);
        LEAGUE* league = creation_database->world->get_league(wizard->league_id);
        ASSERT_NE(league, nullptr);
        // A marker value that shows whether NEXT writes this limit at all: with no minor league
        // made it must still be 33, and with at least one it becomes 40.
        league->rules_expanded_roster_limit = 33;
        for (int32_t level : c.unchecked) {
            WM_CHECK_BOX* box = control<WM_CHECK_BOX>(wizard, WIZARD_CODE_MINOR_LEVEL + level);
            ASSERT_NE(box, nullptr) << level;
            click_centre(box);
            frames(1);
            EXPECT_FALSE(box->is_checked()) << level;
        }
        press_next(wizard);
        EXPECT_EQ(wizard->step, 4);
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS)) << "the minor leagues come once";
        std::vector<int32_t> made;
        // Gives the level and league id of each minor league found under the new league; each must
        // have the same divisions and team counts as the major one.
        for (auto [level, minor_id] : minor_levels_of(wizard->league_id)) {
            made.push_back(level);
            EXPECT_EQ(shape_of(minor_id), major) << level;
        }
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(league->rules_secondary_roster_limit, c.secondary);
        EXPECT_EQ(league->rules_rule_5, c.rule_5);
        EXPECT_EQ(league->rules_expanded_roster_limit, c.made.empty() ? 33 : 40);
        close_popups();
    }
}

TEST_F(WizardDialog, TheNamesPageShowsEveryNameOfTheLeagueAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "wizard_names"}, std::pair{2, "wizard_names_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
        // Set to 1 beforehand so that the 0 found afterwards must come from building the page.
        // Listing the nations by name changes their order in the world, so the flag that promises
        // order by id has to be cleared with it.
        creation_database->world->nations_sorted_by_id = 1;
        press_next(wizard);
        ASSERT_EQ(wizard->step, 2);
        EXPECT_EQ(creation_database->world->nations_sorted_by_id, 0) << "the list sorted the nations by name";
        EXPECT_NE(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_SUB_LEAGUE_NAME + 1), nullptr);
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// Each edit writes its text into the model at once; a team name that is a
// city of the team's nation moves the team there, any other leaves it
// without a city.
TEST_F(WizardDialog, NameEditsReachTheLeagueAndItsTeams)
{
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
    press_next(wizard);
    LEAGUE* league = creation_database->world->get_league(wizard->league_id);
    ASSERT_NE(league, nullptr);
    // The second division of the second sub-league is used so that a mix-up of sub-league or
    // division would show: its name has code 301 + 1 = 302, while 250 + 1 would be the first
    // sub-league's.
    const int32_t team_id = league->get_division(1, 1)->get_team_id(0);
    TEAM* team = creation_database->get_team(team_id);
    ASSERT_NE(team, nullptr);
    // The home city of another team of the league, of the same nation.
    const TEAM* neighbour = creation_database->get_team(league->get_division(0, 0)->get_team_id(0));
    ASSERT_NE(neighbour, nullptr);
    const CITY* city = creation_database->world->find_city_by_id(neighbour->city_id);
    ASSERT_NE(city, nullptr);
    // A team name is matched against the cities of the team's own nation, so the borrowed city can
    // work only if both teams belong to the same one.
    ASSERT_EQ(neighbour->nation_id, team->nation_id);
    // A copy that outlives the loop below, since the case table keeps a plain pointer into this
    // string.
    const std::string city_name = city->name.c_str();
    type_into(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_LEAGUE_NAME), "Lakeshore League");
    EXPECT_STREQ(league->name.c_str(), "Lakeshore League");
    struct CASE {
        int32_t code;
        const char* text;
        const KELM_STRING* changed;
    };
    // Each case names an edit's code, the text given to it and the model string that must then
    // hold it. The team's name comes last because it also decides the city checked after the loop.
    const CASE cases[] = {
        {WIZARD_CODE_LEAGUE_ABBR, "LL", &league->abbr},
        {WIZARD_CODE_SUB_LEAGUE_NAME + 1, "Eastern Circuit", &league->get_sub_league(1)->name},
        {WIZARD_CODE_SUB_LEAGUE_ABBR, "WC", &league->get_sub_league(0)->abbr},
        {WIZARD_CODE_DIVISION_NAME_SECOND + 1, "Coastal", &league->get_division(1, 1)->name},
        {WIZARD_CODE_TEAM_NICKNAME + team_id, "Herons", &team->nickname},
        {WIZARD_CODE_TEAM_ABBR + team_id, "HER", &team->abbr},
        {WIZARD_CODE_TEAM_NAME + team_id, city_name.c_str(), &team->name},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        auto* field = control<WM_TEXT_EDIT>(wizard, c.code);
        ASSERT_NE(field, nullptr);
        // set_text changes just the edit, so the callback is called by hand with the edit's code
        // to carry the text into the model.
        field->set_text(c.text);
        WIZARD_DIALOG::handle_callback(field, wizard, c.code);
        EXPECT_STREQ(c.changed->c_str(), c.text);
    }
    EXPECT_EQ(team->city_id, neighbour->city_id);
    auto* field = control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_TEAM_NAME + team_id);
    ASSERT_NE(field, nullptr);
    field->set_text("Nowhere Springs");
    WIZARD_DIALOG::handle_callback(field, wizard, WIZARD_CODE_TEAM_NAME + team_id);
    EXPECT_STREQ(team->name.c_str(), "Nowhere Springs");
    // City id 0 means no city. The team had just been moved to its neighbour's city, so this also
    // shows that the old one is cleared and not left behind.
    EXPECT_EQ(team->city_id, 0);
}

// A region of nations gives the league and every team one of them and no
// foreigners; no region gives a third of foreigners and keeps the nation.
TEST_F(WizardDialog, TheRegionListMovesTheLeagueAndSetsItsForeignerShare)
{
    WORLD* world = creation_database->world;
    auto* region = new REGION;
    region->id = 9;
    region->name.set("Great North");
    ASSERT_TRUE(world->add_region(region));
    NATION* canada = nullptr;
    // The loop has no break, so the last nation not marked as the USA is the one taken. With it as
    // the region's single nation, the nation expected below is certain.
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (NATION* nation = world->get_nation_at(i); nation && !nation->this_is_the_usa)
            canada = nation;
    ASSERT_NE(canada, nullptr);
    region->nations.add(canada);
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
    press_next(wizard);
    struct CASE {
        int32_t region;
        int32_t foreigners;
    };
    // The order matters: region 9 first moves the league to its nation with no foreigners, and
    // region 0 must then keep that nation while raising the foreigners to 30 percent.
    for (const CASE& c : {CASE{9, 0}, CASE{0, 30}}) {
        SCOPED_TRACE(c.region);
        choose(wizard, WIZARD_CODE_LEAGUE_REGION, c.region);
        const LEAGUE* league = world->get_league(wizard->league_id);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->region_id, c.region);
        EXPECT_EQ(league->nation_id, canada->id);
        EXPECT_EQ(league->foreigner_percentage, c.foreigners);
        // The nicknames are used here just as a list of the league's team ids, to check the nation
        // of each club.
        for (const auto& [id, nickname] : nicknames(wizard->league_id))
            EXPECT_EQ(creation_database->get_team(id)->nation_id, canada->id) << nickname;
        ASSERT_NE(list_of(wizard, WIZARD_CODE_LEAGUE_REGION), nullptr);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_LEAGUE_REGION)->selected_value, c.region);
    }
}

// The second sub-league's pair of edits comes only with a second
// sub-league.
TEST_F(WizardDialog, OneSubLeagueShowsOnePairOfSubLeagueEdits)
{
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
    // Structure 4 is one sub-league with two divisions of four teams, so codes 202 and 402 have no
    // edit while the second division's name, 250 + 1 = 251, still does.
    choose(wizard, WIZARD_CODE_STRUCTURE, 4);
    press_next(wizard);
    EXPECT_NE(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_SUB_LEAGUE_NAME), nullptr);
    EXPECT_NE(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_SUB_LEAGUE_ABBR), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_SUB_LEAGUE_NAME + 1), nullptr);
    EXPECT_EQ(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_SUB_LEAGUE_ABBR + 1), nullptr);
    EXPECT_NE(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_DIVISION_NAME_FIRST + 1), nullptr);
}

TEST_F(WizardDialog, TheDraftPageShowsTheSeasonAndBothDraftsAtEachTextSize)
{
    // A preset league comes once: each text size takes its own.
    for (auto [size, name, preset] :
         {std::tuple{0, "wizard_draft", 6029}, std::tuple{2, "wizard_draft_f2", 6026}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
        click_code(wizard, preset);
        press_next(wizard);
        ASSERT_EQ(wizard->step, 3);
        WM_LIST_BOX* seasons = list_of(wizard, WIZARD_CODE_STANDARD_SEASON);
        ASSERT_NE(seasons, nullptr);
        // One row per season from 1871 to 2013, both ends included, which makes 143.
        EXPECT_EQ(seasons->item_count, 2013 - 1871 + 1);
        EXPECT_NE(wizard->draft_date_selector, nullptr);
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// Each control writes into the league; the amateur draft's date and rounds
// come only with the draft, and a date before March moves to March with a
// box that says so.
TEST_F(WizardDialog, DraftControlsReachTheLeague)
{
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
    click_code(wizard, 6029);
    press_next(wizard);
    LEAGUE* league = creation_database->world->get_league(wizard->league_id);
    ASSERT_NE(league, nullptr);
    // Cleared first so that the 1 found after the choice proves that picking a season turns the
    // adjustment on.
    league->auto_adjust_totals_modifiers = 0;
    choose(wizard, WIZARD_CODE_STANDARD_SEASON, 1905);
    EXPECT_EQ(league->historical_year, 1905);
    EXPECT_EQ(league->auto_adjust_totals_modifiers, 1);
    choose(wizard, WIZARD_CODE_DRAFT_ROUNDS, 12);
    EXPECT_EQ(league->rules_amateur_draft_rounds, 12);
    // The rounds to generate are kept one above the rounds drafted, so 12 rounds give 13.
    EXPECT_EQ(league->draft_generate_rounds, 13);

    // The starting state is read, not assumed, and the click must turn it round. The next draft
    // type follows the flag: 1 when the inaugural draft is switched on, 0 when it is switched off.
    const bool inaugural = league->start_fantasy_draft != 0;
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_INAUGURAL_DRAFT));
    frames(2);
    EXPECT_EQ(league->start_fantasy_draft != 0, !inaugural);
    EXPECT_EQ(league->next_draft_type, inaugural ? 0 : 1);

    // Two clicks, first off and then on again. The order relies on the preset starting with the
    // amateur draft held, and it leaves the draft on, so that the date entry exists for the part
    // below.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_AMATEUR_DRAFT));
        frames(3);
        EXPECT_EQ(league->rules_amateur_draft != 0, held);
        EXPECT_EQ(wizard->draft_date_selector != nullptr, held);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_DRAFT_ROUNDS) != nullptr, held);
    }

    ASSERT_NE(wizard->draft_date_selector, nullptr);
    CALENDAR_DATE early;
    // 15 February of the starting year. The handler is expected to move just the month, giving 15
    // March.
    early.set_date(2, creation_database->world->settings.starting_year, 15);
    wizard->draft_date_selector->set_date(early);
    WIZARD_DIALOG::handle_callback(wizard->draft_date_selector, wizard, WIZARD_CODE_DRAFT_DATE);
    frames(2);
    EXPECT_EQ(league->draft_date.month, 3);
    EXPECT_EQ(league->draft_date.day, 15);
    MESSAGE_BOX* box = shown_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Information");
    press_dialog_button(box, "OK");
    EXPECT_EQ(shown_wizard(), wizard);
    // Taking the corrected date rebuilds the page, so the dialog's selector is tested afresh
    // before it is read.
    ASSERT_NE(wizard->draft_date_selector, nullptr);
    EXPECT_EQ(wizard->draft_date_selector->date.month, 3) << "the page shows the date taken";
}

}  // namespace

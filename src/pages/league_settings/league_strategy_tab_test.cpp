// The strategy tab against a recording grid: the rows of either page, the
// composition counts bounded by the active limit and the rotation, the
// total lines, what a change writes and when the view is built again.

#include "pages/league_settings/league_strategy_tab.h"

#include "pages/league_settings/league_modifier_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
// Builds the tab for one page into a recording grid and checks the captions, texts and choices
// found there. Changes go through the fixture's write, after which the league's field, the host's
// rebuild counter and its error list are compared with the expected outcome. SetUp gives each test
// a league of its own, but the cases of a table share it, so a case may depend on what an earlier
// one stored.
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Binds the shared fixture to the strategy tab and gives it one league that the host has selected.
class LeagueStrategyTab : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueStrategyTab() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_STRATEGY) {}
    void SetUp() override
    {
        // The base fixture is set up first, since the league is then added to what it has
        // prepared.
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        // The host knows its league by id, so the id is set here for the tests that write.
        host.league_id = league->league_id;
    }
    LEAGUE* league = nullptr;
};

TEST_F(LeagueStrategyTab, EachPageShowsItsRowsInOrder)
{
    // Both pages share this tail and differ only in the rows before it. Headings are recorded in
    // capitals, so "General AI Roster Setup" is expected in upper case while row labels keep their
    // spelling.
    const std::vector<std::string> roster_and_tendencies = {
        "GENERAL AI ROSTER SETUP",
        "Typical Starting Rotation Size",
        "Starting Rotation Mode",
        "Allow Starters in Relief",
        "Number of Relievers (non-DH League)",
        "Number of Position Players (no-DH League)",
        "Total Players on Roster (no-DH League)",
        "Number of Relievers (DH League)",
        "Number of Position Players (DH League)",
        "Total Players on Roster (DH League)",
        "GENERAL STRATEGIC TENDENCIES",
        "Use of Relievers",
        "Use of Closers",
        "Pitcher Stamina",
        "Pinch Hit for Pitchers",
        "Pinch Hit for Position Players",
        "Defensive Substitutions",
        "Stealing Bases",
        "Hit & Run",
        "Bunting",
    };
    // "IMPORT SETTINGS" reads the same on either page, though here it is a label written in
    // capitals and on the setup page a heading.
    std::vector<std::string> new_game = {"LEAGUE STRATEGY, AI AND MODIFIER SETTINGS", "IMPORT SETTINGS",
                                         "Select which settings to import"};
    new_game.insert(new_game.end(), roster_and_tendencies.begin(), roster_and_tendencies.end());
    std::vector<std::string> setup = {
        "LEAGUE STRATEGY, AI AND MODIFIERS", "Historical Year",
        "Historical Year is used for routines like auto-import of strategy, modifiers or financials.",
        "IMPORT SETTINGS", "Select which settings to import"};
    setup.insert(setup.end(), roster_and_tendencies.begin(), roster_and_tendencies.end());
    // The modifier rows follow (league_modifier_rows_test.cpp).
    auto strategy_rows = [this](SETTINGS_PAGE page, size_t count) {
        std::vector<std::string> captions = build(league, page).captions();
        // Cuts off the modifier rows that follow. Should the view be shorter than expected, this
        // pads with empty strings and the comparison fails.
        captions.resize(count);
        return captions;
    };
    EXPECT_EQ(strategy_rows(NEW_GAME, new_game.size()), new_game);
    EXPECT_EQ(strategy_rows(SETUP, setup.size()), setup);
}

// Relievers run to L - R - 9 and position players to L - R, L the active
// limit (25 without one); the totals show the limit as stored.
TEST_F(LeagueStrategyTab, TheCountListsFollowTheLimitAndTheRotation)
{
    struct CASE {
        const char* why;
        int32_t limit;
        int16_t rotation;
        const char* last_reliever;  // null: the list is empty
        const char* last_position_player;
        const char* total;
    };
    // The first case gives 25 - 6 - 9 = 10 relievers and 25 - 6 = 19 position players. The last
    // gives 15 - 7 - 9 = -1, so no reliever count is left, and 15 - 7 = 8. The other counts are 0
    // here, which is why the total equals the rotation.
    const CASE cases[] = {
        {"a limit of 25 and a six-man rotation", 25, 6, "10", "19", "6, Limit is 25"},
        {"no limit counts as 25", 0, 6, "10", "19", "6, Limit is 0"},
        {"no reliever fits", 15, 7, nullptr, "8", "7, Limit is 15"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->rules_active_roster_limit = uint16_t(c.limit);
        // Written straight into the field, because the tab itself refuses a seven-man rotation.
        league->rotation_size = c.rotation;
        const RECORDING_GRID grid = build(league, NEW_GAME);
        for (const int32_t code : {ROW_STRATEGY_RELIEVERS_NO_DH, ROW_STRATEGY_RELIEVERS_DH}) {
            const std::vector<std::string> items = choice_texts(grid.cell_of(code));
            // An empty list has no first or last item to compare, so this case ends here for the
            // code.
            if (!c.last_reliever) {
                EXPECT_TRUE(items.empty());
                continue;
            }
            // Stops the test before front and back are called on an empty vector.
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.front(), "0");
            EXPECT_EQ(items.back(), c.last_reliever);
        }
        for (const int32_t code : {ROW_STRATEGY_POSITION_PLAYERS_NO_DH, ROW_STRATEGY_POSITION_PLAYERS_DH}) {
            const std::vector<std::string> items = choice_texts(grid.cell_of(code));
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.back(), c.last_position_player);
        }
        EXPECT_EQ(grid.text_beside("Total Players on Roster (no-DH League)"), c.total);
    }
}

TEST_F(LeagueStrategyTab, TheTotalsAddTheRotationRelieversAndPositionPlayers)
{
    // The variants have different parts but the same sum, 5 + 7 + 13 and 5 + 8 + 12. Taking one
    // count from the wrong variant would show as 24 or 26.
    league->rotation_size = 5;
    league->relievers_non_dh = 7;
    league->position_players_non_dh = 13;
    league->relievers_dh = 8;
    league->position_players_dh = 12;
    league->rules_active_roster_limit = 26;
    const RECORDING_GRID grid = build(league, SETUP);
    EXPECT_EQ(grid.text_beside("Total Players on Roster (no-DH League)"), "25, Limit is 26");
    EXPECT_EQ(grid.text_beside("Total Players on Roster (DH League)"), "25, Limit is 26");
}

// A change: the value in, the league's field out, and whether the view is
// built again on that page; a refused value keeps the field and says why.
TEST_F(LeagueStrategyTab, AChangeWritesTheSettingOrIsRefused)
{
    // A list row is written by its number; the year row takes its value as text, with the number
    // left at 0.
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        int32_t code;
        int32_t number;
        const char* text;
        bool stored;
        // A member pointer lets a case name the field it expects to change, provided that field is
        // an int16_t.
        int16_t LEAGUE::* field;
        int16_t expected;
        bool rebuilt;
        bool error;
    };
    // The order matters, as a case starts from what the earlier ones left. The rotation of 4
    // stored by the second case makes the reliever bound 25 - 4 - 9 = 12, so 12 is accepted and 13
    // refused, and the year stays 1870 once it has been stored.
    const CASE cases[] = {
        {"a rotation rebuilds the new game's view", NEW_GAME, ROW_STRATEGY_ROTATION_SIZE, 6, nullptr, true,
         &LEAGUE::rotation_size, 6, true, false},
        {"but not the running game's", SETUP, ROW_STRATEGY_ROTATION_SIZE, 4, nullptr, true, &LEAGUE::rotation_size, 4,
         false, false},
        {"no seven-man rotation", SETUP, ROW_STRATEGY_ROTATION_SIZE, 7, nullptr, false, &LEAGUE::rotation_size, 4,
         false, true},
        {"a count rebuilds either view", SETUP, ROW_STRATEGY_RELIEVERS_DH, 12, nullptr, true, &LEAGUE::relievers_dh, 12,
         true, false},
        {"a count beyond its bound", NEW_GAME, ROW_STRATEGY_RELIEVERS_DH, 13, nullptr, false, &LEAGUE::relievers_dh,
         12, false, true},
        {"a tendency rebuilds the new game's view", NEW_GAME, ROW_STRATEGY_BUNTING, 2, nullptr, true,
         &LEAGUE::strategy_bunting, 2, true, false},
        {"not the running game's", SETUP, ROW_STRATEGY_BUNTING, -2, nullptr, true, &LEAGUE::strategy_bunting, -2,
         false, false},
        {"starters in relief", SETUP, ROW_STRATEGY_STARTERS_IN_RELIEF, 1, nullptr, true, &LEAGUE::starters_in_relief,
         1, false, false},
        {"a year before the era tables is ignored", SETUP, ROW_STRATEGY_HISTORICAL_YEAR, 0, "1869", false,
         &LEAGUE::historical_year, 2013, false, false},
        {"the first year of the tables", SETUP, ROW_STRATEGY_HISTORICAL_YEAR, 0, "1870", true,
         &LEAGUE::historical_year, 1870, false, false},
        {"a year beyond its field is ignored", SETUP, ROW_STRATEGY_HISTORICAL_YEAR, 0, "40000", false,
         &LEAGUE::historical_year, 1870, false, false},
        {"the new-game page has no year row", NEW_GAME, ROW_STRATEGY_HISTORICAL_YEAR, 0, "1990", false,
         &LEAGUE::historical_year, 1870, false, false},
    };
    // The starting point for the whole table: the limit stays at 25, and 2013 is the year the
    // first year case expects to find untouched.
    league->rules_active_roster_limit = 25;
    league->rotation_size = 5;
    league->historical_year = 2013;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Errors are emptied per case, so a message from a refused value does not count against
        // the next one.
        host.errors.clear();
        // The counter runs on through the table, so a rebuild shows as a rise during this case and
        // not as a total.
        const int32_t rebuilds = host.rebuilds;
        EXPECT_EQ(write(c.page, c.code, c.number, c.text), c.stored);
        EXPECT_EQ(league->*c.field, c.expected);
        EXPECT_EQ(host.rebuilds > rebuilds, c.rebuilt);
        // A refused value leaves an error; an ignored one, such as the year 40000 that does not
        // fit an int16_t, leaves the field alone without a message.
        EXPECT_EQ(!host.errors.empty(), c.error);
    }
}

// A count the rotation has outgrown shows no item, and the build leaves it.
TEST_F(LeagueStrategyTab, AStoredCountBeyondItsBoundIsKeptAndShowsNoItem)
{
    // The bound here is 25 - 6 - 9 = 10, so the stored 12 lies two beyond the last item offered.
    league->rules_active_roster_limit = 25;
    league->rotation_size = 6;
    league->relievers_non_dh = 12;
    const OPTION_CELL* relievers = build(league, NEW_GAME).cell_of(ROW_STRATEGY_RELIEVERS_NO_DH);
    ASSERT_NE(relievers, nullptr);
    EXPECT_EQ(relievers->selected_value, 12);
    EXPECT_EQ(relievers->choices.back().value, 10);
    // Building the view must not clamp the stored number to the bound.
    EXPECT_EQ(league->relievers_non_dh, 12);
}

}  // namespace

namespace {

// The running league's totals buttons: Auto-Calc only before the regular
// season and never before the inaugural draft; Restore Defaults always.
TEST_F(LeagueStrategyTab, TheTotalsButtonsStandWhereTheyMayAct)
{
    // Collects the command codes row by row, so the comparison covers the order of the buttons as
    // well as their presence.
    auto commands = [](const RECORDING_GRID& grid) {
        std::vector<int32_t> codes;
        for (const std::vector<OPTION_CELL>& row : grid.rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind == OPTION_CELL_KIND::COMMAND)
                    codes.push_back(cell.command);
        return codes;
    };
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        uint8_t state;
        int32_t next_draft;
        std::vector<int32_t> codes;
    };
    // States 0 and 1 offer both buttons and state 2 only the restore. A pending inaugural draft
    // takes Auto-Calc away even in state 0, and the new-game page has neither.
    const CASE cases[] = {
        {"the preseason", SETUP, 0, 0, {LEAGUE_SETTINGS_CODE_AUTO_CALC_MODIFIERS, LEAGUE_SETTINGS_CODE_RESTORE_TOTALS}},
        {"spring training", SETUP, 1, 0, {LEAGUE_SETTINGS_CODE_AUTO_CALC_MODIFIERS, LEAGUE_SETTINGS_CODE_RESTORE_TOTALS}},
        {"the regular season", SETUP, 2, 0, {LEAGUE_SETTINGS_CODE_RESTORE_TOTALS}},
        {"an inaugural draft pending", SETUP, 0, 1, {LEAGUE_SETTINGS_CODE_RESTORE_TOTALS}},
        {"a league being composed", NEW_GAME, 0, 0, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Both fields are set for each case, so the pending draft of the fourth does not carry
        // over into the fifth.
        league->league_state = c.state;
        league->next_draft_type = c.next_draft;
        EXPECT_EQ(commands(build(league, c.page)), c.codes);
    }
}

}  // namespace

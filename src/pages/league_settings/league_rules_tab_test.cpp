// The rules tab against a recording grid: which rows a top league, a minor
// league and a draft feeder show on either page, what the lists offer, what
// the build makes consistent, and what a change writes into the league.

#include "pages/league_settings/league_rules_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/team/team.h"
#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
// The two pages the tab is built for: the first edits a league still being composed, the second a
// league in a running game. Captions, list lengths and some rules differ between them.
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Gives each test a top league with one minor league and one draft feeder beneath it. GoogleTest
// makes a new fixture object for each test, so a test may delete or change these leagues freely
// without touching the next one.
class LeagueRulesTab : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueRulesTab() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_RULES) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        top = add_league(100);
        // Sizes that agree with each other: the expanded size is not below the active one, so a
        // build leaves both alone, and the 40-man roster is on, so its waiver, option and Rule 5
        // rows can appear.
        top->rules_active_roster_limit = 25;
        top->rules_expanded_roster_limit = 40;
        top->rules_secondary_roster_limit = 40;
        minor = add_league(101, 100, 0, 1);
        // The feeder has the top league both as its parent and as the league it feeds. That second
        // link is what sets its form apart from the minor league's.
        feeder = add_league(102, 100, 100, 1);
        // Writes go to the league the host names, here the top league. A test that writes to
        // another league must change this id first, as the minor league's test does.
        host.league_id = top->league_id;
    }
    // Counts the top league's events of one type that still stand. Empty slots are skipped, and so
    // are events flagged as deleted, since a removed event can remain in the world's list.
    int32_t pending_events(int32_t type) const
    {
        int32_t count = 0;
        const PTRARRAY& events = database->world->league_events;
        for (int32_t i = 0; i < events.count; ++i)
            if (const auto* event = static_cast<const LEAGUE_EVENT*>(events.get(i));
                event && !event->deleted && event->type == type && event->league_id == top->league_id)
                ++count;
        return count;
    }

    LEAGUE* top = nullptr;
    LEAGUE* minor = nullptr;
    LEAGUE* feeder = nullptr;
};

// Compares whole caption lists, so a row that is missing, added or moved fails the test just as a
// misspelled one does.
TEST_F(LeagueRulesTab, EachFormShowsItsRowsInOrder)
{
    top->historical_league = 1;
    top->allow_ghost_players = 0;
    struct CASE {
        const char* why;
        int32_t league;
        SETTINGS_PAGE page;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> minor_rows = {"DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule",
                                                 "ROSTER RULES"};
    // The captions are matched to the letter, and the pages differ in small ways: "Service Year"
    // against "Service Yr", "fictional players" against "fictional player". The feeder's list is
    // the running minor league's with the two age rows added. The top league shows no reserve
    // roster row because it has a farm.
    const CASE cases[] = {
        {"a top league with a farm, composed", 100, NEW_GAME,
         {"LEAGUE RULES", "Sub League 1 Designated Hitter Rule", "Sub League 2 Designated Hitter Rule",
          "ROSTER RULES", "Age Minimum (0 = None)", "Age Maximum (0 = None)", "Active Roster Size",
          "International Complex Size", "Foreign Players Limit", "Expanded Roster Size", "Roster Expansion Date", "Post-Season Roster Rules",
          "Secondary (40-Man) Roster Size", "Min. Days of Service for 1 Service Year", "Waiver Period Length",
          "DFA Period Length", "Minor League Option Years", "Disable right to refuse minor league assignment",
          "Allow incomplete minor league rosters (ghost players)", "Block fictional players from reaching majors",
          "Rule 5 Draft", "Rule 5 Draft Date", "Disabled List Length"}},
        {"the same league running", 100, SETUP,
         {"LEAGUE RULES", "Sub League 1 Designated Hitter", "Sub League 2 Designated Hitter", "ROSTER RULES",
          "Age Minimum (0 = None)", "Age Maximum (0 = None)", "Active Roster Size", "International Complex Size",
          "Foreign Players Limit", "Expanded Roster Size", "Roster Expansion Date", "Post-Season Roster Rules",
          "Secondary (40-Man) Roster Size", "Min. Days of Service for 1 Service Yr", "Waiver Period Length",
          "DFA Period Length", "Minor League Option Years", "Disable right to refuse minor league assignment",
          "Allow incomplete minor league rosters (ghost players)", "Block fictional player from reaching majors",
          "Rule 5 Draft", "Rule 5 Draft Date", "Disabled List Length"}},
        {"a minor league, composed", 101, NEW_GAME,
         {"DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule", "ROSTER RULES", "Roster Size",
          "NOTE: Do not set the roster limit of the lowest minor league level below 35.", "Disabled List Length",
          "Other Roster & Financial Rules from Parent League apply!"}},
        {"a minor league running", 101, SETUP,
         {"DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule", "ROSTER RULES", "Active Roster Size",
          "NOTE: Do not set the roster limit of the lowest minor league level below 35.", "Disabled List Length",
          "Other Roster Rules from Parent League apply!"}},
        {"a draft feeder sets its ages", 102, SETUP,
         {"DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule", "ROSTER RULES", "Age Minimum (0 = None)",
          "Age Maximum (0 = None)", "Active Roster Size",
          "NOTE: Do not set the roster limit of the lowest minor league level below 35.", "Disabled List Length",
          "Other Roster Rules from Parent League apply!"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The top league's list is cut to the expected length before comparing. If the build gave
        // fewer rows, resize would fill up with empty captions, so a missing row at the end still
        // fails.
        std::vector<std::string> captions = build(database->get_league(c.league), c.page).captions();
        // A top league's trade and draft rules follow (TheTradeAndDraftRows...).
        if (c.league == 100)
            captions.resize(c.captions.size());
        EXPECT_EQ(captions, c.captions);
    }
}

// The designated hitter's check box reads "Enabled" beside its caption.
TEST_F(LeagueRulesTab, TheDesignatedHitterIsACheckBoxBesideItsCaption)
{
    // Sub-leagues count from 0, so index 1 belongs to the second row. Only this one is switched
    // on; the first row staying unchecked shows that each row reads its own sub-league.
    top->get_sub_league(1)->designated_hitter = 1;
    const RECORDING_GRID grid = build(top, NEW_GAME);
    const OPTION_CELL* second = grid.cell_of(ROW_RULES_DESIGNATED_HITTER_2);
    // A row that is not in the grid gives a null cell, so the test stops here before reading
    // through it.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->kind, OPTION_CELL_KIND::CHECK);
    EXPECT_EQ(second->text, "Enabled");
    EXPECT_TRUE(second->checked);
    EXPECT_FALSE(grid.cell_of(ROW_RULES_DESIGNATED_HITTER_1)->checked);
}

// "No Limit" and the reserve roster belong to a league without a farm.
TEST_F(LeagueRulesTab, NoLimitAndTheReserveRosterNeedALeagueWithoutMinorLeagues)
{
    // With the minor league in place the list starts at a real size, 15, and "No Limit" is not
    // offered.
    RECORDING_GRID grid = build(top, NEW_GAME);
    EXPECT_EQ(choice_texts(grid.cell_of(ROW_RULES_ACTIVE_ROSTER)).front(), "15 Players");
    EXPECT_FALSE(grid.shows("Reserve Roster Size"));
    // Only the minor league goes; the draft feeder still has the top league as its parent. The
    // rows that follow therefore also show that a feeder does not count as a farm.
    minor->deleted = 1;
    grid = build(top, NEW_GAME);
    const std::vector<std::string> active = choice_texts(grid.cell_of(ROW_RULES_ACTIVE_ROSTER));
    // "No Limit" and the sizes 15 to 50: 1 + 36 = 37 entries.
    ASSERT_EQ(active.size(), 37u);
    EXPECT_EQ(active.front(), "No Limit");
    EXPECT_EQ(active.back(), "50 Players");
    EXPECT_TRUE(grid.shows("Reserve Roster Size"));
}

// Building the view is not a pure read: it corrects the league's stored rules before the rows are
// made. Here an expanded size of 25 under an active size of 26 becomes 26 in the league itself.
TEST_F(LeagueRulesTab, TheBuildRaisesAnExpandedSizeBelowTheActiveSize)
{
    top->rules_active_roster_limit = 26;
    top->rules_expanded_roster_limit = 25;
    const RECORDING_GRID grid = build(top, NEW_GAME);
    EXPECT_EQ(top->rules_expanded_roster_limit, 26);
    const OPTION_CELL* expanded = grid.cell_of(ROW_RULES_EXPANDED_ROSTER);
    ASSERT_NE(expanded, nullptr);
    EXPECT_EQ(expanded->selected_value, 26);
    // After the entry that turns the rule off, the list starts at the active size, so a size below
    // it cannot be picked: 26 here, up to 70.
    const std::vector<std::string> items = choice_texts(expanded);
    EXPECT_EQ(items.at(0), "Rule Disabled");
    EXPECT_EQ(items.at(1), "26 Players");
    EXPECT_EQ(items.back(), "70 Players");
}

// On the running page the list ends one below the active size but not under 25: an active size of
// 30 gives 29, one of 20 gives 25. The new-game page stops at 25 even when the active size is 30.
TEST_F(LeagueRulesTab, TheForeignerListsFollowTheLimitAndThePage)
{
    struct CASE {
        SETTINGS_PAGE page;
        int32_t active;
        const char* last;
    };
    for (const CASE& c : {CASE{SETUP, 30, "29 Players"}, CASE{NEW_GAME, 30, "25 Players"},
                          CASE{SETUP, 20, "25 Players"}}) {
        SCOPED_TRACE(c.active);
        top->rules_active_roster_limit = uint16_t(c.active);
        const std::vector<std::string> items = choice_texts(build(top, c.page).cell_of(ROW_RULES_FOREIGNER_LIMIT));
        // The three entries compared next are read by index, so a shorter list must end the test
        // here.
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ((std::vector<std::string>{items[0], items[1], items[2]}),
                  (std::vector<std::string>{"No Limit", "No Foreigners allowed", "1 Player"}));
        EXPECT_EQ(items.back(), c.last);
    }
    // The limit caps the lists below it: with 3 foreigners allowed, the pitcher list offers no
    // more than 3.
    top->rules_foreigner_limit = 3;
    RECORDING_GRID grid = build(top, NEW_GAME);
    EXPECT_EQ(choice_texts(grid.cell_of(ROW_RULES_FOREIGN_PITCHERS)),
              (std::vector<std::string>{"No Limit", "1 Player", "2 Players", "3 Players"}));
    EXPECT_TRUE(grid.shows("Base Limit on"));
    // The value -1 stands for "No Foreigners allowed", while 0 is "No Limit". The base row stays
    // in view, but with no foreigners there is nothing to divide between pitchers and hitters, so
    // those two rows go.
    top->rules_foreigner_limit = -1;
    grid = build(top, NEW_GAME);
    EXPECT_TRUE(grid.shows("Base Limit on"));
    EXPECT_FALSE(grid.shows("Foreign Pitcher Limit"));
    EXPECT_FALSE(grid.shows("Foreign Hitter Limit"));
}

// A running top league without a farm keeps no 40-man roster: the list is
// disabled at "Rule Disabled", its rows are gone and so is its Rule 5 draft.
TEST_F(LeagueRulesTab, ARunningLeagueWithoutAFarmHasNoFortyManRoster)
{
    minor->deleted = 1;
    CALENDAR_DATE date;
    date.set_date(12, 2021, 1);
    // The event is put in first so that its removal can be seen. Without it the count of 0 further
    // down would hold even if the build did nothing.
    database->world->add_event(date, LEAGUE_EVENT_RULE_5_DRAFT, top->league_id, "LG Rule 5 Draft");
    const RECORDING_GRID grid = build(top, SETUP);
    const OPTION_CELL* secondary = grid.cell_of(ROW_RULES_SECONDARY_ROSTER);
    ASSERT_NE(secondary, nullptr);
    // The row stays in view but is locked, and its value is written back to the league: the 40
    // from SetUp becomes 0 through the build alone.
    EXPECT_FALSE(secondary->enabled);
    EXPECT_EQ(secondary->selected_value, 0);
    EXPECT_EQ(top->rules_secondary_roster_limit, 0);
    for (const char* gone : {"Waiver Period Length", "DFA Period Length", "Minor League Option Years"})
        EXPECT_FALSE(grid.shows(gone)) << gone;
    // The build also takes back the draft already scheduled, so no Rule 5 draft is left waiting
    // for a league without a 40-man roster.
    EXPECT_EQ(pending_events(LEAGUE_EVENT_RULE_5_DRAFT), 0);
    // The same league being composed keeps its roster and its draft.
    top->rules_secondary_roster_limit = 40;
    // The running page's build had set the limit to 0, so it is put back to 40 first. Finding 40
    // again afterwards shows that the new-game page's build leaves it alone.
    EXPECT_TRUE(build(top, NEW_GAME).cell_of(ROW_RULES_SECONDARY_ROSTER)->enabled);
    EXPECT_EQ(top->rules_secondary_roster_limit, 40);
}

// The two rules exclude each other and ghost players win: the build clears the block in the league
// and locks its box, and a later attempt to set it is refused.
TEST_F(LeagueRulesTab, GhostPlayersDisableTheBlockOnFictionalPlayers)
{
    top->historical_league = 1;
    top->allow_ghost_players = 1;
    top->block_fictional_players = 1;
    const RECORDING_GRID grid = build(top, NEW_GAME);
    const OPTION_CELL* block = grid.cell_of(ROW_RULES_BLOCK_FICTIONAL);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->enabled);
    EXPECT_FALSE(block->checked);
    EXPECT_EQ(top->block_fictional_players, 0);
    // The write is tried although the box is locked, since the rule must hold in the writing path
    // too and not just in what the grid displays.
    EXPECT_FALSE(write(NEW_GAME, ROW_RULES_BLOCK_FICTIONAL, 1));
    EXPECT_EQ(top->block_fictional_players, 0);
}

// A change: the value in, the league's field out, and whether the view is
// built again; a refused value keeps the field and says why.
TEST_F(LeagueRulesTab, AChangeWritesTheRuleOrIsRefused)
{
    // One change to one row. Typed rows take their input from the text, list rows from the number
    // with a null text.
    struct ROW_CASE {
        const char* why;
        SETTINGS_PAGE page;
        int32_t code;
        int32_t number;
        const char* text;
        bool stored;
        int32_t expected;  // the field afterwards
        bool rebuilt;
    };
    // Reads back the field a row writes. A row not listed here gives -9999, which no case expects,
    // so a new case fails until its field is added.
    auto field = [this](int32_t code) -> int32_t {
        switch (code) {
        case ROW_RULES_AGE_MINIMUM: return top->roster_age_minimum;
        case ROW_RULES_AGE_MAXIMUM: return top->roster_age_maximum;
        case ROW_RULES_ACTIVE_ROSTER: return top->rules_active_roster_limit;
        case ROW_RULES_FOREIGNER_LIMIT: return top->rules_foreigner_limit;
        case ROW_RULES_EXPANDED_ROSTER: return top->rules_expanded_roster_limit;
        case ROW_RULES_POSTSEASON_ROSTER: return top->postseason_roster_rules;
        case ROW_RULES_SERVICE_DAYS: return top->rules_min_service_days;
        case ROW_RULES_OPTION_YEARS: return top->rules_minor_league_options;
        case ROW_RULES_DISABLED_LIST: return top->dl_minimum_days;
        default: return -9999;
        }
    };
    // A start other than the first case's 21, so that the first write is a visible change.
    top->roster_age_minimum = 18;
    // The cases share one league and run in order, each starting from what the last one left. An
    // expanded size of 25 is refused because the active size has just become 26, and the
    // post-season row is gone because the case before it set the expanded size to 0. Moving or
    // removing a case can change what later ones expect. Typed numbers are held to the field's
    // range: 300 becomes 255, 99999 becomes 65535 and -3 becomes 0.
    const ROW_CASE cases[] = {
        {"a typed age", NEW_GAME, ROW_RULES_AGE_MINIMUM, 0, "21", true, 21, false},
        {"an age beyond a byte is clamped", NEW_GAME, ROW_RULES_AGE_MAXIMUM, 0, "300", true, 255, false},
        {"an emptied field stores nothing", NEW_GAME, ROW_RULES_AGE_MINIMUM, 0, "", true, 21, false},
        {"a text without a number is refused", NEW_GAME, ROW_RULES_AGE_MINIMUM, 0, "abc", false, 21, false},
        {"a negative age is clamped to none", NEW_GAME, ROW_RULES_AGE_MINIMUM, 0, "-3", true, 0, false},
        {"service days beyond 16 bits", SETUP, ROW_RULES_SERVICE_DAYS, 0, "99999", true, 65535, false},
        {"an active size the list has not", NEW_GAME, ROW_RULES_ACTIVE_ROSTER, 14, nullptr, false, 25, false},
        {"an active size", NEW_GAME, ROW_RULES_ACTIVE_ROSTER, 26, nullptr, true, 26, true},
        {"beyond the new game's foreigner list", NEW_GAME, ROW_RULES_FOREIGNER_LIMIT, 26, nullptr, false, 0, false},
        {"no foreigners", SETUP, ROW_RULES_FOREIGNER_LIMIT, -1, nullptr, true, -1, true},
        {"an expanded size below the active", SETUP, ROW_RULES_EXPANDED_ROSTER, 25, nullptr, false, 40, false},
        {"expansion off, no rebuild", SETUP, ROW_RULES_EXPANDED_ROSTER, 0, nullptr, true, 0, false},
        {"expansion off ends post-season rosters", SETUP, ROW_RULES_POSTSEASON_ROSTER, 0, nullptr, false, 0, false},
        {"options rebuild the running view", SETUP, ROW_RULES_OPTION_YEARS, 0, nullptr, true, 0, true},
        {"options on the new-game page", NEW_GAME, ROW_RULES_OPTION_YEARS, 1, nullptr, true, 1, false},
        {"a disabled list of a month", NEW_GAME, ROW_RULES_DISABLED_LIST, 30, nullptr, true, 30, false},
        {"no disabled list of 31 days", NEW_GAME, ROW_RULES_DISABLED_LIST, 31, nullptr, false, 30, false},
    };
    for (const ROW_CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied for each case, so that an error left by an earlier refusal is not taken for this
        // one's.
        host.errors.clear();
        // The host's count runs on through all the cases, so a rebuild is recognised by the count
        // having grown and not by its value.
        const int32_t rebuilds = host.rebuilds;
        EXPECT_EQ(write(c.page, c.code, c.number, c.text), c.stored);
        EXPECT_EQ(field(c.code), c.expected);
        EXPECT_EQ(host.rebuilds > rebuilds, c.rebuilt);
        // A row no longer shown refuses silently: its control is gone.
        EXPECT_EQ(host.errors.empty(), c.stored || c.code == ROW_RULES_POSTSEASON_ROSTER);
    }
}

// "No Limit" takes every rule that hangs on the active roster with it, and
// the rows from the expanded roster to the 40-man roster's leave the view.
TEST_F(LeagueRulesTab, NoActiveLimitEmptiesTheRosterBlock)
{
    // "No Limit" is offered only to a top league without a farm, so with the minor league in place
    // this write would be refused.
    minor->deleted = 1;
    ASSERT_TRUE(write(NEW_GAME, ROW_RULES_ACTIVE_ROSTER, 0));
    // The DFA period falls back to 1 and not to 0, while the 40-man roster goes to 0, its "off"
    // value.
    EXPECT_EQ(top->rules_dfa_period_length, 1);
    EXPECT_EQ(top->rules_secondary_roster_limit, 0);
    const RECORDING_GRID grid = build(top, NEW_GAME);
    for (const char* gone : {"Expanded Roster Size", "Secondary (40-Man) Roster Size",
                             "Min. Days of Service for 1 Service Year", "Waiver Period Length"})
        EXPECT_FALSE(grid.shows(gone)) << gone;
}

// A minor league's form takes only its own rows: the parent's are not
// offered and change nothing.
TEST_F(LeagueRulesTab, AMinorLeagueTakesOnlyItsOwnRows)
{
    host.league_id = minor->league_id;
    // Set to a value other than the one written next. If the refused 0 got through, the field
    // would show it.
    minor->rules_expanded_roster_limit = 40;
    EXPECT_FALSE(write(NEW_GAME, ROW_RULES_EXPANDED_ROSTER, 0));
    EXPECT_EQ(minor->rules_expanded_roster_limit, 40);
    // The same 0 is not among the top league's choices while it has a farm; for the minor league
    // it is always a valid size.
    EXPECT_TRUE(write(NEW_GAME, ROW_RULES_ACTIVE_ROSTER, 0)) << "a minor league may go without a limit";
    EXPECT_EQ(minor->rules_active_roster_limit, 0);
}

// The trade and draft blocks: each row where its rule asks for it.
TEST_F(LeagueRulesTab, TheTradeAndDraftRowsFollowTheirSwitches)
{
    // Each case turns one switch on an otherwise equal league and names rows that must and must
    // not appear. The setter is a plain function pointer, so its lambda can capture nothing and
    // works only on the league it is given.
    struct CASE {
        const char* why;
        void (*set)(LEAGUE&);
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const CASE cases[] = {
        {"no 40-man roster, no Rule 5 draft", [](LEAGUE& l) { l.rules_secondary_roster_limit = 0; }, {},
         {"Rule 5 Draft"}},
        {"trading off leaves only its switch", [](LEAGUE& l) { l.rules_trading = 0; }, {"Player Trades"},
         {"Trades with other Major Leagues", "Allow trading of recently drafted players",
          "10/5 rule (veterans have right to veto trades)", "Allow draft pick trading"}},
        {"no draft, no picks to trade", [](LEAGUE& l) { l.rules_amateur_draft = 0; },
         {"Trades with other Major Leagues", "Amateur Draft"},
         {"Allow draft pick trading", "Amateur Draft Number of Rounds", "Slot Bonus Baseline",
          "2012 COLLECTIVE BARGAINING AGREEMENT RULES"}},
        {"no free agency, no 2012 rules", [](LEAGUE& l) { l.rules_fa_minimum_years = 0; },
         {"Amateur Draft Number of Rounds"}, {"2012 COLLECTIVE BARGAINING AGREEMENT RULES"}},
        {"generated rookies", [](LEAGUE& l) { l.rules_historical_import_rookies = 0; },
         {"Generate Players for X Rounds", "Enable 2012 CBA rule changes", "Select fed League:"},
         {"Draft Feeding Mode", "Use pre-defined draft value for AI"}},
        {"no bonus negotiations", [](LEAGUE& l) { l.advanced_draftee_signing = 0; },
         {"Enable Advanced Draftee Signing (Signing Bonus Negotiations)"}, {"Slot Bonus Baseline"}},
    };
    // Ids from 200 up keep clear of the fixture's 100 to 102.
    int32_t id = 200;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // A new league for each case, so that a switch turned off in one does not carry over into
        // the next.
        LEAGUE* league = add_league(id++);
        // Without an active limit the 40-man roster rows leave the view, and the Rule 5 case would
        // then pass for the wrong reason.
        league->rules_active_roster_limit = 25;
        // Turned on so that its clearing can be seen in the case without an amateur draft.
        league->rules_draft_pick_trading = 1;
        c.set(*league);
        const RECORDING_GRID grid = build(league, NEW_GAME);
        for (const char* caption : c.shown)
            EXPECT_TRUE(grid.shows(caption)) << caption;
        for (const char* caption : c.hidden)
            EXPECT_FALSE(grid.shows(caption)) << caption;
        // Holds for the "no draft" case alone. With trading itself off the flag is not checked.
        if (league->rules_trading && !league->rules_amateur_draft) {
            EXPECT_EQ(league->rules_draft_pick_trading, 0) << "cleared as the block is built";
        }
    }
}

// The number of rounds has its own upper end on each page, 50 while composing and 100 in a running
// game. A value of 60 lies between them, so one page refuses it and the other stores it.
TEST_F(LeagueRulesTab, TheDraftRowsDifferBetweenThePages)
{
    EXPECT_EQ(choice_texts(build(top, NEW_GAME).cell_of(ROW_RULES_DRAFT_ROUNDS)).back(), "50");
    EXPECT_EQ(choice_texts(build(top, SETUP).cell_of(ROW_RULES_DRAFT_ROUNDS)).back(), "100");
    EXPECT_FALSE(write(NEW_GAME, ROW_RULES_DRAFT_ROUNDS, 60));
    EXPECT_TRUE(write(SETUP, ROW_RULES_DRAFT_ROUNDS, 60));
    EXPECT_EQ(top->rules_amateur_draft_rounds, 60);

    // Outside the preseason a running league keeps its drafts as they are.
    top->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The state is now the regular season. The running page locks the draft switch and gives the
    // reason in its text, and a write is refused as well.
    const RECORDING_GRID grid = build(top, SETUP);
    const OPTION_CELL* draft = grid.cell_of(ROW_RULES_AMATEUR_DRAFT);
    ASSERT_NE(draft, nullptr);
    EXPECT_FALSE(draft->enabled);
    EXPECT_EQ(draft->text, "Enable Amateur Draft (Can only be changed during preseason)");
    EXPECT_FALSE(write(SETUP, ROW_RULES_AMATEUR_DRAFT, 0));
    EXPECT_EQ(top->rules_amateur_draft, 1);
    // The league's state does not matter on the new-game page: the same league in the same state
    // has the switch open there.
    EXPECT_TRUE(build(top, NEW_GAME).cell_of(ROW_RULES_AMATEUR_DRAFT)->enabled);
}

// The fed league is another top league that feeds no draft.
TEST_F(LeagueRulesTab, TheFedLeagueListOffersOnlyOtherTopLeagues)
{
    // Only this league qualifies. 104 is deleted, 105 feeds a draft itself, and the fixture's 101
    // and 102 have a parent. The edited league does not offer itself either.
    LEAGUE* other = add_league(103);
    other->name.set("Other League");
    add_league(104)->deleted = 1;
    add_league(105, 0, 103);
    const std::vector<std::string> items = choice_texts(build(top, NEW_GAME).cell_of(ROW_RULES_FED_LEAGUE));
    EXPECT_EQ(items, (std::vector<std::string>{"None", "Other League"}));
    // The value written is the league's id, not its place in the list.
    ASSERT_TRUE(write(NEW_GAME, ROW_RULES_FED_LEAGUE, 103));
    EXPECT_EQ(top->feeding_into_league_id, 103);
    EXPECT_FALSE(write(NEW_GAME, ROW_RULES_FED_LEAGUE, 101)) << "a minor league";
    EXPECT_EQ(top->feeding_into_league_id, 103);
}

// Kept outside the fixture because the recorder is a plain function and has no test object to
// write to.
std::vector<std::string> boxes_seen;
// Stands in for the message box: it notes title and text and answers OK at once, so the test does
// not wait for a person. Null texts become empty ones, since a std::string must not be made from a
// null pointer.
int record_box(const char* title, const char* text)
{
    boxes_seen.push_back(std::string(title ? title : "") + ": " + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// Too few generated rounds for the league's farms are taken, and warned of.
TEST_F(LeagueRulesTab, TooFewGeneratedRoundsAreTakenWithAWarning)
{
    set_message_box_answer_provider(record_box);
    // The list outlives a single test, so it is emptied before the boxes are counted.
    boxes_seen.clear();
    // The rounds row appears on the new-game page only when rookies are generated and not
    // imported.
    top->rules_historical_import_rookies = 0;
    auto* division = new DIVISION;
    top->get_sub_league(0)->divisions.add(division);
    auto* club = new TEAM("Club", "CLB", "Clubs");
    database->add_team(club);
    club->league_id = top->league_id;
    division->add_team_id(club->team_id);
    // One below the 5 rounds suggested for this league: the value is stored all the same, and one
    // box warns of it.
    ASSERT_TRUE(write(NEW_GAME, ROW_RULES_GENERATED_ROUNDS, 4));
    EXPECT_EQ(top->draft_generate_rounds, 4);
    ASSERT_EQ(boxes_seen.size(), 1u);
    EXPECT_EQ(boxes_seen[0], "Warning!: The size of the player draft pool is very low. This may result in the league "
                             "running out of players in the long term. The suggested number of rounds is 5!");
    // Exactly the suggested number is enough. The count of boxes stays at 1, so no second warning
    // came.
    ASSERT_TRUE(write(NEW_GAME, ROW_RULES_GENERATED_ROUNDS, 5));
    EXPECT_EQ(boxes_seen.size(), 1u);
}

}  // namespace

namespace {

// The running league that draws its rookies from all eras imports its
// pool's rounds, and says so.
TEST_F(LeagueRulesTab, ARunningLeagueOfAllErasImportsItsPoolsRounds)
{
    // The draft and the import of rookies are on in all three cases; only the page and the
    // all-eras switch change.
    top->rules_amateur_draft = 1;
    top->rules_historical_import_rookies = 1;
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        uint8_t all_eras;
        const char* caption;  // null: no such row
    };
    // Both conditions are needed: all eras on the new-game page shows no row, nor does the running
    // page without all eras.
    const CASE cases[] = {
        {"imported rookies, composed", NEW_GAME, 1, nullptr},
        {"imported rookies of their own years", SETUP, 0, nullptr},
        {"imported rookies of all eras", SETUP, 1, "Import Players for X Rounds"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before the build, since the row is chosen from the league's fields at that moment.
        top->random_rookies_all_eras = c.all_eras;
        const RECORDING_GRID grid = build(top, c.page);
        const bool shown = grid.cell_of(ROW_RULES_GENERATED_ROUNDS) != nullptr;
        EXPECT_EQ(shown, c.caption != nullptr);
        // A null caption means that no row is expected, so there is no text to look up.
        if (c.caption) {
            EXPECT_TRUE(grid.shows(c.caption));
        }
    }
}

}  // namespace

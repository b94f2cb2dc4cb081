// The options tab's playoff rows against a recording grid: which rows each
// structure and switch shows, the modes offered, the rounds and wildcards
// the default format gives, and what a change writes.

#include "pages/league_settings/league_options_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

class LeagueOptionsTab : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueOptionsTab() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_OPTIONS) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        host.league_id = league->league_id;
    }
    void set_divisions(int32_t count)
    {
        for (int32_t s = 0; SUB_LEAGUE* sub_league = league->get_sub_league(s); ++s) {
            while (sub_league->divisions.count > count)
                sub_league->divisions.remove_at(sub_league->divisions.count - 1);
            while (sub_league->divisions.count < count)
                sub_league->divisions.add(new DIVISION);
        }
    }
    LEAGUE* league = nullptr;
};

// The rows of each structure and switch, on each page; the rounds and
// wildcards are those of the default format, derived as the view is built.
TEST_F(LeagueOptionsTab, EachFormatShowsItsRows)
{
    const std::string heading = "PLAYOFF OPTIONS";
    // The note is broken into lines of about 48 characters.
    const std::string note = "NOTE: Custom Playoff Options are only available";
    const std::string note_end = "after league creation.";
    const std::string mode = "Playoff Mode";
    const std::string wildcards = "Number of Wildcard Teams per Sub-League";
    const std::string rounds = "Number of Playoff Rounds";
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        int32_t divisions;
        uint8_t split;
        uint8_t disabled;
        std::vector<std::string> captions;
        const char* rounds;  // beside "Number of Playoff Rounds"
        const char* wildcards;
    };
    const CASE cases[] = {
        {"three divisions: wildcards, no split season", NEW_GAME, 3, 0, 0,
         {heading, note, note_end, "Disable Playoffs", mode, wildcards, rounds}, "3", "1"},
        {"four divisions may be split", NEW_GAME, 4, 0, 0,
         {heading, note, note_end, "Disable Playoffs", "Split Season Format", mode, wildcards, rounds}, "3", "0"},
        {"a split season hides the mode: 2 + 3 - 1 rounds", SETUP, 4, 1, 0,
         {heading, "Disable Playoffs", "Use Custom Playoffs", "Split Season Format", rounds}, "4", ""},
        {"the running game's caption", SETUP, 2, 0, 0,
         {heading, "Disable Playoffs", "Use Custom Playoffs", "Split Season Format", "Play-Off Mode", wildcards, rounds},
         "2", "0"},
        {"no playoffs leave the switch alone", NEW_GAME, 4, 0, 1, {heading, note, note_end, "Disable Playoffs"}, "", ""},
        {"no playoffs: no custom playoffs either", SETUP, 4, 0, 1, {heading, "Disable Playoffs"}, "", ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_divisions(c.divisions);
        league->split_season = c.split;
        league->playoffs_disabled = c.disabled;
        league->playoff_mode = 0;
        const RECORDING_GRID grid = build(league, c.page);
        // A name and a length row follow for each round.
        std::vector<std::string> captions = c.captions;
        for (int32_t round = 1; round <= league->playoff_rounds && !c.disabled; ++round) {
            captions.push_back("Name of Round " + std::to_string(round));
            captions.push_back("Best Of in Round " + std::to_string(round));
        }
        EXPECT_EQ(grid.captions_from(heading), captions);
        EXPECT_EQ(grid.text_beside(rounds), c.rounds);
        EXPECT_EQ(grid.text_beside(wildcards), c.wildcards);
    }
}

// The custom switch of the running league: on, the default format's rows
// give way to the dialog's button; off again, the custom table is gone.
TEST_F(LeagueOptionsTab, CustomPlayoffsSwapTheFormatRowsForTheDialog)
{
    set_divisions(2);
    ASSERT_TRUE(write(SETUP, ROW_OPTIONS_CUSTOM_PLAYOFFS, 1));
    EXPECT_EQ(league->custom_playoffs, 1);
    const RECORDING_GRID grid = build(league, SETUP);
    EXPECT_EQ(grid.captions_from("PLAYOFF OPTIONS"),
              (std::vector<std::string>{"PLAYOFF OPTIONS", "Disable Playoffs", "Use Custom Playoffs"}));
    ASSERT_EQ(grid.rows.back().size(), 2u);
    EXPECT_EQ(grid.rows.back().back().kind, OPTION_CELL_KIND::COMMAND);
    EXPECT_EQ(grid.rows.back().back().text, "Customize Playoffs");
    EXPECT_EQ(grid.rows.back().back().command, LEAGUE_SETTINGS_CODE_CUSTOMIZE_PLAYOFFS);
    league->playoff_qualifiers[0][0][0] = 1;
    ASSERT_TRUE(write(SETUP, ROW_OPTIONS_CUSTOM_PLAYOFFS, 0));
    EXPECT_EQ(league->custom_playoffs, 0);
    EXPECT_EQ(league->count_custom_qualifiers(), 0);
    EXPECT_FALSE(write(NEW_GAME, ROW_OPTIONS_CUSTOM_PLAYOFFS, 1)) << "a league being made has no custom playoffs";
    EXPECT_EQ(league->custom_playoffs, 0);
}

// Three or five divisions are offered the wildcard mode only; two and four
// either.
TEST_F(LeagueOptionsTab, TheModesOfferedFollowTheDivisions)
{
    const std::string winners = "No Wildcards, Division Winners qualify";
    const std::string wildcard = "Division Winners plus Wildcard(s) qualify";
    struct CASE {
        int32_t divisions;
        std::vector<std::string> items;
    };
    const CASE cases[] = {
        {1, {winners, wildcard}},
        {2, {winners, wildcard}},
        {3, {wildcard}},
        {4, {winners, wildcard}},
        {5, {wildcard}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.divisions);
        set_divisions(c.divisions);
        EXPECT_EQ(choice_texts(build(league, NEW_GAME).cell_of(ROW_OPTIONS_PLAYOFF_MODE)), c.items);
    }
}

TEST_F(LeagueOptionsTab, TheModeIsKeptDuringARunningLeaguesPlayoffs)
{
    set_divisions(2);
    league->league_state = 3;
    const OPTION_CELL* running = build(league, SETUP).cell_of(ROW_OPTIONS_PLAYOFF_MODE);
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->enabled);
    EXPECT_FALSE(write(SETUP, ROW_OPTIONS_PLAYOFF_MODE, 1));
    EXPECT_EQ(league->playoff_mode, 0);
    const OPTION_CELL* composed = build(league, NEW_GAME).cell_of(ROW_OPTIONS_PLAYOFF_MODE);
    ASSERT_NE(composed, nullptr);
    EXPECT_TRUE(composed->enabled);
}

// A change: the value in, the field out, the view built again; a value the
// structure does not allow is refused with a reason and changes nothing.
TEST_F(LeagueOptionsTab, AChangeWritesTheFormatOrIsRefused)
{
    struct CASE {
        const char* why;
        int32_t divisions;
        int32_t code;
        int32_t number;
        bool stored;
        uint16_t mode;
        uint16_t rounds;
        bool error;
    };
    const CASE cases[] = {
        {"wildcards for three divisions", 3, ROW_OPTIONS_PLAYOFF_MODE, 1, true, 1, 3, false},
        {"division winners alone cannot fill three", 3, ROW_OPTIONS_PLAYOFF_MODE, 0, false, 1, 3, true},
        {"division winners of four", 4, ROW_OPTIONS_PLAYOFF_MODE, 0, true, 0, 3, false},
        {"a split season of four divisions", 4, ROW_OPTIONS_SPLIT_SEASON, 1, true, 0, 4, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        set_divisions(c.divisions);
        host.errors.clear();
        const int32_t rebuilds = host.rebuilds;
        EXPECT_EQ(write(NEW_GAME, c.code, c.number), c.stored);
        EXPECT_EQ(league->playoff_mode, c.mode);
        EXPECT_EQ(league->playoff_rounds, c.rounds);
        EXPECT_EQ(host.rebuilds > rebuilds, c.stored);
        EXPECT_EQ(!host.errors.empty(), c.error);
    }
}

// Each round's rows reach that round's name and length; a stale control
// of a round the format no longer has changes nothing.
TEST_F(LeagueOptionsTab, EachRoundsRowsReachThatRound)
{
    set_divisions(4);
    league->round_best_of[1] = 7;
    league->round_names[1].set("Semi-Finals");
    const std::string fourth_name = league->round_names[3].c_str();
    const uint16_t fourth_best_of = league->round_best_of[3];
    const RECORDING_GRID grid = build(league, NEW_GAME);
    ASSERT_EQ(league->playoff_rounds, 3);
    EXPECT_EQ(grid.text_beside("Name of Round 2"), "Semi-Finals");
    struct CASE {
        const char* why;
        int32_t code;
        int32_t round;
        int32_t number;
        const char* text;
        bool stored;
    };
    const CASE cases[] = {
        {"the second round's length", ROW_OPTIONS_ROUND_BEST_OF, 1, 5, nullptr, true},
        {"the third round's name", ROW_OPTIONS_ROUND_NAME, 2, 0, "World Series", true},
        {"no four-game series", ROW_OPTIONS_ROUND_BEST_OF, 1, 4, nullptr, false},
        {"a round the format has not", ROW_OPTIONS_ROUND_BEST_OF, 3, 5, nullptr, false},
        {"nor its name", ROW_OPTIONS_ROUND_NAME, 3, 0, "Beyond", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        host.page = NEW_GAME;
        const SETTINGS_CONTROL_ID control{c.code, 0, c.round};
        EXPECT_EQ(write_league_setting(&host, NEW_GAME, &control, SETTINGS_VALUE{c.number, c.text}), c.stored);
    }
    EXPECT_EQ(league->round_best_of[1], 5);
    EXPECT_STREQ(league->round_names[2].c_str(), "World Series");
    EXPECT_EQ(league->round_names[3].c_str(), fourth_name);
    EXPECT_EQ(league->round_best_of[3], fourth_best_of);
}

}  // namespace

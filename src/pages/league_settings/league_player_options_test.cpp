// The options tab's player options against a recording grid: which rows a
// league shows on each page, the origin rows' flags, the numbers the level
// lists stand for, and what a change writes and renews.

#include "pages/league_settings/league_player_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_origins.h"
#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Every test starts from a fresh top league of thirty clubs with the amateur draft and the
// financial rules on, so the rows that depend on them are shown unless a case turns them off.
class LeaguePlayerOptions : public SETTINGS_TAB_FIXTURE {
protected:
    LeaguePlayerOptions() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_OPTIONS) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        league->rules_amateur_draft = 1;
        league->rules_financials = 1;
        // The level numbers expected below are worked out for thirty clubs, so a change of this
        // count alters those texts.
        auto* division = new DIVISION;
        for (int32_t id = 1; id <= 30; ++id)
            division->add_team_id(id);
        // The division goes into the first sub-league, which add_league must already have made.
        league->get_sub_league(0)->divisions.add(division);
        // The host names its league by id, so changes written through it reach this league.
        host.league_id = league->league_id;
    }
    // The origin row's pictures cell of that caption; null when not laid out.
    static const OPTION_CELL* origin_cell(const RECORDING_GRID& grid, const std::string& caption)
    {
        // The size is tested before the second cell is read, as headings and notes may have fewer
        // cells. The result points into the grid, so the grid must outlive it.
        for (const std::vector<OPTION_CELL>& row : grid.rows)
            if (row.size() == 2 && row[0].text == caption && row[1].kind == OPTION_CELL_KIND::PICTURES)
                return &row[1];
        return nullptr;
    }
    int32_t pending_signing_periods() const
    {
        int32_t count = 0;
        const PTRARRAY& events = database->world->league_events;
        // Events of the whole world are counted, whatever their league. Empty places and deleted
        // events are skipped, so a period that was replaced counts once.
        for (int32_t i = 0; i < events.count; ++i)
            if (const auto* event = static_cast<const LEAGUE_EVENT*>(events.get(i));
                event && !event->deleted && event->type == LEAGUE_EVENT_INTL_SIGNING_PERIOD)
                ++count;
        return count;
    }
    LEAGUE* league = nullptr;
};

TEST_F(LeaguePlayerOptions, EachLeagueAndPageShowsItsRows)
{
    const std::string international = "International FA / Discoveries Origin";
    const std::string established = "International Established FA Origin";
    struct CASE {
        const char* why;
        SETTINGS_PAGE page;
        // The cases give these in this order: the three stored levels, then the amateur draft and
        // the financial rules as switches.
        uint8_t amateurs, discoveries, established, draft, money;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Headings are expected in capitals, although the layout passes them in mixed case; row
    // captions keep their own spelling. In the last case the new-game caption is absent because
    // the running game words the same row differently.
    const CASE cases[] = {
        {"every block of a composed top league", NEW_GAME, 2, 2, 2, 1, 1,
         {"TEAM ROSTERS / DRAFT", "Amateur Draft Pool Origin", international, established,
          "Int. Amateur FA Signing Cap", "TRACKED STATISTICS DETAIL"},
         {}},
        {"no international players: no origin for them", NEW_GAME, 0, 0, 0, 1, 1, {"Default Player Origin"},
         {international, established}},
        {"discoveries alone bring the international origin", NEW_GAME, 0, 1, 0, 1, 1, {international}, {established}},
        {"no amateur draft, no money", NEW_GAME, 2, 2, 2, 0, 0, {"Default Player Origin"},
         {"Amateur Draft Pool Origin", "Int. Amateur FA Signing Cap"}},
        {"the running game's wording and no inaugural draft", SETUP, 2, 2, 2, 1, 1,
         {"International Origin", "Int. Established FA Origin", "International Amateur FA Signing Cap"},
         {"TEAM ROSTERS / DRAFT", international}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // All the cases share one league, so each sets all five fields before building and nothing
        // carries over from the case before.
        league->intl_amateur_fa_amount = c.amateurs;
        league->intl_discoveries_amount = c.discoveries;
        league->intl_established_fa_amount = c.established;
        league->rules_amateur_draft = c.draft;
        league->rules_financials = c.money;
        const RECORDING_GRID grid = build(league, c.page);
        for (const std::string& caption : c.present)
            EXPECT_TRUE(grid.shows(caption)) << caption;
        for (const std::string& caption : c.absent)
            EXPECT_FALSE(grid.shows(caption)) << caption;
    }
}

// A minor league sets its created players' ages and statistics detail; a
// draft feeder also its players' origin.
TEST_F(LeaguePlayerOptions, AMinorLeagueShowsItsFewRows)
{
    // Both leagues have 100 as their parent. Only 102 also feeds its draft, and that alone decides
    // the default origin row.
    const LEAGUE* minor = add_league(101, 100);
    const LEAGUE* feeder = add_league(102, 100, 100);
    // The note takes two entries because the grid breaks it into lines; the first part is exactly
    // 48 characters long.
    const std::vector<std::string> minor_rows = {
        "PLAYER OPTIONS", "Created Players Age Minimum (0 = Default)", "Created Players Age Maximum (0 = Default)",
        "(Please set both age values! Otherwise they will", "be ignored.)", "TRACKED STATISTICS DETAIL",
        "Select Stats Detail"};
    std::vector<std::string> captions = build(minor, NEW_GAME).captions();
    // The season blocks follow these rows, so only the first seven captions are compared. If fewer
    // were built, resize would fill up with empty strings and the comparison would still fail.
    captions.resize(minor_rows.size());
    EXPECT_EQ(captions, minor_rows);
    EXPECT_TRUE(build(feeder, NEW_GAME).shows("Default Player Origin"));
    EXPECT_FALSE(build(minor, NEW_GAME).shows("Default Player Origin"));
}

// At most eight flags, "..." from seven entries on; the button opens that
// list; the random share with one decimal.
TEST_F(LeaguePlayerOptions, AnOriginRowShowsItsFlagsAndShare)
{
    struct CASE {
        int32_t entries;
        size_t flags;
        bool more;
    };
    // Six entries stay below the mark, seven are the first to bring it though all seven flags fit,
    // and nine go past the limit of eight flags.
    for (const CASE& c : {CASE{6, 6, false}, CASE{7, 7, true}, CASE{9, 8, true}}) {
        SCOPED_TRACE(c.entries);
        // The same list serves each pass, so it is emptied first; otherwise the second pass would
        // hold 13 entries instead of 7.
        league->origin_draft_pool.remove_all();
        for (int32_t i = 0; i < c.entries; ++i)
            league->origin_draft_pool.add(new PLAYER_ORIGIN{1000 + i, 10.0});
        // The random share is a field beside the list, so it does not count as an entry or take a
        // flag.
        league->origin_draft_pool_random = 12.34;
        const RECORDING_GRID grid = build(league, NEW_GAME);
        const OPTION_CELL* cell = origin_cell(grid, "Amateur Draft Pool Origin");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->pictures.size(), c.flags);
        EXPECT_EQ(cell->more_pictures, c.more);
        EXPECT_EQ(cell->text, "Edit");
        // The command is the base plus the list's number, which ties the button to the draft pool
        // and not to another origin list.
        EXPECT_EQ(cell->command, LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + LEAGUE_ORIGIN_DRAFT_POOL);
    }
    // The two shares lie on either side of 12.35, so a text that merely cut off the digits would
    // fail on 12.36.
    EXPECT_EQ(random_origin_text(12.34), "12.3% from random origin");
    EXPECT_EQ(random_origin_text(12.36), "12.4% from random origin");
    EXPECT_EQ(random_origin_text(0.0), "0.0% from random origin");
}

// Thirty clubs without affiliates: the numbers each level stands for.
TEST_F(LeaguePlayerOptions, TheLevelListsNameTheirYearlyNumbers)
{
    // One view serves all four lists, since nothing is changed between the cases.
    const RECORDING_GRID grid = build(league, NEW_GAME);
    struct CASE {
        int32_t code;
        std::vector<std::string> items;
    };
    // The steps differ by rule: amateurs double from 15 to 120, while independent players go 2, 6,
    // 12, 30. A single factor per level would not give all four lists.
    const CASE cases[] = {
        {ROW_PLAYERS_INTL_AMATEUR_LEVEL,
         {"None", "Few (15 per year)", "Default (30 per year)", "More (60 per year)", "A Lot (120 per year)"}},
        {ROW_PLAYERS_DISCOVERIES_LEVEL,
         {"None", "Few (2 per year)", "Default (4 per year)", "More (8 per year)", "A Lot (16 per year)"}},
        {ROW_PLAYERS_ESTABLISHED_LEVEL,
         {"None", "Few (5 per year)", "Default (10 per year)", "More (20 per year)", "A Lot (40 per year)"}},
        {ROW_PLAYERS_INDEPENDENT_LEVEL,
         {"None", "Few (2 per year)", "Default (6 per year)", "More (12 per year)", "A Lot (30 per year)"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(choice_texts(grid.cell_of(c.code)), c.items);
    }
}

// The running game's signing period follows the level; the new game only
// stores it. Hold Draft names the next draft.
TEST_F(LeaguePlayerOptions, AChangeStoresAndRenewsWhatFollowsIt)
{
    // The arguments are month, year and day, so this is the second of July 2021. It is set first
    // to give the signing period a date.
    league->intl_fa_reveal_date.set_date(7, 2021, 2);
    // Level 0 must leave no period pending. Level 2 then has to bring exactly one, so a second
    // event left behind would be noticed.
    ASSERT_TRUE(write(SETUP, ROW_PLAYERS_INTL_AMATEUR_LEVEL, 0));
    EXPECT_EQ(pending_signing_periods(), 0);
    ASSERT_TRUE(write(SETUP, ROW_PLAYERS_INTL_AMATEUR_LEVEL, 2));
    EXPECT_EQ(pending_signing_periods(), 1);
    // The level changes from 2 to 3, yet the count stays at the 1 left by the running game's
    // write.
    ASSERT_TRUE(write(NEW_GAME, ROW_PLAYERS_INTL_AMATEUR_LEVEL, 3));
    EXPECT_EQ(league->intl_amateur_fa_amount, 3);
    EXPECT_EQ(pending_signing_periods(), 1) << "the new game leaves the calendar to the world's creation";

    // The check box is read back through the league's next draft type, which follows it both ways:
    // 1 when ticked, 0 when cleared.
    ASSERT_TRUE(write(NEW_GAME, ROW_PLAYERS_FANTASY_DRAFT, 1));
    EXPECT_EQ(league->next_draft_type, 1);
    ASSERT_TRUE(write(NEW_GAME, ROW_PLAYERS_FANTASY_DRAFT, 0));
    EXPECT_EQ(league->next_draft_type, 0);
    EXPECT_FALSE(write(SETUP, ROW_PLAYERS_FANTASY_DRAFT, 1)) << "a running game has no inaugural draft";

    // Ages arrive as typed text, so the number argument is a mere filler here. The value 300 is
    // stored as 255, the most a byte holds, and the write still counts as a success.
    EXPECT_TRUE(write(NEW_GAME, ROW_PLAYERS_AGE_MAXIMUM, 0, "300"));
    EXPECT_EQ(league->created_age_maximum, 255) << "clamped into its byte";
    // Text that is no number is refused and the minimum keeps its 0, which the caption names as
    // the default.
    EXPECT_FALSE(write(NEW_GAME, ROW_PLAYERS_AGE_MINIMUM, 0, "young"));
    EXPECT_EQ(league->created_age_minimum, 0);
    // The dollar sign and the commas are accepted as part of the amount. The refused "lots"
    // afterwards must leave these 1,250,000 in place.
    EXPECT_TRUE(write(NEW_GAME, ROW_PLAYERS_INTL_SIGNING_CAP, 0, "$1,250,000"));
    EXPECT_EQ(league->intl_amateur_signing_cap, 1250000);
    EXPECT_FALSE(write(NEW_GAME, ROW_PLAYERS_INTL_SIGNING_CAP, 0, "lots"));
    EXPECT_EQ(league->intl_amateur_signing_cap, 1250000);
    // The count is taken just before the write, because earlier writes in this test may already
    // have rebuilt the view.
    const int32_t rebuilds = host.rebuilds;
    EXPECT_TRUE(write(SETUP, ROW_PLAYERS_STATS_DETAIL, 1));
    EXPECT_EQ(league->stats_detail, 1);
    EXPECT_GT(host.rebuilds, rebuilds) << "the running game's view is built again";
}

// A date row's years on each page, and a reveal date that renews the
// running league's signing period.
TEST_F(LeaguePlayerOptions, TheRevealDateOffersItsYearsAndRenewsThePeriod)
{
    // The starting year is set far from the current one, so the expected years show which of them
    // each page goes by.
    database->world->settings.starting_year = 2030;
    database->world->current_date.set_date(3, 2021, 1);
    league->season_year = 2021;
    league->intl_fa_reveal_date.set_date(7, 2030, 2);
    const OPTION_CELL* composed = build(league, NEW_GAME).cell_of(ROW_PLAYERS_INTL_REVEAL_DATE);
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed->kind, OPTION_CELL_KIND::DATE);
    // The new game offers the starting year and the one after it: 2030 and 2031.
    EXPECT_EQ(composed->first_year, 2030);
    EXPECT_EQ(composed->last_year, 2031);
    league->intl_fa_reveal_date.set_date(7, 2021, 2);
    const RECORDING_GRID running = build(league, SETUP);
    ASSERT_NE(running.cell_of(ROW_PLAYERS_INTL_REVEAL_DATE), nullptr);
    // The running game offers one year on either side of 2021, thus 2020 to 2022, and ignores the
    // starting year of 2030.
    EXPECT_EQ(running.cell_of(ROW_PLAYERS_INTL_REVEAL_DATE)->first_year, 2020);
    EXPECT_EQ(running.cell_of(ROW_PLAYERS_INTL_REVEAL_DATE)->last_year, 2022);

    SETTINGS_VALUE value;
    value.date.set_date(7, 2021, 15);
    // The call below goes straight to write_league_setting with a date in its value, so the host's
    // page is set by hand to match the page passed.
    host.page = SETUP;
    const SETTINGS_CONTROL_ID control{ROW_PLAYERS_INTL_REVEAL_DATE, 0, 0};
    ASSERT_TRUE(write_league_setting(&host, SETUP, &control, value));
    // The period is checked along with the stored day, because a new reveal date must also leave
    // one pending event in the running game.
    EXPECT_EQ(league->intl_fa_reveal_date.day, 15);
    EXPECT_EQ(pending_signing_periods(), 1);
    // A default value carries no usable date. It is refused, and the fifteenth stored before has
    // to remain.
    EXPECT_FALSE(write_league_setting(&host, SETUP, &control, SETTINGS_VALUE{})) << "no date";
    EXPECT_EQ(league->intl_fa_reveal_date.day, 15);
}

}  // namespace

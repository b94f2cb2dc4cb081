// The Offseason Summary by Team tab on the skinned bench: the ways players
// came and went, a club's block of added and lost players with their
// totals, and the ranking by WAR gained.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/stat_records.h"
#include "model/team/team_offseason_summary.h"
#include "pages/transactions/transactions_offseason_texts.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TransactionsOffseasonSummary : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        saved_league_id = current_league_id;
        current_league_id = 1;
        league = database->get_league(1);
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->season_year = 2026;
        database->world->current_date.set_date(12, 2026, 10);
        CALENDAR_DATE start;
        start.set_date(11, 2026, 1);
        database->world->add_event(start, LEAGUE_EVENT_OFFSEASON_STARTS, 1, "");
        auto* sub_league = new SUB_LEAGUE;
        division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        montreal->abbr.set("MTL");
        montreal->standing = TEAM_STANDING{.g = 162, .w = 85, .l = 77, .pct = 85.0 / 162.0};
        albany = club("Albany", "ALB");
        boise = club("Boise", "BOI");
        division->add_team_id(montreal->team_id);
    }
    void TearDown() override
    {
        current_league_id = saved_league_id;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM* club(const char* city, const char* abbreviation)
    {
        TEAM* team = add_team(city, "Owls", 1);
        team->abbr.set(abbreviation);
        division->add_team_id(team->team_id);
        return team;
    }
    // A shortstop worth war wins this season (ten runs a win), his id his
    // place.
    PLAYER* shortstop(const char* last, double war)
    {
        PLAYER* player = add_player(database->players.count + 1, "Pat", last, nullptr, 6);
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2026;
        line->league_id = 1;
        line->team_id = montreal->team_id;
        line->split_id = 1;
        line->g = 100;
        line->vorp = war * 10.0;
        player->batting_lines.add(line);
        return player;
    }
    // A square logo of one colour in the club's cache, as the logo files
    // would give it.
    static void give_logo(TEAM* team, int32_t side, uint32_t colour)
    {
        auto* logo = new IMAGE(side, side);
        logo->reset_clip();
        logo->clear(colour, true);
        team->logo_cache.add(logo);
    }
    void move(uint8_t type, PLAYER* player, const TEAM* to, const TEAM* from)
    {
        auto* line = new LEAGUE_TRANS;
        line->date.set_date(11, 2026, 20);
        line->type = type;
        line->player_id = player->id;
        line->team_id = to ? to->team_id : 0;
        line->other_team_id = from ? from->team_id : 0;
        league->transactions.add(line);
    }
    LEAGUE_TRANSACTIONS_PAGE* open()
    {
        auto* page = show(new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_OFFSEASON_SUMMARY, 0, 0));
        EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_OFFSEASON_SUMMARY);
        return page;
    }
    // The two grids of the view: the clubs' blocks and the ranking.
    static std::vector<WM_GRID*> grids_of(const LEAGUE_TRANSACTIONS_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        collect_grids(page->panel_frame->content, &grids);
        return grids;
    }
    static void collect_grids(const WM_SCREEN_OBJECT* holder, std::vector<WM_GRID*>* grids)
    {
        for (int32_t i = 0; i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids->push_back(grid);
            else
                collect_grids(child, grids);
        }
    }

    LEAGUE* league = nullptr;
    DIVISION* division = nullptr;
    TEAM* albany = nullptr;
    TEAM* boise = nullptr;
    int32_t saved_league_id = 0;
};

}  // namespace

TEST_F(TransactionsOffseasonSummary, TheWayNamesHowHeCameOrWent)
{
    struct CASE {
        uint8_t move;
        bool added;
        const char* text;
    } cases[] = {
        {OFFSEASON_MOVE_SIGNING, true, "FA signing"},
        {OFFSEASON_MOVE_INTERNATIONAL, true, "Int. FA signing"},
        {OFFSEASON_MOVE_TRADE, true, "Trade (ALB)"},
        {OFFSEASON_MOVE_TRADE, false, "Trade (ALB)"},
        {OFFSEASON_MOVE_WAIVER_CLAIM, true, "Waiver pick (ALB)"},
        {OFFSEASON_MOVE_RULE5, false, "Rule 5 Draft (ALB)"},
        {OFFSEASON_MOVE_EXPANSION, true, "Expansion draft (ALB)"},
        {OFFSEASON_MOVE_LOST_TO_FREE_AGENCY, false, "Free agency"},
        {OFFSEASON_MOVE_RETIREMENT, false, "Retired"},
        {OFFSEASON_MOVE_RELEASE, false, "Released"},
        {OFFSEASON_MOVE_RELEASE, true, "-"},
    };
    for (const CASE& c : cases) {
        OFFSEASON_ROW row;
        row.move = c.move;
        row.other_team_id = albany->team_id;
        EXPECT_EQ(offseason_via_text(row, c.added), c.text) << c.text;
    }
    OFFSEASON_ROW unknown{nullptr, OFFSEASON_MOVE_TRADE, 999, 0.0};
    EXPECT_EQ(offseason_via_text(unknown, true), "Trade (-)");
    EXPECT_EQ(offseason_record_text(85, 77, 85.0 / 162.0), "85-77, .525");
}

TEST_F(TransactionsOffseasonSummary, ATradeShowsOnBothSidesAndAQuietClubHasZeroes)
{
    PLAYER* traded = shortstop("Traded", 2.5);
    move(OFFSEASON_MOVE_TRADE, traded, albany, montreal);
    const std::vector<WM_GRID*> grids = grids_of(open());
    ASSERT_EQ(grids.size(), 2u);
    const std::vector<std::string> rows = rows_of(grids[0]);
    // Albany, Boise, Montréal by name: a title, the headings, the pairs,
    // the totals and a spacer each.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0], "Albany Owls|0-0, .000");
    EXPECT_EQ(rows[1], "Players Added|Via|WAR|Players Lost|Via|WAR");
    EXPECT_EQ(rows[2], "SS Pat Traded|Trade (MTL)|2.5|||");
    EXPECT_EQ(rows[3], "1 Players||2.5|0 Players||0.0");
    EXPECT_EQ(rows[5], "Boise Owls|0-0, .000");
    EXPECT_EQ(rows[7], "0 Players||0.0|0 Players||0.0");
    EXPECT_EQ(rows[9], "Montr\xE9" "al Lynx|85-77, .525");
    EXPECT_EQ(rows[11], "|||SS Pat Traded|Trade (ALB)|2.5");
    EXPECT_EQ(rows[12], "0 Players||0.0|1 Players||2.5");
    // Gained, even, lost.
    const std::vector<std::string> ranking = rows_of(grids[1]);
    ASSERT_EQ(ranking.size(), 4u);
    EXPECT_EQ(ranking[0], "Teams sorted by WAR gained:");
    EXPECT_EQ(ranking[1], "1|||Albany Owls|2.5");
    EXPECT_EQ(ranking[2], "2|||Boise Owls|0.0");
    EXPECT_EQ(ranking[3], "3|||Montr\xE9" "al Lynx|-2.5");
}

// A club with a logo shows it at the head of its block, the title row as
// tall as the logo; a club without keeps the plain title row.
TEST_F(TransactionsOffseasonSummary, AClubsLogoLeadsItsBlock)
{
    give_logo(albany, 100, 0xFF2050A0u);
    const std::vector<WM_GRID*> grids = grids_of(open());
    ASSERT_EQ(grids.size(), 2u);
    WM_GRID* left = grids[0];
    const std::vector<std::string> rows = rows_of(left);
    // A title, the headings, the totals and a spacer each.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "|Albany Owls|0-0, .000");
    EXPECT_EQ(rows[4], "Boise Owls|0-0, .000");
    const auto* logo = dynamic_cast<const WM_IMAGE*>(left->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 100);
    EXPECT_EQ(logo->height, 100);
    EXPECT_EQ(logo->picture.width, 100);
    EXPECT_GE(left->rows[0]->height, 100);
    EXPECT_LT(left->rows[4]->height, 100);
    EXPECT_EQ(dynamic_cast<const WM_IMAGE*>(left->get_cell_object(GRID_COLUMN{0}, GRID_ROW{4})), nullptr)
        << "the logo column is the logo's club's alone";
}

// Every club with its logos: both boxes run past their room and open on
// their first rows; a loss too small to show reads 0.0, never -0.0; a
// long club name in the ranking ends in dots beside its WAR.
TEST_F(TransactionsOffseasonSummary, TheBoxesOpenAtTheirTopsAndATinyLossReadsZero)
{
    TEAM* long_named = club("Philadelphia Northeastern", "PNE");
    for (TEAM* team : {albany, boise, montreal, long_named}) {
        give_logo(team, 100, 0xFF2050A0u);
        give_logo(team, 150, 0xFF2050A0u);
    }
    move(OFFSEASON_MOVE_RELEASE, shortstop("Slight", -0.04), nullptr, boise);
    const std::vector<WM_GRID*> grids = grids_of(open());
    ASSERT_EQ(grids.size(), 2u);
    for (WM_GRID* grid : grids) {
        ASSERT_TRUE(grid->is_scrollable());
        EXPECT_TRUE(grid->is_row_visible(0));
        EXPECT_FALSE(grid->is_row_visible(grid->row_count - 1));
    }
    const std::vector<std::string> rows = rows_of(grids[0]);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "|||SS Pat Slight|Released|0.0"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "0 Players||0.0|1 Players||0.0"), rows.end());
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_EQ(record.text.find("Philadelphi"), std::string::npos) << record.line();
}

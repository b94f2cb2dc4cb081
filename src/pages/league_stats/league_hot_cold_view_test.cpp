// The league statistics page's hot and cold tables on the league pages'
// bench: the players' game lines scripted so that the hot/cold evaluation
// finds each stretch, against a league whose pitchers allow 4.00 earned
// runs a game and whose shortstops hit .250.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/local_user.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// Tests script their players through the helpers and then call tables() or open(), which brings up
// a new page over whatever the database holds at that moment. Club names, leagues and the user's
// manager therefore have to be set before that call.
class LeagueHotCold : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The base runs first because the lines below write through its league pointer.
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_stats_page();
        // 400 earned runs in 900 innings make 400 * 9 / 900 = 4.00 a game.
        league->season_pitching->ip = 900;
        league->season_pitching->er = 400;
        // Positions 2 to 9 get the same 250 for 1000, so a scripted hitter meets a .250 league
        // whichever of them he plays.
        for (int32_t position = 2; position <= 9; ++position) {
            BATTING_STATS* line = league->season_batting[position];
            line->ab = 1000;
            line->pa = 1000;
            line->h = 250;
        }
    }
    void TearDown() override
    {
        // A test may have made a manager active; the pointer is cleared and the page's
        // registration withdrawn before the base takes the bench down, so neither reaches the next
        // test.
        database->active_human_manager = nullptr;
        register_page_class(LEAGUE_STATS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STATS_PAGE_ID, nullptr);
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // A game of the player's team on that day of the season, its id back.
    int32_t game_on(const PLAYER* player, int32_t month, int32_t day, int32_t year = SEASON)
    {
        // The opponent is clubs[0], or clubs[1] when the player's own team is clubs[0], so a team
        // is not scheduled against itself.
        TEAM* own = database->get_team(player->team_id);
        TEAM* other = own == clubs[0] ? clubs[1] : clubs[0];
        SCHEDULED_GAME* game = add_game(1, other, own, 3, 2);
        game->month = uint8_t(month);
        game->day = uint8_t(day);
        game->year = int16_t(year);
        return game->game_id;
    }
    // Game lines oldest first: at-bats and hits, the date of each game.
    void batted(PLAYER* player, int16_t at_bats, int16_t hits, int32_t month, int32_t day, int32_t year = SEASON)
    {
        // Plate appearances equal at-bats and no extra-base hits are entered, so average, on-base
        // and slugging come out alike: 15 for 20 gives .750 three times and an OPS of 1.500. Each
        // call appends to the log, so callers must go from the oldest game to the newest.
        auto* line = new BASIC_BATTING_STATS();
        line->league_id = LEAGUE_ID;
        line->team_id = player->team_id;
        line->game_id = game_on(player, month, day, year);
        line->g = 1;
        line->ab = at_bats;
        line->pa = at_bats;
        line->h = hits;
        player->batting_game_logs.add(line);
    }
    // The other figures follow from the innings: 12 innings give 12 strikeouts, 4 walks and 10
    // hits. Innings below 2 would make the hits negative.
    void pitched(PLAYER* player, int16_t innings, int16_t earned_runs, bool started, int32_t month, int32_t day)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->league_id = LEAGUE_ID;
        line->team_id = player->team_id;
        line->game_id = game_on(player, month, day);
        line->g = 1;
        line->gs = started ? 1 : 0;
        line->ip = innings;
        line->er = earned_runs;
        line->k = int16_t(innings);
        line->bb = int16_t(innings / 3);
        line->ha = int16_t(innings - 2);
        player->pitching_game_logs.add(line);
    }
    // 0 for 4 followed by 15 for 20. The first game is dated years before the season, so the Since
    // column has to show the date of that very game and not one from the current schedule.
    PLAYER* hot_hitter(int32_t id, const char* first, const char* last, TEAM* team)
    {
        PLAYER* player = add_hitter(id, first, last, team, 20, 3);
        batted(player, 4, 0, 6, 14, 2013);  // the game before the stretch
        batted(player, 20, 15, 6, 15);
        return player;
    }
    // 2 for 4 and then 1 for 20, a .050 stretch against the league's .250.
    PLAYER* cold_hitter(int32_t id, const char* first, const char* last, TEAM* team)
    {
        PLAYER* player = add_hitter(id, first, last, team, 5, 0);
        batted(player, 4, 2, 5, 2);
        batted(player, 20, 1, 5, 3);
        return player;
    }
    // The season line is fixed at 5 games and 20 innings and does not follow the game lines: the
    // reliever below logs 24 innings, the starter 21.
    PLAYER* add_pitcher(int32_t id, const char* first, const char* last, TEAM* team)
    {
        PLAYER* player = add_player(id, first, last, team, 1);
        database->active_players.add(player);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 5;
        line->ip = 20;
        player->pitching_lines.add(line);
        return player;
    }
    // A reliever's 15 scoreless innings and a starter's three starts at
    // 9.00, each after an outing that brings him back toward the league.
    PLAYER* hot_reliever(int32_t id, const char* first, const char* last, TEAM* team)
    {
        PLAYER* player = add_pitcher(id, first, last, team);
        // One run in nine innings is an ERA of 1.00, which ends the scoreless run when the log is
        // read backwards. The stretch is the 12 and 3 innings after it.
        pitched(player, 9, 1, false, 7, 1);
        pitched(player, 12, 0, false, 7, 2);
        pitched(player, 3, 0, false, 7, 3);
        return player;
    }
    PLAYER* cold_starter(int32_t id, const char* first, const char* last, TEAM* team)
    {
        PLAYER* player = add_pitcher(id, first, last, team);
        pitched(player, 3, 2, true, 8, 1);
        // Starts on days 6, 11 and 16, each with 6 runs in 6 innings; the outing on day 1, at
        // 6.00, stays outside the three.
        for (int32_t day = 6; day <= 16; day += 5)
            pitched(player, 6, 6, true, 8, day);
        return player;
    }

    // Runs three frames before the page is read and makes the content area current. The page is
    // then fetched from that area, and the cast gives null if another kind of page stands there.
    LEAGUE_STATS_PAGE* open()
    {
        show(new LEAGUE_STATS_PAGE(STATS_VIEW_HOT_AND_COLD));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return dynamic_cast<LEAGUE_STATS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The four tables' rows: name|team|since|figures.
    std::vector<std::vector<std::string>> tables()
    {
        // Grids are taken in the order they stand in the page's content, which the tests rely on:
        // hot hitters, cold hitters, hot pitchers, cold pitchers. Row 0 of each is its heading.
        std::vector<std::vector<std::string>> found;
        LEAGUE_STATS_PAGE* page = open();
        for (WM_GRID* grid : grids_in(page->panel_frame->content))
            found.push_back(rows_of(grid));
        return found;
    }
    static std::vector<std::string> names(const std::vector<std::string>& rows)
    {
        std::vector<std::string> found;
        // Starting at 1 passes over the heading, so a table without players gives an empty list.
        for (size_t i = 1; i < rows.size(); ++i)
            found.push_back(rows[i].substr(0, rows[i].find('|')));
        return found;
    }
};

TEST_F(LeagueHotCold, EachStretchInItsTableAndOthersInNone)
{
    hot_hitter(701, "Hal", "Hott", club("Quebec"));
    cold_hitter(702, "Cole", "Frost", club("Reno"));
    hot_reliever(703, "Rex", "Relief", club("Boise"));
    cold_starter(704, "Stan", "Sleet", club("Tucson"));
    add_hitter(705, "Norm", "Middle", club("Boston"), 10, 1);  // no game lines: neither
    // Mo has the same game lines as Hal, so only his league can keep him out of the hot table.
    PLAYER* moved = hot_hitter(706, "Mo", "Away", club("Norfolk"));
    moved->league_id = LEAGUE_ID + 5;  // since moved to another league
    const std::vector<std::vector<std::string>> shown = tables();
    // An assertion that stops the test, since the checks below index all four tables.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0][0], "HOT Hitters|Team|Since|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS");
    EXPECT_EQ(shown[1][0].substr(0, 13), "COLD Hitters|");
    EXPECT_EQ(shown[2][0], "HOT Pitchers|Team|Since|G|GS|W|L|SV|IP|HA|HRA|BB|K|CG|SHO|K/9|BB/9|WHIP|ERA");
    EXPECT_EQ(shown[3][0].substr(0, 14), "COLD Pitchers|");
    EXPECT_EQ(names(shown[0]), std::vector<std::string>{"Hal Hott"});
    EXPECT_EQ(names(shown[1]), std::vector<std::string>{"Cole Frost"});
    EXPECT_EQ(names(shown[2]), std::vector<std::string>{"Rex Relief"});
    EXPECT_EQ(names(shown[3]), std::vector<std::string>{"Stan Sleet"});
    // The line of the stretch alone, its start the game before it.
    EXPECT_EQ(shown[0][1], "Hal Hott|QUE|6/14/2013|1|20|0|15|0|0|0|0|0|0|0|0|.750|.750|.750|1.500");
    // 12 and 3 innings add up to 15.0 with 10 + 1 hits, 4 + 1 walks and 15 strikeouts, so WHIP is
    // (11 + 5) / 15 = 1.07. The nine innings before them are left out.
    EXPECT_EQ(shown[2][1], "Rex Relief|BOI|7/1/2027|2|0|0|0|0|15.0|11|0|5|15|0|0|9.00|3.00|1.07|0.00");
    EXPECT_NE(shown[3][1].find("|3|3|0|0|0|18.0|"), std::string::npos) << "three starts: " << shown[3][1];
}

// Players are added out of order, so the expected list can't come from insertion. Z (0x5A) sorts
// before a (0x61), and 0xC4 comes last only if bytes compare as unsigned. Within Zeta the last
// name decides, then the first: Ann Berg, Cy Berg, Al Zorn.
TEST_F(LeagueHotCold, TeamsInByteOrderThenPlayersByName)
{
    // The hex escape ends at the l, which is no hex digit; a letter from a to f there would be
    // swallowed by it. The renames come before the club() calls that look the new names up.
    club("Halifax")->name.set("\xC4lvdal");  // A with diaeresis, after every ASCII letter
    club("Quebec")->name.set("Zeta");
    club("Portland")->name.set("alpha");  // lower case after upper case
    hot_hitter(711, "Bo", "Nord", club("\xC4lvdal"));
    hot_hitter(712, "Al", "Zorn", club("Zeta"));
    hot_hitter(713, "Cy", "Berg", club("Zeta"));
    hot_hitter(714, "Ann", "Berg", club("Zeta"));
    hot_hitter(715, "Di", "Low", club("alpha"));
    EXPECT_EQ(names(tables()[0]), (std::vector<std::string>{"Ann Berg", "Cy Berg", "Al Zorn", "Di Low", "Bo Nord"}));
}

TEST(LeagueHotColdNames, TheUsersPlayersAreRedWhenHotBlueWhenCold)
{
    struct CASE {
        bool hot;
        int32_t player_team;
        int32_t user_team;
        const char* style;
    };
    // The last pair has team 0 on both sides: a player without a team must not count as the user's
    // when the user has none either.
    const CASE cases[] = {
        {true, 7, 7, STYLE_GRID_ENTRY_BUTTON_RED},  {false, 7, 7, STYLE_GRID_ENTRY_BUTTON_BLUE},
        {true, 8, 7, STYLE_GRID_ENTRY_BUTTON},      {false, 8, 7, STYLE_GRID_ENTRY_BUTTON},
        {true, 0, 0, STYLE_GRID_ENTRY_BUTTON},      {false, 0, 0, STYLE_GRID_ENTRY_BUTTON},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(hot_cold_name_style(c.hot, c.player_team, c.user_team), c.style)
            << c.hot << " " << c.player_team << " " << c.user_team;
}

TEST_F(LeagueHotCold, TheUsersHotPlayerIsDrawnRed)
{
    // Were the two styles of one colour, the checks below would pass without proving anything.
    ASSERT_NE(skin_style(STYLE_GRID_ENTRY_BUTTON_RED)->fg_colour, skin_style(STYLE_GRID_ENTRY_BUTTON)->fg_colour);
    TEAM* own = club("Eugene");
    hot_hitter(721, "Ed", "Own", own);
    hot_hitter(723, "Al", "Other", club("Reno"));
    HUMAN_MANAGER* manager = add_manager("Nell", "Price", own, 0, 0);
    database->active_human_manager = manager;
    // The second round takes the manager's team away and opens the page anew; Ed must then lose
    // his red, while Al stays plain in both.
    for (bool with_team : {true, false}) {
        manager->team_id = with_team ? own->team_id : 0;
        LEAGUE_STATS_PAGE* page = open();
        const std::vector<WM_GRID*> grids = grids_in(page->panel_frame->content);
        ASSERT_EQ(grids.size(), 4u);
        auto colour_of = [&](const std::string& name) -> uint32_t {
            // Looks through column 0 of the hot hitters below the heading, passing over cells that
            // are not buttons. A missing name is reported as a failure, and the 0 only lets the
            // lambda return.
            for (int32_t r = 1; r < grids[0]->row_count; ++r)
                if (const auto* button =
                        dynamic_cast<const WM_BUTTON*>(grids[0]->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                    if (name == button->get_text())
                        return button->text_colour;
            ADD_FAILURE() << "no " << name;
            return 0;
        };
        EXPECT_EQ(colour_of("Ed Own"),
                  skin_style(with_team ? STYLE_GRID_ENTRY_BUTTON_RED : STYLE_GRID_ENTRY_BUTTON)->fg_colour)
            << with_team;
        EXPECT_EQ(colour_of("Al Other"), skin_style(STYLE_GRID_ENTRY_BUTTON)->fg_colour);
    }
}

TEST_F(LeagueHotCold, TheStartOfAStretchIsTheDateOfAKnownGame)
{
    const int32_t known = game_on(add_hitter(731, "Al", "Date", club("Reno"), 1, 0), 6, 14, 2013);
    struct CASE {
        int32_t game_id;
        const char* text;
    };
    // Zero, a negative id and a positive id that no game has all give an empty text instead of a
    // date.
    const CASE cases[] = {{known, "6/14/2013"}, {0, ""}, {-3, ""}, {known + 500, ""}};
    for (const CASE& c : cases)
        EXPECT_EQ(hot_cold_since_text(c.game_id), c.text) << c.game_id;
}

}  // namespace

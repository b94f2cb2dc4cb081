// The player page's fielding tabs on a small league's season: his lines by
// year and position, then a total per position he played after every line,
// the catcher's own columns, the pitcher roles without totals, and the
// level chosen in the view's menu.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/stat_records.h"
#include "pages/player/player_games_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_games_test::LEAGUE_ID;
using player_games_test::PLAYER_GAMES_BENCH;
using player_games_test::SEASON;
using wm_test::WM_TEST_BENCH;

const char* const HEADER = "Year|Pos|Team|G|GS|IP|TC|PO|A|E|DP|PCT|RF|ZR|EFF|PB|CS|CS%|CERA";

struct FIELDED {
    int16_t year;
    int16_t position;
    uint8_t level;
    int16_t g, ip, po, a, e;
    int16_t plays, plays_base;  // the zone rating is half their difference for a pitcher
};

class PlayerFielding : public PLAYER_GAMES_BENCH {
protected:
    void SetUp() override
    {
        PLAYER_GAMES_BENCH::SetUp();
        saved_selections = panel_selections;
        panel_selections = PANEL_SELECTIONS{};
    }
    void TearDown() override
    {
        panel_selections = saved_selections;
        PLAYER_GAMES_BENCH::TearDown();
    }
    BASIC_FIELDING_STATS* add(PTRARRAY& list, const FIELDED& f)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = f.year;
        line->team_id = halifax->team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = f.level;
        line->split_id = 1;
        line->position = f.position;
        line->g = f.g;
        line->gs = f.g;
        line->ip = f.ip;
        line->po = f.po;
        line->a = f.a;
        line->e = f.e;
        line->tc = int16_t(f.po + f.a + f.e);
        line->plays = f.plays;
        line->plays_base = f.plays_base;
        list.add(line);
        return line;
    }
    std::vector<std::string> view(const PLAYER* player, int32_t tab) { return rows(open(player, tab), HEADER); }
    static WM_MENU* menu_in(WM_SCREEN_OBJECT* holder)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* menu = dynamic_cast<WM_MENU*>(child))
                return menu;
            if (WM_MENU* inner = menu_in(child))
                return inner;
        }
        return nullptr;
    }

    PANEL_SELECTIONS saved_selections;
};

// A shortstop who also played second base: his rows by year and position,
// then the totals of second base and shortstop in that order after every
// line, without an empty row between; the career tab sums both seasons,
// and a season he has not played shows the titles alone.
TEST_F(PlayerFielding, TotalsFollowEveryLineInPositionOrder)
{
    add(hitter->fielding_lines, {SEASON, 6, 1, 8, 70, 12, 20, 1, 30, 30});
    add(hitter->fielding_lines, {SEASON, 4, 1, 3, 27, 6, 8, 0, 12, 12});
    add(hitter->fielding_lines, {SEASON - 1, 6, 2, 100, 880, 150, 290, 12, 420, 420});
    struct CASE {
        int32_t tab;
        std::vector<std::string> rows;
    } cases[] = {
        {PLAYER_TAB_FIELDING_STATS,
         {HEADER, "2027|2B|HAL|3|3|27.0|14|6|8|0|0|1.000|4.67|0.0|1.000| | | | ",
          "2027|SS|HAL|8|8|70.0|33|12|20|1|0|.970|4.11|0.0|1.000| | | | ",
          "||Total 2B|3|3|27.0|14|6|8|0|0|1.000|4.67|0.0|1.000| | | | ",
          "||Total SS|8|8|70.0|33|12|20|1|0|.970|4.11|0.0|1.000| | | | "}},
        {PLAYER_TAB_CAREER_FIELDING,
         {HEADER, "2026|SS|HAL (AAA)|100|100|880.0|452|150|290|12|0|.973|4.50|0.0|1.000| | | | ",
          "2027|2B|HAL|3|3|27.0|14|6|8|0|0|1.000|4.67|0.0|1.000| | | | ",
          "2027|SS|HAL|8|8|70.0|33|12|20|1|0|.970|4.11|0.0|1.000| | | | ",
          "||Total 2B|3|3|27.0|14|6|8|0|0|1.000|4.67|0.0|1.000| | | | ",
          "||Total SS|108|108|950.0|485|162|310|13|0|.973|4.47|0.0|1.000| | | | "}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(view(hitter, c.tab), c.rows) << c.tab;
    EXPECT_EQ(view(pitcher, PLAYER_TAB_FIELDING_STATS), std::vector<std::string>{HEADER}) << "no lines this season";
}

// A pitcher's zone ratings, signed with one decimal (+2.5, -1.5, and 0.0
// for none); his starter's role has a row and no total of its own. A
// catcher's row and total fill his four columns.
TEST_F(PlayerFielding, ZoneRatingsRolesAndTheCatchersColumns)
{
    add(pitcher->fielding_lines, {SEASON, 1, 1, 6, 30, 2, 5, 0, 10, 5});
    add(pitcher->fielding_lines, {SEASON, 11, 1, 6, 30, 0, 0, 0, 0, 0});
    add(pitcher->fielding_lines, {SEASON - 1, 1, 1, 20, 100, 4, 12, 1, 9, 12});
    const std::vector<std::string> rows = view(pitcher, PLAYER_TAB_CAREER_FIELDING);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].substr(0, 9), "2026|P|HA");
    EXPECT_NE(rows[1].find("|-1.5|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("|+2.5|"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3].substr(0, 10), "2027|SP|HA");
    EXPECT_NE(rows[3].find("|0.0|"), std::string::npos) << rows[3];
    EXPECT_EQ(rows[4].substr(0, 10), "||Total P|");
    EXPECT_NE(rows[4].find("|+1.0|"), std::string::npos) << rows[4];

    PLAYER* catcher = add_player(int32_t(database->players.count) + 1, "Claude", "Roy", halifax, 2);
    BASIC_FIELDING_STATS* caught = add(catcher->fielding_lines, {SEASON, 2, 1, 2, 18, 14, 1, 0, 0, 0});
    caught->er = 2;
    caught->sba = 10;
    caught->rto = 3;
    caught->pb = 1;
    const std::vector<std::string> catching = view(catcher, PLAYER_TAB_FIELDING_STATS);
    ASSERT_EQ(catching.size(), 3u);
    EXPECT_EQ(catching[1], "2027|C|HAL|2|2|18.0|15|14|1|0|0|1.000|7.50|-0.2|.000|1|3|30.0|1.00");
    EXPECT_EQ(catching[2], "||Total C|2|2|18.0|15|14|1|0|0|1.000|7.50|-0.2|.000|1|3|30.0|1.00");
}

// The real-life tabs show his imported lines as they were or neutralized;
// the League Scope menu calls the page's own handler, and its level
// narrows every tab to that level.
TEST_F(PlayerFielding, RealLifeLinesAndTheLevelChosen)
{
    add(hitter->real_fielding_lines, {1990, 8, 1, 140, 1200, 350, 8, 3, 0, 0});
    add(hitter->neutralized_fielding_lines, {1990, 8, 1, 140, 1200, 340, 8, 3, 0, 0});
    add(hitter->fielding_lines, {SEASON - 1, 6, 2, 100, 880, 150, 290, 12, 420, 420});
    add(hitter->fielding_lines, {SEASON, 6, 1, 8, 70, 12, 20, 1, 30, 30});
    EXPECT_EQ(view(hitter, PLAYER_TAB_REAL_FIELDING)[1].substr(0, 24), "1990|CF|HAL|140|140|1200");
    EXPECT_EQ(view(hitter, PLAYER_TAB_REAL_FIELDING)[1].substr(24, 9), ".0|361|35");
    EXPECT_EQ(view(hitter, PLAYER_TAB_NEUTRALIZED_FIELDING)[1].substr(24, 9), ".0|351|34");

    PLAYER_PAGE* page = open(hitter, PLAYER_TAB_CAREER_FIELDING);
    WM_MENU* scope = menu_in(page->frame);
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(scope->popup, nullptr);
    WM_BUTTON* triple_a = nullptr;
    for (int32_t i = 0; i < 16 && !triple_a; ++i)
        if (WM_BUTTON* item = scope->popup->get_item(i); item && std::string(item->get_text()) == "Triple-A Level")
            triple_a = item;
    ASSERT_NE(triple_a, nullptr);
    EXPECT_EQ(triple_a->event_callback, &PLAYER_PAGE::handle_callback);
    EXPECT_EQ(triple_a->user_data, page);
    EXPECT_EQ(triple_a->event_callback(triple_a, triple_a->user_data, triple_a->callback_code),
              WM_RESULT_REBUILD_PAGE);
    const std::vector<std::string> minors = view(hitter, PLAYER_TAB_CAREER_FIELDING);
    ASSERT_EQ(minors.size(), 3u);
    EXPECT_EQ(minors[1].substr(0, 17), "2026|SS|HAL (AAA)");
    EXPECT_EQ(minors[2].substr(0, 14), "||Total SS|100");
}

}  // namespace

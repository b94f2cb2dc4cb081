// The player page's streak tabs: running streaks, then ended ones, by
// league and kind, each tab with its own four kinds; the pitching tab's
// running streaks share the width in four columns.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player_sub_records.h"
#include "pages/player/player_games_test_support.h"
#include "platform/calendar_date.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_games_test::LEAGUE_ID;
using player_games_test::PLAYER_GAMES_BENCH;
using wm_test::WM_TEST_BENCH;

constexpr int32_t NORTHERN = 1;  // the bench's first league, before the association

class PlayerStreaks : public PLAYER_GAMES_BENCH {
protected:
    void SetUp() override
    {
        PLAYER_GAMES_BENCH::SetUp();
        started.set_date(4, 2027, 2);
        ended.set_date(4, 2027, 9);
    }
    void streak(PLAYER* player, int32_t league, uint8_t kind, uint8_t value, bool over)
    {
        auto* s = new PLAYER_STREAK;
        s->league_id = league;
        s->streak_id = kind;
        s->value = value;
        s->has_ended = over;
        s->started = started;
        if (over)
            s->ended = ended;
        player->streaks.add(s);
    }
    std::vector<std::string> view(const PLAYER* player, int32_t tab) { return rows(open(player, tab), "ACTIVE"); }

    CALENDAR_DATE started;
    CALENDAR_DATE ended;
};

// Each tab shows its own kinds only, running ones first: a length of 0 or 1
// reads in the singular, two hitting streaks of two leagues come in league
// order whatever their order in his list, a kind neither tab knows is left
// out. The batting tab's running rows keep an empty fifth column, the
// pitching tab's have four.
TEST_F(PlayerStreaks, EachTabListsItsKindsRunningThenEnded)
{
    const std::vector<std::string> none = {"ACTIVE STREAKS", "Streak Type|Streak|League|Started|", "ENDED STREAKS",
                                           "Streak Type|Streak|League|Started|Ended"};
    EXPECT_EQ(view(hitter, PLAYER_TAB_BATTING_STREAKS), none);

    streak(hitter, LEAGUE_ID, 0, 12, false);
    streak(hitter, LEAGUE_ID, 3, 0, false);
    streak(hitter, NORTHERN, 0, 2, false);
    streak(hitter, LEAGUE_ID, 2, 1, true);
    streak(hitter, LEAGUE_ID, 5, 4, false);  // a pitching kind
    streak(hitter, LEAGUE_ID, 9, 3, false);  // no kind of either tab
    streak(pitcher, LEAGUE_ID, 6, 2, true);
    streak(pitcher, LEAGUE_ID, 4, 0, false);
    streak(pitcher, LEAGUE_ID, 7, 9, false);
    streak(pitcher, LEAGUE_ID, 1, 3, false);  // a batting kind
    const std::string from = get_date_text(started, 2);
    const std::string to = get_date_text(ended, 2);
    ASSERT_EQ(from, "04/02/2027");
    const std::string association = "Duvanelle Association";
    struct CASE {
        const PLAYER* player;
        int32_t tab;
        std::vector<std::string> rows;
    } cases[] = {
        {hitter,
         PLAYER_TAB_BATTING_STREAKS,
         {"ACTIVE STREAKS", none[1], "Hitting Streak|2 Games|Northern League|" + from + "|",
          "Hitting Streak|12 Games|" + association + "|" + from + "|",
          "RBI Streak|1 Game|" + association + "|" + from + "|", "ENDED STREAKS", none[3],
          "Home Run Streak|1 Game|" + association + "|" + from + "|" + to}},
        {pitcher,
         PLAYER_TAB_PITCHING_STREAKS,
         {"ACTIVE STREAKS", "Streak Type|Streak|League|Started",
          "Saves Streak|1 Opportunity|" + association + "|" + from,
          "Undefeated Streak|9 Games|" + association + "|" + from, "ENDED STREAKS", none[3],
          "Losing Streak|2 Decisions|" + association + "|" + from + "|" + to}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(view(c.player, c.tab), c.rows) << c.tab;
    // His list is left in league and kind order.
    const auto* first = static_cast<const PLAYER_STREAK*>(hitter->streaks.get(0));
    EXPECT_EQ(first->league_id, NORTHERN);
}

}  // namespace

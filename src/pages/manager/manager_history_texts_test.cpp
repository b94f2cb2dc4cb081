// The manager's career table: the looks at their borders, a season without
// games left out, the current season's empty cells, the totals and the
// award footnote.

#include "pages/manager/manager_history_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/team_history.h"
#include "ui/framework/content_page_test_support.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class ManagerHistoryTable : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        manager = add_manager("Ann", "Baxter", nullptr, 0, 0);
    }
    TEAM_HISTORY* season(int32_t year, int16_t wins, int16_t losses)
    {
        auto* entry = new TEAM_HISTORY(montreal->team_id);
        entry->year = year;
        entry->g = int16_t(wins + losses);
        entry->w = wins;
        entry->l = losses;
        entry->pct = entry->g > 0 ? double(wins) / entry->g : 0.0;
        entry->league_id = 1;
        manager->job_history.add(entry);
        return entry;
    }
    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace

TEST(ManagerHistoryLooks, ThePercentageAndScoreBorders)
{
    EXPECT_EQ(history_pct_look(0.449), HISTORY_LOOK_BAD);
    EXPECT_EQ(history_pct_look(0.45), HISTORY_LOOK_MIDDLE);
    EXPECT_EQ(history_pct_look(0.55), HISTORY_LOOK_MIDDLE);
    EXPECT_EQ(history_pct_look(0.551), HISTORY_LOOK_GOOD);
    const std::vector<HISTORY_LOOK> scores = {history_score_look(29), history_score_look(30), history_score_look(59),
                                              history_score_look(60)};
    EXPECT_EQ(scores, (std::vector<HISTORY_LOOK>{HISTORY_LOOK_BAD, HISTORY_LOOK_MIDDLE, HISTORY_LOOK_MIDDLE,
                                                 HISTORY_LOOK_GOOD}));
    EXPECT_EQ(games_behind_text(0.0), "-");
    EXPECT_EQ(games_behind_text(3.0), "3");
    EXPECT_EQ(games_behind_text(2.5), "2.5");
}

TEST_F(ManagerHistoryTable, WithoutSeasonsOnlyTheTotalRow)
{
    const std::vector<HISTORY_ROW> rows = manager_history_table(*manager, 2028, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].text, "TOTAL");
    EXPECT_EQ(rows[0][2].text, "0-0, .000 PCT");
    EXPECT_EQ(rows[0][8].text, "0 time(s) qualified");
}

TEST_F(ManagerHistoryTable, SeasonsTotalsAndTheAwardFootnote)
{
    TEAM_HISTORY* first = season(2025, 90, 72);
    first->made_playoffs = 1;
    first->won_playoffs = 1;
    first->award_mark = 1;
    first->performance_score = 60;
    first->pos = 1;
    season(2026, 0, 0)->made_playoffs = 1;  // no games: neither row nor total
    TEAM_HISTORY* second = season(2027, 70, 92);
    second->made_playoffs = 1;
    second->performance_score = 29;
    second->pos = 4;
    second->gb = 12.5;
    TEAM_HISTORY* current = season(2028, 10, 5);
    current->made_playoffs = 1;
    current->performance_score = 45;

    std::vector<HISTORY_ROW> rows = manager_history_table(*manager, 2028, 2);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0].text, "2025*");
    EXPECT_EQ(rows[0][1].team_id, montreal->team_id);
    EXPECT_EQ(rows[0][2].text, "90-72, .556 PCT, - GB");
    EXPECT_EQ(rows[0][2].look, HISTORY_LOOK_GOOD);
    EXPECT_EQ(rows[0][7].text, "1st");
    EXPECT_EQ(rows[0][8].text, "WON Playoffs");
    EXPECT_EQ(rows[0][9].look, HISTORY_LOOK_GOOD);
    EXPECT_EQ(rows[1][0].text, "2027");
    EXPECT_EQ(rows[1][2].text, "70-92, .432 PCT, 12.5 GB");
    EXPECT_EQ(rows[1][8].text, "Made Playoffs");
    EXPECT_EQ(rows[1][8].look, HISTORY_LOOK_MIDDLE);
    EXPECT_EQ(rows[1][9].text, "29");
    EXPECT_EQ(rows[1][9].look, HISTORY_LOOK_BAD);
    // The season under way: no playoff text, still coloured; no score yet.
    EXPECT_EQ(rows[2][8].text, "");
    EXPECT_EQ(rows[2][8].look, HISTORY_LOOK_MIDDLE);
    EXPECT_EQ(rows[2][9].text, "");
    EXPECT_EQ(rows[3][0].text, "TOTAL");
    EXPECT_EQ(rows[3][2].text, "170-169, .501 PCT");
    EXPECT_EQ(rows[3][8].text, "2 time(s) qualified, won 1");
    ASSERT_EQ(rows[4].size(), 1u);
    EXPECT_EQ(rows[4][0].text, "* Won Manager of the Year Award in 2025");

    // Past the playoffs the current score shows.
    rows = manager_history_table(*manager, 2028, 4);
    EXPECT_EQ(rows[2][9].text, "45");
}

// The manager's career table: the looks at their borders, a season without
// games left out, the current season's empty cells, the totals and the
// award footnote.

#include "pages/manager/manager_history_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_trans.h"
#include "model/league/standings.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "platform/calendar_date.h"
#include "ui/framework/content_page_test_support.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// The manager starts without a single season; season() adds them one by one, in the order in which
// the table then lists them.
class ManagerHistoryTable : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // No team and a 0-0 record leave the job history empty, which the test of the lone total
        // row relies on.
        manager = add_manager("Ann", "Baxter", nullptr, 0, 0);
    }
    // Adds a season with matching counts and returns it, so that a test can still set the playoff,
    // award and score fields: the list holds this pointer and the table reads the changed values.
    TEAM_HISTORY* season(int32_t year, int16_t wins, int16_t losses)
    {
        auto* entry = new TEAM_HISTORY(montreal->team_id);
        entry->year = year;
        // Games are derived from the record, so season(2026, 0, 0) is a season without games and
        // gets no row.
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

// Checks both sides of each border: .450 and .550 themselves are middle, while 30 and 60 already
// belong to the higher look.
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
    // The history's games behind read as the day's news writes them.
    EXPECT_EQ(games_behind_text(0.0, GAMES_BEHIND_DECIMAL), "-");
    EXPECT_EQ(games_behind_text(3.0, GAMES_BEHIND_DECIMAL), "3");
    EXPECT_EQ(games_behind_text(2.5, GAMES_BEHIND_DECIMAL), "2.5");
}

// With nothing to add up the total row still appears: the record reads .000 and no "won" follows
// the count of 0.
TEST_F(ManagerHistoryTable, WithoutSeasonsOnlyTheTotalRow)
{
    const std::vector<HISTORY_ROW> rows = manager_history_table(*manager, 2028, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].text, "TOTAL");
    EXPECT_EQ(rows[0][2].text, "0-0, .000 PCT");
    EXPECT_EQ(rows[0][8].text, "0 time(s) qualified");
}

// Four seasons cover the cases of a row: an award winner with a title, one without games, a
// finished one that only qualified, and the current one.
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
    // Three seasons with games, the total and the footnote; 2026 is missing.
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
    // 90 + 70 + 10 wins and 72 + 92 + 5 losses: the current season counts in the record, and 170 /
    // 339 is .501.
    EXPECT_EQ(rows[3][2].text, "170-169, .501 PCT");
    // Only 2025 and 2027 count as qualified: 2026 had no games and 2028 is still under way.
    EXPECT_EQ(rows[3][8].text, "2 time(s) qualified, won 1");
    ASSERT_EQ(rows[4].size(), 1u);
    EXPECT_EQ(rows[4][0].text, "* Won Manager of the Year Award in 2025");

    // Past the playoffs the current score shows.
    rows = manager_history_table(*manager, 2028, 4);
    // The current season is still the third row; only league_state changed, from 2 to 4.
    EXPECT_EQ(rows[2][9].text, "45");
}

// ---- Achievements and GM transactions -------------------------------------------

namespace {

// Adds an achievement to the end of the manager's list. The first date is the same for all, and
// the last date is set only for a repeated one, which is what chooses between "Most recent" and
// "First time" in the text.
ACHIEVEMENT* won(HUMAN_MANAGER* manager, int32_t kind, int32_t count, const char* text)
{
    auto* achievement = new ACHIEVEMENT();
    achievement->kind = kind;
    achievement->count = count;
    achievement->first_date.set_date(4, 2027, 12);
    if (count > 1)
        achievement->last_date.set_date(6, 2028, 3);
    achievement->text.set(text);
    manager->achievements.add(achievement);
    return achievement;
}

}  // namespace

TEST_F(ManagerHistoryTable, TheTiersGoGoldSilverBronzeNewestFirstAndCountRepeats)
{
    won(manager, 1, 1, "200 hits in a season");  // Hit Machine, bronze
    won(manager, 2, 2, "x");                    // silver, a text too short to show
    won(manager, 4, 3, "40 home runs");         // Slugger, bronze
    const std::vector<ACHIEVEMENT_TIER> tiers = manager_achievement_tiers(*manager);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].heading, "GOLD ACHIEVEMENTS") << "no total for a tier without any";
    EXPECT_TRUE(tiers[0].entries.empty());
    // One entry, but won twice: the heading adds up the counts.
    EXPECT_EQ(tiers[1].heading, "SILVER ACHIEVEMENTS (Total Achievements Unlocked: 2)");
    EXPECT_EQ(tiers[2].heading, "BRONZE ACHIEVEMENTS (Total Achievements Unlocked: 4)");
    ASSERT_EQ(tiers[2].entries.size(), 2u);
    // The list keeps the order of adding: 0 is Hit Machine, 2 is Slugger. All three share the
    // first date, so one text serves them.
    const std::string first_date = get_date_text(static_cast<ACHIEVEMENT*>(manager->achievements.get(0))->first_date, 18);
    const std::string last_date = get_date_text(static_cast<ACHIEVEMENT*>(manager->achievements.get(2))->last_date, 18);
    EXPECT_EQ(tiers[2].entries[0].name, "Slugger") << "the newest first";
    EXPECT_EQ(tiers[2].entries[0].text, "Date of first achievement: " + first_date + "; 3 times achieved.\nMost recent: " +
                                            last_date + ", 40 home runs");
    EXPECT_EQ(tiers[2].entries[1].text,
              "Date of first achievement: " + first_date + "\nFirst time: 200 hits in a season")
        << "once: no count part";
    // The award's text has one character, so neither it nor the date of the last win is shown.
    EXPECT_EQ(tiers[1].entries[0].text, "Date of first achievement: " + first_date + "; 2 times achieved.");
}

TEST_F(ManagerHistoryTable, GmTransactionsNewestFirstWithTheirSignAndType)
{
    EXPECT_STREQ(gm_transaction_type_text(0), "Free Agent signing");
    EXPECT_STREQ(gm_transaction_type_text(10), "International FA signing");
    // Types run from 0 to 10; a number past either end gives an empty text, not a null pointer.
    EXPECT_STREQ(gm_transaction_type_text(11), "");
    EXPECT_STREQ(gm_transaction_type_text(-1), "");
    LEAGUE_TRANS signing;
    signing.date.set_date(2, 2028, 1);
    signing.type = 0;
    signing.player_id = 1;  // the bench's shortstop of Montreal
    signing.team_id = montreal->team_id;
    // Neither record sets extra_flag here: the signs expected below go with add_transaction's
    // second argument, 0 for the gain and 1 for the loss.
    manager->add_transaction(signing, 0);
    LEAGUE_TRANS trade;
    trade.date.set_date(3, 2028, 1);
    trade.type = 1;
    trade.player_id = 9999;  // nobody
    trade.team_id = denver->team_id;
    trade.other_team_id = montreal->team_id;
    trade.text.set("for cash");
    manager->add_transaction(trade, 1);
    const std::vector<TRANSACTION_ROW> rows = manager_transaction_rows(*manager);
    ASSERT_EQ(rows.size(), 2u);
    // Reduces a row to its texts so that all seven cells are compared at once; looks and ids are
    // checked apart.
    const auto texts = [](const TRANSACTION_ROW& row) {
        std::vector<std::string> cells;
        for (const TRANSACTION_CELL& cell : row)
            cells.push_back(cell.text);
        return cells;
    };
    // The trade was added last and so comes first; its player cell stays empty because id 9999
    // finds nobody.
    EXPECT_EQ(texts(rows[0]), (std::vector<std::string>{get_date_text(trade.date, 2), "-", "", "Trade",
                                                        DATABASE::get_team_name(denver->team_id, database, true),
                                                        DATABASE::get_team_name(montreal->team_id, database, true),
                                                        "for cash"}));
    EXPECT_EQ(rows[0][1].look, HISTORY_LOOK_BAD);
    EXPECT_EQ(rows[0][2].player_id, 0) << "no link to nobody";
    EXPECT_EQ(rows[1][1].text, "+");
    EXPECT_EQ(rows[1][1].look, HISTORY_LOOK_GOOD);
    EXPECT_EQ(rows[1][2].text, std::string("SS ") + database->get_player(1)->get_full_name(false).c_str());
    EXPECT_EQ(rows[1][2].player_id, 1);
    // The signing leaves other_team_id at its default, which reads as no team.
    EXPECT_EQ(rows[1][5].text, "") << "no previous team";
}

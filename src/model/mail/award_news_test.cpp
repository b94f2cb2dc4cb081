/*
 * Tests the award news through the messages it leaves in the test database. The fixture loads
 * texts that spell their own category number, so an expected "c56 North" shows both which category
 * was chosen and that the sub-league's name was filled in. The tests send news and then read the
 * messages back, or check that none was stored.
 */
#include "model/mail/award_news.h"

#include <algorithm>

#include "model/league/league_accomplishment.h"
#include "model/mail/league_news_test_support.h"
#include "platform/ptrarray.h"

namespace {

class AwardNews : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        LeagueNewsTest::SetUp();
        std::string texts;
        for (int32_t id = 32; id <= 61; id++)
            texts += category(id, "c" + std::to_string(id) + " [%subleaguename]");
        for (int32_t id : {418, 419, 421, 422, 423, 424, 425, 426, 427, 436, 437})
            texts += category(id, "c" + std::to_string(id));
        // Category 420 carries a string token because the triple crown's body receives the ordinal
        // as its extra argument.
        texts += category(420, "c420 [%string]") + category(92, "season phrase");
        load_texts(texts);
        player = add_player("Ann", "Bell");
        add_line(player, 2015, 20);
    }

    PLAYER* player = nullptr;
};

TEST_F(AwardNews, WeeklyAndMonthlyPhrasesWaitForEnoughTeamGames)
{
    const struct {
        void (*send)(PLAYER*, TEAM*, LEAGUE*, int32_t);
        int16_t games;
        bool phrase;
    } cases[] = {
        {send_player_of_week_news, 14, false},
        {send_player_of_week_news, 15, true},
        {send_batter_of_month_news, 35, false},
        {send_batter_of_month_news, 36, true},
    };
    // The rows come in pairs around each limit: the last game count without a phrase and the first
    // with one.
    for (const auto& c : cases) {
        team->standing.g = c.games;
        c.send(player, team, league, 0);
        EXPECT_TRUE(ends_with(body_of(last()), c.phrase ? "North\n\nseason phrase" : "North\n\n")) << c.games;
        EXPECT_EQ(last()->message_type, 7);
        EXPECT_EQ(last()->player_id[0], player->id);
    }
    // Each send leaves one message, so 0 is the first weekly item and 2 the first monthly one.
    EXPECT_EQ(subject_of(message(0)), "c32 North");
    EXPECT_EQ(subject_of(message(2)), "c41 North");
}

TEST_F(AwardNews, SeasonAwardsNeedTheWinnersTeam)
{
    send_hitter_award_news(player, nullptr, league, 0);
    send_pitcher_award_news(player, nullptr, league, 0);
    send_rookie_award_news(player, nullptr, league, 0);
    EXPECT_EQ(database->messages.count, 0);
    // Position 1 with role 12 is a pitcher who is no starter, which reaches the reliever's rookie
    // texts.
    PLAYER* reliever = add_player("Cal", "Dunn", 1, 12);
    send_rookie_award_news(reliever, team, league, 0);
    EXPECT_EQ(subject_of(last()), "c56 North");
    EXPECT_EQ(body_of(last()), "c57 North");
    EXPECT_EQ(last()->message_type, 6);
    EXPECT_EQ(last()->hype, 2);
}

TEST_F(AwardNews, HallOfFameBodyByTheStartsOfAPitcher)
{
    PLAYER* pitcher = add_player("Cal", "Dunn", 1, 11);
    const struct {
        PLAYER* player;
        int32_t games, starts;
        const char* body;
    } cases[] = {
        {pitcher, 600, 300, "c426"},
        {pitcher, 600, 301, "c427"},
        {pitcher, 603, 301, "c426"},
        {player, 600, 301, "c425"},
    };
    // The same 301 starts fall on both sides: above half of 600, but not above 603 / 2, which is
    // 301 in whole numbers. The last row gives a position player a starter's totals to show that
    // they do not count for him.
    for (const auto& c : cases) {
        c.player->totals.write_pitching().g = c.games;
        c.player->totals.write_pitching().gs = c.starts;
        send_hall_of_fame_message(c.player, league);
        EXPECT_EQ(body_of(last()), c.body) << c.games << " " << c.starts;
        EXPECT_EQ(last()->sender_id, league->league_id);
    }
}

TEST_F(AwardNews, TripleCrownCountsTheLeaguesCrowns)
{
    // Both crowns are recorded before the send, since the ordinal is the count found in the
    // league.
    league->record_career_milestone(player->id, 9, team->team_id, 2014, 1);
    league->record_career_milestone(player->id, 9, team->team_id, 2015, 1);
    send_triple_crown_news(player, team, league, 0);
    EXPECT_EQ(body_of(last()), "c420 2nd");
    EXPECT_EQ(last()->message_type, 5);
}

TEST_F(AwardNews, TopProspectsListsUpToTen)
{
    PTRARRAY prospects;
    send_top_prospects_news(&prospects, league);
    EXPECT_EQ(database->messages.count, 0) << "an empty list";
    // Only the first prospect is a starting pitcher aged 19; the others have position 6 and are 20
    // to 22, so the opening sentence fits him alone.
    for (int i = 0; i < 4; i++) {
        PLAYER* prospect = add_player("Pat", "Young", i == 0 ? 1 : 6, i == 0 ? 11 : 0);
        prospect->age = int16_t(19 + i);
        prospects.add(prospect);
    }
    send_top_prospects_news(&prospects, league);
    ASSERT_EQ(database->messages.count, 1);
    const std::string body = body_of(last());
    const auto* best = static_cast<PLAYER*>(prospects.get(0));
    EXPECT_NE(body.find("This year 19-year-old starting pitcher " + link(best) + " of the " + team->get_link_text(true, false)
                        + " is the #1 prospect overall."),
              std::string::npos)
        << body;
    const size_t top = body.find("Here is the top 10:\n");
    const size_t end = body.find("\n\nYou can view");
    ASSERT_NE(top, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // 20 is the length of the heading with its line break. The + 1 keeps the last entry's own
    // break, so four entries count four breaks.
    const std::string list = body.substr(top + 20, end - top - 20 + 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 4) << list;
    EXPECT_EQ(list.rfind("1) SP " + link(best) + ", 19, " + team->get_link_text(false, false) + "\n", 0), 0u) << list;
    EXPECT_EQ(subject_of(last()), "Top 100 Prospects List Published");
    EXPECT_EQ(last()->message_type, 3);
}

}  // namespace

// The titles and the owner's succession as league news.

#include "model/mail/game_news.h"

#include <string>

#include "model/mail/mail_test_support.h"
#include "model/mail/season_turn_news.h"
#include "model/season/playoff_series.h"

namespace {

class GameNews : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        load_texts(category(438, "c438") + category(439, "c439 [%string1]") + category(715, "c715") +
                   category(714, "c714 [%string1] [%string2]"));
        loser = new TEAM("Riverton", "RIV", "Otters");
        database->add_team(loser);
        loser->league_id = 1;
    }

    TEAM* loser = nullptr;
};

}  // namespace

TEST_F(GameNews, TheSeriesScoreReadsLargerFirst)
{
    struct CASE {
        bool winner_first;
        const char* why;
    } cases[] = {{true, "the winner's wins stored first"}, {false, "the loser's wins stored first"}};
    for (const CASE& c : cases) {
        league->playoff_series.remove_all();
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = c.winner_first ? team->team_id : loser->team_id;
        series->team_id1 = c.winner_first ? loser->team_id : team->team_id;
        series->result0 = c.winner_first ? 4 : 3;
        series->result1 = c.winner_first ? 3 : 4;
        league->playoff_series.add(series);
        send_championship_news(nullptr, team, loser);
        EXPECT_EQ(subject_of(last()), "c438") << c.why;
        EXPECT_EQ(body_of(last()), "c439 4-3") << c.why;
        EXPECT_EQ(last()->team_id[0], team->team_id);
        EXPECT_EQ(last()->team_id[1], loser->team_id);
        EXPECT_EQ(last()->importance, 3);
    }
}

TEST_F(GameNews, ANewOwnerIsNewsAndALetterToTheManager)
{
    auto* old_owner = new COACH;
    auto* new_owner = new COACH;
    for (COACH* owner : {old_owner, new_owner}) {
        database->coaches.add(owner);
        owner->id = database->coaches.count;
    }
    new_owner->owner_value_2 = 1;  // patience
    new_owner->owner_value_1 = 5;  // money
    const int32_t before = database->messages.count;
    send_owner_change_news(team, old_owner, new_owner);
    ASSERT_EQ(database->messages.count, before + 1) << "no manager: the news only";
    EXPECT_EQ(body_of(last()), "c714 unmerciful generous");
    EXPECT_EQ(last()->importance, 3);
    add_manager(team);
    send_owner_change_news(team, old_owner, new_owner);
    ASSERT_EQ(database->messages.count, before + 3);
    EXPECT_EQ(subject_of(last()), "Team Owner Changes");
}

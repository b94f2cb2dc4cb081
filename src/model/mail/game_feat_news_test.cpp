/*
 * Checks the mail, news lines and accomplishments that single-game feats, career milestones and
 * broken records leave behind. SetUp loads short made-up category texts and adds a hitter and an
 * opposing pitcher. The tests then fill the game line or the plate appearance records, call the
 * functions under test, and read back what was written. The players hold raw pointers into the
 * fixture's own stat lines, so these are detached before the base class tears down.
 */
#include "model/mail/game_feat_news.h"

#include "model/game/game.h"
#include "model/league/league_accomplishment.h"
#include "model/mail/league_news_test_support.h"
#include "platform/number_texts.h"

namespace {

class GameFeatNews : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        LeagueNewsTest::SetUp();
        std::string texts;
        // Each text is its own category number followed by the string token, so a result such as
        // "c428 3000" shows both which category was picked and which value was filled in.
        for (int32_t id : {22, 23, 24, 373, 374, 375, 376, 377, 378, 379, 380, 381, 382, 650, 651, 654, 655, 656,
                           657, 732, 733, 740, 741, 744, 745})
            texts += category(id, "c" + std::to_string(id) + " [%string]");
        // This text has a batting token in place of the string token, so the number it shows
        // depends on what the player's totals hold at the moment it is filled.
        texts += category(25, "c25 [%leaguename] [%batting hr]");
        for (int32_t id : {428, 429, 430, 431})
            texts += category(id, "c" + std::to_string(id) + " [%string]");
        texts += category(92, "season phrase") + category(126, "starter career") + category(127, "reliever career");
        load_texts(texts);
        hitter = add_player("Ann", "Bell");
        pitcher = add_player("Cal", "Dunn", 1, 11, opponent);
    }

    void TearDown() override
    {
        // game_line and pitching_line are members of the fixture. A player who kept their address
        // would point at dead memory once the fixture is gone, so the pointers are cleared here
        // first.
        for (PLAYER* player : {hitter, pitcher}) {
            player->clear_game_plate_appearances();
            player->game_block.game_batting_line = nullptr;
            player->game_block.game_pitching_line = nullptr;
        }
        LeagueNewsTest::TearDown();
    }

    // Every record is against the fixture's pitcher, which is why his link is the one expected
    // after "off".
    void plate_appearance(int8_t result, uint8_t rbi, uint8_t inning)
    {
        SHORT_BATTING_STATS record;
        record.result = result;
        record.rbi = rbi;
        record.inning = inning;
        record.opponent_player_id = pitcher->id;
        hitter->add_plate_appearance_record(record, false);
    }

    // The hitter's game: at-bats, hits and the extra-base hits.
    void batting(int16_t h, uint8_t d, uint8_t t, uint8_t hr, int16_t rbi)
    {
        // Five at-bats and one run are fixed, which gives the "5-5" and "1 R" of the expected
        // lines: batting(5, 1, 0, 1, 2) should read "goes 5-5 ... with 1 2B, 1 HR, 2 RBI and 1 R."
        game_line.ab = 5;
        game_line.h = h;
        game_line.d = d;
        game_line.t = t;
        game_line.hr = hr;
        game_line.rbi = rbi;
        game_line.r = 1;
        // The hitter gets the address, not a copy, so a later call to batting() changes the line
        // he already points to.
        hitter->game_block.game_batting_line = &game_line;
    }

    // The league keeps accomplishments of different types in one list, so the count has to go
    // through all of it.
    int32_t accomplishments_of(uint8_t type) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < league->accomplishments.count; i++)
            count += static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(i))->type == type ? 1 : 0;
        return count;
    }

    GAME game;
    BASIC_BATTING_STATS game_line;
    BASIC_PITCHING_STATS pitching_line;
    PLAYER* hitter = nullptr;
    PLAYER* pitcher = nullptr;
};

TEST_F(GameFeatNews, PlaysTextTellsEachPlateAppearanceWithItsInning)
{
    // Without records the text is one blank, not an empty string, so a caller testing for an empty
    // text would miss this case.
    EXPECT_EQ(get_game_plays_text(hitter), " ") << "no plate appearance";
    plate_appearance(PA_RESULT_SINGLE, 0, 1);
    plate_appearance(PA_RESULT_STRIKEOUT, 0, 4);
    // Runs batted in choose the home run's wording: 2 gives "two-run home run" here, 4 gives
    // "GRAND SLAM" below. The pitcher is named after a home run but not after the single or the
    // strikeout.
    plate_appearance(PA_RESULT_HOME_RUN, 2, 7);
    EXPECT_EQ(get_game_plays_text(hitter), link(hitter) + " singled in the 1st, struck out in the 4th and hit a "
                                                          "two-run home run off " + link(pitcher) + " in the 7th.");
    // The records pile up on the player, so without this the second text would open with the three
    // plays above.
    hitter->clear_game_plate_appearances();
    // A code without a phrase, and a hit with more runs batted in than its
    // row, leave only the inning; a walk with a run batted in says so.
    plate_appearance(PA_RESULT_OUT, 0, 2);
    plate_appearance(PA_RESULT_SINGLE, 4, 3);
    plate_appearance(PA_RESULT_WALK, 1, 5);
    plate_appearance(PA_RESULT_HOME_RUN, 4, 9);
    // The blanks around a missing phrase stay, which is where the doubled blanks before "in the
    // 2nd" and "in the 3rd" come from.
    EXPECT_EQ(get_game_plays_text(hitter), link(hitter) + "  in the 2nd,  in the 3rd, walked in a run in the 5th and "
                                                          "hit a GRAND SLAM off " + link(pitcher) + " in the 9th.");
}

TEST_F(GameFeatNews, MultiHitLineTellsOnlyTheExtraBaseHitsHeHad)
{
    // Extra-base hits with a zero drop out of the tail: {1, 0, 1} names the double and the home
    // run but no triple. RBI and R are told in all three cases.
    const struct {
        uint8_t d, t, hr;
        const char* tail;
    } cases[] = {
        {0, 0, 0, "with 2 RBI and 1 R."},
        {1, 0, 1, "with 1 2B, 1 HR, 2 RBI and 1 R."},
        {2, 1, 0, "with 2 2B, 1 3B, 2 RBI and 1 R."},
    };
    for (const auto& c : cases) {
        cache.used = -1;
        batting(5, c.d, c.t, c.hr, 2);
        send_multi_hit_news(hitter, team, opponent, &game);
        const std::vector<std::string> lines = lines_of(TXT_TEAM_NEWS);
        // One line is expected in every round, so a round must not see the lines of the rounds
        // before it.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string(hitter->get_html_link()) + " goes 5-5 against the "
                                + opponent->get_html_link(true) + ", " + c.tail),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(lines_of(TXT_LEAGUE_NEWS).size(), 1u) << "the team's line goes to the league news too";
        // The player's history has the same sentence without his link, so the verb opens it and
        // takes a capital.
        const std::vector<std::string> history = lines_of(TXT_PLAYER_HISTORY);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_NE(history[0].find(std::string("Goes 5-5 against the ") + opponent->get_html_link(true) + ", " + c.tail),
                  std::string::npos)
            << history[0];
    }
    // The gain adds up with each send: three rounds of 50 make 150, so sending the same feat again
    // raises morale again.
    EXPECT_EQ(hitter->morale_player_performance, 3 * 50);
}

TEST_F(GameFeatNews, FeatsRecordTheirAccomplishments)
{
    batting(5, 0, 0, 0, 1);
    send_multi_hit_news(hitter, team, opponent, &game);
    EXPECT_EQ(accomplishments_of(2), 0) << "five hits are not recorded";
    batting(6, 0, 0, 0, 1);
    send_multi_hit_news(hitter, team, opponent, &game);
    EXPECT_EQ(accomplishments_of(2), 1) << "six are";

    pitching_line.ip = 9;
    pitching_line.k = 11;
    pitcher->game_block.game_pitching_line = &pitching_line;
    // The pitcher plays for the opponent, so the two teams change places in these calls, and
    // value_5 below is the id of team.
    send_no_hitter_news(pitcher, opponent, team, &game);
    send_perfect_game_news(pitcher, opponent, team, &game);
    ASSERT_EQ(accomplishments_of(5), 2);
    // Entry 0 is the six-hit game from above, so the no-hitter is entry 1 and the perfect game
    // entry 2. Both are of type 5 and differ in value_4.
    const auto* no_hitter = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(1));
    const auto* perfect = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.get(2));
    EXPECT_EQ(no_hitter->value, 9);
    EXPECT_EQ(no_hitter->value_3, 11);
    EXPECT_EQ(no_hitter->value_4, 0);
    EXPECT_EQ(perfect->value_4, 1) << "the fourth figure marks a perfect game";
    EXPECT_EQ(perfect->value_5, team->team_id) << "the opponent";
}

TEST_F(GameFeatNews, FeatNewsItemSpeaksOfThisGame)
{
    hitter->totals.write_batting().hr = 30;  // the season's, until the news fills the game's
    // The line claims three home runs but only one plate appearance is recorded. The plays text
    // comes from the records alone, so the body tells just the one solo-shot.
    batting(4, 0, 0, 3, 5);
    plate_appearance(PA_RESULT_HOME_RUN, 1, 1);
    send_three_home_runs_news(hitter, team, opponent, &game);
    ASSERT_EQ(database->messages.count, 1);
    MAIL_MESSAGE* m = last();
    EXPECT_EQ(m->message_type, 4);
    EXPECT_EQ(m->importance, 3);
    EXPECT_EQ(m->hype, 2);
    EXPECT_EQ(m->sender_type, 5);
    EXPECT_EQ(m->sender_id, team->team_id);
    EXPECT_EQ(m->player_id[0], hitter->id);
    EXPECT_EQ(m->team_id[0], team->team_id);
    EXPECT_EQ(m->team_id[1], opponent->team_id);
    EXPECT_EQ(m->league_id[0], 1);
    EXPECT_EQ(subject_of(m), "c25 Duvanelle League 3") << "the game's home runs, not the season's";
    // rfind with position 0 can match only at the very start, which makes this a starts-with check
    // and leaves the rest of the body open.
    EXPECT_EQ(body_of(m).rfind("c24 " + link(hitter) + " hit a solo-shot off " + link(pitcher) + " in the 1st.", 0), 0u)
        << body_of(m);
    EXPECT_EQ(accomplishments_of(1), 1);
}

TEST_F(GameFeatNews, MilestoneTellsTheNumberPlainAndAsOrdinal)
{
    batting(2, 0, 0, 0, 0);
    // Code 10 leads to category 428 for the subject and 429 for the body. Both show the number as
    // passed, while the team's line turns it into "3000th".
    send_career_milestone_news(10, hitter, team, opponent, &game, 3000);
    ASSERT_EQ(database->messages.count, 1);
    MAIL_MESSAGE* m = last();
    EXPECT_EQ(m->message_type, 5);
    EXPECT_EQ(subject_of(m), "c428 3000");
    EXPECT_EQ(body_of(m).rfind("c429 3000", 0), 0u) << body_of(m);
    const std::vector<std::string> lines = lines_of(TXT_TEAM_NEWS);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string(hitter->get_html_link()) + " gets his 3000th career hit!"), std::string::npos)
        << lines[0];
}

TEST_F(GameFeatNews, MilestoneEndsWithTheCareerPhraseAndRecordWithTheSeasonPhrase)
{
    PLAYER* starter = add_player("Eve", "Fox", 1, 11);
    add_line(starter, 2014, 30, 180);
    send_career_milestone_news(14, starter, team, opponent, &game, 200);
    EXPECT_TRUE(ends_with(body_of(last()), "c430 200\n\nstarter career")) << body_of(last());

    add_line(hitter, 2015, 40);
    // No number is passed for a record. It is read from the player's totals: 250 hits here, 31
    // wins for the pitcher below.
    hitter->totals.write_batting().h = 250;
    plate_appearance(PA_RESULT_SINGLE, 0, 3);
    send_record_broken_news(hitter, &game, 0, 0);
    EXPECT_EQ(subject_of(last()), "c741 250");
    EXPECT_EQ(body_of(last()), "c740 250\n\n" + link(hitter) + " singled in the 3rd.\n\nseason phrase");
    starter->totals.write_pitching().w = 31;
    send_record_broken_news(starter, &game, 8, hitter->id);
    EXPECT_EQ(body_of(last()).rfind("c744 31\n\n", 0), 0u) << body_of(last());
    EXPECT_EQ(body_of(last()).find(" in the "), std::string::npos) << "a pitching record has no plays text";
    EXPECT_EQ(last()->sender_id, team->team_id) << "the team of the player's own team id";

    // last() would still return the previous record's news if nothing were sent, so the message
    // count is compared instead.
    const int32_t before = database->messages.count;
    send_record_broken_news(hitter, &game, 5, 0);
    EXPECT_EQ(database->messages.count, before) << "a code without texts sends nothing";
}

}  // namespace

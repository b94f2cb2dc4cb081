/*
 * Checks the season awards from three sides: the score formulas as plain functions, the choosers
 * run on a small league, and the computer's ballot beside the chooser. The league tests share a
 * fixture that hooks an observer into the award news, so a chooser's result is read from the
 * recorded news, the winners' award lists and the team's money. Players get only the stat lines a
 * test needs, which keeps the scores small enough to work out by hand. The hook and its sink are
 * globals, so the fixture sets them before a chooser runs and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mail/award_news.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/award_ballots.h"
#include "model/season/season_award_scores.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/kelm_string.h"

namespace {

// One recorded news call. The strings are copies, so expectations can read them after the chooser
// has returned; winner and team are plain pointers into the test world.
struct NEWS {
    std::string composer;
    PERSON* winner;
    TEAM* team;
    int32_t sub_league;
    std::string text;
};

// Points at the running fixture's list, because the observer is a plain function and cannot carry
// a fixture pointer.
std::vector<NEWS>* news_sink = nullptr;

// The league argument is ignored, as the fixture works with a single league. composer goes
// straight into a std::string and so must not be null, while a null text is stored as an empty
// string.
void record_news(const char* composer, PERSON* winner, TEAM* team, LEAGUE*, int32_t sub_league, const char* text)
{
    if (news_sink)
        news_sink->push_back({composer, winner, team, sub_league, text ? text : ""});
}

TEST(SeasonAwardScores, FormulasDropRemaindersOfCounts)
{
    // The counts sit just short of the next full step, so a division that kept fractions would
    // show: 8 home runs give 2 and 19 rbi give 1, while 9 runs and 9 steals give nothing. vorp
    // enters whole, as 10.
    BATTING_STATS hitter;
    hitter.rbi = 19;
    hitter.hr = 8;
    hitter.r = 9;
    hitter.sb = 9;
    hitter.vorp = 10.0;
    hitter.ops = 0.8;
    hitter.tb = 150;
    // (1 + 10 + 2 + 0 + 0) x 1.8; the playoff bonus (5) comes on top.
    EXPECT_NEAR(hitter_award_score(hitter), 23.4, 1e-9);
    // The bracket comes to 26, so the rookie score is 59.8; the 150 total bases supply the 15.
    EXPECT_NEAR(rookie_hitter_award_score(hitter), (1 + 10 + 15 + 0 + 0) * 2.3, 1e-9);

    PITCHING_STATS pitcher;
    pitcher.ip = 200;
    pitcher.er = 60;
    pitcher.k = 180;
    pitcher.s = 3;
    pitcher.w = 15;
    pitcher.l = 8;
    pitcher.bs = 2;
    // 1000 / 9 keeps its fraction, about 111.11, unlike the hitters' counts. The expected score is
    // about 140.11, and the rookie score below about 146.61.
    EXPECT_NEAR(pitcher_award_score(pitcher), 1000.0 / 9 - 60 + 15 + 6 + 74 - 6, 1e-9);
    EXPECT_NEAR(rookie_pitcher_award_score(pitcher), 1000.0 / 9 - 60 + 18 + 7.5 + 74 - 4, 1e-9);

    FIELDING_STATS fielder;
    fielder.eff = 1.1;
    fielder.pct = 0.98;
    fielder.zr = 5.0;
    EXPECT_NEAR(defense_award_score(fielder), 10.4, 1e-9);
}

TEST(SeasonAwardScores, GamesStartedThresholds)
{
    // The arguments are the scheduled games and the position. Position 1 asks for 0.15 of the
    // games, so 162 gives 24.3 and then 24; position 6 asks for 0.6, so 97.2 becomes 97.
    EXPECT_EQ(defense_award_games_threshold(162, 1), 24);
    EXPECT_EQ(defense_award_games_threshold(162, 6), 97);
    EXPECT_EQ(defense_award_games_threshold(10, 1), 2);  // 1.5, half away from zero
    EXPECT_EQ(defense_award_games_threshold(0, 3), 0);
}

TEST(SeasonAwardScores, CardFileNameStaysInItsFolder)
{
    struct CASE {
        const char* name;
        bool replace_blanks;
        const char* file;
    };
    // Leading dots are dropped, slashes and tabs become underscores, and other control characters
    // vanish. "../../etc/passwd" first loses its two leading dots, then its three slashes turn
    // into underscores; the inner dots stay. Blanks change only when the flag asks for it, but a
    // tab is replaced even without the flag.
    const CASE cases[] = {
        {"Outstanding Hitter Award", true, "Outstanding_Hitter_Award"},
        {"Outstanding Pitcher Award", false, "Outstanding Pitcher Award"},
        {"../../etc/passwd", false, "_.._etc_passwd"},
        {"..hidden", false, "hidden"},
        {"Tab\tand\x01 bell\x07", false, "Tab_and bell"},
        {"", true, ""},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(award_card_file_part(c.name, c.replace_blanks).c_str(), c.file) << c.name;
}

// League 1, season 2014, two sub-leagues: team 1 in the first, team 2 in
// the second.
class SeasonAwards : public TeamTestWorld {
protected:
    // The base world comes first, because league and add_team depend on it. A schedule of 160
    // games puts the position 6 threshold at exactly 96, so a test can stand right on the limit.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2014;
        league->rules_schedule_games_per_team = 160;
        league->hitter_award_name.set("Outstanding Hitter Award");
        league->defense_award_name.set("Glove Wizard Award");
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        east = add_team();
        west = add_team();
        west->sub_league_id = 1;
        news_sink = &news;
        award_news_observer = record_news;
    }

    // The observer is unhooked before the world is torn down, and the sink is reset so that it
    // does not point at the news member once the fixture is gone.
    void TearDown() override
    {
        award_news_observer = nullptr;
        news_sink = nullptr;
        TeamTestWorld::TearDown();
    }

    // Adds a position 6 player with one 2014 line on which home runs are the only count set. The
    // score then comes from hr alone, one point for three: 9 give 3, 2 give 0. hr is narrowed to
    // uint8_t, so pass 0 to 255.
    PLAYER* add_hitter(TEAM* team, int16_t hr)
    {
        PLAYER* player = add_player(6);
        player->team_id = team->team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->hr = static_cast<uint8_t>(hr);
        player->batting_lines.add(line);
        return player;
    }

    // Takes the team from the player, so his team_id has to be set first, as add_hitter does.
    // Games and starts get the same number.
    void add_fielding(PLAYER* player, int16_t position, int16_t games_started)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = games_started;
        line->gs = games_started;
        player->fielding_lines.add(line);
    }

    // The tests below pass 5 for the hitter award and 7 for the defense award.
    int32_t count_awards(const PLAYER* player, int32_t award_id) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < player->awards.count; ++i)
            if (static_cast<const PLAYER_AWARD*>(player->awards.get(i))->award_id == award_id)
                ++count;
        return count;
    }

    TEAM* east = nullptr;
    TEAM* west = nullptr;
    std::vector<NEWS> news;
};

TEST_F(SeasonAwards, HitterAwardPerSubLeagueLaterCandidateWinsTies)
{
    PLAYER* slugger = add_hitter(east, 9);  // 3 points
    add_hitter(east, 2);                    // 0 points
    // Both western hitters score 0, which does not rule them out. The one added later wins, so the
    // chooser has to replace its leader on an equal score.
    PLAYER* first_west = add_hitter(west, 0);
    PLAYER* second_west = add_hitter(west, 0);
    add_player(1)->team_id = east->team_id;  // a pitcher without a line
    slugger->contract.mvp_bonus = 250000;
    east->finances.player_expenses = 1000;

    league->choose_hitter_award();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].composer, "send_hitter_award_news");
    EXPECT_EQ(news[0].winner, slugger);
    EXPECT_EQ(news[0].team, east);
    EXPECT_EQ(news[0].sub_league, 0);
    EXPECT_EQ(news[1].winner, second_west);
    EXPECT_EQ(news[1].sub_league, 1);
    EXPECT_EQ(count_awards(slugger, 5), 1);
    EXPECT_EQ(count_awards(first_west, 5), 0);
    // 1000 + 250000: the bonus in the winner's contract is added to what his team had already
    // spent.
    EXPECT_EQ(east->finances.player_expenses, 251000);
    // The run counts once, although it named a winner in two sub-leagues.
    EXPECT_EQ(league->awards_chosen, 1);
}

TEST_F(SeasonAwards, TheComputersBallotRanksAsTheChooserDoes)
{
    PLAYER* slugger = add_hitter(east, 9);  // 3 points
    PLAYER* first_tie = add_hitter(east, 6);  // 2 points
    PLAYER* second_tie = add_hitter(east, 6);
    PLAYER* none = add_hitter(east, 0);
    add_hitter(west, 30);  // the other sub-league's
    add_player(1)->team_id = east->team_id;  // a pitcher without a line
    // Ties rank the later player first, matching the chooser. The hitter with 0 points is still
    // listed, while the pitcher without a batting line is not.
    EXPECT_EQ(computer_award_ballot(*league, AWARD_BALLOT_HITTER, 0, 5),
              (std::vector<PLAYER*>{slugger, second_tie, first_tie, none}));
    // The limit cuts the list after ranking, so the two best remain.
    EXPECT_EQ(computer_award_ballot(*league, AWARD_BALLOT_HITTER, 0, 2), (std::vector<PLAYER*>{slugger, second_tie}));
    EXPECT_TRUE(computer_award_ballot(*league, AWARD_BALLOT_HITTER, 2, 5).empty()) << "no such sub-league";
    EXPECT_TRUE(computer_award_ballot(*league, AWARD_BALLOT_HITTER, -1, 5).empty());
    EXPECT_TRUE(news.empty()) << "a ballot records nothing";
    EXPECT_EQ(count_awards(slugger, 5), 0);
    // With the playoff bonus a contender leads, as the chooser has it.
    TEAM* north = add_team();  // first sub-league, in the playoffs
    // The contender hits no home runs and has only the bonus of 5. The slugger stays at 3, because
    // the east is not in the series.
    PLAYER* contender = add_hitter(north, 0);  // 0 + 5 beats 3
    start_series(north, west);
    EXPECT_EQ(computer_award_ballot(*league, AWARD_BALLOT_HITTER, 0, 1), std::vector<PLAYER*>{contender});
    league->choose_hitter_award();
    // The list was still empty before the chooser ran, so its first entry is the first
    // sub-league's winner.
    ASSERT_GE(news.size(), 1u);
    EXPECT_EQ(news[0].winner, computer_award_ballot(*league, AWARD_BALLOT_HITTER, 0, 1).front());
}

TEST_F(SeasonAwards, PlayoffTeamsEarnTheBonus)
{
    TEAM* north = add_team();               // first sub-league, out of the playoffs
    add_hitter(north, 9);                   // 3 points
    PLAYER* contender = add_hitter(east, 0);
    start_series(east, west);
    league->choose_hitter_award();
    // One item and not two: the west has no hitter, and a sub-league without a candidate sends no
    // hitter news.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].winner, contender);  // 0 + 5 beats 3
}

TEST_F(SeasonAwards, MinorLeagueNamesWinnersButPaysNoBonus)
{
    // A parent league makes this a minor league: the award entry is still written, but the 250000
    // in the contract is not charged, so expenses stay at 0.
    league->parent_league_id = 9;
    PLAYER* slugger = add_hitter(east, 9);
    slugger->contract.mvp_bonus = 250000;
    league->choose_hitter_award();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].winner, slugger);
    EXPECT_EQ(count_awards(slugger, 5), 1);
    EXPECT_EQ(east->finances.player_expenses, 0);
}

TEST_F(SeasonAwards, DefenseAwardsNeedEnoughStarts)
{
    PLAYER* shortstop = add_hitter(east, 0);
    add_fielding(shortstop, 6, 97);  // above 0.6 x 160 = 96
    PLAYER* part_timer = add_hitter(west, 0);
    // 96 starts only reach the threshold, and the award needs more than that.
    add_fielding(part_timer, 6, 96);
    league->choose_defense_award();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].composer, "send_defense_award_news");
    const std::string line = std::string("\nShortstop: ") + shortstop->get_link_tag(true).c_str() + " ("
                             + east->get_link_text(true, false) + ")\n";
    EXPECT_EQ(news[0].text, line);
    EXPECT_EQ(news[1].text, "\n");  // no eligible fielder: the news still goes out
    EXPECT_EQ(count_awards(shortstop, 7), 1);
    // The award entry keeps the position, since one award id covers the winners at different
    // positions.
    EXPECT_EQ(static_cast<const PLAYER_AWARD*>(shortstop->awards.get(0))->position, 6);
    EXPECT_EQ(count_awards(part_timer, 7), 0);
    EXPECT_EQ(league->awards_chosen, 1);
}

TEST_F(SeasonAwards, ManagerOfTheYearMustHaveRunTheSeason)
{
    // The east leads its sub-league; its human manager took over after 12
    // of 160 games.
    auto* human = new HUMAN_MANAGER;
    // The id is the list's count after adding, so the first manager gets 1. The coach below is
    // numbered the same way.
    database->human_managers.add(human);
    human->id = database->human_managers.count;
    east->human_id = human->id;
    auto* human_record = new TEAM_HISTORY;
    human_record->team_id = east->team_id;
    human_record->year = 2014;
    // 160 - 148 = 12 games missed, more than the ten allowed. The manager is passed over despite
    // the better record, 0.600 against 0.550.
    human_record->g = 148;
    human->job_history.add(human_record);
    TEAM* north = add_team();
    auto* coach = new COACH;
    database->coaches.add(coach);
    coach->id = database->coaches.count;
    coach->person_type = PERSON_TYPE_COACH;
    north->manager = coach->id;
    auto* coach_record = new TEAM_HISTORY;
    coach_record->team_id = north->team_id;
    coach_record->year = 2014;
    coach_record->g = 160;
    coach->team_histories.add(coach_record);
    // Both teams sit in a division of the first sub-league. The second sub-league gets no
    // division, and a single news item is expected.
    auto* division = new DIVISION;
    division->add_team_id(east->team_id);
    division->add_team_id(north->team_id);
    static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.add(division);
    east->standing.g = 160;
    east->standing.pct = 0.600;
    north->standing.g = 160;
    north->standing.pct = 0.550;

    league->choose_manager_of_the_year();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].composer, "send_manager_award_news");
    EXPECT_EQ(news[0].winner, coach);
    EXPECT_EQ(news[0].team, north);
    EXPECT_EQ(coach_record->award_mark, 1);
    EXPECT_EQ(human_record->award_mark, 0);
    // Unlike the hitter and defense choosers, this one leaves awards_chosen as it was.
    EXPECT_EQ(league->awards_chosen, 0);

    // Ten games missed are allowed.
    news.clear();
    // The first run left this mark at 1. Without the reset, the final check could not tell whether
    // the second run had marked the coach.
    coach_record->award_mark = 0;
    human_record->g = 150;
    league->choose_manager_of_the_year();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].winner, human);
    EXPECT_EQ(human_record->award_mark, 1);
    EXPECT_EQ(coach_record->award_mark, 0);
}

}  // namespace

namespace {

TEST_F(SeasonAwards, WinnersAreNamedByTheirLinkTags)
{
    PLAYER* player = add_player(6);
    player->set_first_name(database, "Ada");
    // The characters that build a tag are stripped from the name, so "St<o>ne#" appears as "Stone"
    // and cannot break the tag open. The flag chooses between the full first name and its initial.
    player->set_last_name(database, "St<o>ne#");
    const std::string id = std::to_string(player->id);
    EXPECT_STREQ(player->get_link_tag(true).c_str(), ("<Ada Stone:player#" + id + ">").c_str());
    EXPECT_STREQ(player->get_link_tag(false).c_str(), ("<A. Stone:player#" + id + ">").c_str());
    COACH coach;
    coach.person_type = PERSON_TYPE_COACH;
    coach.id = 4;
    // With no name set, the short form adds no initial, period or blank.
    EXPECT_STREQ(coach.get_link_tag(false).c_str(), "<:coach#4>");
}

}  // namespace

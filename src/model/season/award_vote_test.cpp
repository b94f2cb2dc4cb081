// The user's vote of the season awards: the slots in the order a stored
// page keeps them, the computer's suggestion, and the finish that records
// the winners only when every first place and position is filled.

#include "model/season/award_vote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league_event.h"
#include "model/mail/award_news.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/team/team_test_world.h"

namespace {

// Where record_composer writes. It is a free function that cannot see the fixture, so SetUp points
// this at the fixture's news and TearDown clears it.
std::vector<std::string>* composers = nullptr;

// Keeps only the composer's name, in call order; that is enough to check which news was sent and
// when.
void record_composer(const char* composer, PERSON*, TEAM*, LEAGUE*, int32_t, const char*)
{
    if (composers)
        composers->push_back(composer);
}

TEST(AwardVoteSlots, FollowTheStoredOrder)
{
    // place_or_position is a place from 0 for an award and a position from 1 to 9 when defense is
    // true. The award is not used for defense cases.
    struct CASE {
        int32_t award, sub_league, place_or_position, slot, box;
        bool defense;
    };
    const CASE cases[] = {
        {AWARD_VOTE_HITTER, 0, 0, 0, 0, false},
        {AWARD_VOTE_CUSTOM, 0, 0, 3, 3, false},
        {AWARD_VOTE_HITTER, 0, 1, 4, 0, false},   // the next place after the four awards
        {AWARD_VOTE_ROOKIE, 1, 2, 22, 2, false},
        {0, 0, 1, 24, AWARD_VOTE_DEFENSE_BOX, true},   // the pitcher of the first sub-league
        {0, 1, 9, 41, AWARD_VOTE_DEFENSE_BOX, true},   // the right fielder of the second
        {AWARD_VOTE_HITTER, 2, 0, -1, -1, false},      // a third sub-league has no slots
        {AWARD_VOTE_HITTER, 0, 3, -1, -1, false},
        {4, 0, 0, -1, -1, false},
        {0, 0, 0, -1, -1, true},
        {0, 0, 10, -1, -1, true},
    };
    for (const CASE& c : cases) {
        const int32_t slot = c.defense ? AWARD_VOTE::defense_slot(c.sub_league, c.place_or_position)
                                       : AWARD_VOTE::award_slot(c.award, c.sub_league, c.place_or_position);
        EXPECT_EQ(slot, c.slot) << c.award << " " << c.sub_league << " " << c.place_or_position;
        // Also runs for the refused cases, where box_of must pass the -1 on as -1.
        EXPECT_EQ(AWARD_VOTE::box_of(slot), c.box) << slot;
    }
    // A new vote is all zeros, so a stray write of 77 in any slot would show in the loop below.
    AWARD_VOTE vote;
    vote.set_award(AWARD_VOTE_HITTER, 5, 0, 77);  // out of range: nothing written
    vote.set_defense(0, 0, 77);
    for (int32_t id : vote.slots)
        EXPECT_EQ(id, 0);
}

// League 1, a 162-game season, two sub-leagues: east in the first, west
// in the second; the offseason with the four award events to come.
class AwardVote : public TeamTestWorld {
protected:
    // The base runs first, because the league and database used below come from it.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2014;
        // The season length sets how many starts a fielder needs; the cases of the fielder test
        // are worked out for 162 games.
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        // Needed for the contract bonuses that the finish test expects in the clubs' expenses.
        league->rules_financials = 1;
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        east = add_team();
        west = add_team();
        west->sub_league_id = 1;
        for (int32_t type : {LEAGUE_EVENT_HITTER_AWARD, LEAGUE_EVENT_PITCHER_AWARD, LEAGUE_EVENT_ROOKIE_AWARD,
                             LEAGUE_EVENT_DEFENSE_AWARD}) {
            // Ten days ahead, so the events are still pending when a test finishes the vote.
            CALENDAR_DATE day = database->world->current_date;
            day.add_days(10);
            database->world->add_event(day, type, league->league_id, "award");
        }
        // Set up last, so news holds only what the test itself causes.
        composers = &news;
        award_news_observer = record_composer;
    }
    void TearDown() override
    {
        // Both are cleared while the fixture still lives; otherwise later news would be written
        // into a destroyed vector.
        award_news_observer = nullptr;
        composers = nullptr;
        TeamTestWorld::TearDown();
    }

    // A player of the club with a season line there: he played in the
    // league.
    PLAYER* on(TEAM* team, int32_t position, int16_t hr = 0)
    {
        // The year, league and club of the line match the fixture's season, so that it counts as
        // play in league 1. The home runs are narrowed to uint8_t, so pass 0 to 255.
        PLAYER* player = add_player(position);
        player->team_id = team->team_id;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->hr = uint8_t(hr);
        player->batting_lines.add(line);
        return player;
    }
    PLAYER* add_hitter(TEAM* team, int16_t hr) { return on(team, 6, hr); }
    // Built on on(), so a pitcher has a batting line as well as this pitching line.
    PLAYER* add_pitcher(TEAM* team, int16_t ip, int16_t er)
    {
        PLAYER* player = on(team, 1);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2014;
        line->league_id = 1;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->ip = ip;
        line->er = er;
        player->pitching_lines.add(line);
        return player;
    }
    // Sets games and games started to the same number. The position may differ from the player's
    // own, since the line carries its own position.
    static void add_starts(PLAYER* player, int16_t position, int16_t games_started)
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
    // Counts the records with this award id. When position is given it receives the position of
    // the last match and stays untouched if there is none.
    static int32_t awards_of(const PLAYER* player, int32_t award_id, int32_t* position = nullptr)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < player->awards.count; ++i) {
            const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.get(i));
            if (award->award_id == award_id) {
                ++count;
                if (position)
                    *position = award->position;
            }
        }
        return count;
    }
    // A done event has its deleted flag set, so the sum of the flags is the number of done events.
    int32_t events_done() const
    {
        int32_t done = 0;
        for (int32_t i = 0; i < database->world->league_events.count; ++i)
            done += static_cast<const LEAGUE_EVENT*>(database->world->league_events.get(i))->deleted;
        return done;
    }
    // Every required slot of both sub-leagues filled with one player each.
    AWARD_VOTE full_vote()
    {
        // Creates 12 new players per sub-league, three award winners and nine fielders, so no one
        // holds two slots unless a test arranges it. The custom award and the lower places stay 0,
        // which the finish must accept.
        AWARD_VOTE vote;
        for (int32_t s = 0; s < 2; ++s) {
            TEAM* team = s == 0 ? east : west;
            for (int32_t award = AWARD_VOTE_HITTER; award <= AWARD_VOTE_ROOKIE; ++award)
                vote.set_award(award, s, 0, (award == AWARD_VOTE_PITCHER ? add_pitcher(team, 9, 1) : on(team, 3))->id);
            for (int32_t position = 1; position <= 9; ++position)
                vote.set_defense(s, position, on(team, position)->id);
        }
        return vote;
    }

    // Clubs of the first and second sub-league, made anew by SetUp for each test.
    TEAM* east = nullptr;
    TEAM* west = nullptr;
    std::vector<std::string> news;
};

// The bonus must turn the order round: 40 against 35 without it, 40 against 35 + 6 = 41 with it.
// The contender's club is in the series and the workhorse's is not, so only one of them gains.
TEST_F(AwardVote, TheComputerRanksThePlacesWithThePlayoffBonus)
{
    TEAM* north = add_team();                        // the first sub-league's, never in the playoffs
    PLAYER* workhorse = add_pitcher(north, 90, 10);  // 50 - 10 = 40
    PLAYER* contender = add_pitcher(east, 90, 15);   // 35, and 6 on a playoff team
    struct CASE {
        bool playoffs;
        PLAYER* first;
        PLAYER* second;
    };
    // The case without playoffs has to run first, because the series started for the second stays
    // in the world.
    for (const CASE& c : {CASE{false, workhorse, contender}, CASE{true, contender, workhorse}}) {
        if (c.playoffs)
            start_series(east, west);
        AWARD_VOTE vote;
        // 99 and 55 are markers, not players of this test; computer_award_vote does not look at
        // the picks it leaves alone.
        vote.set_award(AWARD_VOTE_PITCHER, 0, 2, 99);
        vote.set_award(AWARD_VOTE_CUSTOM, 0, 0, 55);
        computer_award_vote(*league, &vote);
        EXPECT_EQ(vote.award(AWARD_VOTE_PITCHER, 0, 0), c.first->id) << c.playoffs;
        EXPECT_EQ(vote.award(AWARD_VOTE_PITCHER, 0, 1), c.second->id) << c.playoffs;
        EXPECT_EQ(vote.award(AWARD_VOTE_PITCHER, 0, 2), 99) << "two candidates leave the third place";
        EXPECT_EQ(vote.award(AWARD_VOTE_CUSTOM, 0, 0), 55) << "the custom award is the user's alone";
        EXPECT_EQ(vote.award(AWARD_VOTE_PITCHER, 1, 0), 0) << "nobody pitched in the west";
    }
    EXPECT_TRUE(news.empty()) << "a suggestion records nothing";
}

TEST_F(AwardVote, TheComputersFieldersNeedMoreStartsThanTheThreshold)
{
    // 162 games: more than 24 starts for a pitcher, more than 97 elsewhere.
    struct CASE {
        int16_t position;
        int16_t starts;
        bool picked;
    };
    // Each threshold is tried on both sides: 25 starts pass and 24 fail for a pitcher, 98 pass and
    // 97 fail for a shortstop.
    const CASE cases[] = {{1, 25, true}, {1, 24, false}, {6, 98, true}, {6, 97, false}};
    for (const CASE& c : cases) {
        PLAYER* fielder = add_hitter(east, 0);
        add_starts(fielder, c.position, c.starts);
        AWARD_VOTE vote;
        // A marker that survives only if the computer finds nobody for the position.
        vote.set_defense(0, c.position, 42);
        computer_award_vote(*league, &vote);
        // Nobody over the threshold keeps the pick: no one gets the
        // position just for being last in the list.
        EXPECT_EQ(vote.defense(0, c.position), c.picked ? fielder->id : 42) << c.position << " " << c.starts;
        // Without this the pitcher with 25 starts would still qualify in the next case, which
        // expects nobody.
        fielder->fielding_lines.remove_all();
    }
}

TEST_F(AwardVote, FinishNeedsEveryFirstPlaceAndPosition)
{
    const AWARD_VOTE full = full_vote();
    struct CASE {
        const char* why;
        int32_t slot;
        int32_t id;
    };
    // Each case spoils one slot. The bad ids differ in kind: 0 is empty, while 9999 and -3 are set
    // but name no player.
    const CASE cases[] = {
        {"one defense position empty", AWARD_VOTE::defense_slot(1, 9), 0},
        {"a rookie first place empty", AWARD_VOTE::award_slot(AWARD_VOTE_ROOKIE, 0, 0), 0},
        {"a stale player id", AWARD_VOTE::award_slot(AWARD_VOTE_HITTER, 1, 0), 9999},
        {"a negative player id", AWARD_VOTE::defense_slot(0, 1), -3},
    };
    for (const CASE& c : cases) {
        // Starts again from the full vote, so the slot under test is the only reason for a
        // refusal.
        AWARD_VOTE vote = full;
        vote.slots[c.slot] = c.id;
        EXPECT_EQ(finish_award_vote(*league, vote), AWARD_VOTE_INCOMPLETE) << c.why;
        EXPECT_EQ(league->awards_chosen, 0) << c.why;
        EXPECT_EQ(events_done(), 0) << c.why;
        EXPECT_TRUE(news.empty()) << c.why;
        // This hitter is the first winner to be recorded. In the cases that spoil sub-league 1 he
        // would already have his award if the check ran sub-league by sub-league instead of over
        // the whole vote first.
        EXPECT_EQ(awards_of(database->get_player(full.award(AWARD_VOTE_HITTER, 0, 0)), AWARD_HITTER), 0) << c.why;
    }
}

TEST_F(AwardVote, FinishRecordsTheWinnersOnce)
{
    AWARD_VOTE vote = full_vote();
    PLAYER* hitter = database->get_player(vote.award(AWARD_VOTE_HITTER, 0, 0));
    PLAYER* pitcher = database->get_player(vote.award(AWARD_VOTE_PITCHER, 1, 0));
    PLAYER* shortstop = database->get_player(vote.defense(0, 6));
    // The two winners play for different clubs, so each bonus can be checked in its own club's
    // expenses.
    hitter->contract.mvp_bonus = 100000;
    pitcher->contract.cyyoung_bonus = 50000;
    // The same player in two slots, and a custom winner.
    vote.set_award(AWARD_VOTE_ROOKIE, 0, 0, hitter->id);
    // The shortstop plays in the east but is picked for sub-league 1: the slot decides the award's
    // sub-league, not the player's club.
    vote.set_award(AWARD_VOTE_CUSTOM, 1, 0, shortstop->id);
    vote.set_award(AWARD_VOTE_HITTER, 0, 1, pitcher->id);  // second places are not kept

    ASSERT_EQ(finish_award_vote(*league, vote), AWARD_VOTE_FINISHED);
    EXPECT_EQ(awards_of(hitter, AWARD_HITTER), 1);
    EXPECT_EQ(awards_of(hitter, AWARD_ROOKIE), 1);
    EXPECT_EQ(awards_of(pitcher, AWARD_PITCHER), 1);
    // He held the second place of the hitter award, which must leave no record.
    EXPECT_EQ(awards_of(pitcher, AWARD_HITTER), 0);
    EXPECT_EQ(awards_of(shortstop, AWARD_CUSTOM), 1);
    int32_t position = 0;
    EXPECT_EQ(awards_of(shortstop, AWARD_DEFENSE, &position), 1);
    EXPECT_EQ(position, 6);
    // The hitter also won the rookie award, so exactly 100000 shows that only the hitter award
    // paid a bonus.
    EXPECT_EQ(east->finances.player_expenses, 100000);
    EXPECT_EQ(west->finances.player_expenses, 50000);
    EXPECT_EQ(league->awards_chosen, 1);
    EXPECT_EQ(events_done(), 4) << "the day loop gives no awards of its own now";
    // The order of recording: hitter, pitcher, rookie, then defense, first for sub-league 0 and
    // then for 1. The nine defense winners share one news item, and the custom award sends none.
    const std::vector<std::string> expected = {
        "send_hitter_award_news", "send_pitcher_award_news", "send_rookie_award_news", "send_defense_award_news",
        "send_hitter_award_news", "send_pitcher_award_news", "send_rookie_award_news", "send_defense_award_news"};
    EXPECT_EQ(news, expected);

    // Emptied so that any news from the second finish would stand out.
    news.clear();
    EXPECT_EQ(finish_award_vote(*league, vote), AWARD_VOTE_CLOSED);
    EXPECT_EQ(awards_of(hitter, AWARD_HITTER), 1);
    EXPECT_TRUE(news.empty());
}

TEST_F(AwardVote, AMinorLeagueAwardsWithoutBonusesAndOnlyInTheOffseason)
{
    AWARD_VOTE vote = full_vote();
    database->get_player(vote.award(AWARD_VOTE_HITTER, 0, 0))->contract.mvp_bonus = 100000;
    // Any state other than the offseason will do. The refusal records nothing, so the same vote
    // can be finished further down.
    league->league_state = LEAGUE_STATE_OFFSEASON - 1;
    EXPECT_EQ(finish_award_vote(*league, vote), AWARD_VOTE_CLOSED);
    EXPECT_FALSE(award_vote_open(*league));
    league->league_state = LEAGUE_STATE_OFFSEASON;
    // A parent league makes this a minor league. Financials stay on and the bonus stays in the
    // contract, so the zero expenses below come from the league's level alone.
    league->parent_league_id = 7;
    ASSERT_EQ(finish_award_vote(*league, vote), AWARD_VOTE_FINISHED);
    EXPECT_EQ(awards_of(database->get_player(vote.award(AWARD_VOTE_HITTER, 0, 0)), AWARD_HITTER), 1);
    EXPECT_EQ(east->finances.player_expenses, 0);
}

}  // namespace

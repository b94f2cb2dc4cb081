// The computer's daily staff moves: offers for open jobs to the league's
// available coaches, and firings when a team plays badly.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_test_world.h"
#include "model/transactions/last_ten_games.h"
#include "platform/game_random.h"

namespace {

// The raw value that makes rand_1_to_n (n) give v.
int32_t draw_for(int32_t v, int32_t n)
{
    // Walks up from 0 to the smallest raw value whose result reaches v; for v 1 that is 0 itself,
    // since 1 + 0 is already 1.
    int32_t r = 0;
    // The DUVA_RAND_MAX bound ends the search when v lies above what the formula can reach.
    while (r < DUVA_RAND_MAX && 1 + int32_t(double(r) / DUVA_RAND_MAX * n) < v)
        ++r;
    return r;
}

// Fixture for one computer-run club in the major league. The tests set its open jobs, form and
// recent games, script the random draws, then run make_coach_offers or review_staff_daily and look
// at the slots and offers.
class ComputerStaff : public ScoutingWorld {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below write through world, major and
        // database.
        ScoutingWorld::SetUp();
        world->settings.complete_coaching = 1;
        world->settings.complete_scouting = 0;
        major->rules_schedule_games_per_team = 162;
        major->league_pick_number = 3000;
        club = new TEAM("Port Mesa", "PM", "Herons");
        club->league_id = 1;
        club->level = 1;
        database->add_team(club);
        place_in_league(major, club->team_id);
    }
    void TearDown() override
    {
        // The script is dropped before the world goes, so the next test does not start on leftover
        // draws.
        set_random_script(nullptr, 0);
        ScoutingWorld::TearDown();
    }

    COACH* add_coach(uint8_t position, uint8_t value)
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        coach->free_agent = 1;
        coach->position = position;
        // The values used in these tests give 0 (100, 200) or 2 (150, 250).
        coach->experience = value % 4;  // willing to talk to anyone
        // One value in all three ratings, so a coach's rank does not depend on which of them a job
        // looks at.
        coach->manager_value = coach->hitting_coach_value = coach->pitching_coach_value = value;
        major->free_coach_pool.add(coach);
        return coach;
    }

    // A coach on the club's staff who is not put into the free pool. He holds no job until the
    // caller stores his id in one of the club's slots.
    COACH* staff_member()
    {
        auto* coach = new COACH;
        database->set_coach(coach);
        coach->team_id = club->team_id;
        return coach;
    }

    // Every job of the club but one is filled.
    void fill_all_but(int32_t open_job)
    {
        // Runs parallel to jobs below: entry i of both must mean the same post, so a change of
        // order has to be made in both.
        int32_t* slots[] = {&club->general_manager, &club->manager,       &club->bench_coach,
                            &club->pitching_coach,  &club->hitting_coach, &club->doctor};
        const int32_t jobs[] = {STAFF_JOB_GENERAL_MANAGER, STAFF_JOB_MANAGER,       STAFF_JOB_BENCH_COACH,
                                STAFF_JOB_PITCHING_COACH,  STAFF_JOB_HITTING_COACH, STAFF_JOB_TRAINER};
        for (int i = 0; i < 6; ++i)
            *slots[i] = jobs[i] == open_job ? 0 : staff_member()->id;
    }

    static void script(std::initializer_list<int32_t> raw)
    {
        // Static, so the pointer given to set_random_script stays valid after this returns. There
        // is room for sixteen values, and each call overwrites the previous script.
        static int32_t values[16];
        int n = 0;
        for (int32_t v : raw)
            values[n++] = v;
        set_random_script(values, n);
    }

    // A finished regular-season game of the club, newest last.
    void add_game(bool won)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = club->team_id;
        game->away_team = team->team_id;
        game->played = 1;
        // The club plays at home and runs[1] is the home score: a win is 5 to 1, a loss 1 to 5.
        game->runs[1] = won ? 5 : 1;
        game->runs[0] = won ? 1 : 5;
        world->scheduled_games.add(game);
    }

    void clear_games() { world->scheduled_games.remove_all(); }  // owned: frees them

    // A team in a bad way: far into the season, losing.
    void slump(double pct)
    {
        // Only pct differs between callers; the 100 games and the five-game losing streak are the
        // same for all of them.
        club->standing.g = 100;
        club->standing.pct = pct;
        club->standing.streak = -5;
    }

    TEAM* club = nullptr;
};

// The same three free coaches face two open jobs. The general manager job must pass over the
// better-rated manager type (200) for the general manager (100), the coaching job does the
// reverse, and the owner gets nothing despite his 250.
TEST_F(ComputerStaff, TheGeneralManagerJobGoesOnlyToGeneralManagers)
{
    struct CASE {
        int32_t job;
        bool to_manager_type;
    } cases[] = {{STAFF_JOB_GENERAL_MANAGER, false}, {STAFF_JOB_HITTING_COACH, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.job);
        // Coaches of the previous round would otherwise still be candidates and could take the
        // offer.
        major->free_coach_pool.remove_all();
        fill_all_but(c.job);
        COACH* owner = add_coach(COACH_ROLE_OWNER, 250);
        COACH* manager_type = add_coach(COACH_ROLE_MANAGER, 200);
        COACH* general = add_coach(COACH_ROLE_GENERAL_MANAGER, 100);
        manager_type->experience = 3;  // the most experienced
        // Team id plus pick number is then exactly 10000000, which leaves remainder 0 for one or
        // two candidates.
        major->league_pick_number = 10000000 - club->team_id;  // the first candidate
        club->make_coach_offers();
        EXPECT_EQ(owner->offer_list.count, 0);
        COACH* chosen = c.to_manager_type ? manager_type : general;
        COACH* passed = c.to_manager_type ? general : manager_type;
        // An assertion rather than an expectation, because the offer is dereferenced below.
        ASSERT_EQ(chosen->offer_list.count, 1);
        EXPECT_EQ(passed->offer_list.count, 0);
        const COACH_CONTRACT* offer = chosen->get_offer(0);
        EXPECT_EQ(offer->job, c.job);
        EXPECT_EQ(offer->job_team_id, club->team_id);
        EXPECT_EQ(offer->offering_team_id, club->team_id);
        EXPECT_EQ(offer->considered, 0);
        EXPECT_TRUE(offer->offer_date.equals(world->current_date));
        // The job is spoken for while the offer waits.
        EXPECT_FALSE(club->is_staff_post_open(c.job));
    }
}

TEST_F(ComputerStaff, ALeagueWithoutForeignersMakesThemNoOffers)
{
    fill_all_but(STAFF_JOB_HITTING_COACH);
    // The league is of nation 1 and the coach of nation 2, which makes him a foreigner here.
    major->nation_id = 1;
    COACH* foreigner = add_coach(COACH_ROLE_HITTING_COACH, 200);
    foreigner->nation_id = 2;
    // A limit of -1 bars foreigners altogether, while 0 lets the offer through.
    for (int16_t limit : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(limit);
        major->rules_foreigner_limit = limit;
        // Each round must count its own offers, and a waiting offer would keep the job closed.
        foreigner->clear_offers();
        club->make_coach_offers();
        EXPECT_EQ(foreigner->offer_list.count, limit == -1 ? 0 : 1);
    }
}

TEST_F(ComputerStaff, TheTeamIdAndPickNumberChooseAmongTheCandidatesEveryDay)
{
    fill_all_but(STAFF_JOB_PITCHING_COACH);
    COACH* first = add_coach(COACH_ROLE_PITCHING_COACH, 200);
    COACH* second = add_coach(COACH_ROLE_PITCHING_COACH, 150);
    COACH* third = add_coach(COACH_ROLE_PITCHING_COACH, 100);
    // Worked through with an id that leaves 1: the pick number is 3002 - 1 + 3 = 3004, which also
    // leaves 1, so the sum leaves 2 and the third candidate is chosen.
    major->league_pick_number = 3 * 1000 + 2 - club->team_id % 3 + 3;  // (id + pick) mod 3 = 2
    ASSERT_EQ((club->team_id + major->league_pick_number) % 3, 2);
    club->make_coach_offers();
    EXPECT_EQ(first->offer_list.count + second->offer_list.count, 0);
    ASSERT_EQ(third->offer_list.count, 1);

    // He turned it down; the next day the club offers him the job again.
    COACH_CONTRACT* offer = third->get_offer(0);
    // These three fields put the offer in the state of one that was looked at once and turned
    // down.
    offer->considered = 1;
    offer->declined = -1;
    offer->times_considered = 1;
    // Without a new date the check of offer_date below could not tell a renewed offer from the
    // untouched one.
    world->current_date.add_days(1);
    script({0, 0});  // the season test, then the coin flip for the turned-down offer
    club->make_coach_offers();
    ASSERT_EQ(third->offer_list.count, 1);
    // The same object must come back: a renewal reuses the old offer instead of adding a second.
    EXPECT_EQ(third->get_offer(0), offer);
    EXPECT_EQ(offer->considered, 0);
    EXPECT_EQ(offer->declined, 0);
    // The count survives the renewal, which is what lets the limit of five in the next test be
    // reached.
    EXPECT_EQ(offer->times_considered, 1);
    EXPECT_TRUE(offer->offer_date.equals(world->current_date));
}

TEST_F(ComputerStaff, AnOfferConsideredFiveTimesIsNotRenewed)
{
    fill_all_but(STAFF_JOB_PITCHING_COACH);
    COACH* coach = add_coach(COACH_ROLE_PITCHING_COACH, 200);
    // Both sides of the limit: after four considerations the old offer is renewed and the list
    // stays at one; after five it is left alone and a fresh offer makes two.
    for (int16_t times : {int16_t(4), int16_t(5)}) {
        SCOPED_TRACE(times);
        coach->clear_offers();
        auto* old = new COACH_CONTRACT;
        old->coach_id = coach->id;
        old->offering_team_id = club->team_id;
        old->considered = 1;
        old->declined = -1;
        old->times_considered = times;
        coach->offer_list.add(old);
        script({0, 0});
        club->make_coach_offers();
        EXPECT_EQ(coach->offer_list.count, times == 4 ? 1 : 2);
        // The last entry is the renewed offer in the first round and the new one in the second.
        EXPECT_EQ(coach->get_offer(coach->offer_list.count - 1)->job, STAFF_JOB_PITCHING_COACH);
    }
}

TEST_F(ComputerStaff, TheReviewComesOnlyAfterALossInTheRegularSeason)
{
    // Wins are counted over the newest ten games. Three or fewer after a loss bring the review on,
    // as does having no finished game at all; four wins, a won last game or the playoffs prevent
    // it.
    struct CASE {
        const char* name;
        uint8_t state;
        int wins_of_ten;  // the newest game lost unless last_won; -1: no game
        bool last_won;
        bool fired;
    } cases[] = {
        {"no finished game", LEAGUE_STATE_REGULAR_SEASON, -1, false, true},
        {"3 of 10 won", LEAGUE_STATE_REGULAR_SEASON, 3, false, true},
        {"last game won", LEAGUE_STATE_REGULAR_SEASON, 1, true, false},
        {"4 of 10 won", LEAGUE_STATE_REGULAR_SEASON, 4, false, false},
        {"playoffs", LEAGUE_STATE_PLAYOFFS, -1, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        clear_games();
        major->league_state = c.state;
        slump(0.25);
        club->staff_change_flags[0] = club->staff_change_flags[1] = 0;
        // Refilled every round, since a firing in the round before leaves both slots at 0.
        club->general_manager = staff_member()->id;
        club->manager = staff_member()->id;
        // With 3 wins games 2 to 4 are won, and games 0 and 1 fall outside the ten. With last_won
        // and 1 win only game 11, the newest, is won.
        if (c.wins_of_ten >= 0)
            for (int i = 0; i < 12; ++i)  // oldest first; only the newest ten count
                add_game(c.last_won ? i >= 12 - c.wins_of_ten : (i >= 2 && i <= 1 + c.wins_of_ten));
        // The general manager's draw (1), the storyline engine's for his
        // firing, then a six.
        if (c.fired)
            script({0, 0, DUVA_RAND_MAX});
        else
            script({0, DUVA_RAND_MAX});
        club->review_staff_daily();
        EXPECT_EQ(club->general_manager == 0, c.fired);
        // He takes the manager with him, without a draw of his own.
        EXPECT_EQ(club->manager == 0, c.fired);
        // The next draw shows how many the review used up: two after a firing, so the six is next,
        // and none otherwise, so the leading 0 still gives 1.
        EXPECT_EQ(rand_1_to_n(6), c.fired ? 6 : 1);
        set_random_script(nullptr, 0);
    }
}

TEST_F(ComputerStaff, ThePerformanceSetsTheOddsOfAFiring)
{
    // b 1 gives (31 - 1) / 2 = 15 chances in 800; b 29 gives 1, raised to 2.
    struct CASE {
        int32_t score;
        int32_t chances;
    } cases[] = {{1, 15}, {29, 2}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.score);
        double pct = 0.0;
        slump(pct);
        // Raises pct in small steps until the score reaches the wanted one; the 0.9 bound stops
        // the loop if it never does.
        while (club->calc_adjusted_performance_score() < c.score && pct < 0.9) {
            pct += 0.0001;
            club->standing.pct = pct;
        }
        // The loop stops at or above the target, so an overshoot has to fail here rather than test
        // the wrong odds.
        ASSERT_EQ(club->calc_adjusted_performance_score(), c.score);
        // The two draws on either side of the edge: with 15 chances a 14 fires the manager and a
        // 15 does not.
        for (int32_t draw : {c.chances - 1, c.chances}) {
            SCOPED_TRACE(draw);
            club->staff_change_flags[0] = 0;
            // A new manager for each draw, as the one before may have been fired.
            club->manager = staff_member()->id;
            script({draw_for(draw, 800)});
            club->review_staff_daily();
            EXPECT_EQ(club->manager == 0, draw < c.chances);
        }
    }
}

TEST_F(ComputerStaff, TheOwnerFiresAHumanGeneralManagerOnlyAfterABadRun)
{
    // A human in charge is judged by the same ten games: with 3 wins he loses the club, with 4 he
    // keeps it.
    auto* human = new HUMAN_MANAGER;
    database->add_human_manager(human);
    for (int wins : {3, 4}) {
        SCOPED_TRACE(wins);
        clear_games();
        club->human_team = 1;
        club->human_id = human->id;
        club->staff_change_flags[0] = club->staff_change_flags[1] = 0;
        slump(0.25);
        // Game 0 and the newest, game 9, are lost in both rounds, so only the number of wins
        // differs.
        for (int i = 0; i < 10; ++i)
            add_game(i >= 1 && i <= wins);
        script({0});
        club->review_staff_daily();
        EXPECT_EQ(club->human_id == 0, wins < 4);
    }
}

TEST_F(ComputerStaff, ARebuildingTeamNeverFiresItsHittingCoachAtMinusFive)
{
    // The sum comes to 15 for focus 0 and to -5 for focus 2, so even the lowest draw cannot fire
    // the coach of the rebuilding team.
    struct CASE {
        uint8_t focus;
        bool fired;  // h = 10 + 30 - 25 (- 20 rebuilding); the draw gives 1
    } cases[] = {{2, false}, {0, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.focus);
        slump(0.400);
        club->team_focus = c.focus;
        club->finances.owner_expectation = 3;
        club->staff_change_flags[3] = 0;
        club->hitting_coach = staff_member()->id;
        major->season_batting[0]->ops = 0.800;
        club->season_stats.batting.ops = 0.600;
        script({0, 0, 0});
        club->review_staff_daily();
        EXPECT_EQ(club->hitting_coach == 0, c.fired);
    }
}

bool same_games(const LAST_TEN_GAMES& a, const LAST_TEN_GAMES& b)
{
    return a.any == b.any && a.last_won == b.last_won && a.wins_of_ten == b.wins_of_ten;
}

// A day's reviews look back over their league's finished games, gathered
// once; what they see is what the walk over the whole schedule sees, for a
// club of either league asked in any order.
TEST_F(ComputerStaff, TheSteadyScheduleSeesTheLastTenGamesAsTheWholeWalk)
{
    // A local team that is not added to the database: the look-back needs just its id and league.
    // The offset of 50 keeps the id apart from the club's.
    TEAM visitor("Cold Spring", "CS", "Otters");
    visitor.team_id = club->team_id + 50;
    visitor.league_id = 2;
    // Clubs of both leagues alternate and two are asked twice, so games gathered for one league
    // must not leak into an answer for the other.
    const TEAM* clubs[] = {club, &visitor, team, club, &visitor};
    // Fixed seeds make a failure repeatable; the message names the seed and the ask.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        std::mt19937 draw(seed);
        clear_games();
        // Between 0 and 79 games, so empty and very short schedules can occur too.
        const int32_t games = int32_t(draw() % 80);
        for (int32_t i = 0; i < games; ++i) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = draw() % 3 == 0 ? 2 : 1;
            game->game_type = draw() % 6 == 0 ? GAME_TYPE_EXHIBITION : GAME_TYPE_REGULAR_SEASON;
            const int32_t sides[] = {club->team_id, team->team_id, visitor.team_id};
            game->home_team = sides[draw() % 3];
            game->away_team = sides[draw() % 3];
            // The later games are mostly not played yet.
            game->played = draw() % 100 < (i < games / 2 ? 90u : 15u) ? 1 : 0;
            game->deleted = draw() % 10 == 0 ? 1 : 0;
            game->runs[0] = int16_t(draw() % 8);
            game->runs[1] = int16_t(draw() % 8);
            world->scheduled_games.add(game);
        }
        // These answers must be taken before a STEADY_SCHEDULE_DAY exists, because they are the
        // yardstick of the plain walk.
        std::vector<LAST_TEN_GAMES> plain;
        for (const TEAM* asked : clubs)
            plain.push_back(last_ten_games(*world, *asked));
        const STEADY_SCHEDULE_DAY steady;
        // A second object inside the first one's lifetime checks that nesting does not change the
        // answers.
        const STEADY_SCHEDULE_DAY nested;
        for (size_t i = 0; i < std::size(clubs); ++i)
            EXPECT_TRUE(same_games(last_ten_games(*world, *clubs[i]), plain[i])) << "seed " << seed << ", ask " << i;
    }
}

TEST_F(ComputerStaff, AGameAddedUnderTheSteadyScheduleIsSeen)
{
    for (int i = 0; i < 3; ++i)
        add_game(false);
    const STEADY_SCHEDULE_DAY steady;
    // This first question comes before the new game on purpose: it has the games gathered, so the
    // next one must notice that the schedule has grown.
    EXPECT_FALSE(last_ten_games(*world, *club).last_won);
    add_game(true);
    const LAST_TEN_GAMES recent = last_ten_games(*world, *club);
    EXPECT_TRUE(recent.last_won) << "a longer schedule is looked at again";
    EXPECT_EQ(recent.wins_of_ten, 1);
}

}  // namespace

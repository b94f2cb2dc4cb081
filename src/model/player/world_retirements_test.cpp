#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int16_t YEAR = 2030;

// A world on 1 January 2030: league 1 and its farm league 2, a team of
// league 2, a nation and a names database for the new coaches.
class CoachRetirements : public ::testing::Test {
protected:
    void SetUp() override
    {
        duva_srand(4242);
        database = make_current_test_database("Retirements.lg");
        world = database->world;
        world->current_date.set_date(1, YEAR, 1);
        for (int32_t id : {1, 2}) {
            auto* made = new LEAGUE;
            made->league_id = id;
            made->league_level = static_cast<uint8_t>(id);
            made->parent_league_id = id == 2 ? 1 : 0;
            made->nation_id = 40;
            world->leagues.add(made);
        }
        auto* nation = new NATION;
        nation->id = 40;
        nation->set_language_weight(8, 1);
        ASSERT_TRUE(world->add_nation(nation));
        for (int i = 0; i < 20; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
        team = new TEAM;
        team->league_id = 2;
        database->add_team(team);
    }

    void TearDown() override
    {
        world->coach_candidates.clear();
        delete database;
        current_database = nullptr;
        duva_srand(1);
    }

    COACH* add_coach(int32_t age, int32_t job = COACH_ROLE_BENCH_COACH, int32_t league_id = 0, bool with_history = true)
    {
        auto* coach = new COACH;
        coach->age = static_cast<int16_t>(age);
        coach->date_of_birth.set_date(6, YEAR - age - 1, 1);
        coach->position = static_cast<uint8_t>(job);
        coach->league_id = league_id;
        coach->free_agent = league_id == 0 ? 1 : 0;
        coach->last_league_id = 2;
        if (with_history) {
            auto* entry = new TEAM_HISTORY;
            entry->year = YEAR - 1;
            entry->person_role = 2;
            coach->team_histories.add(entry);
        }
        database->set_coach(coach);
        return coach;
    }

    PLAYER* add_retired_player(int32_t birth_year, int32_t position = 1)
    {
        auto* player = new PLAYER;
        player->retired = 1;
        player->position = static_cast<uint8_t>(position);
        player->date_of_birth.set_date(6, birth_year, 15);
        player->age = 1;  // stale until collected
        database->add_player(player);
        return player;
    }

    int count_retired(int from, int to) const
    {
        int n = 0;
        for (int i = from; i < to; ++i)
            n += static_cast<COACH*>(database->coaches.get(i))->retired ? 1 : 0;
        return n;
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    TEAM* team = nullptr;
};

TEST_F(CoachRetirements, AgeDecidesTheChance)
{
    struct CASE {
        int age;
        double low, high;  // the share retired
    };
    const CASE cases[] = {
        {60, 0.0, 0.0},
        {61, 0.18, 0.32},  // one in four
        {76, 1.0, 1.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.age);
        const int from = database->coaches.count;
        const int n = 400;
        for (int i = 0; i < n; ++i)
            add_coach(c.age);
        world->process_coach_retirements(nullptr);
        const double share = static_cast<double>(count_retired(from, from + n)) / n;
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

TEST_F(CoachRetirements, OwnersAndCoachesOutsideThePassStay)
{
    COACH* owner = add_coach(90, COACH_ROLE_OWNER);
    COACH* employed = add_coach(90, COACH_ROLE_MANAGER, 2);  // not a free agent
    world->process_coach_retirements(nullptr);
    EXPECT_EQ(owner->retired, 0);
    EXPECT_EQ(employed->retired, 0);

    // With a league: its coaches and those of its farm league, but not one
    // whose extension is agreed, nor the free agents.
    COACH* farm = add_coach(90, COACH_ROLE_MANAGER, 2);
    COACH* extended = add_coach(90, COACH_ROLE_MANAGER, 2);
    extended->contract_extension_salary = 100000;
    COACH* free_agent = add_coach(90);
    world->process_coach_retirements(world->get_league(1));
    EXPECT_EQ(farm->retired, 1);
    EXPECT_EQ(employed->retired, 1);
    EXPECT_EQ(extended->retired, 0);
    EXPECT_EQ(free_agent->retired, 0);
}

TEST_F(CoachRetirements, ARetiringCoachLeavesHisTeamAndIsReplaced)
{
    COACH* coach = add_coach(80, COACH_ROLE_PITCHING_COACH, 2);
    coach->team_id = team->team_id;
    team->pitching_coach = coach->id;
    COACH* forgotten = add_coach(80, COACH_ROLE_SCOUT, 0, false);
    const int32_t forgotten_id = forgotten->id;
    const int32_t before = database->coaches.count;

    world->process_coach_retirements(world->get_league(1));
    EXPECT_EQ(coach->retired, 1);
    EXPECT_EQ(coach->deleted, 0);  // he managed: his career is kept
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_EQ(coach->last_team_id, team->team_id);
    EXPECT_EQ(team->pitching_coach, 0);
    EXPECT_EQ(forgotten->retired, 0);  // a free agent: not in a league's pass

    world->process_coach_retirements(nullptr);
    // Without a career he is deleted; his replacement takes his slot (and
    // the record of the deleted one goes).
    const auto* slot = static_cast<COACH*>(database->coaches.get(forgotten_id - 1));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->deleted, 0);
    EXPECT_EQ(slot->position, COACH_ROLE_SCOUT);
    EXPECT_EQ(database->coaches.count, before + 1);
    const auto* successor = static_cast<COACH*>(database->coaches.get(before));
    EXPECT_EQ(successor->position, COACH_ROLE_PITCHING_COACH);
    EXPECT_EQ(successor->last_league_id, 1);
    EXPECT_EQ(successor->free_agent, 1);
}

TEST_F(CoachRetirements, CandidatesAreRetiredPlayersOfThirtyFiveToFiftyNine)
{
    PLAYER* young = add_retired_player(YEAR - 35);  // 34 on 1 January
    PLAYER* fit = add_retired_player(YEAR - 36);
    PLAYER* last = add_retired_player(YEAR - 60);   // 59
    PLAYER* old = add_retired_player(YEAR - 61);
    PLAYER* coached = add_retired_player(YEAR - 45);
    coached->turned_coach = 1;
    PLAYER* active = add_retired_player(YEAR - 45);
    active->retired = 0;
    world->collect_retired_players_for_coaching();
    ASSERT_EQ(world->coach_candidates.count, 2);
    EXPECT_EQ(world->coach_candidates.get(0), fit);
    EXPECT_EQ(world->coach_candidates.get(1), last);
    EXPECT_EQ(fit->age, 35);
    EXPECT_EQ(young->age, 34);
    EXPECT_EQ(old->age, 60);
}

TEST_F(CoachRetirements, ATrainersReplacementIsNeverAFormerPlayer)
{
    for (int i = 0; i < 10; ++i)
        add_retired_player(YEAR - 45);
    const int32_t before = database->coaches.count;
    for (int i = 0; i < 20; ++i)
        add_coach(80, COACH_ROLE_TRAINER);
    world->process_coach_retirements(nullptr);
    for (int32_t i = before + 20; i < database->coaches.count; ++i) {
        const auto* coach = static_cast<COACH*>(database->coaches.get(i));
        EXPECT_EQ(coach->position, COACH_ROLE_TRAINER);
        EXPECT_EQ(coach->former_player_id, 0);
    }
    EXPECT_EQ(database->coaches.count, before + 40);
    EXPECT_EQ(world->coach_candidates.count, 0);
    for (int32_t i = 0; i < database->players.count; ++i)
        EXPECT_EQ(static_cast<PLAYER*>(database->players.get(i))->turned_coach, 0);
}

TEST_F(CoachRetirements, TheNewYearPassRetiresCareerEndedAndHiddenPlayers)
{
    auto add = [this](int age) {
        auto* player = new PLAYER;
        player->age = static_cast<int16_t>(age);
        player->free_agent = 1;
        player->experience = 1;
        database->add_player(player);
        return player;
    };
    PLAYER* ended = add(22);
    ended->injury_career_ending = 1;
    ended->injury_is_injured = 1;
    ended->injury_left = 300;
    ended->draft_eligible = 1;
    ended->compressed_scouting_reports.add(new COMPRESSED_SCOUTING_REPORT);
    PLAYER* newcomer = add(30);  // too little experience to be looked at
    PLAYER* employed = add(50);  // not a free agent: not in this pass
    employed->free_agent = 0;
    employed->experience = 20;
    std::vector<PLAYER*> hidden;
    for (int i = 0; i < 200; ++i) {
        hidden.push_back(add(25));
        hidden.back()->hidden = 1;
    }

    world->process_retirements(nullptr);
    EXPECT_EQ(ended->retired, 1);
    EXPECT_EQ(ended->deleted, 0);
    EXPECT_EQ(ended->retirement_year, YEAR);
    EXPECT_EQ(ended->injury_is_injured, 0);
    EXPECT_EQ(ended->injury_left, 0);
    EXPECT_EQ(ended->compressed_scouting_reports.count, 0);  // reports of retired players go
    EXPECT_EQ(newcomer->retired, 0);
    EXPECT_EQ(employed->retired, 0);
    int deleted = 0;
    for (PLAYER* player : hidden)
        deleted += player->deleted ? 1 : 0;
    EXPECT_GT(deleted, 70);
    EXPECT_LT(deleted, 130);
    for (PLAYER* player : hidden)
        EXPECT_EQ(player->retired, player->deleted);
}

TEST_F(CoachRetirements, RetireesWhoNeverReachedTheMajorsAreDeletedWhenAsked)
{
    world->settings.delete_never_majors_retirees = 1;
    world->settings.keep_retired_reports = 1;
    auto* player = new PLAYER;
    player->age = 30;
    player->free_agent = 1;
    player->injury_career_ending = 1;
    auto* report = new SCOUTING_REPORT;
    report->team_id = 0;
    player->scouting_reports.add(report);
    database->add_player(player);
    world->process_retirements(nullptr);
    EXPECT_EQ(player->retired, 1);
    EXPECT_EQ(player->deleted, 1);
}

TEST_F(CoachRetirements, ARetireeIsRememberedAtHisMostPlayedPositionAndRole)
{
    auto add = [this](int position, std::initializer_list<std::array<int, 2>> fielding) {
        auto* player = new PLAYER;
        player->age = 30;
        player->free_agent = 1;
        player->injury_career_ending = 1;
        player->position = static_cast<uint8_t>(position);
        for (const auto& entry : fielding) {
            auto* line = new BASIC_FIELDING_STATS;
            line->year = YEAR - 1;
            line->position = static_cast<uint8_t>(entry[0]);
            line->g = static_cast<int16_t>(entry[1]);
            player->fielding_lines.add(line);
        }
        database->add_player(player);
        return player;
    };
    world->settings.keep_career_fielding = 2;  // his minor-league fielding lines stay
    PLAYER* shortstop = add(2, {{2, 40}, {6, 90}});
    PLAYER* starter = add(1, {{1, 30}});
    PLAYER* closer = add(1, {{1, 60}});
    auto pitching = [](PLAYER* player, int g, int gs, int saves) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = YEAR - 1;
        line->split_id = 1;
        line->g = static_cast<uint8_t>(g);
        line->gs = static_cast<uint8_t>(gs);
        line->s = static_cast<uint8_t>(saves);
        player->pitching_lines.add(line);
    };
    pitching(starter, 30, 29, 0);
    pitching(closer, 60, 0, 30);
    world->process_retirements(nullptr);
    EXPECT_EQ(shortstop->position, 6);
    EXPECT_EQ(starter->role, 11);
    EXPECT_EQ(closer->role, 13);
}

}  // namespace

// A full roster run over organisations that nothing has changed since the
// last one must leave them as they are: players traded back and forth
// between two levels, or a roster left one short for the next run to refill,
// would make every run move players again, write its texts and designate
// another player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/team/roster_slots.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

constexpr int ORGANISATIONS = 30;
constexpr int TOP_PLAYERS = 40;
constexpr int AFFILIATE_PLAYERS = 30;
constexpr int ACTIVE_LIMIT = 25;
// A run values a player by the level he starts it at, so one who moves is
// judged anew at the next run: a generated world takes a few runs to settle.
constexpr int MAX_SETTLING_RUNS = 10;

// What a run may change of a player.
struct STANDING {
    int32_t team_id;
    uint8_t active, forty_man, designated;
    bool operator==(const STANDING&) const = default;
};

class RosterRunStability : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        duva_srand(4903);
        database->world->current_date.set_date(6, 2014, 11);
        for (int i = 0; i < 400; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
        for (int i = 0; i < 50; ++i)
            DATABASE::add_nick_name(database, ("Nick" + std::to_string(i)).c_str());
    }

    void TearDown() override
    {
        duva_srand(1);
        TeamTestWorld::TearDown();
    }

    // Leagues of levels 1 .. 1 + affiliates (league id = level), a 25-man
    // active limit and the default 40-man, waiver and option rules.
    void add_levels(int affiliates)
    {
        for (int level = 1; level <= 1 + affiliates; ++level) {
            LEAGUE* l = level == 1 ? league : add_league(level);
            l->league_level = uint8_t(level);
            l->parent_league_id = level == 1 ? 0 : 1;
            l->league_state = LEAGUE_STATE_REGULAR_SEASON;
            l->season_year = 2014;
            l->rules_active_roster_limit = ACTIVE_LIMIT;
            l->rotation_size = 5;
            l->relievers_non_dh = l->relievers_dh = 7;
            l->position_players_non_dh = l->position_players_dh = 13;
            l->sub_leagues.add(new SUB_LEAGUE);
            static_cast<SUB_LEAGUE*>(l->sub_leagues.get(0))->divisions.add(new DIVISION);
        }
    }

    TEAM* add_club(int32_t level, int32_t parent)
    {
        TEAM* team = add_team(level);
        team->level = level;
        team->parent_team_id = parent;
        auto* division = static_cast<DIVISION*>(
            static_cast<SUB_LEAGUE*>(database->get_league(level)->sub_leagues.get(0))->divisions.get(0));
        division->add_team_id(team->team_id);
        return team;
    }

    // Generated players, twelve pitchers (five starters) to thirteen hitters,
    // the first 25 active, the top club's first 40 on its 40-man roster.
    void add_generated_players(TEAM* team, int count)
    {
        LEAGUE* own = database->get_league(team->league_id);
        for (int i = 0; i < count; ++i) {
            const bool pitcher = i % 25 < 12;
            const int32_t code = pitcher ? (i % 25 < 5 ? 11 : 12) : 2 + i % 8;
            PLAYER* p = create_random_player(code, database, own, CREATED_DEFAULT, 0, 0, 0, false, false);
            ASSERT_NE(p, nullptr);
            database->players.add(p);
            p->id = database->players.count;
            p->set_team(team->team_id, team->league_id, team->parent_team_id ? team->parent_team_id : team->team_id);
            put(team, ROSTER_ALL, p->id);
            if (i < ACTIVE_LIMIT)
                put(team, ROSTER_ACTIVE, p->id);
            if (team->parent_team_id == 0)
                put(team, ROSTER_40_MAN, p->id);
        }
    }

    void add_organisations(int affiliates)
    {
        add_levels(affiliates);
        for (int o = 0; o < ORGANISATIONS; ++o) {
            TEAM* top = add_club(1, 0);
            tops.push_back(top);
            add_generated_players(top, TOP_PLAYERS);
            for (int a = 0; a < affiliates; ++a) {
                TEAM* affiliate = add_club(2 + a, top->team_id);
                top->add_affiliate(affiliate->team_id, false);
                add_generated_players(affiliate, AFFILIATE_PLAYERS);
            }
        }
    }

    std::vector<STANDING> standings() const
    {
        std::vector<STANDING> all;
        for (int32_t i = 0; i < database->players.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(database->players.get(i));
            all.push_back({p->team_id, p->is_active, p->is_on_secondary, p->designated_for_assignment});
        }
        return all;
    }

    // One roster run of every top club; the players whose standing changed.
    int run_all(int32_t restricted)
    {
        const std::vector<STANDING> before = standings();
        for (TEAM* top : tops)
            top->ai_manage_roster(restricted, false, false);
        const std::vector<STANDING> after = standings();
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i] == after[i] ? 0 : 1;
        for (TEAM* top : tops)
            EXPECT_EQ(top->count_active_roster(), ACTIVE_LIMIT) << "club " << top->team_id;
        return changed;
    }

    std::vector<TEAM*> tops;
};

// Affiliates down to the Rookie League, or one more at the international
// level below it; the set-up's full runs and the restricted ones a day's
// expiring waivers ask for. Each settles within a few runs, and from then on
// a run changes nothing.
TEST_F(RosterRunStability, RunsOverAnUnchangedOrganisationSettleAndThenChangeNothing)
{
    struct CASE {
        int affiliates;
        int32_t restricted;
    };
    static constexpr CASE CASES[] = {{5, 0}, {6, 0}, {6, 1}};
    for (const CASE& c : CASES) {
        SCOPED_TRACE("affiliates " + std::to_string(c.affiliates) + ", restricted " + std::to_string(c.restricted));
        TearDown();
        tops.clear();
        SetUp();
        add_organisations(c.affiliates);
        int runs = 1;
        while (run_all(c.restricted) != 0 && runs < MAX_SETTLING_RUNS)
            ++runs;
        EXPECT_LT(runs, MAX_SETTLING_RUNS) << "the organisations never settled";
        EXPECT_EQ(run_all(c.restricted), 0);
        EXPECT_EQ(run_all(c.restricted), 0);
    }
}

}  // namespace

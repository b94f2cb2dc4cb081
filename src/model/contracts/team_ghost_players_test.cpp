#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "platform/data_device.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t MINOR_LEAGUE = 2;

// A top league that lets its minor leagues play with incomplete rosters
// and its minor league (5 starters, 7 relievers and 13 position players
// with the designated hitter), an organisation with one affiliate there.
class GhostPlayers : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        duva_srand(4907);
        database->world->current_date.set_date(6, 2014, 11);
        for (int i = 0; i < 200; ++i) {
            DATABASE::add_first_name(database, ("First" + std::to_string(i)).c_str());
            DATABASE::add_last_name(database, ("Last" + std::to_string(i)).c_str());
        }
        league->allow_ghost_players = 1;
        minor = add_league(MINOR_LEAGUE);
        minor->parent_league_id = 1;
        for (LEAGUE* l : {league, minor}) {
            l->league_state = LEAGUE_STATE_REGULAR_SEASON;
            l->season_year = 2014;
            l->league_level = l == league ? 1 : 2;
            l->rules_active_roster_limit = 25;
            l->rotation_size = 5;
            l->relievers_dh = 7;
            l->relievers_non_dh = 6;
            l->position_players_dh = 13;
            l->position_players_non_dh = 12;
        }
        auto* sub_league = new SUB_LEAGUE;
        sub_league->designated_hitter = 1;
        minor->sub_leagues.add(sub_league);
        parent = add_team(1);
        club = add_team(MINOR_LEAGUE);
        club->parent_team_id = parent->team_id;
        club->level = 2;
        parent->add_affiliate(club->team_id, false);
        club->rotation_size = 5;
    }

    void TearDown() override
    {
        duva_srand(1);
        TeamTestWorld::TearDown();
    }

    std::vector<PLAYER*> game_roster() const
    {
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < club->game_roster_list.count; ++i)
            players.push_back(static_cast<PLAYER*>(club->game_roster_list.get(i)));
        return players;
    }

    std::vector<PLAYER*> ghosts() const
    {
        std::vector<PLAYER*> found;
        for (PLAYER* p : game_roster())
            if (p->is_ghost_player)
                found.push_back(p);
        return found;
    }

    // A real player at the position (a pitcher's role from 11), on the
    // club's roster and active roster.
    PLAYER* add_real(int32_t position, int32_t role = 0)
    {
        PLAYER* p = add_player(position);
        p->role = uint8_t(role);
        p->set_team(club->team_id, club->league_id, parent->team_id);
        put(club, ROSTER_ALL, p->id);
        put(club, ROSTER_ACTIVE, p->id);
        return p;
    }

    bool on_any_list(int32_t id) const
    {
        for (const auto& list : club->rosters)
            if (std::find(std::begin(list), std::end(list), id) != std::end(list))
                return true;
        return false;
    }

    // A ghost's position code as he was asked for: the role of a pitcher.
    static int32_t code_of(const PLAYER* p) { return p->position == 1 ? p->role : p->position; }

    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* club = nullptr;
};

// An empty roster is filled in the creation order: starters, relievers,
// two catchers and one player for each position 3 to 9, the bench of
// 13 - 10 = 3 with its extra place on the infield side, one designated
// hitter at any position 2 to 9.
TEST_F(GhostPlayers, AnEmptyRosterWithTheDesignatedHitterGetsTheWholeRosterInOrder)
{
    club->add_ghost_players();
    const std::vector<PLAYER*> made = ghosts();
    ASSERT_EQ(made.size(), 25u);
    ASSERT_EQ(game_roster().size(), 25u);
    const std::vector<int32_t> fixed = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12, 2, 2, 3, 4, 5, 6, 7, 8, 9};
    for (size_t i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(code_of(made[i]), fixed[i]) << "ghost " << i;
    EXPECT_GE(made[21]->position, 3);
    EXPECT_LE(made[21]->position, 6);
    EXPECT_GE(made[22]->position, 3);
    EXPECT_LE(made[22]->position, 6);
    EXPECT_GE(made[23]->position, 7) << "one outfield bench place";
    EXPECT_LE(made[23]->position, 9);
    EXPECT_GE(made[24]->position, 2) << "the designated hitter";
    EXPECT_LE(made[24]->position, 9);
    for (const PLAYER* p : made) {
        EXPECT_EQ(p, database->get_player(p->id)) << "in the database";
        EXPECT_EQ(p->team_id, club->team_id);
        EXPECT_TRUE(club->is_on_active_roster(p->id));
        EXPECT_EQ(p->free_agent, 0);
    }
    EXPECT_TRUE(club->transactions_text.is_empty()) << "a ghost is signed without a word";
    EXPECT_TRUE(club->players_received.is_empty());

    // Built again with them, the roster is full: nothing more is made.
    const int32_t players_before = database->players.count;
    club->add_ghost_players();
    EXPECT_EQ(database->players.count, players_before);
    EXPECT_EQ(ghosts().size(), 25u);
}

// The roster counts in list order; a third catcher takes the designated
// hitter's place, a second outfielder at one position the outfield bench.
TEST_F(GhostPlayers, AThirdCatcherFillsTheDesignatedHittersPlace)
{
    for (int i = 0; i < 3; ++i)
        add_real(2);
    add_real(8);
    add_real(8);
    club->add_ghost_players();
    std::vector<int32_t> codes;
    for (const PLAYER* p : ghosts())
        codes.push_back(code_of(p));
    ASSERT_EQ(codes.size(), 25u - 5u);
    const std::vector<int32_t> fixed = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12, 3, 4, 5, 6, 7, 9};
    EXPECT_EQ(std::vector<int32_t>(codes.begin(), codes.begin() + 18), fixed) << "no catcher, no centre fielder";
    EXPECT_GE(codes[18], 3) << "the two infield bench places, no outfield bench, no designated hitter";
    EXPECT_LE(codes[18], 6);
    EXPECT_GE(codes[19], 3);
    EXPECT_LE(codes[19], 6);
}

// Without the designated hitter: six relievers, a bench of 12 - 9 = 3, no
// designated hitter; a reliever who grades as a starter is no starter here.
TEST_F(GhostPlayers, WithoutTheDesignatedHitterNoPlaceIsMadeForOne)
{
    static_cast<SUB_LEAGUE*>(minor->sub_leagues.get(0))->designated_hitter = 0;
    club->add_ghost_players();
    std::vector<int32_t> codes;
    for (const PLAYER* p : ghosts())
        codes.push_back(code_of(p));
    ASSERT_EQ(codes.size(), 5u + 6u + 9u + 3u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 12), 6);
    EXPECT_EQ(std::count(codes.begin(), codes.begin() + 11, 11), 5);
}

// Ghost pitchers are judged by their own values, a starter's and a
// closer's a little above them; the rotation takes the best starters, the
// bullpen the rest in its steps until the pitchers run out.
TEST_F(GhostPlayers, GhostPitchersFillTheRotationThenTheBullpenStepByStep)
{
    club->add_ghost_players();
    std::vector<PLAYER*> pitchers;
    for (PLAYER* p : ghosts())
        if (p->position == 1)
            pitchers.push_back(p);
    ASSERT_EQ(pitchers.size(), 12u);
    for (const PLAYER* p : pitchers) {
        const double factor = p->role == 11 ? 1.08 : p->role == 13 ? 1.05 : 1.0;
        EXPECT_EQ(p->scouted_values.pitching_value, round_to_int(p->values.pitching_value * factor)) << p->id;
        EXPECT_EQ(p->scouted_values.pitching_value_talent, round_to_int(p->values.pitching_value_talent * factor));
    }
    int32_t in_rotation = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (club->pitching_slots[slot] == 0)
            continue;
        ++in_rotation;
        const PLAYER* starter = database->get_player(club->pitching_slots[slot]);
        ASSERT_NE(starter, nullptr);
        EXPECT_TRUE(starter->is_ghost_player);
        EXPECT_GE(starter->rate_as_starting_pitcher(club->league_id, false), 3);
    }
    EXPECT_GT(in_rotation, 0);
    EXPECT_EQ(club->pitching_slots[5], 0) << "a rotation of five";

    // The bullpen steps in order, as far as the pitchers left reach; an
    // affiliate ranks them by their scouted pitching talent.
    const std::vector<std::pair<int16_t, int16_t>> steps = {{8, 0}, {6, 2}, {6, 1}, {5, 0}, {5, 0},
                                                            {5, 0}, {5, 0}, {4, 2}, {4, 1}};
    std::vector<PLAYER*> ranked = pitchers;
    std::sort(ranked.begin(), ranked.end(), [](const PLAYER* a, const PLAYER* b) {
        const int32_t x = a->scouted_values.pitching_value_talent, y = b->scouted_values.pitching_value_talent;
        return x != y ? x > y : a->id > b->id;
    });
    size_t step = 0;
    for (const PLAYER* p : ranked) {
        if (club->get_pitching_role(p->id) == 1)
            continue;
        ASSERT_LT(step, steps.size());
        EXPECT_EQ(primary_role(p), steps[step].first) << "step " << step;
        if (steps[step].second != 0) {
            EXPECT_EQ(usage_option(p), steps[step].second) << "step " << step;
        }
        ++step;
    }
    EXPECT_EQ(step, std::min<size_t>(steps.size(), 12u - size_t(in_rotation)));
}

TEST_F(GhostPlayers, ARotationSizeOutsideOneToSixBecomesFive)
{
    const struct {
        uint8_t size;
        uint8_t becomes;
    } cases[] = {{7, 5}, {0, 5}, {6, 6}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.size));
        club->rotation_size = c.size;
        club->add_ghost_players();
        EXPECT_EQ(club->rotation_size, c.becomes);
        club->remove_ghost_players();
    }
}

// The eight fielding positions of each chart get a starter and a first
// substitute "If tired" who play exactly the position; the designated
// hitter's entry is never touched, and filled entries keep their players.
TEST_F(GhostPlayers, DepthChartsAreFilledForTheFieldersOnly)
{
    PLAYER* catcher = add_real(2);
    club->depth_charts[0][2].starter = catcher->id;
    club->add_ghost_players();
    EXPECT_EQ(club->depth_charts[0][2].starter, catcher->id);
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(club->depth_charts[kind][10].starter, 0);
        EXPECT_EQ(club->depth_charts[kind][10].backups[0].player_id, 0);
        for (int position : {2, 3, 4, 5, 6, 7, 8, 9}) {
            const DEPTH_CHART_ENTRY& entry = club->depth_charts[kind][position];
            const PLAYER* starter = database->get_player(entry.starter);
            if (starter == nullptr)
                continue;
            EXPECT_EQ(starter->position, position);
            if (const PLAYER* backup = database->get_player(entry.backups[0].player_id)) {
                EXPECT_EQ(backup->position, position);
                EXPECT_NE(backup, starter);
                EXPECT_FALSE(TEAM::is_starter_in_chart(club->depth_charts[kind], backup->id));
                EXPECT_EQ(entry.backups[0].starts, 1);
            }
        }
    }
}

// A full roster makes nobody and leaves the filled staff and charts as
// they are.
TEST_F(GhostPlayers, AFullRosterCreatesNobodyAndChangesNothingFilled)
{
    club->add_ghost_players();
    for (PLAYER* p : ghosts())
        p->is_ghost_player = 0;  // the same roster of real players
    const int32_t players = database->players.count;
    int32_t slots[TEAM_PITCHING_SLOTS];
    std::memcpy(slots, club->pitching_slots, sizeof(slots));
    std::vector<int16_t> roles;
    for (const PLAYER* p : game_roster())
        roles.push_back(p->pitching_role_values[0]);
    std::vector<int32_t> starters;
    for (const auto& chart : club->depth_charts)
        for (const DEPTH_CHART_ENTRY& entry : chart)
            starters.push_back(entry.starter);

    club->add_ghost_players();
    EXPECT_EQ(database->players.count, players);
    EXPECT_TRUE(ghosts().empty());
    EXPECT_TRUE(std::equal(std::begin(slots), std::end(slots), club->pitching_slots));
    std::vector<int16_t> roles_after;
    for (const PLAYER* p : game_roster())
        roles_after.push_back(p->pitching_role_values[0]);
    EXPECT_EQ(roles_after, roles);
    std::vector<int32_t> starters_after;
    for (const auto& chart : club->depth_charts)
        for (const DEPTH_CHART_ENTRY& entry : chart)
            starters_after.push_back(entry.starter);
    EXPECT_EQ(starters_after, starters);
}

// After the game no ghost is left in the database or on any list, chart
// or staff slot of the club; the real players stay where they were.
TEST_F(GhostPlayers, RemovingGhostsDeletesThemAndTouchesNoRealPlayer)
{
    PLAYER* real_pitcher = add_real(1, 11);
    PLAYER* real_catcher = add_real(2);
    club->add_ghost_players();
    const std::vector<PLAYER*> made = ghosts();
    ASSERT_FALSE(made.empty());

    club->remove_ghost_players();
    EXPECT_EQ(game_roster(), (std::vector<PLAYER*>{real_pitcher, real_catcher}));
    for (const PLAYER* p : made) {
        EXPECT_TRUE(p->deleted);
        EXPECT_FALSE(on_any_list(p->id));
        EXPECT_EQ(std::count(std::begin(club->pitching_slots), std::end(club->pitching_slots), p->id), 0);
        for (const auto& chart : club->depth_charts)
            EXPECT_FALSE(TEAM::is_starter_in_chart(chart, p->id));
    }
    for (const PLAYER* p : {real_pitcher, real_catcher}) {
        EXPECT_FALSE(p->deleted);
        EXPECT_TRUE(club->is_on_active_roster(p->id));
        EXPECT_TRUE(on_any_list(p->id));
    }
    // A second removal, or one of a player who is no ghost, changes nothing.
    club->remove_ghost_players();
    club->remove_ghost_player(real_catcher);
    club->remove_ghost_player(nullptr);
    EXPECT_FALSE(real_catcher->deleted);
    EXPECT_TRUE(club->is_on_active_roster(real_catcher->id));
    EXPECT_EQ(game_roster().size(), 2u);
}

// A running game dropped without being finished (as a load drops the
// running games it found) takes its ghosts with it.
TEST_F(GhostPlayers, ARunningGameDroppedUnfinishedTakesItsGhostsWithIt)
{
    PLAYER* real = add_real(6);
    club->add_ghost_players();
    const std::vector<PLAYER*> made = ghosts();
    ASSERT_EQ(made.size(), 24u);
    auto* running = new GAME();
    running->teams[0] = club;
    running->teams[1] = parent;
    database->world->games_in_progress.add(running);
    database->world->drop_running_games();
    EXPECT_EQ(database->world->games_in_progress.count, 0);
    for (const PLAYER* p : made) {
        EXPECT_TRUE(p->deleted);
        EXPECT_FALSE(on_any_list(p->id));
    }
    EXPECT_FALSE(real->deleted);
    EXPECT_TRUE(club->is_on_active_roster(real->id));
}

// A running game of the stored real-time state is built again (with
// ghosts) before its record is read; one that cannot be read leaves none.
TEST_F(GhostPlayers, ARunningGameThatCannotBeReadBackLeavesNoGhosts)
{
    TEAM* rival = add_team(MINOR_LEAGUE);
    rival->parent_team_id = parent->team_id;
    auto* scheduled = new SCHEDULED_GAME;
    scheduled->league_id = MINOR_LEAGUE;
    scheduled->home_team = club->team_id;
    scheduled->away_team = rival->team_id;
    scheduled->day = 11;
    scheduled->month = 6;
    scheduled->year = 2014;
    database->world->add_scheduled_game(scheduled);
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_long(&device, scheduled->game_id) && write_long(&device, 0) && write_char(&device, uint8_t(1)));
    ASSERT_TRUE(write_long(&device, 0x7fffffff));  // an absurd roster count
    device.seek(0, false);

    const int32_t before = database->players.count;
    EXPECT_FALSE(database->world->read_running_game(&device));
    ASSERT_GT(database->players.count, before) << "both clubs got their ghosts";
    for (int32_t i = before; i < database->players.count; ++i) {
        const PLAYER* p = database->get_player(i + 1);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->deleted);
        EXPECT_FALSE(on_any_list(p->id));
        EXPECT_FALSE(rival->is_on_active_roster(p->id));
    }
    EXPECT_EQ(database->world->games_in_progress.count, 0);
}

}  // namespace

// The people of invented clubs: players by position, pools of unsigned
// players, staffs, free-agent coaches and owners, for a new game and for one
// league added to a running game.
//
// The order of random draws is behaviour. Per player the experience roll
// (or the age roll of a running game's pool) comes first, then the draw of
// a random position, then the creation's own draws. A staff post hired only
// now and then draws after its coach is made.

#include "model/newgame/fictional_teams.h"

#include <vector>

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/database/database_records.h"
#include "model/league/league.h"
#include "model/newgame/team_identity.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/progress_dialog.h"

namespace {

constexpr int32_t DEFAULT_ACTIVE_LIMIT = 25;
// A pool player younger than this is made older for a league without draft.
constexpr int32_t POOL_YOUNGEST_AGE = 26;
// The creation modifiers are damped this much while ghost rosters are
// filled for an imported old-format league.
constexpr double GHOST_FILL_DAMPING = 0.3;

template <typename T, typename F>
void for_each_in(const PTRARRAY& list, F&& work)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* item = static_cast<T*>(list.get(i)))
            work(item);
}

bool holds_inaugural_draft(const LEAGUE& league)
{
    return league.start_fantasy_draft != 0;
}

LEAGUE* reference_league(DATABASE* database, LEAGUE* league)
{
    LEAGUE* parent = league->parent_league_id != 0 ? database->get_league(league->parent_league_id) : nullptr;
    return parent ? parent : league;
}

int32_t active_limit(const LEAGUE& league)
{
    return league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit : DEFAULT_ACTIVE_LIMIT;
}

// 2 (catcher) to 9 (right field).
int32_t random_fielding_position()
{
    return 1 + random_1_to_n(8);
}

bool has_affiliates(const TEAM& team)
{
    for (int32_t id : team.affiliates)
        if (id > 0)
            return true;
    return false;
}

// The age from the birth date and the date; 0 when any part of the birth
// date is missing.
int16_t age_on(const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    if (birth.year == 0 || birth.month == 0 || birth.day == 0)
        return 0;
    return int16_t(birth.years_between(today));
}

// What the generator does for one club: who makes the players, where they
// go, and the players it made (the club's working list).
struct CLUB_FILL {
    DATABASE* database;
    LEAGUE* league;
    TEAM* team;
    bool placed;
    std::vector<PLAYER*> made;

    PLAYER* make(int32_t position, int32_t type, int32_t age_band, int32_t stage, int32_t quality)
    {
        PLAYER* player = create_random_player(position, database, league, type, age_band, stage, quality, false,
                                              false);
        if (!player)
            return nullptr;
        database->add_player(player);
        made.push_back(player);
        return player;
    }

    // A roster player: signed to the club when it keeps its players. He is
    // made for this club, so he stays there rather than going down to an
    // affiliate.
    void sign(PLAYER* player)
    {
        if (player && placed)
            team->sign_player(player, nullptr, 0, false, false, true, true);
    }

    void rolled(int32_t position)
    {
        const EXPERIENCE_ROLL roll = experience_roll();
        sign(make(position, roll.player_type, roll.age_band, roll.development_stage, 0));
    }

    void rolled_at_random(int32_t first_of_three)
    {
        const EXPERIENCE_ROLL roll = experience_roll();
        sign(make(first_of_three + random_1_to_n(3), roll.player_type, roll.age_band, roll.development_stage, 0));
    }

    void established(int32_t position, int32_t quality)
    {
        sign(make(position, CREATED_DEFAULT, 0, 3, quality));
    }

    // A pool player: nobody's, and not in a draft pool of a league whose
    // clubs keep their players.
    PLAYER* pooled(int32_t position, int32_t age_band, int32_t stage, int32_t quality)
    {
        PLAYER* player = make(position, CREATED_DEFAULT, age_band, stage, quality);
        if (player && placed)
            player->draft_eligible = 0;
        return player;
    }

    // Into the league's inaugural draft pool, off the club.
    void move_into_pool()
    {
        for (PLAYER* player : made) {
            if (player->team_id == team->team_id)
                player->remove_from_team(team);
            player->draft_eligible = 1;
            player->draft_league_id = league->league_id;
        }
        made.clear();
    }
};

// A pool player of a league without draft is at least 26: his birth year
// moves back to make him 27 to 30.
void age_pool_player(PLAYER* player, const CALENDAR_DATE& today)
{
    if (!player || player->age >= POOL_YOUNGEST_AGE)
        return;
    const int32_t year = today.year - (random_1_to_n(4) + POOL_YOUNGEST_AGE);
    CALENDAR_DATE& birth = player->date_of_birth;
    birth.year = int16_t(year < 0 ? 0 : year);
    if (birth.month >= 1 && birth.month <= 12 && birth.day > get_days_in_month(birth.year, birth.month))
        birth.day = 0;
    player->age = age_on(birth, today);
}

void make_roster_of_a_new_game(CLUB_FILL& club, bool dh, int32_t adjustment)
{
    const LEAGUE& league = *club.league;
    const bool draft = holds_inaugural_draft(league);
    for (int32_t i = 0; i < 6; ++i)
        club.rolled(ROLE_STARTER);
    const int32_t relievers = 5 - adjustment - (dh ? 1 : 0);
    for (int32_t i = 0; i < relievers; ++i)
        club.rolled(ROLE_RELIEVER);
    club.rolled(ROLE_CLOSER);
    for (int32_t i = 0; i < 2; ++i)
        club.rolled(POSITION_CATCHER);
    for (int32_t position = POSITION_FIRST_BASE; position <= POSITION_SHORTSTOP; ++position)
        club.rolled(position);
    for (int32_t i = 0; i < (dh ? 1 : 0) + 2; ++i)
        club.rolled_at_random(POSITION_FIRST_BASE);
    for (int32_t position = POSITION_LEFT_FIELD; position <= POSITION_RIGHT_FIELD; ++position)
        club.rolled(position);
    for (int32_t i = 0; i < 2; ++i)
        club.rolled_at_random(POSITION_SHORTSTOP);
    int32_t count = 6 + (relievers > 0 ? relievers : 0) + 1 + 2 + 4 + ((dh ? 1 : 0) + 2) + 3 + 2;
    const int32_t quality = draft ? 0 : 1;
    for (; count < active_limit(league); ++count)
        club.established(random_fielding_position(), quality);
}

void make_pool_of_a_new_game(CLUB_FILL& club, const CALENDAR_DATE& today)
{
    const bool draft = holds_inaugural_draft(*club.league);
    const int32_t quality = draft ? 0 : 1;
    // Six runs: position players and pitchers in turn.
    const int32_t runs[] = {6, 5, 3, 2, 3, 2};
    for (int32_t run = 0; run < 6; ++run) {
        for (int32_t i = 0; i < runs[run]; ++i) {
            const int32_t position = run % 2 == 0 ? random_fielding_position() : 10 + random_1_to_n(3);
            PLAYER* player = club.pooled(position, 0, 3, quality);
            if (!draft)
                age_pool_player(player, today);
        }
    }
}

void make_roster_of_a_running_game(CLUB_FILL& club, bool dh, int32_t adjustment, int32_t g)
{
    const int32_t relievers = g * (5 - adjustment - (dh ? 1 : 0));
    auto times = [&](int32_t n, int32_t position) {
        for (int32_t i = 0; i < n; ++i)
            club.established(position, 0);
    };
    times(6 * g, ROLE_STARTER);
    times(relievers, ROLE_RELIEVER);
    times(g, ROLE_CLOSER);
    times(2 * g, POSITION_CATCHER);
    for (int32_t position = POSITION_FIRST_BASE; position <= POSITION_SHORTSTOP; ++position)
        times(g, position);
    for (int32_t i = 0; i < g * ((dh ? 1 : 0) + 2); ++i)
        club.established(POSITION_FIRST_BASE + random_1_to_n(3), 0);
    for (int32_t position = POSITION_LEFT_FIELD; position <= POSITION_RIGHT_FIELD; ++position)
        times(g, position);
    for (int32_t i = 0; i < 2 * g; ++i)
        club.established(POSITION_SHORTSTOP + random_1_to_n(3), 0);
    for (int32_t count = int32_t(club.made.size()); count < active_limit(*club.league); ++count)
        club.established(random_fielding_position(), 0);
}

void make_pool_of_a_running_game(CLUB_FILL& club, int32_t g)
{
    auto pool_player = [&](int32_t kind) {
        const bool young = rand_coin_flip();
        int32_t position = 0;
        if (kind == 1)
            position = random_fielding_position();
        else if (kind == 2)
            position = 10 + random_1_to_n(2);
        club.pooled(position, young ? 3 : 4, young ? 2 : 3, 1);
    };
    for (int32_t i = 0; i < 3; ++i)
        pool_player(1);
    for (int32_t i = 0; i < 2; ++i)
        pool_player(2);
    for (int32_t i = 0; i < 2 * g; ++i)
        pool_player(0);
}

COACH* make_coach(DATABASE* database, const LEAGUE& league, int32_t occupation, bool young)
{
    COACH* coach = create_random_coach(database, occupation, league.league_id, false, young);
    if (coach)
        database->set_coach(coach);
    return coach;
}

void hire(TEAM& team, COACH* coach, int32_t job)
{
    if (!coach)
        return;
    COACH_DEMAND demand;
    coach->compute_contract_demand(&demand, team.team_id, false);
    team.hire_coach(coach, job, demand.salary, demand.years);
}

void hire_staff(DATABASE* database, const LEAGUE& league, TEAM& team)
{
    const bool affiliate = team.parent_team_id != 0;
    if (team.manager <= 0 || !database->get_coach(team.manager)) {
        COACH* manager = make_coach(database, league, COACH_ROLE_MANAGER, affiliate);
        // One affiliate in four starts without a manager; the coach waits
        // as a free agent.
        if (!(affiliate && random_1_to_n(4) == 1))
            hire(team, manager, STAFF_JOB_MANAGER);
    }
    if (!affiliate) {
        hire(team, make_coach(database, league, COACH_ROLE_MANAGER, false), STAFF_JOB_BENCH_COACH);
        COACH* general_manager = make_coach(database, league, COACH_ROLE_GENERAL_MANAGER, false);
        const bool skipped = random_1_to_n(4) == 1;
        if (!skipped && !team.human_team)
            hire(team, general_manager, STAFF_JOB_GENERAL_MANAGER);
        hire(team, make_coach(database, league, COACH_ROLE_TRAINER, false), STAFF_JOB_TRAINER);
        hire(team, make_coach(database, league, COACH_ROLE_SCOUT, false), STAFF_JOB_SCOUTING_DIRECTOR);
    }
    hire(team, make_coach(database, league, COACH_ROLE_HITTING_COACH, affiliate), STAFF_JOB_HITTING_COACH);
    hire(team, make_coach(database, league, COACH_ROLE_PITCHING_COACH, affiliate), STAFF_JOB_PITCHING_COACH);
}

void make_free_agent_coaches(DATABASE* database, const LEAGUE& league, int32_t teams)
{
    const int32_t rounds = free_agent_coach_rounds(teams);
    for (int32_t round = 0; round < rounds; ++round) {
        make_coach(database, league, COACH_ROLE_MANAGER, true);
        if (league.parent_league_id == 0) {
            make_coach(database, league, COACH_ROLE_MANAGER, true);
            make_coach(database, league, COACH_ROLE_GENERAL_MANAGER, true);
            make_coach(database, league, COACH_ROLE_TRAINER, true);
            make_coach(database, league, COACH_ROLE_SCOUT, true);
        }
        make_coach(database, league, COACH_ROLE_HITTING_COACH, true);
        make_coach(database, league, COACH_ROLE_PITCHING_COACH, true);
    }
}

// What the generator gives a club of the league, by the kind of league it
// and its reference league are.
enum class CLUB_WORK { EVERYTHING, POOL_AND_STAFF, STAFF_ONLY };

CLUB_WORK club_work(const LEAGUE& league, const LEAGUE& reference)
{
    if (league.historical_league)
        return CLUB_WORK::POOL_AND_STAFF;
    if (league.was_duva6)
        return CLUB_WORK::STAFF_ONLY;
    if (reference.was_duva6 || (&reference != &league && reference.historical_league && reference.allow_ghost_players))
        return CLUB_WORK::POOL_AND_STAFF;
    return CLUB_WORK::EVERYTHING;
}

bool moves_into_pool(const LEAGUE& league)
{
    return league.parent_league_id == 0 && holds_inaugural_draft(league) && !league.was_duva6;
}

enum class ROAD { NEW_GAME, RUNNING_GAME };

// One club: its players (or pool), its unsigned pool and its staff.
void fill_club(DATABASE* database, LEAGUE* league, LEAGUE* reference, TEAM* team, ROAD road)
{
    team->level = league->league_level;
    if (team->deleted)
        return;
    CLUB_FILL club{database, league, team, place_on_team(database, *league, *team), {}};
    if (road == ROAD::RUNNING_GAME && league->feeding_league_id != 0)
        club.placed = true;
    const bool dh = league->sub_league_uses_dh(team->sub_league_id);
    const int32_t adjustment = relief_adjustment(*league);
    const CLUB_WORK work = club_work(*league, *reference);
    if (work == CLUB_WORK::EVERYTHING) {
        league->next_draft_type = club.placed ? 0 : 1;
        if (road == ROAD::NEW_GAME) {
            make_roster_of_a_new_game(club, dh, adjustment);
            if (team->parent_team_id == 0 && league->feeding_league_id == 0)
                make_pool_of_a_new_game(club, database->world->current_date);
        } else {
            const int32_t g = !has_affiliates(*team) && team->parent_team_id == 0 && league->feeding_league_id == 0
                                  ? 2
                                  : 1;
            make_roster_of_a_running_game(club, dh, adjustment, g);
            if (league->feeding_league_id == 0)
                make_pool_of_a_running_game(club, g);
        }
    }
    if (work != CLUB_WORK::STAFF_ONLY && moves_into_pool(*league))
        club.move_into_pool();
    hire_staff(database, *league, *team);
}

// Every club of the league, then its free-agent coaches.
void fill_league_clubs(DATABASE* database, LEAGUE* league, ROAD road)
{
    LEAGUE* reference = reference_league(database, league);
    PTRARRAY teams;
    list_league_teams(database, *league, &teams);
    for_each_in<TEAM>(teams, [&](TEAM* team) {
        fill_club(database, league, reference, team, road);
        step_progress_bar();
    });
    make_free_agent_coaches(database, *league, teams.count);
}

// The players of every club of the league into the reference league's
// inaugural draft pool.
void move_league_players_into_pool(DATABASE* database, const LEAGUE& league, const LEAGUE& pool_league)
{
    for_each_in<PLAYER>(database->players, [&](PLAYER* player) {
        if (player->deleted || player->league_id != league.league_id || player->team_id == 0)
            return;
        if (TEAM* team = database->get_team(player->team_id))
            player->remove_from_team(team);
        player->draft_eligible = 1;
        player->draft_league_id = pool_league.league_id;
    });
}

// The seven creation modifiers a ghost fill damps, kept so that they come
// back exactly: multiplying by 0.3 and dividing again need not give the
// same doubles.
struct KEPT_CREATION_MODIFIERS {
    double* fields[7];
    double kept[7];

    explicit KEPT_CREATION_MODIFIERS(LEAGUE& league)
        : fields{&league.player_creation_modifier_contact, &league.player_creation_modifier_gap,
                 &league.player_creation_modifier_power,   &league.player_creation_modifier_eye,
                 &league.player_creation_modifier_stuff,   &league.player_creation_modifier_control,
                 &league.player_creation_modifier_movement}
    {
        for (int32_t i = 0; i < 7; ++i) {
            kept[i] = *fields[i];
            *fields[i] *= GHOST_FILL_DAMPING;
        }
    }
    ~KEPT_CREATION_MODIFIERS()
    {
        for (int32_t i = 0; i < 7; ++i)
            *fields[i] = kept[i];
    }
    KEPT_CREATION_MODIFIERS(const KEPT_CREATION_MODIFIERS&) = delete;
    KEPT_CREATION_MODIFIERS& operator=(const KEPT_CREATION_MODIFIERS&) = delete;
};

// Leagues below an imported old-format league get their holes filled with
// weaker players (and into its pool when it holds an inaugural draft).
void fill_ghost_rosters(DATABASE* database)
{
    for_each_in<LEAGUE>(database->world->leagues, [&](LEAGUE* league) {
        LEAGUE* reference = reference_league(database, league);
        const KEPT_CREATION_MODIFIERS damped(*reference);
        if (!reference->was_duva6 || reference == league)
            return;
        PTRARRAY teams;
        list_league_teams(database, *league, &teams);
        if (!reference->allow_ghost_players)
            for_each_in<TEAM>(teams, [](TEAM* team) { team->fill_roster_holes(0); });
        if (holds_inaugural_draft(*reference))
            move_league_players_into_pool(database, *league, *reference);
    });
    for_each_in<LEAGUE>(database->world->leagues, [&](LEAGUE* league) {
        if (reference_league(database, league) == league && league->was_duva6 && holds_inaugural_draft(*league))
            move_league_players_into_pool(database, *league, *league);
    });
}

void value_every_player(DATABASE* database)
{
    for_each_in<PLAYER>(database->players, [](PLAYER* player) {
        if (player->deleted)
            return;
        player->calc_values();
        player->recompute_performance_values();
        player->calc_values();
    });
}

int32_t count_teams(const DATABASE* database)
{
    int32_t count = 0;
    for_each_in<TEAM>(database->teams, [&](TEAM*) { ++count; });
    return count;
}

}  // namespace

EXPERIENCE_ROLL experience_roll()
{
    EXPERIENCE_ROLL roll;
    if (random_1_to_n(3) != 1) {
        roll.development_stage = 3;
        return roll;
    }
    if (random_1_to_n(3) != 1) {
        const bool young = rand_coin_flip();
        roll.age_band = young ? 3 : 4;
        roll.development_stage = young ? 2 : 3;
        return roll;
    }
    roll.player_type = CREATED_AMATEUR;
    return roll;
}

bool place_on_team(const DATABASE* database, const LEAGUE& league, const TEAM& team)
{
    const bool has_parent = team.parent_team_id != 0;
    if (!holds_inaugural_draft(league) && !has_parent)
        return true;
    if (has_parent) {
        const LEAGUE* parent = league.parent_league_id != 0 && database ? database->get_league(league.parent_league_id)
                                                                         : nullptr;
        if (parent && !holds_inaugural_draft(*parent))
            return true;
    }
    return league.parent_league_id != 0 && !has_parent;
}

int32_t relief_adjustment(const LEAGUE& league)
{
    int32_t adjustment = 0;
    if (league.strategy_relievers < 2)
        adjustment += 2 - league.strategy_relievers;
    if (league.strategy_stamina > 0)
        adjustment += league.strategy_stamina;
    return adjustment;
}

void generate_fictional_teams()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    WORLD* world = database->world;
    database->bulk_setup_in_progress = 1;
    open_progress_bar_dialog("Please wait...", "Generating Fictional Teams", count_teams(database), false);
    {
        // The clubs are filled and nobody is removed: thousands of clubs
        // add hundreds of thousands of players, each of whom would walk the
        // whole list for a free slot.
        const PLAYER_ADDING_RUN adding_run(database);
        for_each_in<LEAGUE>(world->leagues, [&](LEAGUE* league) {
            LEAGUE* reference = reference_league(database, league);
            if (!league->skip_player_generation)
                fill_league_clubs(database, league, ROAD::NEW_GAME);
            if (moves_into_pool(*league)) {
                for_each_in<PLAYER>(database->players, [&](PLAYER* player) {
                    if (player->last_league_id == league->league_id) {
                        player->draft_eligible = 1;
                        player->draft_league_id = league->league_id;
                    }
                });
            }
            if (!reference->was_duva6 || reference == league)
                league->calculate_league_values();
        });
    }
    value_every_player(database);
    world->update_league_values();
    world->auto_manage_all_rosters(0);
    world->update_league_values();
    fill_ghost_rosters(database);
    for_each_in<LEAGUE>(world->leagues, [](LEAGUE* league) { league->calculate_league_values(); });
    close_progress_bar_dialog();
    // No player search keeps a cache across calls here, so none is emptied.
    database->bulk_setup_in_progress = 0;
}

void DATABASE::fill_fictional_league(int32_t id)
{
    LEAGUE* league = get_league(id);
    if (!league || !world)
        return;
    bulk_setup_in_progress = 1;
    fill_league_clubs(this, league, ROAD::RUNNING_GAME);
    league->calculate_league_values();
    world->auto_manage_all_rosters(0);
    league->create_initial_contracts(nullptr, league->fixed_budget_draft != 0);
    if (league->parent_league_id == 0 && !holds_inaugural_draft(*league))
        league->set_initial_team_finances(nullptr, false, false);
    bulk_setup_in_progress = 0;
}

void create_team_owners()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    for_each_in<TEAM>(database->teams, [&](TEAM* team) {
        if (team->deleted || team->allstar_team || team->parent_team_id != 0)
            return;
        const LEAGUE* league = database->get_league(team->league_id);
        if (league && league->feeding_league_id != 0)
            return;
        if (team->owner > 0 && database->get_coach(team->owner))
            return;
        team->create_new_owner();
    });
}

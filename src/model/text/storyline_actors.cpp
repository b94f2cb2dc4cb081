/*
 * Chooses the people, teams and leagues a storyline will be about and writes them into the table
 * of story sources. fetch_storyline_actors tests the actors the event brought, works out their
 * team, then has cast_role fill the roles still open in storyline order. The CAST carries what is
 * settled from one role to the next: a chosen player fixes the team, and the team narrows the team
 * mates and staff that follow. The caller's table is rewritten at the end of a successful cast;
 * when a role stays open the result is false and the table is as it was.
 */
#include "model/text/storyline_actors.h"

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline.h"
#include "model/text/storyline_conditions.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

constexpr int32_t TYPE_SLOTS = DATA_OBJECT_HIGHER_LEAGUE + 1;

// The actor found for one type. Two data objects of the same type therefore share one actor.
struct FOUND {
    void* object = nullptr;
    int32_t id = -1;
    uint8_t main_actor = 0;
};

// The working state of one cast.
struct CAST {
    DATABASE* database = nullptr;
    STORYLINE* storyline = nullptr;
    bool relaxed = false;
    LEAGUE* league = nullptr;
    FOUND found[TYPE_SLOTS];
    // The first player the event brought, or the one cast for DATA_OBJECT_PLAYER; team mates and
    // non team mates are chosen in relation to him.
    PLAYER* main_player = nullptr;
    // May be known while the DATA_OBJECT_TEAM slot is still empty, as when it comes from the
    // player; the slot is filled after the roles are cast.
    TEAM* team = nullptr;

    void fill(int32_t type, void* object, uint8_t main_actor)
    {
        found[type].object = object;
        // The id is worked out from the object here; actors the event brought keep the id they
        // came with.
        found[type].id = source_object_id(type, object);
        found[type].main_actor = main_actor;
    }
};

// The data object's conditions against the object, by the evaluator of
// the type's object kind.
bool accepts(DATABASE* database, const STORYLINE_DATA_OBJECT& role, int32_t type, void* object)
{
    const PTRARRAY* conditions = &role.conditions;
    switch (object_kind_of_type(type)) {
    case OBJECT_KIND_PLAYER:
        return check_player_conditions(database, static_cast<PLAYER*>(object), conditions, role.main_actor != 0);
    case OBJECT_KIND_TEAM:
        return check_team_conditions(database, static_cast<TEAM*>(object), conditions);
    case OBJECT_KIND_LEAGUE:
        return check_league_conditions(database, static_cast<LEAGUE*>(object), conditions);
    // Owners go through the coaches' evaluator, so an owner has to be a COACH object as well.
    case OBJECT_KIND_COACH:
    case OBJECT_KIND_OWNER:
        return check_personnel_conditions(database, static_cast<COACH*>(object), conditions, role.main_actor != 0);
    default:
        // A type without an object kind has nothing to be tested by and is accepted.
        return true;
    }
}

// The first data object of the type that has conditions; null when none.
const STORYLINE_DATA_OBJECT* conditioned_role(const STORYLINE* storyline, int32_t type)
{
    for (int32_t i = 0; i < storyline->data_objects.count; ++i) {
        const STORYLINE_DATA_OBJECT* role = storyline->data_object_at(i);
        if (role && role->type == type && role->conditions.count > 0)
            return role;
    }
    return nullptr;
}

// Unless relaxed, every data object of the type with conditions accepts the
// object (a missing object fails such a test).
bool every_role_accepts(const CAST& cast, int32_t type, void* object)
{
    // Relaxed passes even a null object; otherwise null is accepted as long as no data object of
    // the type has conditions.
    if (cast.relaxed)
        return true;
    for (int32_t i = 0; i < cast.storyline->data_objects.count; ++i) {
        const STORYLINE_DATA_OBJECT* role = cast.storyline->data_object_at(i);
        if (role && role->type == type && role->conditions.count > 0 &&
            (!object || !accepts(cast.database, *role, type, object)))
            return false;
    }
    return true;
}

bool player_takes_part(const PLAYER* player, const LEAGUE* league)
{
    return player && !player->deleted && player->league_id == league->league_id;
}

bool team_takes_part(const TEAM* team, const LEAGUE* league)
{
    // All-star teams and teams that hang under a parent team are left out, so a draw gives a club
    // that stands on its own.
    return team && !team->deleted && !team->allstar_team && team->parent_team_id == 0 &&
           team->league_id == league->league_id;
}

// The holder of the role's staff slot of the team; null for an empty slot.
COACH* staff_of(DATABASE* database, const TEAM* team, int32_t type)
{
    int32_t id = 0;
    switch (type) {
    case DATA_OBJECT_OWNER: id = team->owner; break;
    case DATA_OBJECT_MANAGER: id = team->manager; break;
    case DATA_OBJECT_PITCHING_COACH: id = team->pitching_coach; break;
    case DATA_OBJECT_HITTING_COACH: id = team->hitting_coach; break;
    case DATA_OBJECT_BENCH_COACH: id = team->bench_coach; break;
    case DATA_OBJECT_HEAD_SCOUT: id = team->head_scout; break;
    case DATA_OBJECT_DOCTOR: id = team->doctor; break;
    default: return nullptr;
    }
    return id > 0 ? database->get_coach(id) : nullptr;
}

bool is_staff_type(int32_t type)
{
    // The range test needs the enum to keep the manager, the coaches, the scout and the doctor in
    // one unbroken run, 6 to 11.
    return type == DATA_OBJECT_OWNER || (type >= DATA_OBJECT_MANAGER && type <= DATA_OBJECT_DOCTOR);
}

// One of the candidates, at random: index 1 + int(r / 32767 x n), at most n.
void* choose(const std::vector<void*>& candidates)
{
    // The draw is 1-based, hence the minus 1. An empty list returns before it and uses up no
    // random number.
    return candidates.empty() ? nullptr : candidates[rand_1_to_n(static_cast<int32_t>(candidates.size())) - 1];
}

bool role_accepts(const CAST& cast, const STORYLINE_DATA_OBJECT& role, void* object)
{
    return cast.relaxed || accepts(cast.database, role, role.type, object);
}

// Casts one role into its found slot; false when nobody fits.
bool cast_role(CAST& cast, const STORYLINE_DATA_OBJECT& role)
{
    DATABASE* database = cast.database;
    const int32_t type = role.type;
    std::vector<void*> candidates;
    switch (type) {
    case DATA_OBJECT_PLAYER:
    case DATA_OBJECT_TEAM_MATE:
    case DATA_OBJECT_NON_TEAM_MATE: {
        // Both roles are defined against the main player and his team, so a storyline has to list
        // the player before them unless the event brings one.
        if (type != DATA_OBJECT_PLAYER && (!cast.main_player || !cast.team))
            return false;
        // An other team settled earlier limits the non team mates to its players; without one, the
        // player chosen settles it below.
        auto* other_team = static_cast<TEAM*>(cast.found[DATA_OBJECT_OTHER_TEAM].object);
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (!player || player->deleted)
                continue;
            if (type == DATA_OBJECT_TEAM_MATE) {
                if (player->team_id != cast.team->team_id || player == cast.main_player)
                    continue;
            } else {
                if (!player_takes_part(player, cast.league))
                    continue;
                if (type == DATA_OBJECT_PLAYER && cast.team && player->team_id != cast.team->team_id)
                    continue;
                // With the main player on team 3 and other team 7, a player of team 7 passes and
                // one of team 5 does not; with no other team both pass, while team ids 3 and 0
                // fail.
                if (type == DATA_OBJECT_NON_TEAM_MATE &&
                    (player->team_id == cast.main_player->team_id || player->team_id <= 0 ||
                     (other_team && player->team_id != other_team->team_id)))
                    continue;
            }
            if (role_accepts(cast, role, player))
                candidates.push_back(player);
        }
        auto* chosen = static_cast<PLAYER*>(choose(candidates));
        if (!chosen)
            return false;
        cast.fill(type, chosen, role.main_actor);
        if (type == DATA_OBJECT_PLAYER)
            cast.main_player = chosen;
        if (type == DATA_OBJECT_NON_TEAM_MATE && !other_team) {
            TEAM* team = database->get_team(chosen->team_id);
            // The derived team has to meet the conditions of the other-team role now, because that
            // role counts as filled from here on and is skipped later. A refusal ends the cast; no
            // second player is drawn.
            if (!team || !every_role_accepts(cast, DATA_OBJECT_OTHER_TEAM, team))
                return false;
            cast.fill(DATA_OBJECT_OTHER_TEAM, team, 0);
        }
        // The chosen player's team becomes the team of the story, and the roles cast after him are
        // measured against it.
        if (type == DATA_OBJECT_PLAYER && !cast.team)
            cast.team = database->get_team(chosen->team_id);
        return true;
    }
    case DATA_OBJECT_TEAM:
    case DATA_OBJECT_OTHER_TEAM: {
        if (type == DATA_OBJECT_TEAM && cast.team) {
            cast.fill(type, cast.team, role.main_actor);
            return true;
        }
        // The other team must differ from the story's team, so that one has to be known first.
        if (type == DATA_OBJECT_OTHER_TEAM && !cast.team)
            return false;
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(database->teams.get(i));
            if (team_takes_part(team, cast.league) && team != cast.team && role_accepts(cast, role, team))
                candidates.push_back(team);
        }
        auto* chosen = static_cast<TEAM*>(choose(candidates));
        if (!chosen)
            return false;
        cast.fill(type, chosen, role.main_actor);
        if (type == DATA_OBJECT_TEAM)
            cast.team = chosen;
        return true;
    }
    case DATA_OBJECT_LEAGUE:
        cast.fill(type, cast.league, role.main_actor);
        return true;
    case DATA_OBJECT_OTHER_LEAGUE:
    case DATA_OBJECT_LOWER_LEAGUE:
    case DATA_OBJECT_HIGHER_LEAGUE: {
        const PTRARRAY& leagues = database->world->leagues;
        for (int32_t i = 0; i < leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(leagues.get(i));
            if (!league || league->deleted || league == cast.league)
                continue;
            // A larger league_level is a lower league: around a league of level 2, level 3 is
            // lower and level 1 higher, and another league of level 2 is neither.
            if (type == DATA_OBJECT_LOWER_LEAGUE && league->league_level <= cast.league->league_level)
                continue;
            if (type == DATA_OBJECT_HIGHER_LEAGUE && league->league_level >= cast.league->league_level)
                continue;
            if (role_accepts(cast, role, league))
                candidates.push_back(league);
        }
        void* chosen = choose(candidates);
        if (!chosen)
            return false;
        cast.fill(type, chosen, role.main_actor);
        return true;
    }
    default:
        break;
    }
    // Types without a casting rule leave their slot empty and do not stop the story.
    if (!is_staff_type(type))
        return true;
    if (cast.team) {
        // The team's own holder of the role, whatever his conditions say.
        COACH* holder = staff_of(database, cast.team, type);
        if (!holder)
            return false;
        cast.fill(type, holder, role.main_actor);
        return true;
    }
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        // Without a team, the holders of this post across the league's teams are the candidates;
        // an empty post adds none.
        COACH* holder = team_takes_part(team, cast.league) ? staff_of(database, team, type) : nullptr;
        if (holder && (cast.relaxed || check_personnel_conditions(database, holder, &role.conditions,
                                                                   role.main_actor != 0)))
            candidates.push_back(holder);
    }
    auto* chosen = static_cast<COACH*>(choose(candidates));
    if (!chosen)
        return false;
    cast.fill(type, chosen, role.main_actor);
    // The person drawn brings his team along, so a later player or staff role comes from the same
    // club.
    cast.team = database->get_team(chosen->team_id);
    return true;
}

// The trace of the cast: each entry's type, kind and name.
void trace_cast(const DATABASE* database, const STORYLINE_DATA_SOURCE* sources)
{
    KELM_STRING line("Data source objects *IF* the SL will start:");
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        const STORYLINE_DATA_SOURCE& source = sources[i];
        if (!source.object)
            continue;
        line.append(" - ");
        line.append(data_object_type_name(source.type));
        line.append(" (");
        switch (object_kind_of_type(source.type)) {
        case OBJECT_KIND_PLAYER:
            line.append("player) ");
            line.append(static_cast<PLAYER*>(source.object)->get_full_name(false).c_str());
            break;
        case OBJECT_KIND_TEAM:
            line.append("team) ");
            line.append(static_cast<TEAM*>(source.object)->get_team_name(false));
            break;
        case OBJECT_KIND_LEAGUE:
            line.append("league) ");
            line.append(static_cast<LEAGUE*>(source.object)->name.c_str());
            break;
        case OBJECT_KIND_COACH:
        case OBJECT_KIND_OWNER:
            line.append("coach) ");
            line.append(static_cast<COACH*>(source.object)->get_full_name(false).c_str());
            break;
        default:
            line.append(") #Error! Data source type not in list for this debug information");
            break;
        }
        if (source.main_actor)
            line.append(" (main actor)");
    }
    sl_trace(database->world ? &database->world->current_date : nullptr, "start_storyline", line.c_str());
}

}  // namespace

bool storyline_fetch_callback(DATABASE* database, STORYLINE* storyline, STORYLINE_DATA_SOURCE* sources,
                              bool relaxed)
{
    // A storyline without data objects needs nobody, so it succeeds before the database is looked
    // at and the sources stay as they are.
    if (storyline && storyline->data_objects.count == 0)
        return true;
    if (!database)
        return false;
    return fetch_storyline_actors(database, storyline, sources, relaxed);
}

bool fetch_storyline_actors(DATABASE* database, STORYLINE* storyline, STORYLINE_DATA_SOURCE* sources,
                            bool relaxed)
{
    // The first source has to be the story's league; it decides which players, teams and staff can
    // take part.
    if (!database || !database->world || !storyline || !sources || sources[0].type != DATA_OBJECT_LEAGUE ||
        !sources[0].object)
        return false;
    CAST cast;
    cast.database = database;
    cast.storyline = storyline;
    cast.relaxed = relaxed;
    cast.league = static_cast<LEAGUE*>(sources[0].object);

    // The actors the event brought: tested, then taken.
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        const STORYLINE_DATA_SOURCE& given = sources[i];
        if (!given.object || given.type <= DATA_OBJECT_NONE || given.type >= TYPE_SLOTS)
            continue;
        const STORYLINE_DATA_OBJECT* role = relaxed ? nullptr : conditioned_role(storyline, given.type);
        if (role && !accepts(database, *role, given.type, given.object))
            return false;
    }
    bool team_derived = false;
    for (int i = 0; i < STORY_SOURCE_COUNT; ++i) {
        const STORYLINE_DATA_SOURCE& given = sources[i];
        if (!given.object || given.type <= DATA_OBJECT_NONE || given.type >= TYPE_SLOTS)
            continue;
        cast.found[given.type] = FOUND{given.object, given.object_id, given.main_actor};
        if (given.type == DATA_OBJECT_PLAYER && !cast.main_player)
            cast.main_player = static_cast<PLAYER*>(given.object);
        if (given.type == DATA_OBJECT_TEAM && !cast.team)
            cast.team = static_cast<TEAM*>(given.object);
    }
    // The player's team comes first; without a player, the first coach or owner whose team is
    // found gives it.
    if (!cast.team) {
        if (cast.main_player) {
            cast.team = database->get_team(cast.main_player->team_id);
        } else {
            for (int i = 0; i < STORY_SOURCE_COUNT && !cast.team; ++i) {
                const int32_t kind = object_kind_of_type(sources[i].type);
                if (sources[i].object && (kind == OBJECT_KIND_COACH || kind == OBJECT_KIND_OWNER))
                    cast.team = database->get_team(static_cast<COACH*>(sources[i].object)->team_id);
            }
        }
        team_derived = cast.team != nullptr;
    }
    // The loop above tested what the event brought; a team worked out from a person has not been
    // tested yet.
    if (team_derived && !every_role_accepts(cast, DATA_OBJECT_TEAM, cast.team))
        return false;

    // The missing roles, in storyline order.
    for (int32_t i = 0; i < storyline->data_objects.count; ++i) {
        const STORYLINE_DATA_OBJECT* role = storyline->data_object_at(i);
        // A filled slot is skipped, so an actor from the event, or one settled by an earlier role,
        // is not drawn again.
        if (!role || role->type <= DATA_OBJECT_NONE || role->type >= TYPE_SLOTS || cast.found[role->type].object)
            continue;
        // No earlier choice is taken back: one role that stays open ends the whole cast.
        if (!cast_role(cast, *role))
            return false;
    }
    if (cast.team && !cast.found[DATA_OBJECT_TEAM].object)
        cast.fill(DATA_OBJECT_TEAM, cast.team, 0);
    else if (cast.main_player && !cast.found[DATA_OBJECT_TEAM].object)
        if (TEAM* team = database->get_team(cast.main_player->team_id))
            cast.fill(DATA_OBJECT_TEAM, team, 0);

    // The table: the league, the listed roles, then whatever else was found.
    clear_data_sources(sources);
    // Counts the entries in use. There are 16 types and 10 entries, and put drops what no longer
    // fits, which is why the listed roles go in before the rest.
    int used = 0;
    auto put = [&](int32_t type, const FOUND& found, uint8_t main_actor) {
        if (used >= STORY_SOURCE_COUNT)
            return;
        sources[used].object = found.object;
        sources[used].type = type;
        sources[used].object_id = found.id;
        sources[used].main_actor = main_actor;
        ++used;
    };
    // The league stays in entry 0, where this function looks for it.
    put(DATA_OBJECT_LEAGUE, FOUND{cast.league, cast.league->league_id, 0}, 0);
    cast.found[DATA_OBJECT_LEAGUE] = FOUND();
    for (int32_t i = 0; i < storyline->data_objects.count; ++i) {
        const STORYLINE_DATA_OBJECT* role = storyline->data_object_at(i);
        if (!role || role->type <= DATA_OBJECT_LEAGUE || role->type >= TYPE_SLOTS ||
            !cast.found[role->type].object)
            continue;
        // The role's own main-actor flag replaces the one the actor came with.
        put(role->type, cast.found[role->type], role->main_actor);
        // Emptying the slot keeps a type listed twice, and the loop over the rest, from entering
        // the same actor again.
        cast.found[role->type] = FOUND();
    }
    // What is left follows in type order. A storyline that lists a player and a non team mate,
    // with nothing but the league given, ends as league, player, non team mate, team and other
    // team.
    for (int32_t type = 0; type < TYPE_SLOTS; ++type) {
        if (cast.found[type].object)
            put(type, cast.found[type], cast.found[type].main_actor);
    }
    if (gs_sl_trace_mode)
        trace_cast(database, sources);
    return true;
}

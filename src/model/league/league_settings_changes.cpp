/*
 * Checks what the caller asks for, then writes it straight into the LEAGUE, DIVISION or TEAM
 * object concerned; a refusal leaves through refuse(), which stores the reason and returns false.
 * For nation and region, running_game decides between a change made here, which leaves the clubs
 * alone, and a move handed to the league_reshape functions. Structure counts take another path:
 * read_structure_plan fills a plan from the league, and set_structure_count edits a copy of it,
 * has the league rebuilt from that copy and stores the copy back once this succeeds.
 */
#include "model/league/league_settings_changes.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/league_reshape.h"
#include "model/newgame/new_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Stores the pointer and not a copy of the text, so the text must outlive the call; the callers
// here pass literals. On success *why stays untouched, so it means something only after a false.
bool refuse(const char** why, const char* text)
{
    if (why)
        *why = text;
    return false;
}

// The league's clubs as its own database holds them (the editor's database
// need not be the current one).
std::vector<TEAM*> clubs_of(DATABASE* database, const LEAGUE& league)
{
    // A club id the database cannot resolve is left out, so the list can be shorter than the
    // divisions' counts add up to. The list is separate from the divisions, so callers can change
    // clubs while walking it.
    std::vector<TEAM*> clubs;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
        if (const SUB_LEAGUE* sub_league = league.get_sub_league(s))
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    for (int32_t j = 0; j < division->team_ids.count; ++j)
                        if (TEAM* team = database->get_team(division->get_team_id(j)))
                            clubs.push_back(team);
    return clubs;
}

// Gives the address of the member inside the league, so one switch serves both reading and
// writing. The pointer is good only as long as the league is.
KELM_STRING* league_text_of(LEAGUE& league, LEAGUE_TEXT which)
{
    switch (which) {
    case LEAGUE_TEXT_NAME: return &league.name;
    case LEAGUE_TEXT_ABBREVIATION: return &league.abbr;
    case LEAGUE_TEXT_PITCHER_AWARD: return &league.pitcher_award_name;
    case LEAGUE_TEXT_HITTER_AWARD: return &league.hitter_award_name;
    case LEAGUE_TEXT_ROOKIE_AWARD: return &league.rookie_award_name;
    case LEAGUE_TEXT_DEFENSE_AWARD: return &league.defense_award_name;
    case LEAGUE_TEXT_CUSTOM_AWARD: return &league.custom_award_name;
    }
    // Reached by a value that is no enumerator, such as LEAGUE_TEXT(77); the setter turns this
    // null into its refusal.
    return nullptr;
}

KELM_STRING* team_text_of(TEAM& team, TEAM_TEXT which)
{
    switch (which) {
    case TEAM_TEXT_NICKNAME: return &team.nickname;
    case TEAM_TEXT_ABBREVIATION: return &team.abbr;
    case TEAM_TEXT_HISTORICAL_ID: return &team.historical_id;
    case TEAM_TEXT_HISTORICAL_FRANCHISE_ID: return &team.historical_franchise_id;
    }
    return nullptr;
}

// Player origins from the built-in mix only for a league of the USA
// without a home region.
bool builtin_origins(const WORLD& world, const LEAGUE& league)
{
    // Reads the league's ids as they are now, so a setter must store the new nation or region
    // before asking. A league of the USA with region 0 gives true; the same league with region 5
    // gives false.
    return league.region_id == 0 && league.nation_id == world.get_usa_nation_id();
}

}  // namespace

const KELM_STRING* league_text(const LEAGUE& league, LEAGUE_TEXT which)
{
    // The cast only lets the shared lookup be used; nothing is written, and the result is const
    // again for the caller.
    return league_text_of(const_cast<LEAGUE&>(league), which);
}

bool set_league_text(LEAGUE* league, LEAGUE_TEXT which, const char* text, const char** why)
{
    // A missing league and an unknown text both end as a null target, so one test covers them. An
    // empty string is accepted; only a null text is refused.
    KELM_STRING* target = league ? league_text_of(*league, which) : nullptr;
    if (!target || !text)
        return refuse(why, "The league has no such text; nothing was changed.");
    target->set(text);
    return true;
}

const KELM_STRING* team_text(const TEAM& team, TEAM_TEXT which)
{
    return team_text_of(const_cast<TEAM&>(team), which);
}

bool set_team_text(TEAM* team, TEAM_TEXT which, const char* text, const char** why)
{
    KELM_STRING* target = team ? team_text_of(*team, which) : nullptr;
    if (!target || !text)
        return refuse(why, "The club has no such text; nothing was changed.");
    target->set(text);
    return true;
}

bool rename_division(LEAGUE* league, int32_t sub_league, int32_t division, const char* text, const char** why)
{
    // The indexes are not checked here: a null from get_division is what refuses a division the
    // league has not.
    DIVISION* found = league ? league->get_division(sub_league, division) : nullptr;
    if (!found || !text)
        return refuse(why, "The league has no such division; nothing was changed.");
    found->name.set(text);
    return true;
}

bool set_league_level(DATABASE* database, LEAGUE* league, int32_t level, bool running_game, const char** why)
{
    if (!database || !league)
        return refuse(why, "The league is no longer there; nothing was changed.");
    // Must come before the narrowing below: 257 cast to uint8_t would be stored as level 1.
    if (level < LEAGUE_LEVEL_FIRST || level > LEAGUE_LEVEL_LAST)
        return refuse(why, "League Level must be from 1 to 10; nothing was changed.");
    league->league_level = uint8_t(level);
    // Follows the store above because the modifiers go by the league's new level.
    league->set_level_talent_modifiers(database);
    if (running_game)
        for (TEAM* team : clubs_of(database, *league))
            team->level = league->league_level;
    return true;
}

bool set_league_nation(DATABASE* database, LEAGUE* league, int32_t nation_id, bool running_game, const char** why)
{
    if (!database || !database->world || !league)
        return refuse(why, "The league is no longer there; nothing was changed.");
    // The move does its own checking, so its result and its reason go back to the caller as they
    // are.
    if (!running_game)
        return move_league_to_nation(database, league->league_id, nation_id, why);
    if (!database->world->get_nation(nation_id))
        return refuse(why, "There is no such nation; nothing was changed.");
    league->nation_id = nation_id;
    // Comes after nation_id is stored, since builtin_origins reads it from the league.
    league->set_default_player_origins(builtin_origins(*database->world, *league), false);
    return true;
}

bool set_league_region(DATABASE* database, LEAGUE* league, int32_t region_id, bool running_game, const char** why)
{
    if (!database || !database->world || !league)
        return refuse(why, "The league is no longer there; nothing was changed.");
    if (!running_game)
        return move_league_to_region(database, league->league_id, region_id, why);
    // Region 0 stands for no home region, so it skips the lookup and is accepted.
    if (region_id != 0 && !database->world->get_region(region_id))
        return refuse(why, "There is no such region; nothing was changed.");
    league->region_id = region_id;
    league->set_default_player_origins(builtin_origins(*database->world, *league), false);
    return true;
}

bool set_parent_league(DATABASE* database, LEAGUE* league, int32_t parent_league_id, const char** why)
{
    if (!database || !league)
        return refuse(why, "The league is no longer there; nothing was changed.");
    if (parent_league_id != 0) {
        const LEAGUE* parent = database->get_league(parent_league_id);
        if (!parent || !league_may_be_parent_of(*parent, *league))
            return refuse(why, "Only another top league can be the parent league; nothing was changed.");
        // Going from one parent league to another leaves every club's parent_team_id as it was;
        // only the path for 0 below detaches clubs.
        league->parent_league_id = parent_league_id;
        return true;
    }
    league->parent_league_id = 0;
    for (TEAM* team : clubs_of(database, *league)) {
        // The parent club is found through parent_team_id, so it has to drop the affiliate before
        // that id is cleared. If the id leads to no club, the id is still cleared.
        if (TEAM* parent = database->get_team(team->parent_team_id))
            parent->remove_affiliate(team->team_id, true);
        team->parent_team_id = 0;
    }
    return true;
}

bool league_may_be_parent_of(const LEAGUE& parent, const LEAGUE& league)
{
    // Compares ids as well as addresses, so a second object carrying the same league_id is refused
    // too.
    return &parent != &league && parent.league_id != league.league_id && !parent.deleted &&
           parent.parent_league_id == 0;
}

void read_structure_plan(const LEAGUE& league, NEW_GAME_COUNTS* plan)
{
    if (!plan)
        return;
    // Gives every entry a usable value before the league's own counts overwrite theirs. If a
    // league of 2 divisions is later raised to 3, the third therefore gets 2 clubs.
    for (int32_t& count : plan->counts)
        count = 2;
    // An empty league still counts as one sub-league, which keeps the plan within the range
    // set_structure_count accepts.
    const int32_t sub_leagues = std::clamp(league.sub_leagues.count, 1, LEAGUE_MAX_SUB_LEAGUES);
    plan->counts[0] = sub_leagues;
    for (int32_t s = 0; s < LEAGUE_MAX_SUB_LEAGUES; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        if (!sub_league)
            continue;
        // Entry 0 holds the number of sub-leagues, so the divisions of sub-league s are at 1 + s.
        plan->counts[1 + s] = std::clamp(sub_league->divisions.count, 1, NEW_GAME_COUNTS::DIVISION_SLOTS);
        for (int32_t d = 0; d < NEW_GAME_COUNTS::DIVISION_SLOTS; ++d)
            if (const DIVISION* division = sub_league->get_division(d))
                plan->teams(s, d) = division->team_ids.count;
    }
}

bool set_structure_count(DATABASE* database, int32_t league_id, NEW_GAME_COUNTS* plan, STRUCTURE_COUNT which,
                         int32_t sub_league, int32_t division, int32_t count, const char** why)
{
    if (!plan)
        return refuse(why, "There is no structure to change; nothing was changed.");
    // The plan comes from the caller, so its counts are clamped before they serve as limits for
    // the indexes.
    const int32_t sub_leagues = std::clamp(plan->counts[0], 1, LEAGUE_MAX_SUB_LEAGUES);
    const bool sub_league_in_plan = sub_league >= 0 && sub_league < sub_leagues;
    // The order of the tests matters: counts[1 + sub_league] is read only once sub_league is known
    // to be in the plan.
    const bool division_in_plan =
        sub_league_in_plan && division >= 0 &&
        division < std::clamp(plan->counts[1 + sub_league], 1, NEW_GAME_COUNTS::DIVISION_SLOTS);
    // All edits go to this copy, so each refusal below leaves the caller's plan as it was.
    NEW_GAME_COUNTS changed = *plan;
    switch (which) {
    case STRUCTURE_SUB_LEAGUES:
        if (count < 1 || count > LEAGUE_MAX_SUB_LEAGUES)
            return refuse(why, "Number of Sub Leagues must be from 1 to 2; nothing was changed.");
        changed.counts[0] = count;
        // The second sub-league starts as a copy of the first.
        changed.counts[2] = changed.counts[1];
        // Copies all division slots and not just those in use, so slots added later start alike in
        // both sub-leagues.
        for (int32_t d = 0; d < NEW_GAME_COUNTS::DIVISION_SLOTS; ++d)
            changed.teams(1, d) = changed.teams(0, d);
        break;
    case STRUCTURE_DIVISIONS:
        if (!sub_league_in_plan)
            return refuse(why, "The league has no such sub-league; nothing was changed.");
        if (count < 1 || count > NEW_GAME_COUNTS::DIVISION_SLOTS)
            return refuse(why, "Number of Divisions must be from 1 to 50; nothing was changed.");
        // Only the number of divisions changes. Going from 2 to 3 brings in the club count the
        // plan already holds for the third slot.
        changed.counts[1 + sub_league] = count;
        break;
    case STRUCTURE_TEAMS:
        if (!division_in_plan)
            return refuse(why, "The league has no such division; nothing was changed.");
        if (count < LEAGUE_MIN_CLUBS || count > LEAGUE_MAX_CLUBS)
            return refuse(why, "Number of Teams in Division must be from 2 to 50; nothing was changed.");
        changed.teams(sub_league, division) = count;
        break;
    default:
        return refuse(why, "There is no such count; nothing was changed.");
    }
    // The league is rebuilt before the plan is stored, so a refused reshape leaves the two in
    // agreement; the reason then comes from the reshape.
    if (!reshape_fictional_league(database, league_id, changed, why))
        return false;
    *plan = changed;
    return true;
}

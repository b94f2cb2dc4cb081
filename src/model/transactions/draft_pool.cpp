// The pool of a draft: who may be taken, by the rules of each kind of draft,
// in the order of the database's player list.

#include <memory>
#include <unordered_set>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_common.h"
#include "model/transactions/draft_kept_pool.h"
#include "model/transactions/expansion_protection.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace draft_common {

// Null means the draft belongs to one league alone: the id is 0 or less, no database is loaded, or
// the association exists but does not share its amateur draft. Callers then fall back to
// draft.league_id.
const ASSOCIATION* common_association(const DRAFT& draft)
{
    if (draft.association_id <= 0 || current_database == nullptr)
        return nullptr;
    const ASSOCIATION* association = current_database->get_association(draft.association_id);
    return association && association->shared_amateur_draft ? association : nullptr;
}

LEAGUE* league_by_id(int32_t league_id)
{
    return current_database && league_id > 0 ? current_database->get_league(league_id) : nullptr;
}

// A deleted team comes back as null, so one null check in a caller covers an id of 0, a missing
// database and a club that is gone.
TEAM* team_by_id(int32_t team_id)
{
    TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

// The league whose draft date and foreigner rules govern the whole draft. In a shared draft that
// is the association's first league; without one, the draft's own league.
LEAGUE* draft_league(const DRAFT& draft)
{
    if (const ASSOCIATION* association = common_association(draft))
        if (LEAGUE* first = association->get_first_league())
            return first;
    return league_by_id(draft.league_id);
}

std::vector<LEAGUE*> draft_leagues(const DRAFT& draft)
{
    std::vector<LEAGUE*> leagues;
    if (const ASSOCIATION* association = common_association(draft)) {
        PTRARRAY list;
        association->get_leagues(&list);
        LEAGUE* first = association->get_first_league();
        // The first league goes in front and the loop below skips it, so it leads the list and
        // appears once even though get_leagues may return it too.
        if (first)
            leagues.push_back(first);
        for (int32_t i = 0; i < list.count; ++i) {
            auto* league = static_cast<LEAGUE*>(list.get(i));
            if (league && league != first)
                leagues.push_back(league);
        }
        // A shared draft whose association yields no league falls through to the draft's own
        // league, as draft_league does.
        if (!leagues.empty())
            return leagues;
    }
    if (LEAGUE* own = league_by_id(draft.league_id))
        leagues.push_back(own);
    return leagues;
}

bool is_draft_league_id(const DRAFT& draft, int32_t league_id)
{
    if (league_id <= 0)
        return false;
    for (const LEAGUE* league : draft_leagues(draft))
        if (league->league_id == league_id)
            return true;
    return false;
}

std::vector<TEAM*> draft_teams(const DRAFT& draft)
{
    std::vector<TEAM*> teams;
    PTRARRAY list;
    for (const LEAGUE* league : draft_leagues(draft)) {
        league->get_teams(&list, true);
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* team = static_cast<TEAM*>(list.get(i)); team && !team->deleted)
                teams.push_back(team);
    }
    return teams;
}

// Zero marks an empty place, so gaps in the list do not matter: 7, 0, 9 counts as two players.
int32_t count_roster_list(const TEAM& team)
{
    int32_t count = 0;
    for (int32_t id : team.rosters[ROSTER_ALL])
        count += id != 0;
    return count;
}

// A missing league and a limit of 0 both give 25.
int32_t active_limit(const LEAGUE* league)
{
    return league && league->rules_active_roster_limit ? league->rules_active_roster_limit : 25;
}

bool is_inactive(const LEAGUE* league)
{
    return league == nullptr || league->deleted;
}

}  // namespace draft_common

using namespace draft_common;

namespace {

bool contains(const std::vector<int32_t>& ids, int32_t id)
{
    // The test for id > 0 keeps an unset league id from matching, so a league that feeds nobody is
    // not taken for a feeder.
    for (int32_t each : ids)
        if (each == id && id > 0)
            return true;
    return false;
}

// Path B of the first-year draft: an amateur of a league that feeds the
// draft, past the league's age limit at the draft date; one who left that
// league only in the year he is one past it.
bool eligible_by_feeder(const std::vector<int32_t>& draft_ids, const LEAGUE& d, const PLAYER& player)
{
    if (player.retired || player.hidden)
        return false;
    const int32_t own_id = player.league_id != 0 ? player.league_id : player.last_league_id;
    if (own_id == 0)
        return false;
    // The current league is tried first and the last one only if that gives nothing, so a player
    // who has left is still judged by the league he came from.
    const LEAGUE* feeder = league_by_id(player.league_id);
    if (feeder == nullptr)
        feeder = league_by_id(player.last_league_id);
    if (feeder == nullptr || is_inactive(feeder)
        || !(contains(draft_ids, feeder->feeding_league_id) || contains(draft_ids, feeder->feeding_into_league_id)))
        return false;
    // Age is reckoned from the birth date to the draft date, not taken from the player's age
    // field, so the answer does not shift with the day the pool is built.
    const int32_t age = player.date_of_birth.years_between(d.draft_date);
    const int32_t maximum = feeder->roster_age_maximum;
    if (age <= maximum)
        return false;
    // With a limit of 21, a player still in the league qualifies at 22, 23 and later. One who has
    // left qualifies at 22 only, since 23 is more than 21 + 1.
    return player.league_id != 0 || age <= maximum + 1;
}

// Path A of the first-year draft and the inaugural draft's rule: declared
// for the draft of one of its leagues, and let by the foreigner rules.
bool declared_for(const PLAYER& player, const std::vector<int32_t>& draft_ids, const LEAGUE& d, bool first_year)
{
    // A draft_league_id of 0 names no league, so such a player may enter any draft; otherwise the
    // id must be among the draft's leagues.
    return !player.retired && !player.hidden && player.draft_eligible &&
           (player.draft_league_id == 0 || contains(draft_ids, player.draft_league_id)) &&
           d.check_foreigner_rules(player.id, 0, false, first_year);
}

}  // namespace

// While a kept pool exists it alone answers, and eligible_players is not consulted. Otherwise the
// list is scanned for the same pointer.
bool DRAFT::is_in_pool(const PLAYER* player) const
{
    if (kept_pool)
        return kept_pool->holds(player);
    for (int32_t i = 0; i < eligible_players.count; ++i)
        if (eligible_players.get(i) == player)
            return true;
    return false;
}

void DRAFT::build_eligible_player_list()
{
    // Emptied before any check, so each early return below leaves an empty pool rather than an old
    // one.
    eligible_players.remove_all();
    const DATABASE* database = current_database;
    const LEAGUE* own = league_by_id(league_id);
    if (database == nullptr || own == nullptr)
        return;
    const PTRARRAY& players = database->players;

    if (draft_type == DRAFT_TYPE_EXPANSION) {
        for (int32_t i = 0; i < players.count; ++i) {
            auto* player = static_cast<PLAYER*>(players.get(i));
            if (!player || player->deleted || player->retired || player->hidden || player->draft_protected)
                continue;
            if (!own->check_foreigner_rules(player->id, 0, false, false))
                continue;
            const TEAM* organisation = team_by_id(player->organization_id);
            if (organisation == nullptr || organisation->expansion_flag)
                continue;
            // Either link is enough: a player in another league still counts if his organisation
            // belongs to this one.
            if (player->league_id != league_id && organisation->league_id != league_id)
                continue;
            if (is_auto_protected(*player, *own))
                continue;
            // players_drafted counts the club's losses in this expansion draft.
            if (own->expansion_pick_limit != 0 && organisation->players_drafted >= own->expansion_pick_limit)
                continue;
            eligible_players.add(player);
        }
        return;
    }

    if (draft_type == DRAFT_TYPE_FREE_AGENT) {
        // Collected once for all teams, so the loop over the players needs a single lookup for
        // each of them.
        std::unordered_set<int32_t> unsigned_picks;
        for (int32_t t = 0; t < database->teams.count; ++t)
            if (const auto* team = static_cast<const TEAM*>(database->teams.get(t)))
                for (int32_t k = 0; k < team->unsigned_draft_picks.count; ++k)
                    if (const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(k)))
                        unsigned_picks.insert(*id);
        for (int32_t i = 0; i < players.count; ++i) {
            auto* player = static_cast<PLAYER*>(players.get(i));
            if (player && !player->deleted && !player->retired && !player->hidden && player->free_agent
                && !unsigned_picks.count(player->id) && own->check_foreigner_rules(player->id, 0, false, false))
                eligible_players.add(player);
        }
        return;
    }

    if (draft_type != DRAFT_TYPE_FIRST_YEAR && draft_type != DRAFT_TYPE_INAUGURAL)
        return;
    const LEAGUE* d = draft_league(*this);
    if (d == nullptr)
        return;
    const bool first_year = draft_type == DRAFT_TYPE_FIRST_YEAR;
    // Gathered before the loop because draft_leagues builds a new list at each call.
    std::vector<int32_t> draft_ids;
    for (const LEAGUE* league : draft_leagues(*this))
        draft_ids.push_back(league->league_id);
    // A first-year pick who is still negotiating his bonus sits on his
    // club's awaiting list and is nobody's to draft again.
    std::unordered_set<int32_t> unsigned_picks;
    if (first_year)
        for (int32_t t = 0; t < database->teams.count; ++t)
            if (const auto* team = static_cast<const TEAM*>(database->teams.get(t)))
                for (int32_t k = 0; k < team->unsigned_draft_picks.count; ++k)
                    if (const auto* id = static_cast<const int32_t*>(team->unsigned_draft_picks.get(k)))
                        unsigned_picks.insert(*id);
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted || (first_year && unsigned_picks.count(player->id)))
            continue;
        // The feeder path is open to the first-year draft only. Joining the two tests with "or"
        // adds a player once even if both let him in.
        if (declared_for(*player, draft_ids, *d, first_year) ||
            (first_year && eligible_by_feeder(draft_ids, *d, *player)))
            eligible_players.add(player);
    }
}

// Asks for one player what build_eligible_player_list asks of all in an inaugural draft, through
// the same declared_for, so the two answers stay in step. Other kinds of draft admit nobody this
// way.
bool DRAFT::admits_to_pool(const PLAYER& player) const
{
    const LEAGUE* d = draft_league(*this);
    if (d == nullptr || player.deleted || draft_type != DRAFT_TYPE_INAUGURAL)
        return false;
    std::vector<int32_t> draft_ids;
    for (const LEAGUE* league : draft_leagues(*this))
        draft_ids.push_back(league->league_id);
    return declared_for(player, draft_ids, *d, false);
}

void DRAFT::keep_pool()
{
    // A second call changes nothing: the pool stays as it was first kept.
    if (draft_type != DRAFT_TYPE_INAUGURAL || kept_pool)
        return;
    kept_pool = std::make_unique<DRAFT_KEPT_POOL>(eligible_players);
    for (int32_t i = 0; i < picks.count; ++i) {
        const int32_t round = static_cast<const DRAFT_PICK*>(picks.get(i))->round;
        if (round < 0)
            continue;
        // The round itself is the index, so a pick of round 3 needs at least four entries, 0 to 3.
        // Negative rounds were skipped above because the cast would turn them into huge indexes.
        if (size_t(round) >= kept_pool->picks_in_round.size())
            kept_pool->picks_in_round.resize(size_t(round) + 1, 0);
        ++kept_pool->picks_in_round[size_t(round)];
    }
}

void DRAFT::release_kept_pool()
{
    if (!kept_pool)
        return;
    // Dropped before the rebuild, so that is_in_pool goes back to eligible_players, which is then
    // filled from the players as they stand now.
    kept_pool.reset();
    build_eligible_player_list();
}

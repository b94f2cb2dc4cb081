// A team's claim on a player on waivers: whether it stands against the
// claim he already carries, and who hears of it. The league's daily waiver
// step later hands him to the team whose claim he carries.

#include <cmath>
#include <cstdlib>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Within this many days of opening day last season's records rank the claims.
constexpr int32_t LAST_SEASON_DAYS = 30;

TEAM* find_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// The player's mark that a human manager put him on waivers from his menu:
// the stored flag the roster transactions keep for it.
uint8_t& waived_by_human(PLAYER& player)
{
    return player.extra_flag_b;
}

// The claim priority of a team: its winning percentage in thousandths, last
// season's early in the season (a former expansion club that picks first in
// the next draft counts 0 there). A lower record claims first.
int64_t claim_record(TEAM& team, bool use_last_season)
{
    if (!use_last_season)
        return std::llround(team.standing.pct * 1000.0);
    team.update_last_season_pct();
    return team.draft_mark ? 0 : team.playoff_sort_key;
}

bool early_in_season(const TEAM& team)
{
    const LEAGUE* league = current_database->get_league(team.league_id);
    const WORLD* world = current_database->world;
    if (!league || !world)
        return false;
    return world->current_date.days_since(league->start_date) <= LAST_SEASON_DAYS;
}

}  // namespace

bool TEAM::claim_player_off_waivers(PLAYER* player)
{
    if (!player || !current_database)
        return false;
    TEAM* owner = find_team(player->team_id);
    if (!owner) {
        // Nobody to take him from: he comes out of waivers and any
        // designation as a player to be signed.
        player->just_signed = 1;
        player->is_on_waivers = 0;
        player->designated_for_assignment = 0;
        player->irrevocable_waivers = 0;
        player->rehab_interrupted = 0;
        player->claimed_team_id = 0;
        player->days_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->days_on_dfa_left = 0;
        return false;
    }
    if (!player->irrevocable_waivers && waived_by_human(*player)) {
        // A manager's revocable waiver is pulled back as soon as anyone claims.
        player->is_on_waivers = 0;
        waived_by_human(*player) = 0;
        player->claimed_team_id = 0;
        player->days_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->waiver_revoked_today = 1;
        return false;
    }
    if (!owner_approves_contract(&player->contract))
        return false;
    if (owner->parent_team_id > 0)
        owner = find_team(owner->parent_team_id);

    TEAM* claimant = find_team(player->claimed_team_id);
    if (claimant == this)
        return true;
    if (claimant) {
        if (get_parent_league(league_id, current_database) != get_parent_league(claimant->league_id, current_database))
            return false;
        // A claim from the player's own sub-league is not displaced from
        // outside it.
        const TEAM* organization = find_team(player->organization_id);
        if (organization && organization->sub_league_id == claimant->sub_league_id &&
            sub_league_id != claimant->sub_league_id)
            return false;
        const bool last_season = early_in_season(*this);
        if (claim_record(*claimant, last_season) <= claim_record(*this, last_season))
            return false;
    }
    if (!player->is_on_waivers)
        return false;
    if (claimant && claimant->human_team)
        compose_waiver_claim_invalid(claimant, player);
    player->claimed_team_id = team_id;
    if (owner && owner->human_team && owner->human_id > 0)
        compose_waiver_claim_notice(owner, this, player);
    return true;
}

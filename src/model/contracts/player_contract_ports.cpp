// Least version: the contract rules the league's contract passes call, each
// standing in for the contract demand and service-time rules until they are
// built. remove_from_team is whole: a player leaving his club and
// organisation, without the transaction lines its callers write.

#include <algorithm>

#include "model/contracts/contract_offer.h"
#include "model/contracts/fan_reaction.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

// Least version: a three-year major contract of the league's season, salaries
// left to the caller.
PLAYER_CONTRACT PLAYER::make_draft_contract(const LEAGUE* league) const
{
    PLAYER_CONTRACT contract;
    contract.player_id = id;
    contract.is_major = 1;
    contract.years = 3;
    if (league) {
        contract.contract_league_id = league->league_id;
        contract.season_year = league->season_year;
    }
    return contract;
}

void PLAYER::remove_from_team(TEAM* team, bool clear_contract, bool fan_effect)
{
    DATABASE* database = current_database;
    if (team)
        team->remove_player_from_roster_lists(true, this, true);
    TEAM* own = team_id != 0 && database ? database->get_team(team_id) : nullptr;
    if (own && own != team)
        own->remove_player_from_roster_lists(true, this, true);

    // The fans' reaction to his leaving; the mark keeps a later signing from
    // charging the same loss twice.
    if (fan_effect && team && team->parent_team_id == 0 && !injury_career_ending && team_id == team->team_id) {
        apply_fan_reaction(team, this, true, false);
        fan_loss_applied = 1;
    }

    const int32_t league_for_position = team ? team->league_id : league_id;
    make_free_agent();
    clear_contract_offers();
    events.remove_all();

    is_on_waivers = 0;
    designated_for_assignment = 0;
    rehab_interrupted = 0;
    days_on_waivers = 0;
    days_on_waivers_left = 0;
    days_on_dfa_left = 0;
    irrevocable_waivers = 0;
    was_traded = 0;
    trade_status = 0;
    playoff_eligible = 0;
    playoff_reserve = 0;
    keep_on_40_man = 0;
    exempt_from_40_man = 0;
    is_on_dl = 0;
    is_on_dl60 = 0;
    injury_dl_left = 0;
    unavailable_days = 0;  // the manager's "bench him for X days"
    strategy_pitch_count = 0;
    for (int16_t& value : pitching_role_values)
        value = 0;
    rehab_days_left = 0;

    // Without a club he is listed by what he played of late.
    const int32_t code = update_current_stats_summary(league_for_position);
    if (code > 10 && code <= 13) {
        position = 1;
        role = uint8_t(code);
    } else if (position != 1 && code >= 2 && code <= 10) {
        position = uint8_t(code);
    }

    if (clear_contract) {
        draft_protected = 0;
        claimed_team_id = 0;
        contract = PLAYER_CONTRACT();
        contract.is_major = 0;
        contract.player_id = id;
        contract_extension = PLAYER_CONTRACT();
        contract_extension.player_id = id;
        morale = 0;
        morale_player_performance = 0;
        morale_team_performance = 0;
        morale_team_transactions = 0;
        morale_player_role = 0;
        must_be_active = 0;
        rule_5_original_team_id = 0;
    }
}

// The raises for extensions, greed, awards and the floors are the renewal's
// own; the demand is the player's for this league alone, taken as
// arbitration- or free-agency-eligible.
void LEAGUE::create_renewal_contract(const PLAYER* player, PLAYER_CONTRACT* contract, bool arbitration) const
{
    if (!player || !contract)
        return;
    PLAYER_CONTRACT renewal;
    PLAYER::get_demanded_contract(player->id, &renewal, league_id, true, true);
    renewal.player_id = player->id;
    renewal.years = 1;
    renewal.current_year = 0;
    renewal.contract_league_id = league_id;
    renewal.season_year = season_year + 1;
    for (int32_t year = 1; year < PLAYER_CONTRACT_MAX_YEARS; ++year)
        renewal.salary[year] = 0;
    double salary = renewal.salary[0];

    const PLAYER_CONTRACT& extension = player->contract_extension;
    if (extension.get_average_salary() > 0 && extension.years > 0 && extension.years <= PLAYER_CONTRACT_MAX_YEARS
        && extension.salary[extension.years - 1] > salary)
        salary = round_to_int(extension.salary[extension.years - 1] * 1.1);

    double factor = 1.0;
    if (arbitration)
        factor += player->personality_greed * 0.0025;
    for (int32_t i = 0; i < player->awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.get(i));
        if (!award || award->league_id != league_id)
            continue;
        switch (award->award_id) {
        case 4:
        case 5: factor += 0.15; break;
        case 6: factor += 0.1; break;
        case 7:
        case 9: factor += 0.05; break;
        default: break;
        }
    }
    if (factor > 1.25)
        factor = 1.25;

    int64_t renewed = round_to_int(salary * factor);
    const int64_t top = rules_player_salary[6];
    if (top < renewed)
        renewed = top + renewed / 20;
    const double minimum = rules_minimum_salary;
    renewed = std::max<int64_t>(renewed, round_to_int(player->contract.salary[0] * 1.05));
    renewed = std::max<int64_t>(renewed, round_to_int(factor * 1.5 * minimum));
    if (arbitration)
        renewed = std::max<int64_t>(renewed, round_to_int(factor * 2.0 * minimum));
    renewal.salary[0] = static_cast<int32_t>(std::min<int64_t>(renewed, INT32_MAX));
    *contract = renewal;
}

// Least version: the rating as it is.
int32_t LEAGUE::grade_rating_for_position(int32_t rating, int32_t /*position*/) const { return rating; }

void CONTRACT_OFFER::prepare(int32_t kind, int32_t team_id, int32_t for_player_id, bool minimum_terms)
{
    // Addressed first: the club it had is still there to be told.
    readdress_offer(*this, team_id);
    static_cast<PLAYER_CONTRACT&>(*this) = PLAYER_CONTRACT();
    offer_kind = static_cast<uint8_t>(kind);
    player_id = for_player_id;
    contract_team_id = team_id;
    set_offer_date_today();
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    const LEAGUE* league = team ? get_parent_league(team->league_id, current_database) : nullptr;
    if (!league)
        return;
    contract_league_id = league->league_id;
    const bool offseason = league->league_state >= LEAGUE_STATE_OFFSEASON;
    if (kind == OFFER_KIND_EXTENSION) {
        // An extension starts when the running contract ends; in the
        // offseason before any free-agency filing the running contract
        // still holds its finished season.
        const PLAYER* player = current_database->get_player(for_player_id);
        const int32_t left = player ? player->contract.years - player->contract.current_year : 0;
        season_year = left + league->season_year;
        WORLD* world = current_database->world;
        if (offseason && !(world && world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, 0, 0)))
            ++season_year;
    } else {
        season_year = league->season_year + (offseason ? 1 : 0);
    }
    if (minimum_terms) {
        years = 1;
        salary[0] = static_cast<int32_t>(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX));
    }
}

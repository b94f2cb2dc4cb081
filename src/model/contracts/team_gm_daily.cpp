// The daily general-manager steps of a team: its players' satisfaction, its
// waiver claims, the trimming of its organisation and the free agency that
// contract clauses grant.

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

constexpr int32_t HISTORY_GENERAL = 0;
// The clause frees its holder this many days into the regular season.
constexpr int32_t CLAUSE_FREE_AGENCY_DAY = 30;

}  // namespace

void TEAM::process_player_satisfaction()
{
    // Least version: nobody's playing time is weighed yet; no morale moves,
    // complaints, trade demands, extension requests or retirements.
}

bool TEAM::ai_claim_waiver_players()
{
    // Least version: claims nobody; the computer's waiver claims come with
    // the organisation trimming.
    return false;
}

bool TEAM::ai_trim_organization()
{
    // Least version: releases nobody; the trimming of organisations comes
    // with its own rules.
    return false;
}

bool TEAM::grant_contract_clause_free_agency()
{
    if (parent_team_id != 0 || current_database == nullptr || current_database->world == nullptr)
        return false;
    DATABASE* database = current_database;
    const LEAGUE* league = database->get_league(league_id);
    if (league == nullptr || !league->rules_financials || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return false;
    if (database->world->current_date.days_since(league->start_date) != CLAUSE_FREE_AGENCY_DAY)
        return false;

    build_organization_list();
    std::vector<PLAYER*> freed;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (p && !p->contract.is_major && p->contract.major_league_option)
            freed.push_back(p);
    }
    const std::string organization = get_html_link(false);
    for (PLAYER* p : freed) {
        const std::string label = std::string(player_position_text(*p)) + " " + p->get_html_link();
        if (TEAM* current = database->get_team(p->team_id)) {
            const std::string line = "Lost " + label + ", he was granted free agency because of a contract clause.\n";
            current->daily_texts[0].append(line.c_str());
        }
        p->remove_from_team(this, true, true);
        p->fa_compensation_class = 0;
        p->offered_arbitration = 0;
        add_transaction_line(("Granted " + label + " free agency because of a contract clause.\n").c_str(), false,
                             true);
        p->clear_strategy_overrides();
        p->add_history_line(("Was granted free agency by the " + organization + " organization.").c_str(),
                            HISTORY_GENERAL);
    }
    return !freed.empty();
}

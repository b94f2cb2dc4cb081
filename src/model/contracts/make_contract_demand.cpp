// The contract a player asks for when a team takes him in a draft.

#include "model/contracts/player_contract.h"
#include "model/player/player.h"

// Least version: the demanded contract of his contract status, with the team,
// first season and no bonuses; the team's own pull on the demand comes with
// the contract rules.
PLAYER_CONTRACT PLAYER::make_contract_demand(int32_t for_league_id, int32_t for_team_id, int32_t season_year)
{
    PLAYER_CONTRACT contract(for_league_id);
    PLAYER::get_demanded_contract(id, &contract, for_league_id, false, false);
    contract.contract_team_id = for_team_id;
    contract.player_id = id;
    contract.contract_league_id = for_league_id;
    contract.season_year = season_year;
    contract.signing_bonus = 0;
    contract.minimum_pa = 0;
    contract.minimum_pa_bonus = 0;
    contract.minimum_ip = 0;
    contract.minimum_ip_bonus = 0;
    contract.mvp_bonus = 0;
    contract.cyyoung_bonus = 0;
    contract.allstar_bonus = 0;
    return contract;
}

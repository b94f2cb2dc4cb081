// The teams' contract decisions that the season calendar asks for.

#include "model/contracts/contract_options.h"
#include "model/contracts/player_contract.h"
#include "model/player/player.h"
#include "model/team/team.h"

// Least version: does nothing; the computer's extension offers come with the
// general managers' AI.
void TEAM::ai_offer_extensions(bool, bool) {}

// Least version: does nothing; the computer's international-complex review
// comes with the general managers' AI.
void TEAM::manage_international_complex(bool) {}

void TEAM::release_temporary_players()
{
    for (int32_t i = game_roster_list.count - 1; i >= 0; i--) {
        const PLAYER* player = static_cast<const PLAYER*>(game_roster_list.get(i));
        if (player && player->temporary_player)
            game_roster_list.remove_at(i);
    }
}

// Least version: the option year stays and the option is marked decided;
// the messages and roster consequences come with the contract rules.
void TEAM::execute_contract_option(PLAYER* player, bool)
{
    if (!player)
        return;
    int32_t slot = option_slot_due(player->contract);
    if (slot >= 0)
        player->contract.option_type[slot] = 0;
}

// Least version: the contract ends with this season and the option is
// marked decided; the buyout and messages come with the contract rules.
void TEAM::void_contract_option(PLAYER* player, bool)
{
    if (!player)
        return;
    PLAYER_CONTRACT& contract = player->contract;
    int32_t slot = option_slot_due(contract);
    if (slot < 0)
        return;
    contract.option_type[slot] = 0;
    contract.years = static_cast<uint8_t>(contract.current_year + 1);
}


// Least version: converts nobody; the call-ups keep the contracts they have
// until the contract rules give them major-league terms.
void TEAM::convert_to_major_league_contracts() {}

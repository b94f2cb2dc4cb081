// The teams' contract decisions that the season calendar asks for.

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

// Least version: converts nobody; the call-ups keep the contracts they have
// until the contract rules give them major-league terms.
void TEAM::convert_to_major_league_contracts() {}

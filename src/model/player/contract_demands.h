#pragma once
// Whether a free agent's demand of a team is a major-league deal, without
// working out the money: the clubs scan the whole market for minor-league
// depth every day and read only that of each demand.

#include <cstdint>

class PLAYER;

// The is_major of the free-agent demand the player makes of the team
// (PLAYER::get_demanded_offer without personality, any league): the
// demand's own reading of his market contract, prospect grades and
// minor-league deal type, nothing else.
bool demands_major_league_deal(PLAYER& player, int32_t for_team_id);

// The same answer for a caller that has just asked
// player.minor_league_deal_type(for_team_id, true) (flagged_deal) and changed
// nothing since: the deal type is not asked again where nothing could have
// changed it. Every club's depth scan asks both of each young free agent.
bool demands_major_league_deal_after(PLAYER& player, int32_t for_team_id, int32_t flagged_deal);

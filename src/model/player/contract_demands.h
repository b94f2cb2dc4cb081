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

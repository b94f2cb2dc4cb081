#pragma once
// The league office's letters about the draft-pick compensation of a
// free-agent signing: to the club that signed him and to the club he left.

#include <cstdint>

class PLAYER;
class TEAM;

// "Compensation For Signing of <player>" to the signing team's manager: the
// pick of the round it gives up (the first round under the modern rules).
void compose_compensation_lost(PLAYER* player, TEAM* signing, TEAM* former, int32_t round);
// "Compensation For Signing of <player> Received!" to the former team's
// manager: the pick of the round (0: none) and a supplemental pick.
void compose_compensation_received(PLAYER* player, TEAM* signing, TEAM* former, int32_t round);

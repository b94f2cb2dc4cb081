#pragma once
// The computer's trade proposals of one daily pass of a league: the teams
// and players that may be traded, gathered once, and the seven proposal
// patterns run over them.

#include <cstdint>

#include "platform/ptrarray.h"

class LEAGUE;
class TRADE;

class AI_TRADE_CONTEXT {
public:
    // Gathers the league's trading teams and players; false when there is
    // nothing to propose. Incomplete: false until the proposal patterns
    // are built.
    bool prepare(LEAGUE* league);
    // Runs proposal pattern 1..7; true when it made a trade. Incomplete:
    // proposes nothing yet.
    bool propose(int32_t pattern);

    PTRARRAY teams;
    PTRARRAY players;
    PTRARRAY other_players;
};

// Carries out an accepted trade (waivers first where the rules ask);
// false when it was not made. Incomplete: makes no trade yet and leaves the
// trade as it was.
bool make_trade(TRADE* trade);

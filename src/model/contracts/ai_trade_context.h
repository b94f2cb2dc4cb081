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
    // Least version: gathers the league's trading teams and players; false
    // when there is nothing to propose, and false until the proposal
    // patterns are built.
    bool prepare(LEAGUE* league);
    // Least version: runs proposal pattern 1..7; true when it made a trade.
    // Proposes nothing yet.
    bool propose(int32_t pattern);

    PTRARRAY teams;
    PTRARRAY players;
    PTRARRAY other_players;
};

// Least version: carries out an accepted trade (waivers first where the
// rules ask); false when it was not made. Makes no trade yet and leaves the
// trade as it was.
bool make_trade(TRADE* trade);

#pragma once
// Switches of the roster transactions that reach across teams.

#include <cstdint>

// Raised by the team page around the actions that hand one team's roster
// work to the computer (set up this roster, manage this minor-league
// system) and lowered right after; while raised, a team's
// prevent_any_moves does not keep the computer out.
extern bool user_move_override;

// The kinds of decision TEAM::ai_may_manage is asked about; each is a
// delegation switch of the human manager.
enum AI_DECISION_KIND : int32_t {
    AI_KIND_ROSTER_MOVES = 0,
    AI_KIND_LINEUPS = 1,
    AI_KIND_MINOR_SIGNINGS = 2,
    AI_KIND_TRANSACTIONS = 3,
    AI_KIND_TRADES = 4,
    AI_KIND_MINOR_LINEUPS = 5,
    AI_KIND_MINOR_PROMOTIONS = 6,
};

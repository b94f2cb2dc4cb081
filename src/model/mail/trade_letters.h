#pragma once
// The letters of the trade talks between general managers.

#include <cstdint>

class TEAM;
class TRADE;

// The answering general manager's reply to the proposing team's human
// manager: "ACCEPTED!" for a code of 0 or more, else "NO WAY!" with his
// quote and, in a refusal, up to ten of the proposer's players any one of
// whom would turn the deal; an accepted trade waits 14 days for the human.
void compose_trade_reaction(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code);
// A computer general manager's offer to the receiving team's human manager.
void compose_trade_proposal(TEAM* proposing, TEAM* receiving, TRADE* trade);

// Watches every reaction (set by tests; null: nothing is called).
using TRADE_LETTER_OBSERVER = void (*)(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code);
extern TRADE_LETTER_OBSERVER trade_letter_observer;

#pragma once
// The letters of the trade talks between general managers.

#include <cstdint>

class TEAM;
class TRADE;

// Least version: "Reaction to Trade Proposal from " the answering team:
// "ACCEPTED!" for a code of 0 or more, else "NO WAY!", to the proposing
// team's human manager. The letter's text is not written yet; the call is
// only handed to the observer.
void compose_trade_reaction(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code);

// Watches every reaction (set by tests; null: nothing is called).
using TRADE_LETTER_OBSERVER = void (*)(TEAM* proposing, TEAM* answering, TRADE* trade, int32_t code);
extern TRADE_LETTER_OBSERVER trade_letter_observer;

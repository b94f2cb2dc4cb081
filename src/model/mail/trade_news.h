#pragma once
// The league news of a completed trade.

#include <cstdint>

class PLAYER;
class TEAM;
class TRADE;

// The news of the trade: a blockbuster when both sides give a star of
// ability tier 6 or more. The new message's id; 0, and nothing sent, when
// a team or the first team's league is missing.
int32_t send_trade_news(const TRADE* trade);

// The news that a player wants to be traded (the satisfaction step calls
// it for a player of ability tier 4 or more); the body only when the text
// database gives one.
void send_trade_demand_news(PLAYER* player, TEAM* team);

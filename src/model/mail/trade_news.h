#pragma once
// The news of trades and of players who want one.

class PLAYER;
class TEAM;

// The rumour that the player demands a trade from the team, to the news;
// false when nothing went out.
bool send_trade_demand_news(PLAYER* player, TEAM* team);

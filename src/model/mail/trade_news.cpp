// The news of trades and trade demands.

#include "model/mail/trade_news.h"

bool send_trade_demand_news(PLAYER* player, TEAM* team)
{
    // Least version: no rumour goes out yet; the trade news come with the
    // trades carried out.
    (void)player;
    (void)team;
    return false;
}

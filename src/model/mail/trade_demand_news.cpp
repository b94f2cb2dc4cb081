/*
 * Accepts a player and a team and has no effect.
 */
#include "model/mail/news.h"

void send_trade_demand_message(PLAYER*, TEAM*)
{
}

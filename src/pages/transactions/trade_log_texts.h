#pragma once
// The texts of the pending-trades and trade-log views: which proposals are
// still pending, what a side gives, a club's standing when it traded, a
// player's service time and his prospect note.

#include <cstdint>
#include <string>

class TRADE;

// Listed as pending: open, and sent and not yet answered, or agreed and
// waiting for its players to clear waivers, or a proposal to a human
// manager that waits for his answer.
bool trade_is_pending(const TRADE& trade);

// What a side gives or receives: its players as position and short name,
// its picks as "2nd rd pick", its cash above 0 as money, joined by ", ".
std::string trade_items_text(const int32_t* player_ids, int player_count, const int32_t* rounds, int round_count,
                             int32_t cash);

// "3½ GB, 2nd Place": the games behind (none at 0; "½" alone at 0.5) and
// the place.
std::string trade_standing_text(double games_behind, int32_t place);

// "3 y, 4 d" for 520 days at 172 days a year; "-" below one day. A league
// without service days a year gives the days alone.
std::string trade_service_text(int32_t service_days, int32_t days_per_year);

// "#12 Prospect" for the ranks 1 to 249, else "".
std::string trade_prospect_note(int32_t rank);

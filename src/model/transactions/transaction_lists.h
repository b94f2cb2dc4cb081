#pragma once
// The lists the league transactions screen shows: the league's players,
// its trading block, free agents with their demands, upcoming free agents,
// the staff without a team and the recent free-agent signings. No list
// takes a deleted or hidden player.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"

class DATABASE;
class LEAGUE;
class PLAYER;
class PTRARRAY;

// A player any of the lists may show: neither deleted nor hidden.
bool shown_in_transaction_lists(const PLAYER& player);

// The league's players for "Show all Players". With retired players, from
// every player: of the league, with statistics in it, or (with minor
// leaguers) of a minor league directly under it; otherwise from the active
// players: of the league, a free agent whose last league it was, or (with
// minor leaguers) of such a minor league. A player in an international
// complex only with minor leaguers.
void collect_league_players(DATABASE& database, const LEAGUE& league, bool include_retired,
                            bool include_minor_leaguers, PTRARRAY* out);
// The active players on the trading block of the league or of a league
// under it.
void collect_trading_block(DATABASE& database, const LEAGUE& league, PTRARRAY* out);
// The league's free agents in name order.
void collect_free_agents_by_name(const LEAGUE& league, PTRARRAY* out);
// Each listed player's shown demand (draft_demand, the field the demand
// column shows) becomes the average yearly salary he would ask of the team:
// 0 when he would take a minor-league deal.
void refresh_listed_demands(PTRARRAY& players, int32_t team_id);
// Keeps only the players demanding 0 or less, in their order.
void keep_minor_league_demands(PTRARRAY* players);
// The players of the league's organisations in the last year of their
// contract, without an extension, who will be free agents: team by team,
// each organisation in its order.
void collect_upcoming_free_agents(const LEAGUE& league, PTRARRAY* out);
// Highest shown demand first, equal demands by name.
int compare_players_by_contract_demand(const void* a, const void* b, void* unused);
// The coaches without a team, neither retired nor deleted.
void collect_available_personnel(DATABASE& database, PTRARRAY* out);

// A free-agent signing of the last 120 days, newest first.
struct RECENT_SIGNING {
    CALENDAR_DATE date;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int64_t total_value = 0;
    int32_t years = 0;
};
// The league's signings (type 0) of fewer than 120 days before today whose
// player and team exist and whose player's contract is worth more than 0.
std::vector<RECENT_SIGNING> collect_recent_signings(DATABASE& database, const LEAGUE& league,
                                                    const CALENDAR_DATE& today);
// The yearly figure of a contract: the total divided by the years
// (truncated), 0 for a contract without years.
int64_t annual_contract_value(int64_t total_value, int32_t years);

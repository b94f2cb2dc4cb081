#pragma once
// Two league report families that list players with their ratings as the
// league's scouting agency sees them: the free agents (current or
// upcoming) in one of four tables, and the amateur draft pool, batters or
// pitchers, a thousand to a page.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class LEAGUE;
class PLAYER;

// Players a draft pool page holds at most.
constexpr int32_t DRAFT_POOL_PAGE_SIZE = 1000;

// upcoming: the players whose contracts end; kind 0 batting, 1 pitching, 2
// fielding ratings, other values fielding by position (-1 counts as 0).
// Writes "league_<id>_[upcoming_]free_agents_report_<kind>.html" into the
// leagues folder and returns that name, also when nothing was written
// (written, when given, tells).
KELM_STRING make_league_free_agents_report(int32_t league_id, bool upcoming, int16_t kind, bool* written = nullptr);
// The slice of 1000 candidates from first_entry (negative counts as 0),
// "league_<id>_rookie_draft_pool_batter_report[_<first>].html" (or
// "_pitcher_"); "" and no file when the slice holds none or the league is
// unknown.
KELM_STRING make_league_rookie_draft_pool_report(bool batters, int32_t league_id, int32_t first_entry,
                                                 bool* written = nullptr);

// Why a player's contract ends with the season: in the last year of a
// contract without an extension and due for free agency, or, with
// minor-league free agency, long enough in the minors on a minor-league
// contract (the report marks those).
enum class UPCOMING_FREE_AGENCY { NONE, CONTRACT_ENDS, MINOR_LEAGUE };
UPCOMING_FREE_AGENCY upcoming_free_agency(const LEAGUE& league, const PLAYER& p);
// The players of the league's organisations whose free agency is upcoming,
// by name.
std::vector<PLAYER*> upcoming_free_agents(LEAGUE* league);
// The league's draft candidates of the kind, by name: the eligible
// players drafted by this league (or any), and the players of its feeder
// leagues older on the draft date than the feeder allows.
std::vector<PLAYER*> draft_pool_candidates(const LEAGUE& league, bool batters);
// Whether the list above holds anyone, that is, whether the pool's first
// page is written.
bool has_draft_pool_candidates(const LEAGUE& league, bool batters);

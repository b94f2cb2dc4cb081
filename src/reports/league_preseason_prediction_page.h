#pragma once
// The preseason predictions of a league: its regular season played out twice
// in advance as exhibition copies, the two runs averaged into predicted
// standings per division and the ten best predicted hitters and pitchers of
// every sub-league; the players' injury and fatigue state is put back
// afterwards, also when a run fails.

#include <cstdint>
#include <string>
#include <vector>

#include "model/season/season_prediction_results.h"
#include "platform/kelm_string.h"

class LEAGUE;
class TEAM;

// Writes "league_<id>_preseason_prediction_report.html" into the leagues
// folder and returns that name; an empty name when there is no world or the
// id names no league. Without force an existing page is kept as it is, and a
// prediction is made only in spring training (league state 1) or on the
// day of the league's unprocessed opening-day event, and only when the
// active manager may act as commissioner; otherwise, and when a run fails
// (logged), the page says that no prediction is made. written (may be null)
// tells whether a page reached the disk.
KELM_STRING make_league_preseason_prediction_report(int32_t league_id, bool force, bool* written = nullptr);

// Opening day: the league's old page goes and a new prediction is forced.
// Nothing for no league.
void write_opening_day_prediction(LEAGUE* league);

// The day suits a prediction: the league is in spring training, or its
// opening-day event is dated today and not yet processed.
bool preseason_prediction_day(const LEAGUE& league);

// The hitters' and pitchers' top-ten scores from halved lines.
class BATTING_STATS;
class PITCHING_STATS;
double predicted_hitter_score(const BATTING_STATS& line);
double predicted_pitcher_score(const PITCHING_STATS& line);

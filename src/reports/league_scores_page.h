#pragma once
// A league's scoreboard of one day: a strip of fifteen days with their game
// counts, date pickers, and every game of the day, a small line score with
// the pitchers of record and the home runs once played, else the matchup
// with both records and, on the world's day, the probable starters.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class LEAGUE;
class SCHEDULED_GAME;
class WORLD;

// "league_<id>_scores.html" for the world's day (year, month and day all 0),
// else "league_<id>_scores_<year>_<mm>_<dd>.html", as asked, valid or not.
KELM_STRING league_scores_page_name(int32_t league_id, int32_t year, int32_t month, int32_t day);

// The days a report run writes a scoreboard of: 1 January of the league's
// season year to 31 December of the year of its last scheduled game; false
// (the dates untouched) for a league without a game.
bool league_scores_days(const WORLD& world, const LEAGUE& league, CALENDAR_DATE* first, CALENDAR_DATE* last);

// Writes the page into the leagues folder and returns its name, also when
// nothing could be written (logged); written tells. A date that does not
// exist (February 30, a zero part) shows the world's day under the name
// asked for.
KELM_STRING make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day,
                                    bool* written = nullptr);

// The notes of a played game: its note text, the pitchers of record (with
// their records through the game when the league keeps detailed
// statistics), "<br>", "HR - " and the home runs by side or "None".
std::string league_scores_game_notes(const SCHEDULED_GAME& game, const LEAGUE& league);

#pragma once
// Two developers' tools that empty the world or play it on, run on a
// scratch copy of the loaded game (scratch_database.h) so that the game
// itself keeps every league, team and day it had:
// - the model script of the historical seasons: every season imported in
//   turn from historical_database.hvx and written into the script of
//   league models, add_model_league_data.sql;
// - the default modifiers: the first league played as a plain simulation
//   to its playoffs, and the totals modifiers it calibrates appended to the
//   modifier file of the custom data.

#include <cstdint>
#include <string>

class DATABASE;

// The seasons of the historical model script.
constexpr int32_t HISTORICAL_MODEL_FIRST_SEASON = 1871;
constexpr int32_t HISTORICAL_MODEL_LAST_SEASON = 2008;

// What a tool did, in a text the user reads: what it wrote and where, or
// why it wrote nothing.
struct SCRATCH_TOOL_OUTCOME {
    bool done = false;
    std::string text;
    int32_t seasons = 0;  // seasons written or played
};

// Each season from first to last: the copy's leagues and teams removed,
// the season's league imported (players not), and its leagues and teams
// added to the script; a step of the progress dialog a season. A season
// the historical database holds no league of is left out and named. Once
// whole the script replaces add_model_league_data.sql in the loaded game's
// import_export folder; otherwise that file stays as it was.
SCRATCH_TOOL_OUTCOME write_historical_model_script(DATABASE* loaded, int32_t first_season, int32_t last_season);

// The longest the default modifiers' season may take before the tool
// gives up: the days of two years.
constexpr int32_t DEFAULT_MODIFIERS_DAY_LIMIT = 2 * 366;

// On the copy: its active manager a commissioner; injuries, the draft-year
// development, the box scores and game logs, coaching, morale and complete
// scouting off; the first league without trades, amateur draft and
// historical rookies, its last first-year draft and draft-pool events
// dropped; the days passed until that league reaches its playoffs; then its
// totals modifiers calibrated and appended to the modifier file. The next
// new game's import season then goes up by one. Refused in an online
// league.
SCRATCH_TOOL_OUTCOME create_default_modifiers(DATABASE* loaded);

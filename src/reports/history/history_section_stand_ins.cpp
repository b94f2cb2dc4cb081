#include "reports/history/history_sections.h"

// Each page below is still to be built: its builder writes no body, so the
// page is the history head and foot alone and nothing stored is touched.

// Least version: no body yet; the page is its frame alone.
bool add_history_all_teams(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_index(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_year(DATA_FILE*, int32_t, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_draft(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_starters_positional(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_starters_pitchers(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_batting_register(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_pitching_register(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_batting_leaders(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_team_pitching_leaders(DATA_FILE*, int32_t)
{
    return false;
}


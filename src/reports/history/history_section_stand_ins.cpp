#include "reports/history/history_sections.h"

// Each page below is still to be built: its builder writes no body, so the
// page is the history head and foot alone and nothing stored is touched.

// Least version: no body yet; the page is its frame alone.
bool add_history_leaderboard_leaders_table(DATA_FILE*, int32_t, int32_t, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_leaderboard_teams_table(DATA_FILE*, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_league_awards_index(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_accomplishments(DATA_FILE*, int32_t, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_hall_of_fame(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_all_players(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_players_by_letter(DATA_FILE*, int32_t, const char*)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_players_batting_register_by_letter(DATA_FILE*, int32_t, const char*)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_players_pitching_register_by_letter(DATA_FILE*, int32_t, const char*)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_all_managers(DATA_FILE*, int32_t)
{
    return false;
}

// Least version: no body yet; the page is its frame alone.
bool add_history_managers_leaders(DATA_FILE*, int32_t)
{
    return false;
}

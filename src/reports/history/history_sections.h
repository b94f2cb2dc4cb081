#pragma once
// The section builders of the history pages: each appends the body of one
// kind of page to the open page file, between the head and the foot that
// make_history_report writes; none is called from anywhere else. False when
// there is no file or the page's league or team is not found (nothing
// written then).

#include <cstdint>

class DATA_FILE;

// The start page and a league's history index (history_index.cpp).
bool add_history_index_table(DATA_FILE* file);
bool add_history_league_index_table(DATA_FILE* file, int32_t league_id);

// Whether the league and its sub-league at that position exist; the
// division history page is head and foot alone.
bool check_history_sub_league(int32_t league_id, int32_t sub_league);

// The other pages: the sub-league season pages in history_sl_*.cpp, the
// record books in history_leaderboards.cpp, history_awards.cpp,
// history_accomplishments.cpp, history_managers.cpp and history_players.cpp,
// and the team history pages in history_team_*.cpp.
bool add_history_leaderboard_leaders_table(DATA_FILE* file, int32_t league_id, int32_t group, int32_t sub_league);
bool add_history_leaderboard_teams_table(DATA_FILE* file, int32_t league_id, int32_t group, int32_t stat_id,
                                         int32_t season, int32_t sub_league);
bool add_history_league_awards_index(DATA_FILE* file, int32_t league_id);
bool add_history_accomplishments(DATA_FILE* file, int32_t league_id, int32_t kind);
bool add_history_hall_of_fame(DATA_FILE* file, int32_t league_id);
bool add_history_all_players(DATA_FILE* file, int32_t league_id);
bool add_history_players_by_letter(DATA_FILE* file, int32_t league_id, const char* letter);
bool add_history_players_batting_register_by_letter(DATA_FILE* file, int32_t league_id, const char* letter);
bool add_history_players_pitching_register_by_letter(DATA_FILE* file, int32_t league_id, const char* letter);
bool add_history_sl_standings(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_batting_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_pitching_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_fielding_register(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_positional_leaders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_sl_rookies(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_sl_drafted_players(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool add_history_sl_all_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league, const char* title,
                                      const char* subtitle);
bool add_history_sl_golden_glove_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league,
                                               const char* title, const char* subtitle);
bool add_history_sl_custom_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league, const char* title,
                                         const char* subtitle);
bool add_history_all_teams(DATA_FILE* file, int32_t league_id);
bool add_history_team_index(DATA_FILE* file, int32_t team_id);
bool add_history_team_year(DATA_FILE* file, int32_t team_id, int32_t year);
bool add_history_team_draft(DATA_FILE* file, int32_t team_id);
bool add_history_team_starters_positional(DATA_FILE* file, int32_t team_id);
bool add_history_team_starters_pitchers(DATA_FILE* file, int32_t team_id);
bool add_history_team_batting_register(DATA_FILE* file, int32_t team_id);
bool add_history_team_pitching_register(DATA_FILE* file, int32_t team_id);
bool add_history_team_batting_leaders(DATA_FILE* file, int32_t team_id);
bool add_history_team_pitching_leaders(DATA_FILE* file, int32_t team_id);
bool add_history_all_managers(DATA_FILE* file, int32_t league_id);
bool add_history_managers_leaders(DATA_FILE* file, int32_t league_id);

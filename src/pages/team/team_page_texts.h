#pragma once
// The texts the team screen builds from the model: the record line under
// its title, the organisation selector's items, and the pairing of the
// player lists' batting and pitching views.

#include <cstdint>
#include <string>
#include <vector>

class COACH;
class KELM_STRING;
class LEAGUE;
class TEAM;

// "7-5, .583, 1 GB - 2nd in the American East": the standings line of the
// team in its league (games behind "-" for a leader, a half as the Latin-1
// byte 0xBD).
std::string team_record_line(const TEAM& team, const LEAGUE& league);

struct ORGANISATION_ITEM {
    int32_t team_id = 0;
    std::string text;
    bool separator_before = false;
};
// The top team of the shown team's organisation: its parent, else itself;
// null when the parent is gone.
TEAM* organisation_top_team(const TEAM& team);
// The organisation selector's items: the top team (only on an affiliate's
// page), the top team's affiliates by level, league strength and id, then
// the teams of the league chosen in the shared league selector by name. An
// unset shared team choice takes the first of those.
std::vector<ORGANISATION_ITEM> list_organisation_items(const TEAM& team);

// A list beside the lineups (batting) or the pitching staff (pitching)
// opens on the view that matches the other list's, unless it has its own:
// "Pitching Stats 1" or "2" gives "Batting Stats 1", ratings give ratings,
// potential gives potential, and the other way round.
void pair_list_view_names(KELM_STRING* batting_view, KELM_STRING* pitching_view, bool for_pitching);

// A block's title as the views show it, upper-cased.
std::string upper_cased(const char* text);
// The last season a coach's contract covers: in the offseason the coming
// season is the first of the years left. Without a league, from year 0.
int32_t coach_contract_through(const COACH& coach, const LEAGUE* league);
// The profile row style (a DUVA_PROFILE_PANEL_GRID flag) of a staff rating:
// its band on the user's scale for staff ratings.
uint32_t staff_rating_style(int16_t rating);

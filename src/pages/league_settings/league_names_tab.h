#pragma once
// The league names and affiliations tab: the names of the league, its
// sub-leagues and divisions, every club's name, nickname, abbreviation and
// nation and, in a minor league, the club it is affiliated with; then the
// names of the league's awards. No row of it rebuilds the page.

#include <cstdint>

#include "pages/league_settings/league_settings_editor.h"

class LEAGUE;

// The rows' ids; each names one row of the editor's tables. The repeated
// rows carry the sub-league (0 or 1) and the index of what they name: the
// division's index, the club's id.
enum LEAGUE_NAMES_ROW : int32_t {
    ROW_LEAGUE_NAME = 201,
    ROW_LEAGUE_ABBREVIATION,
    ROW_SUB_LEAGUE_NAME,          // sub_league
    ROW_SUB_LEAGUE_ABBREVIATION,  // sub_league
    ROW_DIVISION_NAME,            // sub_league, index: the division
    ROW_TEAM_NAME,                // index: the club's id
    ROW_TEAM_NICKNAME,
    ROW_TEAM_ABBREVIATION,
    ROW_TEAM_NATION,
    ROW_TEAM_AFFILIATION,
    ROW_PITCHER_AWARD_NAME,
    ROW_HITTER_AWARD_NAME,
    ROW_ROOKIE_AWARD_NAME,
    ROW_DEFENSE_AWARD_NAME,
    ROW_CUSTOM_AWARD_NAME,
};

const SETTINGS_TAB& league_names_tab();

// A host that shows the league's name elsewhere (a frame header, a list of
// leagues) hears of a rename at once, before any rebuild.
class LEAGUE_RENAME_LISTENER {
public:
    virtual ~LEAGUE_RENAME_LISTENER() = default;
    virtual void league_renamed(const LEAGUE& league) = 0;
};

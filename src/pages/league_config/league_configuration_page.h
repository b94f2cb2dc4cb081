#pragma once
// The league configuration page: a running league's sub-leagues, divisions
// and clubs, changed in the preseason and the offseason (or with the
// developer tools); in other phases it shows its title and league menu
// only. Every change is one model call, after which the page and every
// other page show the new structure.

#include <cstdint>

#include "ui/framework/page_base.h"

class LEAGUE;
class PANEL_FRAME;
class WM_GRID;

// The page's commands (handle_page) and the values they carry.
enum LEAGUE_CONFIG_CODE : int32_t {
    LEAGUE_CONFIG_CODE_ADD_DIVISION = 1,        // sub-league index
    LEAGUE_CONFIG_CODE_REMOVE_TEAM = 3,         // team id: asks first
    LEAGUE_CONFIG_CODE_REMOVE_TEAM_CONFIRMED = 4,
    LEAGUE_CONFIG_CODE_DIVISION_NAME_1 = 5,     // division index
    LEAGUE_CONFIG_CODE_DIVISION_NAME_2 = 6,
    LEAGUE_CONFIG_CODE_TEAM_NAME = 7,           // team id
    LEAGUE_CONFIG_CODE_TEAM_NICKNAME = 8,
    LEAGUE_CONFIG_CODE_TEAM_ABBREVIATION = 9,
    LEAGUE_CONFIG_CODE_ADD_TEAM_1 = 10,         // division index
    LEAGUE_CONFIG_CODE_ADD_TEAM_2 = 11,
    LEAGUE_CONFIG_CODE_DELETE_DIVISION_1 = 20,  // division index: asks first
    LEAGUE_CONFIG_CODE_DELETE_DIVISION_2 = 21,
    LEAGUE_CONFIG_CODE_DELETE_DIVISION_1_CONFIRMED = 25,
    LEAGUE_CONFIG_CODE_DELETE_DIVISION_2_CONFIRMED = 26,
    LEAGUE_CONFIG_CODE_GENERATE_SCHEDULE = 30,
    LEAGUE_CONFIG_CODE_SELECT_LEAGUE = 31,      // league id
    LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE = 40,  // sub-league index: asks first
    LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE_CONFIRMED = 41,
    LEAGUE_CONFIG_CODE_ADD_SUB_LEAGUE = 50,
    // 200 + a team id: "Move Team"; the value is the target
    // (team_move_value).
    LEAGUE_CONFIG_CODE_MOVE_TEAM = 200,
};

// The longest texts of the fields: names and nicknames, abbreviations.
constexpr int32_t LEAGUE_CONFIG_NAME_LENGTH = 50;
constexpr int32_t LEAGUE_CONFIG_ABBREVIATION_LENGTH = 4;

class LEAGUE_CONFIGURATION_PAGE final : public PAGE_BASE {
public:
    explicit LEAGUE_CONFIGURATION_PAGE(int32_t league_id);
    ~LEAGUE_CONFIGURATION_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;

    // The edited league; null when it is gone.
    LEAGUE* league() const;

    int32_t selected_league_id = -1;
    PANEL_FRAME* frame = nullptr;
    WM_GRID* structure_grid = nullptr;

private:
    void build_structure(LEAGUE& league);
    int32_t change(LEAGUE& league, int32_t code, int32_t value);
    int32_t store_text(LEAGUE& league, WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void confirm(const char* text, int32_t help_topic, int32_t followup, int32_t value);
    void structure_changed();
};

// The page's link builder and constructor (league id) for page 37.
PAGE_BASE* league_configuration_page_from_link(PAGE_LINK* link);
PAGE_BASE* league_configuration_page_from_arguments(const int32_t* arguments, int32_t count);
void register_league_configuration_page();

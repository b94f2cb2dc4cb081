#pragma once
// ARBITRATION_PAGE: the salary-arbitration screen of the user's club, page
// id 43. It lists the organisation's players eligible for arbitration with
// the one-year offer on file, which the user submits, changes or
// withdraws, and (with free-agent compensation) the players eligible for
// free agency, whom he offers arbitration. Each change is a model
// operation (model/contracts/arbitration_offers.h).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/page_base.h"

class CALENDAR_DATE;
class DATA_DEVICE;
class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_TEXT_EDIT;

// The commands of the page's widgets; the value is the player id, so that
// no id can collide with another command.
enum ARBITRATION_ACTION : int32_t {
    ARBITRATION_ACTION_OFFER_ARBITRATION = 1,  // the check box of a free-agency row
    ARBITRATION_ACTION_SUBMIT = 100,           // Submit or Change: the row's edit
    ARBITRATION_ACTION_WITHDRAW = 101,
};

// "P Al Smith*#": the position, the name, * an early ("Super 2") case, # an
// open offer from the club.
std::string arbitration_name_text(const LEAGUE& league, const PLAYER& player, int32_t team_id);
// "4 Ys, 12 Days".
std::string service_time_text(const PLAYER& player, int32_t days_per_year);
// The season's line: "412 AB, .281/.340/.455, 14 HR, 6 SB" or
// "180.2 IP, 12-9, 3.45 ERA".
std::string arbitration_stats_text(PLAYER& player, int32_t league_id);
// The notes under the two sections, their dates filled from the league's
// events (the hearing a year on when this year's is past); without the
// event the sentence names no date.
std::string arbitration_note(const LEAGUE& league, const CALENDAR_DATE& today);
std::string free_agency_note(const LEAGUE& league);

class ARBITRATION_PAGE final : public PAGE_BASE {
public:
    ARBITRATION_PAGE();
    explicit ARBITRATION_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    TEAM* user_team() const;
    LEAGUE* user_league() const;

    int32_t user_id = -1;

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    WM_GRID* arbitration_grid = nullptr;
    WM_GRID* free_agency_grid = nullptr;
    std::vector<std::pair<int32_t, WM_TEXT_EDIT*>> offer_edits;  // player id, his row's edit

private:
    std::vector<PLAYER*> organisation_by_position(TEAM* team);
    void build_arbitration_section(LEAGUE& league, TEAM& team, const std::vector<PLAYER*>& players, int32_t top,
                                   int32_t height);
    void build_free_agency_section(LEAGUE& league, const std::vector<PLAYER*>& players, int32_t top, int32_t height);
    void build_heading(const char* text, int32_t top);
    void build_note(const std::string& text, int32_t top, int32_t height);
    void submit_offer(int32_t player_id);
};

void register_arbitration_page();

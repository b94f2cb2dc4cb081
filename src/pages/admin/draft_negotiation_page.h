#pragma once
// DRAFT_NEGOTIATION_PAGE: the talks of the user's club with the players it
// drafted and has not signed, page id 44, in a league whose financials and
// advanced draftee signings are on. The upper part lists the drafted
// players with their pick, signability, demand and the state of the talks;
// the lower part holds the talks with one of them (draftee_offer_panel.cpp):
// who he is, what he says and the offer form. The offer lives in the model
// (model/team/draftee_offers.h); the page changes it only through the
// operations there.

#include <cstdint>
#include <string>

#include "ui/framework/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_TEXT_EDIT;

// The commands the page's widgets send (the widget's code), with the value
// the row or the menu gives.
enum DRAFT_NEGOTIATION_ACTION : int32_t {
    NEGOTIATION_ACTION_NEGOTIATE = 1,        // value: the player id
    NEGOTIATION_ACTION_BONUS = 2,            // the Signing Bonus edit
    NEGOTIATION_ACTION_INCLUDE_CONTRACT = 3, // the check box
    NEGOTIATION_ACTION_SALARY = 4,           // the Annual ML salary edit
    NEGOTIATION_ACTION_YEARS = 5,            // value: the years
    NEGOTIATION_ACTION_SUBMIT = 6,
    NEGOTIATION_ACTION_MEET_DEMAND = 7,
};

// The page link's record, in its order, each a 32-bit integer.
struct DRAFT_NEGOTIATION_LINK_DATA {
    int32_t user_id = -1;
    int32_t player_id = 0;
};
// A user id that cannot be read becomes 0 and the player id is not read;
// false then.
bool read_draft_negotiation_link(DATA_DEVICE* device, DRAFT_NEGOTIATION_LINK_DATA* data);

// "Pending Offer ($900,000)", "Broken Off" or "Awaiting Offer".
std::string draftee_status_text(const PLAYER& player, int32_t team_id);
// "3rd Rd (Suppl.), 95th Overall".
std::string draftee_pick_text(const PLAYER& player);
// The note over the list, naming the signing deadline.
std::string draftee_list_note(const LEAGUE& league);
// What the player says in the panel, by the state of the talks.
std::string draftee_negotiation_text(const TEAM& team, const PLAYER& player);

class DRAFT_NEGOTIATION_PAGE final : public PAGE_BASE {
public:
    DRAFT_NEGOTIATION_PAGE();
    explicit DRAFT_NEGOTIATION_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The manager's club and its league when the page deals with drafted
    // players at all; null otherwise.
    TEAM* user_team() const;
    LEAGUE* negotiating_league() const;
    // The shown player when he is still one of the club's unsigned picks.
    PLAYER* negotiation_player() const;

    int32_t user_id = 0;
    int32_t player_id = 0;

    // What the last build made; the widgets belong to the frame.
    PANEL_FRAME* frame = nullptr;
    WM_TEXT_EDIT* bonus_edit = nullptr;
    WM_TEXT_EDIT* salary_edit = nullptr;
    WM_GRID* list_grid = nullptr;
    WM_GRID* words_grid = nullptr;
    WM_GRID* form_grid = nullptr;

private:
    bool build_title(TEAM* team);
    void build_player_list(TEAM* team, int32_t height);
    void build_offer_panel(TEAM* team, int32_t top);
    void build_offer_form(TEAM* team, PLAYER* player, int32_t left, int32_t top, int32_t width, int32_t height);
    // The typed money of the edits into the offer, as the form shows it.
    void take_typed_terms(TEAM* team, PLAYER* player);
    int32_t run_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void submit_offer(TEAM* team, PLAYER* player);
};

void register_draft_negotiation_page();

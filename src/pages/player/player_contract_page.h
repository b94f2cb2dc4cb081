#pragma once
// PLAYER_CONTRACT_PAGE: the page on which the user's club offers one player a
// contract, page id 34: a new contract to a free agent (or an international
// amateur) or an extension to a player under contract. Tab 1 holds the
// negotiation: the club's money or the player's contract on the left, the
// player's words at the top right and the offer form under them. The offer
// itself lives in the model (the player's and the database's offer lists);
// the page finds it again on every build and changes it only by the
// commands of its widgets.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class LEAGUE;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_SCREEN_OBJECT;

enum PLAYER_CONTRACT_TAB : int32_t {
    CONTRACT_TAB_OFFER = 1,
    CONTRACT_TAB_SCOUTING = 2,
};

// The codes the page's widgets send to handle_page. The year and step codes
// are ranges: 200 + year, 300 + year and so on.
enum PLAYER_CONTRACT_CODE : int32_t {
    CONTRACT_CODE_TAB = 1,
    CONTRACT_CODE_USE_FOR_ALL = 94,
    CONTRACT_CODE_RESET = 95,
    CONTRACT_CODE_WITHDRAW_ALL = 96,
    CONTRACT_CODE_SWITCH_INFO = 97,
    CONTRACT_CODE_ASK = 98,
    CONTRACT_CODE_MEET_DEMAND = 99,
    CONTRACT_CODE_SUBMIT = 100,
    CONTRACT_CODE_YEARS = 102,
    CONTRACT_CODE_TYPE = 104,
    CONTRACT_CODE_NO_TRADE = 105,
    CONTRACT_CODE_OPTIONAL = 106,
    CONTRACT_CODE_OPTION_TYPE = 107,
    CONTRACT_CODE_VESTING_STAT = 108,
    CONTRACT_CODE_VESTING_NEEDED = 109,
    CONTRACT_CODE_BUYOUT = 110,
    CONTRACT_CODE_PROMISED_ROLE = 111,
    CONTRACT_CODE_GUARANTEED = 112,
    CONTRACT_CODE_SALARY = 200,
    CONTRACT_CODE_PLUS_10K = 300,
    CONTRACT_CODE_PLUS_100K = 400,
    CONTRACT_CODE_PLUS_1M = 500,
    CONTRACT_CODE_MINUS_10K = 600,
    CONTRACT_CODE_MINUS_100K = 700,
    CONTRACT_CODE_MINUS_1M = 800,
    CONTRACT_CODE_MINIMUM_PA = 900,
    CONTRACT_CODE_MINIMUM_PA_BONUS = 901,
    CONTRACT_CODE_MINIMUM_IP = 902,
    CONTRACT_CODE_MINIMUM_IP_BONUS = 903,
    CONTRACT_CODE_PITCHER_AWARD_BONUS = 904,
    CONTRACT_CODE_HITTER_AWARD_BONUS = 905,
    CONTRACT_CODE_ALLSTAR_BONUS = 906,
    CONTRACT_CODE_SIGNING_BONUS = 1200,
    CONTRACT_CODE_BONUS_PLUS_10K = 1300,
    CONTRACT_CODE_BONUS_PLUS_100K = 1400,
    CONTRACT_CODE_BONUS_PLUS_1M = 1500,
    CONTRACT_CODE_BONUS_MINUS_10K = 1600,
    CONTRACT_CODE_BONUS_MINUS_100K = 1700,
    CONTRACT_CODE_BONUS_MINUS_1M = 1800,
};

// The page link's record, in its order: player id, the extension flag (one
// byte), the tab (always written 1), the summary column's switch (one byte).
struct CONTRACT_PAGE_LINK_DATA {
    int32_t player_id = -1;
    uint8_t is_extension = 0;
    int32_t tab_item_id = CONTRACT_TAB_OFFER;
    uint8_t show_player_info = 0;
};
enum CONTRACT_LINK_READ : int32_t {
    CONTRACT_LINK_READ_NOTHING = 0,  // no player id or extension flag
    CONTRACT_LINK_READ_PLAYER = 1,   // no tab
    CONTRACT_LINK_READ_WHOLE = 2,
};
CONTRACT_LINK_READ read_contract_page_link(DATA_DEVICE* device, CONTRACT_PAGE_LINK_DATA* data);

// ---- Money and counts typed or stepped -----------------------------------------
// A step of shown money (10,000 and so on) in stored money, so that the shown
// amount moves by exactly the step: rounded half away from zero; a rate of 0
// or less counts as 1.
int32_t money_step_in_base_units(int32_t shown_step, double currency_rate);
// A whole number typed into a count edit, held to 0..32767; a number
// below 0 sets *was_negative.
int16_t parse_count_text(const char* text, bool* was_negative);

// ---- The offer checks and words --------------------------------------------------
// What check_offer reads beside the offer: the league rules of the user's
// club and the answers of its owner.
struct OFFER_CHECK_FACTS {
    bool international_amateur = false;
    bool may_pay_bonus = true;        // the international spending rules allow the bonus
    int64_t minimum_salary = 0;
    int64_t typical_salary = 0;       // the spread check's threshold
    int64_t above_average_salary = 0; // the potential value's threshold
    bool has_salary_cap = false;
    bool owner_approves = true;
    bool year_two_fits = true;
    int32_t year_two_excess = 0;
    bool commissioner = false;
};
// The checks in their order; true when the offer may go to the player, else
// false with the reason. A commissioner passes the owner's test with the
// reason still written.
bool check_offer_terms(const CONTRACT_OFFER& offer, const OFFER_CHECK_FACTS& facts, std::string* message);
// One sentence that describes the contract, appended to the text.
void describe_offer(const PLAYER_CONTRACT& contract, std::string* text);
// The picture of a negotiation mood (its own scale: above 90 great .. 15 or
// less angry).
const char* negotiation_mood_picture(int32_t mood);

// ---- Whether the player talks at all ---------------------------------------------
// What the refusals read of the player, his club and the user's club.
struct REFUSAL_FACTS {
    bool extension = false;
    bool free_agent = false;
    int32_t years_left = 0;           // of his contract, option years not counted
    bool extension_signed = false;
    int32_t age = 0;
    int32_t loyalty = 0;
    int32_t morale = 0;
    bool career_over = false;
    bool on_waivers_not_cleared = false;
    bool open_offer = false;          // an active, unanswered offer of this kind from the club
    bool best_offer_is_ours = false;  // not an inquiry
    bool online = false;
    bool discovered_elsewhere = false;
    bool international_amateur = false;
    bool complex_full = false;
    bool refuses = false;             // he refuses the club, or his mood is below 10
    bool club_may_negotiate = true;   // the club's rights over him (the commissioner always)
};
// The years of a contract left to play, the option years at its end not
// counted.
int32_t contract_years_left(const PLAYER_CONTRACT& contract);
// The first refusal that holds, or "" when he negotiates.
const char* contract_refusal(const REFUSAL_FACTS& facts);

// The contract type choices of the offer form: major always, minor when he
// takes one or the offer is one, minor with major option before day 30 of
// the regular season, never for an extension.
struct CONTRACT_TYPE_CHOICE {
    const char* text;
    int32_t value;
};
std::vector<CONTRACT_TYPE_CHOICE> contract_type_choices(bool extension, bool takes_minor_deal, bool offer_is_major,
                                                        bool minor_option_season);

class PLAYER_CONTRACT_PAGE : public PAGE_BASE {
public:
    PLAYER_CONTRACT_PAGE(int32_t player_id, bool extension, int32_t tab_item_id);
    explicit PLAYER_CONTRACT_PAGE(DATA_DEVICE* link);
    ~PLAYER_CONTRACT_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // Tab 1 (contract_offer_panel.cpp).
    void build_offer_panel();
    // Tab 2: the summary column, and the scouting reports beside it.
    void build_scouting_tab();
    // The offer checks for this page's club and player.
    bool check_offer(const CONTRACT_OFFER& offer, std::string* message);
    // The speech bubble: the given text, or with "" the state of the talks.
    void show_mood_panel(const char* text);

    // The user's club, its league (its parent's when it has one) and the
    // shown player; null when missing.
    TEAM* user_team() const;
    LEAGUE* user_league() const;
    PLAYER* shown_player() const;
    // Whether the user's club may negotiate this kind of contract with him
    // at all: the league deals in money, an extension is the organisation's
    // and not of the reserve-clause era, a free agent passes the foreigner
    // rules. A commissioner always may.
    bool club_may_negotiate() const;

    int32_t player_id = -1;
    int32_t tab_item_id = CONTRACT_TAB_OFFER;
    uint8_t is_extension = 0;
    CONTRACT_OFFER* working_offer = nullptr;  // the model's
    uint8_t offer_loaded = 0;
    uint8_t terms_initialised = 0;
    PTRARRAY submitted_offers;  // CONTRACT_OFFER, the model's
    CONTRACT_OFFER demand;
    CONTRACT_OFFER* last_offer = nullptr;
    CONTRACT_OFFER reset_terms;
    uint8_t show_player_info = 0;
    uint8_t is_changed = 0;

    // What the last build made; the widgets belong to the frame.
    std::vector<PANEL_TAB> tab_table;
    PANEL_FRAME* panel_frame = nullptr;
    WM_SCREEN_OBJECT* mood_panel = nullptr;
    WM_BUTTON* submit_button = nullptr;
    WM_BUTTON* meet_demand_button = nullptr;
    WM_BUTTON* ask_response_button = nullptr;
    WM_BUTTON* reset_button = nullptr;
    int32_t offer_column_x = 0;
    int32_t offer_column_width = 0;
    int32_t mood_panel_rows = 0;
    int32_t mood_panel_height = 0;
    // Left by the personal details grid for the column under it.
    int32_t band_rows = 0;
    int32_t left_column_width = 0;
    int32_t lower_band_top = 0;

private:
    void set_defaults();
    void clear_build_state();
    void load_picture();
    bool build_title(PLAYER* player);
    void build_toolbar(PLAYER* player);
    int32_t open_clicked_tab();
    // The commands on the offer (player_contract_commands.cpp).
    int32_t apply_offer_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void submit_offer();
    void ask_for_response();
    void meet_demand();
    void withdraw_all_offers();
    void show_refused_offer(const std::string& message);
    void redraw_mood_panel();
};

// The summary column on the left of either tab (contract_summary_column.cpp).
void add_contract_page_summary_column(PLAYER_CONTRACT_PAGE* page);

// The registration of the contract page with the page factory.
void register_player_contract_page();

#pragma once
// PLAYER_PAGE: the page of one player, page id 4. A two-level tab menu picks
// the view (profile, contract, scouting, ratings, statistics, splits, game
// logs, streaks, fielding, real-life lines, history, news, his report page,
// the editor); the header steps through the last player list, the title
// names him and his key facts, and the toolbar holds his actions. The page
// is built again from its fields every time it is shown; a tab click opens
// a new page for the same player.

#include <cstdint>
#include <string>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_view_host.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"

class DATA_DEVICE;
class ENTER_TEXT_DIALOG;
class SELECT_FILE_DIALOG;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PLAYER;
class WM_MENU;
class WM_SCRIPT;

// The views, by the id of the tab that shows them (also the sub-page id).
enum PLAYER_TAB : int32_t {
    PLAYER_TAB_PROFILE = 1,
    PLAYER_TAB_CONTRACT = 2,
    PLAYER_TAB_SCOUTING_REPORTS = 3,
    PLAYER_TAB_RATINGS = 4,
    PLAYER_TAB_BATTING_STATS = 5,
    PLAYER_TAB_BATTING_SPLITS = 6,
    PLAYER_TAB_BATTING_GAME_LOG = 7,
    PLAYER_TAB_BATTING_VS_PITCHERS = 8,
    PLAYER_TAB_BATTING_STREAKS = 9,
    PLAYER_TAB_PITCHING_STATS = 10,
    PLAYER_TAB_PITCHING_SPLITS = 11,
    PLAYER_TAB_OPPONENTS_SPLITS = 12,
    PLAYER_TAB_PITCHING_GAME_LOG = 13,
    PLAYER_TAB_PITCHING_STREAKS = 14,
    PLAYER_TAB_FIELDING_STATS = 15,
    PLAYER_TAB_CAREER_FIELDING = 16,
    PLAYER_TAB_REAL_BATTING = 17,
    PLAYER_TAB_REAL_PITCHING = 18,
    PLAYER_TAB_REAL_FIELDING = 19,
    PLAYER_TAB_NEUTRALIZED_BATTING = 20,
    PLAYER_TAB_NEUTRALIZED_PITCHING = 21,
    PLAYER_TAB_NEUTRALIZED_FIELDING = 22,
    PLAYER_TAB_HISTORY = 23,
    PLAYER_TAB_NEWS = 24,
    PLAYER_TAB_REPORT_PAGE = 25,
    PLAYER_TAB_EDITOR = 26,
    PLAYER_TAB_DEVELOPMENT = 28,
};

// The codes the page's widgets send to handle_page.
enum PLAYER_PAGE_CODE : int32_t {
    PLAYER_CODE_TAB = 1,  // the frame: a tab was chosen
    PLAYER_CODE_SHORTLIST = 201,
    PLAYER_CODE_UNSHORTLIST = 202,
    PLAYER_CODE_SET_POSITION = 219,  // value: position 2..13
    PLAYER_CODE_SCOUT_AGENCY = 220,
    PLAYER_CODE_NEXT_PLAYER = 221,
    PLAYER_CODE_PREVIOUS_PLAYER = 222,
    PLAYER_CODE_UNIFORM_NUMBER = 223,  // value: 0..99
    PLAYER_CODE_HISTORY_EDIT = 225,
    PLAYER_CODE_HISTORY_TEXT = 226,
    PLAYER_CODE_POPULARITY_AND_MORALE = 230,
    PLAYER_CODE_NEW_PICTURE = 231,
    PLAYER_CODE_BASEBALL_CARDS = 234,
    PLAYER_CODE_BEARD = 236,
    PLAYER_CODE_HAIR_COLOUR = 237,
    PLAYER_CODE_SHOW_FACE_INFO = 238,
    PLAYER_CODE_FACIAL_TYPE = 244,
    PLAYER_CODE_IMPORT_PHOTOFIT = 248,
    PLAYER_CODE_SAME_PICTURE = 249,
    PLAYER_CODE_NOTE = 253,
    PLAYER_CODE_IMPORT_PHOTO = 254,
    PLAYER_CODE_RELOAD_PICTURE = 258,
    PLAYER_CODE_OFFER_CONTRACT = 259,
    PLAYER_CODE_EXTEND_CONTRACT = 260,
    PLAYER_CODE_COMPARE = 261,
    PLAYER_CODE_HISTORY_SECTION = 262,
    PLAYER_CODE_REASSIGN_PICTURES = 271,
    PLAYER_CODE_PROFILE_STATS = 272,
    PLAYER_CODE_EDITOR_LEAGUE = 513,  // also the suggested role's league
    PLAYER_CODE_ACTION_MENU = LINK_PLAYER_MENU,
    PLAYER_CODE_MESSAGE = LINK_PAGE_HANDLER,  // value: the message id
    PLAYER_CODE_FILTER_FIRST = 2010,
    PLAYER_CODE_FILTER_LAST = 2020,
    PLAYER_CODE_NOTE_SAVE = 2531,  // the note box's buttons
    PLAYER_CODE_NOTE_CANCEL = 2532,
    PLAYER_CODE_PHOTOFIT_CHOSEN = 2533,  // the PhotoFit chooser's buttons
    PLAYER_CODE_PHOTOFIT_CANCEL = 2534,
    PLAYER_CODE_BOX_SCORE_FIRST = 600000,  // + a game id
    PLAYER_CODE_BOX_SCORE_LAST = 799999,
    PLAYER_CODE_SCOUT = 2000000,  // + a scout's coach id
    PLAYER_CODE_SCOUT_LAST = 2999999,
};

// The page link's record, in its order: player id, tab item id, the history
// edit flag (one byte), the history section; 13 bytes.
struct PLAYER_PAGE_LINK_DATA {
    int32_t player_id = -1;
    int32_t tab_item_id = PLAYER_TAB_PROFILE;
    uint8_t history_edit_flag = 0;
    int32_t history_section = 0;
};
// How far a record was read: nothing, the player id only, or whole (the
// history section's read is not checked: a record without it keeps 0).
enum PLAYER_LINK_READ : int32_t {
    PLAYER_LINK_READ_NOTHING = 0,
    PLAYER_LINK_READ_PLAYER = 1,
    PLAYER_LINK_READ_WHOLE = 2,
};
PLAYER_LINK_READ read_player_page_link(DATA_DEVICE* device, PLAYER_PAGE_LINK_DATA* data);

// The player a page id names: 1-based in the database's list, null for an
// id out of range or an empty or deleted slot.
PLAYER* find_shown_player(int32_t player_id);

class PLAYER_PAGE : public PAGE_BASE {
public:
    // From code: the player and the view (most callers ask for the profile).
    PLAYER_PAGE(int32_t player_id, int32_t tab_item_id);
    // From a stored link (the page factory); a damaged record gives a box
    // and the defaults for what it lacks.
    explicit PLAYER_PAGE(DATA_DEVICE* link);
    ~PLAYER_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // A failed player id ends the program; a failed tab or flag gives a box
    // and writing goes on.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The menu items of the statistics views: the shared view kind, level
    // and split, then the page is built again (5); other codes 0.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code);

    // The browse list (the last player list's shown players): the index
    // of the shown player, -1 when he is not in it or there is none; the
    // entry after (the first after the last) and before (the last before
    // the first, null with fewer than two).
    void find_browse_index();
    PLAYER* get_next_browse_player() const;
    PLAYER* get_previous_browse_player() const;
    // The player's picture into the shared picture; empty, and nobody's,
    // when it cannot be loaded.
    void load_player_picture(PLAYER* player);
    // The news view's message pane for the selected message.
    void show_selected_message();
    // The role label's text: his grade as a starter in the page's league.
    void update_suggested_role_label();
    // The page as the host of a player view.
    PLAYER_VIEW_HOST view_host();

    // The views, each built into the frame's content (player_page_views.cpp).
    void create_profile_view();
    void create_contract_view();
    void create_scouting_reports_view();
    void create_development_view();
    void create_ratings_view();
    void create_batting_stats_view(bool real, bool neutralized);
    void create_pitching_stats_view(bool real, bool neutralized);
    void create_fielding_stats_view(bool career, bool real, bool neutralized);
    void create_batting_splits_view();
    void create_pitching_splits_view();
    void create_opponents_batting_splits_view();
    void create_batting_game_log_view();
    void create_pitching_game_log_view();
    void create_batting_vs_pitchers_view();
    void create_batting_streaks_view();
    void create_pitching_streaks_view();
    void create_history_view();
    void create_news_view();
    void create_report_page_view();
    void create_editor_view();

    int32_t player_id = -1;
    int32_t tab_item_id = PLAYER_TAB_PROFILE;
    int32_t league_id = 0;
    uint8_t history_edit_flag = 0;
    int32_t history_section = 0;
    PTRARRAY messages;  // MAIL_MESSAGE, the database's
    const PTRARRAY* browse_list = nullptr;  // PLAYER, the player lists'
    int32_t selected_message_id = 0;  // 0 none chosen yet, -1 the list is empty
    int32_t message_filter = PLAYER_CODE_FILTER_FIRST;
    int32_t browse_index = -1;
    KELM_STRING working_text;
    KELM_STRING history_text;
    BATTING_STATS editor_batting;
    PITCHING_STATS editor_pitching;
    PLAYER_EDITOR_STATE editor;
    // Left by the personal details block for the view beside and below it:
    // its rows, its column's width and the top of the grid under it.
    int32_t band_rows = 0;
    int32_t left_column_width = 0;
    int32_t lower_band_top = 0;
    // Where the next grid of the ratings band starts; 0 once the band is built.
    int32_t layout_x = 0;

    // What the last build made; the widgets belong to the frame, which
    // reads its tabs from the table here.
    std::vector<PANEL_TAB> tab_table;
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* message_list = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_MENU* holder_area_menu = nullptr;
    WM_MENU* picture_menu = nullptr;
    WM_SCRIPT* role_label = nullptr;  // the suggested role, when a view shows it
    ENTER_TEXT_DIALOG* note_box = nullptr;  // the open note, a popup
    SELECT_FILE_DIALOG* photofit_chooser = nullptr;  // the open PhotoFit chooser, a popup

private:
    void set_defaults();
    void clear_build_state();
    // The build's steps (player_page_build.cpp), in their order.
    void refresh_picture(PLAYER* player);
    void choose_shown_scout(PLAYER* player);
    bool build_frame(PLAYER* player);
    void build_browse_buttons(PLAYER* player);
    bool build_title(PLAYER* player);
    void build_toolbar(PLAYER* player);
    void build_scouting_menu(PLAYER* player);
    void build_position_menu();
    void build_uniform_menu(PLAYER* player);
    void build_picture_menu(PLAYER* player);
    void build_face_submenus(WM_MENU* menu);
    void build_note_or_shortlist_button(PLAYER* player);
    void dispatch_view();

    // Commands (player_page_commands.cpp).
    int32_t open_clicked_tab();
    int32_t show_browse_player(PLAYER* next);
    int32_t open_contract_page(bool extension);
    // The toolbar's commands (player_page_toolbar.cpp).
    bool may_act_for(const PLAYER& player) const;
    int32_t set_position_or_role(int32_t value);
    int32_t set_uniform_number(int32_t number);
    int32_t open_note_box();
    int32_t close_note_box(bool save);
    int32_t show_comparison();
    int32_t run_picture_command(int32_t code, int32_t value);
    int32_t open_photofit_chooser();
    int32_t import_chosen_photofit();
};

// The news view's filter caption: "Filter: " and the filter's name
// ("Filter: " alone for a filter outside 2010..2020).
std::string player_news_filter_caption(int32_t filter);

// The user may use the commissioner's functions.
bool user_has_commissioner_rights();

// The registration of the player page with the page factory.
void register_player_pages();

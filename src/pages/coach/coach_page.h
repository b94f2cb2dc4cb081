#pragma once
// COACH_PAGE: the page of one staff person of the coach list, page id 27.
// Its tabs depend on his job (a scout also has his task list) and on the
// user's rights (the commissioner also has the editor); the header holds
// the coach action menu, his former player's profile, the picture menu and
// the shortlist button. The page holds only ids and is built again from
// the model every time it is shown; a tab click opens a new page for the
// same coach.

#include <cstdint>
#include <vector>

#include "model/staff/coach_edits.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"

class COACH;
class EDITOR_ROW_WRITER;
class DATA_DEVICE;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

// The views, by the id of the tab that shows them.
enum COACH_TAB : int32_t {
    COACH_TAB_PROFILE = 1,
    COACH_TAB_STRATEGY = 2,
    COACH_TAB_HISTORY = 3,
    COACH_TAB_EDITOR = 4,
    COACH_TAB_REPORT_PAGE = 5,
    COACH_TAB_SCOUT_TASKS = 6,
};

// The codes the page's widgets send to handle_page.
enum COACH_PAGE_CODE : int32_t {
    COACH_CODE_SHORTLIST = 1,
    COACH_CODE_UNSHORTLIST = 2,
    COACH_CODE_TAB = 3,  // the frame: a tab was chosen
    // The scout task list; the value is the queued task's index.
    COACH_CODE_DELETE_TASK = 13,
    COACH_CODE_MAKE_TASK_CURRENT = 15,
    COACH_CODE_CLEAR_CURRENT_TASK = 20,
    COACH_CODE_CLEAR_TASK_LIST = 23,
    // The editor's team part.
    COACH_CODE_EDITOR_LEAGUE = 100,
    COACH_CODE_EDITOR_TEAM = 101,
    COACH_CODE_EDITOR_JOB = 102,
    COACH_CODE_EDITOR_APPLY = 103,
    // The picture menu and its dialogs.
    COACH_CODE_NEW_PICTURE = 231,
    COACH_CODE_SAME_PICTURE = 233,
    COACH_CODE_BASEBALL_CARDS = 234,
    COACH_CODE_BEARD = 236,
    COACH_CODE_HAIR_COLOUR = 237,
    COACH_CODE_SHOW_FACE_INFO = 238,
    COACH_CODE_NEW_PICTURE_YES = 239,  // the overwrite question's buttons
    COACH_CODE_NEW_PICTURE_NO = 240,
    COACH_CODE_FACIAL_TYPE = 244,
    COACH_CODE_SCREEN_HELP = 245,  // the cards dialog's buttons
    COACH_CODE_CARDS_CLOSED = 246,
    COACH_CODE_IMPORT_PHOTOFIT = 248,
    COACH_CODE_PHOTOFIT_HELP = 250,  // the PhotoFit chooser's buttons
    COACH_CODE_PHOTOFIT_CANCEL = 251,
    COACH_CODE_PHOTOFIT_CHOSEN = 252,
    COACH_CODE_IMPORT_PHOTO = 254,
    COACH_CODE_PHOTO_HELP = 255,  // the photo chooser's buttons
    COACH_CODE_PHOTO_CANCEL = 256,
    COACH_CODE_PHOTO_CHOSEN = 257,
    COACH_CODE_RELOAD_PICTURE = 258,
    // The editor's fields (apply_editor_field).
    COACH_EDITOR_CODE_FIRST = 300,
    COACH_EDITOR_LAST_NAME = 300,
    COACH_EDITOR_FIRST_NAME = 301,
    COACH_EDITOR_NICKNAME = 302,
    COACH_EDITOR_BIRTH_DATE = 307,
    COACH_EDITOR_NATION = 308,
    COACH_EDITOR_FACIAL_TYPE = 309,
    COACH_EDITOR_CITY = 310,
    COACH_EDITOR_CITY_SEARCH = 311,
    COACH_EDITOR_HEIGHT = 312,
    COACH_EDITOR_WEIGHT = 313,
    COACH_EDITOR_HANDLE_PLAYERS = 431,  // 431..440 the ratings of the managing, coaching and scouting rows
    COACH_EDITOR_HANDLE_VETERANS = 432,
    COACH_EDITOR_HANDLE_ROOKIES = 433,
    COACH_EDITOR_TEACH_HITTING = 434,
    COACH_EDITOR_TEACH_PITCHING = 435,
    COACH_EDITOR_TEACH_FIELDING = 436,
    COACH_EDITOR_SCOUT_MAJOR = 437,
    COACH_EDITOR_SCOUT_MINOR = 438,
    COACH_EDITOR_SCOUT_INTERNATIONAL = 439,
    COACH_EDITOR_SCOUT_AMATEUR = 440,
    COACH_EDITOR_PROJECTION = 441,
    COACH_EDITOR_HEAL_LEGS = 443,
    COACH_EDITOR_HEAL_ARMS = 444,
    COACH_EDITOR_HEAL_BACK = 445,
    COACH_EDITOR_HEAL_OTHER = 446,
    COACH_EDITOR_HEAL_REST = 447,
    COACH_EDITOR_CONTRACT_YEARS = 448,
    COACH_EDITOR_SALARY = 449,
    COACH_EDITOR_EXTENSION_YEARS = 450,
    COACH_EDITOR_EXTENSION_SALARY = 451,
    COACH_EDITOR_PREFERRED_OCCUPATION = 452,
    COACH_EDITOR_EXPERIENCE = 466,
    COACH_EDITOR_CODE_LAST = 500,
    // A strategy slider moved: + its COACH_PREFERENCE, the value the new
    // position.
    COACH_CODE_PREFERENCE_FIRST = 600,
    COACH_CODE_PREFERENCE_LAST = COACH_CODE_PREFERENCE_FIRST + COACH_PREFERENCES - 1,
    COACH_CODE_ACTION_MENU = LINK_COACH_MENU,
};

// The page link's record: the coach id, then the tab, 32 bits each.
struct COACH_PAGE_LINK_DATA {
    int32_t coach_id = -1;
    int32_t tab_item_id = COACH_TAB_PROFILE;
};
// How far a record was read.
enum COACH_LINK_READ : int32_t {
    COACH_LINK_READ_NOTHING = 0,
    COACH_LINK_READ_COACH = 1,
    COACH_LINK_READ_WHOLE = 2,
};
COACH_LINK_READ read_coach_page_link(DATA_DEVICE* device, COACH_PAGE_LINK_DATA* data);

// The coach a page id names: 1-based in the database's coach list, null
// for an id out of range or an empty slot.
COACH* find_shown_coach(int32_t coach_id);
// The tabs of the coach's page for a user with or without the
// commissioner's rights, in their order.
std::vector<int32_t> coach_page_tab_ids(const COACH& coach, bool commissioner);
const char* coach_tab_caption(int32_t tab);

class COACH_PAGE : public PAGE_BASE {
public:
    COACH_PAGE(int32_t coach_id, int32_t tab_item_id);
    // From a stored link (the page factory); a damaged record gives a box
    // and the defaults for what it lacks.
    explicit COACH_PAGE(DATA_DEVICE* link);
    ~COACH_PAGE() override;

    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // A failed coach id ends the program; a failed tab gives a box.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // His picture into the page's picture; emptied and nobody's when it
    // cannot be loaded.
    void load_coach_picture(COACH* coach);

    // The views, each into the frame's content.
    void create_personal_details(COACH& coach);
    void create_profile_view(COACH& coach);
    void create_strategy_view(COACH& coach);
    void create_history_view(COACH& coach);
    void create_scout_task_list_view(COACH& coach);
    void create_editor_view(COACH& coach);
    void create_report_page_view(COACH& coach);

    // One edit of the editor's fields (300..500), through the model's
    // checked operation; the commissioner's only.
    int32_t apply_editor_field(WM_SCREEN_OBJECT* object, int32_t code);

    int32_t user_id = -1;
    int32_t tab_item_id = COACH_TAB_PROFILE;
    IMAGE picture;
    int32_t picture_coach_id = -1;
    KELM_STRING city_search_text;
    int32_t editor_league_id = 0;
    int32_t editor_team_id = 0;
    int32_t editor_job = 0;
    // The sliders' values: the page holds them, the model stores them.
    int32_t preference_values[COACH_PREFERENCES] = {};
    // Left by the personal details for the view beside them.
    int32_t details_width = 0;

    // What the last build made; the widgets belong to the frame.
    std::vector<PANEL_TAB> tab_table;
    PANEL_FRAME* frame = nullptr;
    WM_MENU* picture_menu = nullptr;
    WM_SCRIPT* height_label = nullptr;
    WM_SCRIPT* weight_label = nullptr;
    SELECT_FILE_DIALOG* photofit_chooser = nullptr;
    SELECT_FILE_DIALOG* photo_chooser = nullptr;

private:
    void init_fields();
    void clear_build_state();
    // The build's steps (coach_page_build.cpp), in their order.
    bool build_frame(COACH& coach);
    bool build_title(COACH& coach);
    void build_header(COACH& coach);
    void build_picture_menu(COACH& coach);
    void build_face_submenus(WM_MENU* menu);
    void dispatch_view(COACH& coach);
    // The editor's parts (coach_editor_view.cpp), in their order.
    void build_editor_basic_rows(COACH& coach, EDITOR_ROW_WRITER& rows);
    void build_editor_team_rows(EDITOR_ROW_WRITER& rows);
    void build_editor_salary_rows(COACH& coach, EDITOR_ROW_WRITER& rows);
    void build_editor_rating_rows(COACH& coach, EDITOR_ROW_WRITER& rows);

    // Commands (coach_page_commands.cpp).
    int32_t open_clicked_tab();
    int32_t run_task_command(int32_t code, int32_t value);
    int32_t run_editor_team_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    int32_t move_preference(int32_t preference, int32_t value);
    // The picture commands (coach_page_pictures.cpp).
    int32_t run_picture_command(int32_t code, int32_t value);
    int32_t make_new_picture(COACH& coach, bool answered);
    int32_t import_chosen_photo();
    int32_t import_chosen_photofit();
};

// The scout works for the active manager's own team: his task list is
// the user's to change.
bool coach_task_list_is_users(const COACH& coach);

// The birth years the editor offers in a year: a hundred to fifteen years
// back.
std::vector<int32_t> coach_editor_birth_years(int32_t current_year);

// The registration of the coach page with the page factory.
void register_coach_pages();

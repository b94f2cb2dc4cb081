#pragma once
// The parts of the global link handler (APP_FRAMEWORK::global_handle_callback,
// global_handle_callback.cpp): the pages it opens by item number, the
// auto-play loops and what it hands to the outside world.

#include <cstdint>

class WORLD;

// Result codes of the handler.
enum : int32_t {
    LINK_RESULT_NONE = 0,
    LINK_RESULT_WORLD_ADVANCED = 6,
    LINK_RESULT_PAGE_CREATED = 10,
};

// The handler's codes.
enum : int32_t {
    LINK_START_REAL_TIME = 136,
    LINK_FINISH_SIM = 138,
    LINK_NOTHING = -1000,
    LINK_HISTORY_BACK = -1001,
    LINK_HISTORY_FORWARD = -1002,
    LINK_TEAM = -1004,
    LINK_PLAYER = -1005,
    LINK_PLAYER_MENU = -1006,
    LINK_PAGE_DEFINITION = -1007,
    LINK_PAGE_HANDLER = -1009,
    LINK_COACH = -1010,
    LINK_COACH_MENU = -1011,
    LINK_NATION = -1012,
    LINK_HTML_FILE = -1014,
    LINK_MANAGER_HOME = -1015,
    LINK_ONE_DAY = -1017,
    LINK_PLAY_WEEK = -1018,
    LINK_PLAY_MONTH = -1019,
    LINK_PLAY_YEAR = -1020,
    LINK_PLAY_PLAYOFFS = -1021,
    LINK_PLAY_TO_EVENT = -1022,
    LINK_OPEN_BROWSER_FILE = -1023,
    LINK_PLAY_TO_DATE_DIALOG = -1025,
    LINK_HELP = -1026,
    LINK_HISTORY_BACK_PAST_PEOPLE = -1027,
    LINK_PAGE_ITEM = -1028,
    LINK_WEB_ADDRESS = -1029,
    LINK_SHARE_MESSAGE = -1030,
    LINK_SHARE_SUBJECT = -1031,
    LINK_OPEN_DOCUMENT = -1032,
    LINK_CITY_MAP = -1033,
    LINK_PLAYER_CONTRACT = -1034,
    LINK_LEAGUE_HOME = -1035,
    LINK_PLAY_TO_GAME = -1036,
    LINK_PLAY_ROUND = -1037,
};

// Opens the page of one of the 48 item numbers the manager's reminders and
// menus link to (any other opens the manager's home page). Always 10.
int32_t open_page_item(int32_t item);

// The auto-play codes (-1018 to -1022, -1037) and the play to a scheduled
// game's date (-1036): 10 when the simulation page took over, 6 when the
// days were played here, 0 when nothing could be played.
int32_t auto_play(int32_t code, int32_t parameter);
int32_t play_to_scheduled_game(int32_t game_id);

// Opens an address of a link outside the program: only an http or https
// address without blanks or control characters, or an existing file inside
// the user's data, saved games or application data folders. False (and
// nothing started) for anything else.
bool open_outside_address(const char* address);

// The help shortcuts of pages and dialogs: a help topic (from 20000000 on)
// with the page's extra value, and the help's index.
void open_help_topic(int32_t topic, int32_t value);
void open_help_index();

// What the handler uses to reach beyond the program: the day step of the
// auto-play loops and the opener of addresses. The program uses
// advance_world and open_url_in_browser.
extern bool (*auto_play_day_step)(WORLD* world, bool show_progress);
extern void (*outside_address_opener)(const char* address);

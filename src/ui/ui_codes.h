#pragma once
// The codes every part of the interface shares: what a handler, a monitor or
// a callback answers the frame (WM_RESULT_*), and the link codes that
// buttons, list cells, menu entries and text links hand to the global link
// handler (LINK_*). Each value is written once here; a page, panel or menu
// names the code instead of repeating its number.

#include <cstdint>

// What monitor, process_events, the page monitors and every event handler
// answer; the frame acts on the code that stops its passes.
enum : int32_t {
    WM_RESULT_QUIT = -1,  // the program ends: the application's monitor stops at it
    WM_RESULT_NONE = 0,
    WM_RESULT_HANDLED = 1,
    WM_RESULT_CLOSE_DIALOG = 2,
    WM_RESULT_CLOSE_DIALOGS = 3,
    WM_RESULT_REMOVE_POPUP = 4,
    WM_RESULT_REBUILD_PAGE = 5,
    WM_RESULT_REBUILD_PAGES = 6,
    WM_RESULT_REBUILD_PAGE_DROP_POPUPS = 7,
    WM_RESULT_REBUILD_PAGES_DROP_POPUPS = 8,
    WM_RESULT_DROP_POPUPS = 9,
    WM_RESULT_SWITCH = 10,
    WM_RESULT_CROSSFADE = 11,
    WM_RESULT_FADE_IN = 12,
    WM_RESULT_GREY_TO_COLOUR = 13,
    WM_RESULT_THROUGH_BLACK = 14,
    WM_RESULT_THROUGH_GREY = 15,
    WM_RESULT_FADE_OUT_THEN_SWITCH = 16,
    WM_RESULT_GREY_THEN_SWITCH = 17,
    WM_RESULT_SLIDE_FIRST = 18,  // to 32: direction (code - 18) mod 5, mode (code - 18) div 5
    WM_RESULT_SLIDE_LAST = 32,
    WM_RESULT_CLOSE_AND_REBUILD_PAGE = 33,
    WM_RESULT_REBUILD_PAGE_CLOSE_DIALOGS = 34,
    WM_RESULT_CLOSE_AND_REBUILD_PAGES = 35,
    WM_RESULT_REBUILD_PAGES_CLOSE_DIALOGS = 36,
};

// What the global link handler answers, in the frame's own codes: a page
// was made (the screen switches), the world was advanced here (every area is
// rebuilt), or nothing further.
enum : int32_t {
    LINK_RESULT_NONE = WM_RESULT_NONE,
    LINK_RESULT_WORLD_ADVANCED = WM_RESULT_REBUILD_PAGES,
    LINK_RESULT_PAGE_CREATED = WM_RESULT_SWITCH,
};

// The link codes. The global link handler acts on all but LINK_FINISH_TODAY,
// LINK_SELECT_MANAGER and LINK_ACT_AS, which the top bar (and the icon bar's
// copies of its entries) run themselves; LINK_PAGE_HANDLER is relayed to the
// shown page's handle_page with the link's value (an article's "Read
// more...", a message row).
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
    LINK_FINISH_TODAY = -1008,
    LINK_PAGE_HANDLER = -1009,
    LINK_COACH = -1010,
    LINK_COACH_MENU = -1011,
    LINK_NATION = -1012,
    LINK_HTML_FILE = -1014,
    LINK_MANAGER_HOME = -1015,
    LINK_SELECT_MANAGER = -1016,
    LINK_ONE_DAY = -1017,
    LINK_PLAY_WEEK = -1018,
    LINK_PLAY_MONTH = -1019,
    LINK_PLAY_YEAR = -1020,
    LINK_PLAY_PLAYOFFS = -1021,
    LINK_PLAY_TO_EVENT = -1022,
    LINK_OPEN_BROWSER_FILE = -1023,
    LINK_ACT_AS = -1024,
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

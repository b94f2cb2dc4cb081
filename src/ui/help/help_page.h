#pragma once
// Opening the in-game help: the central request every help key, help
// button and help link ends in.

#include <cstdint>
#include <string>

class WM_SCREEN_OBJECT;

// Set by the top bar's help button; opening the help clears it.
extern uint8_t help_requested;

// The help of page_id and view_id (or of the topic number's text, or the
// named file). In modes 1, 2 and 5, with no popup shown, a browser showing
// a page gives the help name of that page instead. With the external flag
// or "help_dialog_mode" 1 the built page goes to the outside web browser;
// otherwise a help dialog opens unless one is open: in front of the parent
// as a popup (modes 1, 3, 5) or among the parent page's objects (mode 2). A
// null parent is the content area. Without the help engine nothing opens.
void open_help_page(WM_SCREEN_OBJECT* parent, int32_t mode, int32_t page_id, int32_t view_id, int32_t topic_number,
                    const char* help_file_name, bool external);
// The page's help: (content area, mode, topic, value, 0, none, false).
void open_help_page(int32_t mode, int32_t topic, int32_t value);
// A dialog's help (the owner): its id, or the help file name when given.
void open_help_page(WM_SCREEN_OBJECT* owner, int32_t mode, int32_t id, const char* help_file_name);
// F1 of a page: open_help_page (parent, 2, page_id, view_id, 0, none, false).
void open_help_for_page_id(int32_t view_id, WM_SCREEN_OBJECT* parent, int32_t page_id);
// The named help file in a dialog.
void open_help_file(const char* file_name, WM_SCREEN_OBJECT* parent);

// The help name open_help_page takes from the first browser, empty when
// none shows a page.
std::string help_name_of_shown_browser();

struct HELP_PAGE_REQUEST {
    int32_t count = 0;
    int32_t mode = 0;
    int32_t topic = 0;
    int32_t value = 0;
    WM_SCREEN_OBJECT* owner = nullptr;
    std::string file_name;
    // What the request opened: the help page's file (empty: nothing), and
    // whether it went to the outside browser.
    std::string opened_file;
    bool external = false;
};
// The last help asked for.
extern HELP_PAGE_REQUEST last_help_page_request;

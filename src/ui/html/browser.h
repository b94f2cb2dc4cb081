#pragma once
// BROWSER: the in-game viewer of one page (a generated report, a help page,
// a news or an error page). It opens the file its construction finds in the
// next-browser location (browser_location.h), has the parser build the
// page's tree, lays it out and shows it as one tall label in a scrolling
// grid. A browser is never navigated: its panel makes a new one for every
// page. Web addresses and local documents a page names are handed to the
// system's opener instead, local ones only from the report tree or the help
// folder.

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/html/html_view.h"
#include "ui/wm/screen_object.h"

class HTML_ELEMENT_NODE;
class HTML_LINK;
class HTML_PARSER;
class WM_GRID;
class WM_SCRIPT;

// Lines and pages of a page taller than the view scroll by these.
constexpr int32_t BROWSER_LINE_STEP = 20;

class BROWSER : public WM_SCREEN_OBJECT {
public:
    // The rectangle the browser takes in its panel; opens next_browser_file
    // of next_browser_folder with next_scroll_position (reset to -1), and
    // the id next_browser_id when that is 0 or more, else a new one.
    BROWSER(int16_t left, int16_t right, int16_t top, int16_t bottom);
    // Stores the scroll position in the history entry of its id.
    ~BROWSER() override;
    BROWSER(const BROWSER&) = delete;
    BROWSER& operator=(const BROWSER&) = delete;

    // Opens file: true when a page was parsed and shown.
    bool open();
    bool parse_page();
    // Lays the body out at the content width; a body lower than the view is
    // stretched to it.
    bool layout_page();
    void build_view();
    KELM_STRING get_page_title() const { return page_title; }
    // Forgets the title and the page's own style rules.
    void clear();
    const char* get_current_file() const { return file.c_str(); }
    // The grid's scroll value; -1 without a grid.
    int32_t scroll_position() const;

    HTML_ELEMENT_NODE* document = nullptr;
    HTML_ELEMENT_NODE* head = nullptr;
    HTML_ELEMENT_NODE* style_node = nullptr;
    HTML_ELEMENT_NODE* body = nullptr;
    FOLDER folder;
    KELM_STRING file;
    int16_t left_edge = 0, right_edge = 0, top_edge = 0, bottom_edge = 0;
    int16_t content_width = 0;
    int16_t view_height = 0;
    int32_t page_height = 0;
    WM_SCRIPT* script = nullptr;  // the page label, a cell of the grid
    WM_GRID* grid = nullptr;      // a child
    // The scroll position restored once the view is built; -1 none.
    int32_t initial_scroll = -1;
    // The page's folder, the tree its paths stay in, its own style rules.
    HTML_VIEW view;
    HTML_PARSER* parser = nullptr;
    bool tall_page = false;
    KELM_STRING page_title;
    int32_t browser_id = 0;
};

// Every browser that exists, in creation order (not owned); the panel that
// makes a browser adds it, the destructor takes it out.
extern PTRARRAY live_browsers;
// The page the last construction opened; empty file when it opened none.
extern FOLDER last_opened_folder;
extern KELM_STRING last_opened_file;
// The sort header clicked last and the direction of the last sort. The
// link is only compared, never followed: a browser that goes forgets it.
extern const HTML_LINK* last_sort_link;
extern bool sort_descending;

// The newest live browser, or null.
BROWSER* find_last_browser();
// Forgets the shared style sheet rules, so the next page reads its sheet.
void clear_browser_cache();
// Sorts the table of a clicked sort header by the header's column: the
// same header again reverses the order; the heading row and "hsx"/"hsi"
// rows keep their places. Rows with equal keys keep their order, and rows
// without a key (an empty cell, a date of another form) come first.
void sort_html_table(HTML_LINK* link);

// Whether a local file may be handed to the system's opener: a page, text,
// PDF or picture file by its extension.
bool browser_file_link_allowed(const char* path);
// Hands a local document (an absolute path) to the system's opener when it
// is a regular file of an allowed kind under the league's report tree or
// the help folder; anything else is refused with a log line. True when it
// was handed over.
bool open_browser_document(const char* path);

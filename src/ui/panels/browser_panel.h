#pragma once
// BROWSER_PANEL: the in-game viewer of generated pages inside a page or a
// dialog, with one of three browsing histories (in-game help, game page,
// recap). A click on a page never changes the page itself: it leaves a new
// location in the next-browser state and requests a reload, and the panel
// replaces its browser in its next frame.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/wm/screen_object.h"

class BROWSER;
class BROWSER_HISTORY;
class PANEL_FRAME;
class WM_LIST_BOX;

// The history buttons' codes: even Forward, odd Back.
enum : int32_t {
    BROWSER_GAME_PAGE_FORWARD = 10,
    BROWSER_GAME_PAGE_BACK = 11,
    BROWSER_HELP_FORWARD = 12,
    BROWSER_HELP_BACK = 13,
    BROWSER_RECAP_FORWARD = 14,
    BROWSER_RECAP_BACK = 15,
};

// The keys Up and Down scroll by this many pixels; Page Up and Page Down
// by the grid's height.
constexpr int32_t BROWSER_KEY_STEP = 30;
// The help mode of the page a browser shows.
constexpr int32_t BROWSER_HELP_MODE = 5;

class BROWSER_PANEL : public WM_SCREEN_OBJECT {
public:
    // A pending location left by the page history wins over the folder and
    // file given. Every construction starts all three mode histories
    // afresh; the first history flag set picks the panel's own.
    // With a frame, the "Open in external Browser..." button goes to its
    // toolbar (a frame with a holder) or its header row, and a panel with a
    // history puts its Back and Forward buttons in the header row.
    BROWSER_PANEL(const FOLDER& folder, int16_t width, int16_t height, PANEL_FRAME* frame, bool help_history,
                  bool game_page_history, bool recap_history, KELM_STRING file_name);
    ~BROWSER_PANEL() override;
    // Replaces the browser when a reload was requested and records the new
    // page in the panel's history.
    int32_t monitor() override;

    // The history buttons (data: the panel, code: 10-15) and the page's
    // links (40), pictures (24) and selection lists (41).
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* data, int32_t code);
    static int32_t list_box_callback(WM_LIST_BOX* box, void* data, int32_t code);

    // The panel's own history, or null (also after another panel's
    // construction deleted it).
    BROWSER_HISTORY* own_history() const;

    KELM_STRING current_file;
    int16_t browser_left = 0, browser_width = 0, browser_top = 0, browser_height = 0;
    BROWSER* browser = nullptr;  // a child
    uint8_t help_history = 0, game_page_history = 0, recap_history = 0;
    PANEL_FRAME* panel_frame = nullptr;  // not owned

private:
    bool make_browser();
    void add_frame_buttons(PANEL_FRAME* frame);
    // The scrolling keys and F1 (the help of the page shown); true when
    // the key was the panel's.
    bool handle_key();
};

// A location the main page history leaves for the page it recreates; the
// next panel takes it over.
extern FOLDER pending_browser_folder;
extern KELM_STRING pending_browser_file;
// The panel constructed last and its browser.
extern BROWSER_PANEL* current_browser_panel;
extern BROWSER* current_panel_browser;
// One history per mode (browser_history.h); a panel's construction
// deletes all three.

#pragma once
// BROWSER: the in-game viewer of one generated page.
//
// Least version: the viewer takes its location, id and start scroll from
// the next-browser state as the full viewer will, and keeps them; it does
// not read or show the page yet. It never writes a file.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/wm/screen_object.h"

class BROWSER : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners; opens next_browser_file of next_browser_folder.
    BROWSER(int16_t left, int16_t right, int16_t top, int16_t bottom);
    ~BROWSER() override;

    const char* get_current_file() const { return file.c_str(); }

    FOLDER folder;
    KELM_STRING file;
    KELM_STRING page_title;
    int32_t browser_id = 0;
    // The scroll position it was asked to restore; -1 none.
    int32_t initial_scroll = -1;
};

// Every browser that exists, in creation order (not owned); the panel that
// makes a browser adds it, the destructor takes it out.
extern PTRARRAY live_browsers;

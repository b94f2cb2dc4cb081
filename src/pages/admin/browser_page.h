#pragma once
// The in-game browser page: one generated HTML file (a report, a box score,
// a game log, a help file) shown inside the game in a browser panel with
// its Back, Forward and outside-browser buttons. Its link is the file's
// folder record and the file's name, so the history, bookmarks and recent
// pages rebuild it on the same file.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"

class BROWSER_PANEL;

class BROWSER_PAGE : public PAGE_BASE {
public:
    // Reports an empty name (a null one counts as empty); the page is made
    // all the same and shows what the panel can load.
    BROWSER_PAGE(const FOLDER& folder, const char* file_name);
    // Reads the folder record, then the name; a failed read is reported,
    // leaves the device's error flag set and stops the reading. An empty
    // stored name is not reported: only a caller can be wrong about it. A
    // link without bytes names no file and is not reported either.
    explicit BROWSER_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    const FOLDER& folder() const { return html_disk_manager; }
    const KELM_STRING& file_name() const { return html_filename; }
    // The panel of the last build; null before it, or when it could not
    // be made or titled.
    BROWSER_PANEL* panel() const { return browser_panel; }

private:
    FOLDER html_disk_manager;
    KELM_STRING html_filename;
    BROWSER_PANEL* browser_panel = nullptr;
};

// Opens a browser page on a file: an absolute path ("/x/y/game_box_3.html")
// is split into its folder and name; any other name is taken in the folder
// the page history left for the next panel. False when the page could not be
// made or has no area to own it.
bool open_browser_page(const char* path);

// Gives the page factory the page's builder and the screens opened by
// name ("BROWSER_PAGE") the page's opener.
void register_browser_page();

#pragma once
// The one object behind the in-game help: its folders in the user's custom
// data (built pages, templates, the online manual's images) and the page
// name conversions of the online manual (misc/conversions.txt).

// Least version: the help topic table and the building of help pages are
// not built yet. The topic list stays empty and the start-up check of the
// help files only logs; neither writes a help page.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

struct HELP_CONVERSION {
    KELM_STRING from;
    KELM_STRING to;
    int32_t value = 0;
};

class HELP_ENGINE {
public:
    // Makes the three folders when they are missing and reads the
    // conversions.
    HELP_ENGINE();
    ~HELP_ENGINE();
    HELP_ENGINE(const HELP_ENGINE&) = delete;
    HELP_ENGINE& operator=(const HELP_ENGINE&) = delete;

    // Reads $MYCUSTDATA/misc/conversions.txt anew: one pair a line, "from",
    // a tab, "to", each trimmed; a line without both is skipped. A missing
    // file leaves the list empty. False when the file is there but cannot be
    // read.
    bool load_conversions();
    // Nothing changes the conversions while the program runs, so nothing is
    // ever written back.
    bool save_conversions();
    // The help topics of the pages and dialogs (not built yet: none).
    void build_help_topic_table();
    // The start-up check of the built help pages (not built yet: logs).
    void check_help_files();

    // Owned HELP_TOPIC records; empty until the topic table exists.
    PTRARRAY topics{10};
    FOLDER help_folder;       // $MYCUSTDATA/help
    FOLDER templates_folder;  // $MYCUSTDATA/help/templates
    FOLDER manual_folder;     // $MYCUSTDATA/help/duva14
    // Owned HELP_CONVERSION records, in file order.
    PTRARRAY conversions{50};
    bool conversions_changed = false;
    // All three folders could be had.
    bool folders_ready = false;
};

// The engine the start-up makes; null before and after.
extern HELP_ENGINE* help_engine;

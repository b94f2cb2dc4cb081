#pragma once
// The top bar page (area 0): the title of the shown content page and the
// bookmark menu. This is its least form: it keeps the title texts and counts
// the bookmark menu rebuilds; the bar's widgets come with the top bar.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"

class UPPER_AREA_PAGE : public WM_PAGE_BASE {
public:
    // Registers in area 0 (kept, stamp 0) when register_page is set.
    explicit UPPER_AREA_PAGE(bool register_page = true);
    ~UPPER_AREA_PAGE() override;

    void create() override {}
    bool set_title(const char* main, const char* sub, const TITLE_DECORATIONS* decorations);
    bool refresh_bookmark_menu();
    void mark_for_redraw() { ++redraws; }

    const char* get_main_title() const { return main_title.c_str(); }
    const char* get_sub_title() const { return sub_title.c_str(); }

    KELM_STRING main_title;
    KELM_STRING sub_title;
    int32_t bookmark_refreshes = 0;
    int32_t redraws = 0;
};

// The top bar page; null when there is none.
extern UPPER_AREA_PAGE* upper_area_page;

#include "ui/framework/upper_area_page.h"

#include "ui/wm/screen_areas.h"

UPPER_AREA_PAGE* upper_area_page = nullptr;

UPPER_AREA_PAGE::UPPER_AREA_PAGE(bool register_page) : WM_PAGE_BASE(0, WM_AREA_TOP_BAR)
{
    if (register_page)
        register_in_area(1, 0);
    upper_area_page = this;
}

UPPER_AREA_PAGE::~UPPER_AREA_PAGE()
{
    if (upper_area_page == this)
        upper_area_page = nullptr;
}

bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, const TITLE_DECORATIONS*)
{
    main_title.set(main ? main : "");
    sub_title.set(sub ? sub : "");
    return true;
}

bool UPPER_AREA_PAGE::refresh_bookmark_menu()
{
    ++bookmark_refreshes;
    return true;
}

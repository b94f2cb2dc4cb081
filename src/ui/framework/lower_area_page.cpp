#include "ui/framework/lower_area_page.h"

#include "ui/wm/screen_areas.h"

LOWER_AREA_PAGE* lower_area_page = nullptr;

LOWER_AREA_PAGE::LOWER_AREA_PAGE(bool register_page) : WM_PAGE_BASE(0, WM_AREA_ICON_BAR)
{
    if (register_page)
        register_in_area(1, 0);
    lower_area_page = this;
}

LOWER_AREA_PAGE::~LOWER_AREA_PAGE()
{
    if (lower_area_page == this)
        lower_area_page = nullptr;
}

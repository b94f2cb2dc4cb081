/*
 * Defines two manager pages that differ only in their page id, class name and title, and gives the
 * page factory two ways to build each of them. The shared base does the work: it answers every
 * command with 0 and passes monitoring on to the help-aware version.
 */
#include "pages/manager/manager_frame_pages.h"

#include <new>

#include "ui/framework/page_factory.h"

namespace {

// The first string is the class name, which reappears in the error text when a link holds no user
// id. Static storage keeps the reference handed to the base valid for the life of any page.
const GAME_MENU_FRAME_PAGE::LOOK owner_confidence_look{"MANAGER_OWNER_CONFIDENCE_PAGE", "", "Owner Confidence",
                                                       "Owner Confidence"};
const GAME_MENU_FRAME_PAGE::LOOK general_manager_stats_look{"MANAGER_GENERAL_MANAGER_STATS_PAGE", "",
                                                            "General Manager Statistics",
                                                            "General Manager Statistics"};

// Gives null instead of throwing when memory runs out, so the caller must check the result.
template <class PAGE>
PAGE_BASE* page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) PAGE(link);
}

// The arguments are ignored, since these pages have nothing to choose; any count, even 0, gives
// the same page.
template <class PAGE>
PAGE_BASE* page_from_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) PAGE();
}

}  // namespace

int32_t MANAGER_FRAME_PAGE::monitor()
{
    return monitor_with_help(0);
}

int32_t MANAGER_FRAME_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t, int32_t)
{
    return 0;
}

MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE()
    : MANAGER_FRAME_PAGE(MANAGER_OWNER_CONFIDENCE_PAGE_ID, owner_confidence_look)
{
}
MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_LINK* link)
    : MANAGER_FRAME_PAGE(MANAGER_OWNER_CONFIDENCE_PAGE_ID, owner_confidence_look, link)
{
}

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE()
    : MANAGER_FRAME_PAGE(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, general_manager_stats_look)
{
}
MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_LINK* link)
    : MANAGER_FRAME_PAGE(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, general_manager_stats_look, link)
{
}

// Each id is registered twice, once for building from a stored link and once from plain arguments.
void register_manager_frame_pages()
{
    register_page_class(MANAGER_OWNER_CONFIDENCE_PAGE_ID, &page_from_link<MANAGER_OWNER_CONFIDENCE_PAGE>);
    register_page_constructor(MANAGER_OWNER_CONFIDENCE_PAGE_ID, &page_from_arguments<MANAGER_OWNER_CONFIDENCE_PAGE>);
    register_page_class(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, &page_from_link<MANAGER_GENERAL_MANAGER_STATS_PAGE>);
    register_page_constructor(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID,
                              &page_from_arguments<MANAGER_GENERAL_MANAGER_STATS_PAGE>);
}

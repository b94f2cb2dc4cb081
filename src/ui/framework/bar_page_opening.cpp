/*
 * Opens a listed page through the page factory with the view as its one argument; for an unlisted
 * page it returns false and leaves *opened untouched, so callers must check the result first.
 */
#include "ui/framework/bar_page_opening.h"

#include "model/page_ids.h"
#include "ui/framework/page_factory.h"

namespace {

constexpr int32_t PAGES_OPENED_BY_VIEW[] = {LEAGUE_STANDINGS_PAGE_ID, LEAGUE_SCHEDULE_PAGE_ID};

}  // namespace

bool open_bar_page_by_view(int32_t page_id, int32_t view, bool* opened)
{
    for (int32_t listed : PAGES_OPENED_BY_VIEW) {
        if (listed != page_id)
            continue;
        const bool made = create_page_from_arguments(page_id, &view, 1) == PAGE_CREATED;
        if (opened)
            *opened = made;
        return true;
    }
    return false;
}

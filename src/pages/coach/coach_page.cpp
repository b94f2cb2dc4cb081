/*
 * Opens the coach page from a stored link or from plain arguments, decides which tabs it offers
 * and writes its link back. Both ways in replace an unknown tab by the profile before the shared
 * field setup runs. A link is a coach id followed by a tab, and reading and writing must keep that
 * order. The page keeps the coach's id and not a pointer, so each use looks him up again and must
 * allow for null.
 */
#include "pages/coach/coach_page.h"

#include <new>

#include "model/database/database.h"
#include "model/page_ids.h"
#include "model/staff/coach.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_object.h"

namespace {

// Relies on the director and the scouts up to STAFF_JOB_SCOUT_5 being consecutive numbers.
constexpr bool is_scouting_job(int32_t job)
{
    return job >= STAFF_JOB_SCOUTING_DIRECTOR && job <= STAFF_JOB_SCOUT_5;
}

bool is_coach_view(int32_t tab)
{
    return tab >= COACH_TAB_PROFILE && tab <= COACH_TAB_SCOUT_TASKS;
}

struct TAB_CAPTION {
    int32_t tab;
    const char* caption;
};
constexpr TAB_CAPTION TAB_CAPTIONS[] = {
    {COACH_TAB_PROFILE, "Coach Profile & Ratings"}, {COACH_TAB_STRATEGY, "Strategy Preferences"},
    {COACH_TAB_HISTORY, "History"},                 {COACH_TAB_EDITOR, "Editor"},
    {COACH_TAB_REPORT_PAGE, "DUZ Coach Page"},      {COACH_TAB_SCOUT_TASKS, "Scout Task List"},
};

}  // namespace

COACH* find_shown_coach(int32_t coach_id)
{
    // Ids start at 1, so with 50 coaches 1 to 50 pass, while 0 and 51 give null.
    if (!current_database || coach_id < 1 || coach_id > current_database->coaches.count)
        return nullptr;
    return current_database->get_coach(coach_id);
}

const char* coach_tab_caption(int32_t tab)
{
    for (const TAB_CAPTION& row : TAB_CAPTIONS)
        if (row.tab == tab)
            return row.caption;
    return "";
}

// A scout seen by the commissioner gets profile, scout tasks, strategy, history, report page and
// editor, in that order.
std::vector<int32_t> coach_page_tab_ids(const COACH& coach, bool commissioner)
{
    std::vector<int32_t> tabs = {COACH_TAB_PROFILE};
    if (is_scouting_job(coach.occupation))
        tabs.push_back(COACH_TAB_SCOUT_TASKS);
    tabs.insert(tabs.end(), {COACH_TAB_STRATEGY, COACH_TAB_HISTORY, COACH_TAB_REPORT_PAGE});
    if (commissioner)
        tabs.push_back(COACH_TAB_EDITOR);
    return tabs;
}

// What cannot be read keeps the value already in data, so the caller's defaults stand for it.
COACH_LINK_READ read_coach_page_link(DATA_DEVICE* device, COACH_PAGE_LINK_DATA* data)
{
    int32_t coach_id = 0;
    if (!device || !read_long(device, &coach_id))
        return COACH_LINK_READ_NOTHING;
    data->coach_id = coach_id;
    int32_t tab = 0;
    if (!read_long(device, &tab))
        return COACH_LINK_READ_COACH;
    // A view the page does not have must not reach its builders.
    data->tab_item_id = is_coach_view(tab) ? tab : COACH_TAB_PROFILE;
    return COACH_LINK_READ_WHOLE;
}

COACH_PAGE::COACH_PAGE(int32_t coach_id, int32_t shown_tab_item_id) : PAGE_BASE(COACH_PAGE_ID)
{
    user_id = coach_id;
    tab_item_id = is_coach_view(shown_tab_item_id) ? shown_tab_item_id : COACH_TAB_PROFILE;
    init_fields();
}

COACH_PAGE::COACH_PAGE(DATA_DEVICE* link) : PAGE_BASE(COACH_PAGE_ID)
{
    COACH_PAGE_LINK_DATA data;
    const COACH_LINK_READ read = read_coach_page_link(link, &data);
    if (read == COACH_LINK_READ_NOTHING)
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read user id from page link");
    else if (read == COACH_LINK_READ_COACH)
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read tab item id from page link");
    user_id = data.coach_id;
    tab_item_id = data.tab_item_id;
    init_fields();
}

COACH_PAGE::~COACH_PAGE()
{
    // An open chooser goes with its page, whose commands its buttons send.
    if (photofit_chooser)
        wm_remove_popup(nullptr, photofit_chooser, true);
    // The two choosers are separate popups, and each is closed on its own.
    if (photo_chooser)
        wm_remove_popup(nullptr, photo_chooser, true);
}

void COACH_PAGE::init_fields()
{
    // The tab must be set before this runs, so both constructors call init_fields last.
    tab_id = tab_item_id;
    picture_coach_id = -1;
    editor_league_id = current_league_id;
    editor_team_id = 0;
    editor_job = 0;
    city_search_text.set("");
}

bool COACH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("COACH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id)) {
        error_msgbox("COACH_PAGE::write_to_page_link - unable to write tab item id from page link");
        // A link without its tab would open another page than this one.
        return false;
    }
    return true;
}

int32_t COACH_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

namespace {

// A stored link naming a coach no longer there is refused, so that its
// opener falls back on another page rather than showing an empty one.
PAGE_BASE* coach_page_from_link(PAGE_LINK* link)
{
    COACH_PAGE_LINK_DATA data;
    // Only a readable, positive id that finds no coach is refused here. An unreadable link goes on
    // to the constructor, which reports it.
    if (link && read_coach_page_link(link, &data) != COACH_LINK_READ_NOTHING && data.coach_id > 0 &&
        !find_shown_coach(data.coach_id))
        return nullptr;
    // The check above has used up the record, so the link is rewound for the constructor to read
    // it from the start.
    if (link)
        link->seek(0, false);
    return new (std::nothrow) COACH_PAGE(link);
}

// (coach, tab); a missing tab opens the profile.
PAGE_BASE* coach_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // A missing coach becomes -1, which find_shown_coach answers with null.
    const int32_t coach = arguments && count > 0 ? arguments[0] : -1;
    const int32_t tab = arguments && count > 1 ? arguments[1] : COACH_TAB_PROFILE;
    return new (std::nothrow) COACH_PAGE(coach, tab);
}

}  // namespace

void register_coach_pages()
{
    register_page_class(COACH_PAGE_ID, &coach_page_from_link);
    register_page_constructor(COACH_PAGE_ID, &coach_page_from_arguments);
}

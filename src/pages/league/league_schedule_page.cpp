// The page's layout is in league_schedule_layout.cpp, its commands in
// league_schedule_commands.cpp, its day views in league_schedule_views.cpp.

#include "pages/league/league_schedule_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/ftp_upload_engine.h"
#include "pages/league/league_page_texts.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

// Carries the schedule page's state through page links and does its work on each monitor pass. A
// page starts on the world's date, either with a chosen view or with what read_link takes from a
// link. write_to_page_link stores the same fields in the order read_link expects, so the two must
// change together. While the page is up, monitor copies the live grids' scroll positions into the
// fields the link stores, then updates the upload count and the clock.
uint8_t schedule_page_reset_date = 0;

namespace {


CALENDAR_DATE world_date()
{
    const DATABASE* database = current_database;
    return database && database->world ? database->world->current_date : CALENDAR_DATE();
}

// The month is tested before get_days_in_month is asked, so that call only gets months 1 to 12. 30
// February fails on the last test.
bool is_real_day(const CALENDAR_DATE& date)
{
    return date.month >= 1 && date.month <= 12 && date.year > 0 && date.day >= 1 &&
           date.day <= get_days_in_month(date.year, date.month);
}

LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

}  // namespace

// The league stays at the member's default of 1, as no link names another.
LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(int32_t chosen_view) : PAGE_BASE(LEAGUE_SCHEDULE_PAGE_ID)
{
    view = chosen_view;
    date = world_date();
}

LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_SCHEDULE_PAGE_ID)
{
    // Stays -1 when the link gives no league, since read_link then returns early.
    league_id = -1;
    date = world_date();
    read_link(link);
}

void LEAGUE_SCHEDULE_PAGE::read_link(PAGE_LINK* link)
{
    int32_t read_league = -1;
    if (!link || !read_long(link, &read_league)) {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link");
        return;
    }
    league_id = read_league;
    uint8_t with_date = 0;
    // The reads stop at the first failure, so a link that ends early keeps today's date.
    if (read_long(link, &view) && read_long(link, &coverage_scroll_1) && read_long(link, &coverage_scroll_2) &&
        read_char(link, &with_date) && with_date != 0) {
        CALENDAR_DATE stored;
        // A damaged date shows today rather than a day that does not exist.
        if (stored.get_from_data_device(link) && is_real_day(stored))
            date = stored;
    }
    // An id without a league leaves the program's current league alone, though this page still
    // keeps the id.
    if (find_league(league_id))
        current_league_id = league_id;
}

bool LEAGUE_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Only the league id decides the result; later writes are not checked.
    if (!link || !write_long(link, league_id))
        return false;
    write_long(link, view);
    write_long(link, coverage_scroll_1);
    write_long(link, coverage_scroll_2);
    // The flag tells read_link that a date follows.
    date_in_link = 1;
    write_char(link, date_in_link);
    date.put_to_data_device(link);
    return true;
}

int32_t LEAGUE_SCHEDULE_PAGE::monitor()
{
    // Both branches must reach close_key_queue below, so neither returns early.
    open_key_queue();
    int32_t result = 0;
    // A pass that opens help skips the page's other work and returns 0; with a popup shown, F1
    // goes the normal way.
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        last_key = -1;
        open_help_page(2, page_id, 0);
    } else {
        if (coverage_grid_1)
            coverage_scroll_1 = coverage_grid_1->scroll_position();
        if (coverage_grid_2)
            coverage_scroll_2 = coverage_grid_2->scroll_position();
        show_upload_count();
        advance_clock();
        result = PAGE_BASE::monitor();
    }
    close_key_queue();
    return result;
}

void LEAGUE_SCHEDULE_PAGE::show_upload_count()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const FTP_UPLOAD_ENGINE* engine = gs_ftp_upload_engine;
    if (!upload_label || !world || !world->settings.online_league_mode || !world->settings.broadcast_enabled || !engine)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "Uploaded: %d", int(engine->uploaded_count));
    // Written only when the count moved: the label is not redrawn each frame.
    if (std::strcmp(upload_label->get_text(), text) != 0)
        upload_label->set_text(text, false);
}

void LEAGUE_SCHEDULE_PAGE::advance_clock()
{
    const DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    const uint32_t elapsed = get_tick_count() - world->rts_last_tick;
    // With 2500 ms elapsed, a speed of 10 and a world clock of 100, t is 2.5 * 10 + 100 = 125.
    const double t = std::round(double(elapsed) / 1000.0 * world->rts_speed + world->rts_clock);
    // The shown clock never runs backwards, and the upper bound keeps the cast to int32_t in
    // range.
    if (t <= double(clock_seconds) || t > double(INT32_MAX))
        return;
    clock_seconds = int32_t(t);
    show_clock();
}

void LEAGUE_SCHEDULE_PAGE::show_clock()
{
    if (!clock_label)
        return;
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    const std::string text =
        realtime_clock_text(clock_seconds, manager != nullptr, manager ? manager->time_zone : 0.0f);
    clock_label->set_text(text.c_str(), true);
}

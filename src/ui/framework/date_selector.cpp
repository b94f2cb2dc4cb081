/*
 * Shows a date as three list boxes, day, month and year, in a one-row grid and keeps the chosen
 * value in date. A date given by the owner is normalised first, then the lists are filled and
 * their items selected. A user's choice arrives in list_changed, which updates date, refits the
 * day list when the month or year changed, and presses the selector itself so that its owner hears
 * of it. The day list depends on the month and year, so those must be settled before it is filled.
 */
#include "ui/framework/date_selector.h"

#include <cstdio>
#include <new>

#include "ui/framework/dialog_base.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

const char* const MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

const WM_STYLE_SET* list_style(const char* prefix, const char* name)
{
    return get_style_set(prefix, name, &wm_skin, nullptr);
}

int16_t not_negative(int16_t year) { return year < 0 ? int16_t(0) : year; }

}  // namespace

DATE_SELECTOR::DATE_SELECTOR(WM_EVENT_CALLBACK callback, void* user_data, int32_t code, int16_t selector_width,
                             int16_t selector_height, const CALENDAR_DATE& start_date, int16_t first,
                             int16_t last, const char* style_prefix)
    : WM_SCREEN_OBJECT(true, callback, user_data, code), first_year(not_negative(first)),
      last_year(not_negative(last))
{
    x = 0;
    y = 0;
    width = int16_t(selector_width + 1);
    height = int16_t(selector_height + 1);
    // Needs last_year, already set in the initialiser list, as the year to fall back on.
    copy_and_normalise(start_date);

    static const int16_t column_sizes[3] = {4, 7, 5};
    grid = new (std::nothrow) WM_GRID(0, 0, selector_width, selector_height, 0, 3, column_sizes,
                                      get_style_set(nullptr, "BLANK", &wm_skin, nullptr), nullptr, nullptr, nullptr);
    if (grid == nullptr)
        return;
    // The blank style draws nothing and is marked invisible; the grid must
    // still be shown, or the lists in it would get no input.
    grid->show(false);
    add_child(grid, true);
    WM_LIST_BOX** lists[3] = {&day_list, &month_list, &year_list};
    for (int32_t column = 0; column < 3; ++column) {
        auto* list = new (std::nothrow) WM_LIST_BOX(
            list_style(style_prefix, "LIST_BOX_SCROLL_UP"), list_style(style_prefix, "LIST_BOX_ITEM_ALTERNATE"),
            list_style(style_prefix, "LIST_BOX_READOUT"), selector_width, selector_height,
            list_style(style_prefix, "LIST_BOX_POPUP"), list_style(style_prefix, "LIST_BOX_ITEM"),
            list_style(style_prefix, "LIST_BOX_SCROLL_DOWN"), &DATE_SELECTOR::list_changed, this);
        // A column whose list cannot be made is skipped and the others still work, which is why
        // the methods below test each list pointer.
        if (list == nullptr)
            continue;
        // The grid did not take the list, so it is deleted here.
        if (grid->set_cell_object(column, 0, list) == nullptr) {
            delete list;
            continue;
        }
        *lists[column] = list;
    }
    rebuild_lists();
}

DATE_SELECTOR::~DATE_SELECTOR() = default;

void DATE_SELECTOR::copy_and_normalise(const CALENDAR_DATE& from)
{
    date.day = from.day;
    date.month = from.month;
    date.year = from.year;
    date.hour = from.hour;
    date.minute = from.minute;
    date.second = from.second;
    // A month, year or day no list holds is no date at all.
    if (date.month > 12)
        date.month = 0;
    // Month and year are put right before the day, whose limit is worked out from them.
    if (date.year < 0)
        date.year = 0;
    if (date.day > get_days_in_month(date.year, date.month))
        date.day = 0;
    // Without blanks, one missing part discards the whole date: 31 April 2030 has its day set to 0
    // and, with a last_year of 2035, becomes 1 January 2035. With blanks allowed it stays April
    // 2030 without a day.
    if ((date.day == 0 || date.month == 0 || date.year == 0) && !allow_blank()) {
        date.day = 1;
        date.month = 1;
        date.year = last_year;
    }
}

// Only the days are refilled, since the month and year lists do not depend on the date. Filling
// clears the selection, so selecting comes last.
void DATE_SELECTOR::set_date(const CALENDAR_DATE& new_date)
{
    copy_and_normalise(new_date);
    fill_days();
    select_all();
}

void DATE_SELECTOR::rebuild_lists()
{
    // Passing date to itself copies each field onto itself; the call is made for the checks, which
    // depend on last_year and on whether blanks are allowed.
    copy_and_normalise(date);
    fill_days();
    fill_months();
    fill_years();
    select_all();
}

void DATE_SELECTOR::clear_list(WM_LIST_BOX* list)
{
    // An open popup is closed before its items are removed.
    if (list->popup_open)
        list->end_popup(false);
    if (list->popup)
        list->popup->clear_items();
    list->item_count = 0;
    list->selected = -1;
    list->reported = -1;
    list->report_pending = 0;
}

void DATE_SELECTOR::fill_days()
{
    if (day_list == nullptr)
        return;
    clear_list(day_list);
    // The blank item has value 0, the same as a missing day in date, so select_by_value can find
    // it.
    if (allow_blank())
        day_list->add_item("", false, 0);
    const int32_t days = get_days_in_month(date.year, date.month);
    for (int32_t day = 1; day <= days; ++day) {
        // 11, 12 and 13 keep "th" because only the days named below get another ending.
        const char* format = "%dth";
        if (day == 1 || day == 21 || day == 31)
            format = "%dst";
        else if (day == 2 || day == 22)
            format = "%dnd";
        else if (day == 3 || day == 23)
            format = "%drd";
        char text[8];
        std::snprintf(text, sizeof text, format, day);
        day_list->add_item(text, false, day);
    }
}

void DATE_SELECTOR::fill_months()
{
    if (month_list == nullptr)
        return;
    clear_list(month_list);
    if (allow_blank())
        month_list->add_item("", false, 0);
    for (int32_t month = 1; month <= 12; ++month)
        month_list->add_item(MONTH_NAMES[month - 1], false, month);
}

void DATE_SELECTOR::fill_years()
{
    if (year_list == nullptr)
        return;
    clear_list(year_list);
    if (allow_blank())
        year_list->add_item("", false, 0);
    // The years may run either way: 2030 to 2020 counts down. Stepping towards last_year
    // guarantees that the loop meets it, and equal limits give a single year.
    const int32_t step = last_year >= first_year ? 1 : -1;
    for (int32_t year = first_year;; year += step) {
        char text[8];
        std::snprintf(text, sizeof text, "%d", year);
        year_list->add_item(text, false, year);
        if (year == last_year)
            break;
    }
}

void DATE_SELECTOR::select_all()
{
    if (day_list)
        day_list->select_by_value(date.day, true);
    if (month_list)
        month_list->select_by_value(date.month, true);
    if (year_list)
        year_list->select_by_value(date.year, true);
}

int32_t DATE_SELECTOR::list_changed(WM_LIST_BOX* list, void* user_data, int32_t)
{
    auto* selector = static_cast<DATE_SELECTOR*>(user_data);
    if (selector == nullptr || list == nullptr)
        return 0;
    const int32_t day = selector->day_list ? selector->day_list->selected_value : 0;
    const int32_t month = selector->month_list ? selector->month_list->selected_value : 0;
    const int32_t year = selector->year_list ? selector->year_list->selected_value : 0;
    CALENDAR_DATE& date = selector->date;
    if (list == selector->day_list) {
        // A new day cannot change the month's length, so the day list stays as it is.
        date.set_date(month, year, day);
    } else {
        date.month = uint8_t(month >= 1 && month <= 12 ? month : 0);
        date.year = int16_t(year < 0 ? 0 : year);
        // Going from 31 January to April gives 1 April, not 30 April; a blank day also becomes 1
        // here.
        if (date.day <= 0 || date.day > get_days_in_month(date.year, date.month))
            date.day = 1;
        // Refilling drops the list's selection, so the day has to be selected again afterwards.
        selector->fill_days();
        if (selector->day_list)
            selector->day_list->select_by_value(date.day, true);
    }
    return press_widget(selector, true);
}

/*
 * Drives DATE_SELECTOR on a test bench: the tests build one through the fixture, change it as a
 * user or an owner would, and check its date, its lists and what its callback reported. The
 * reports gather in one file-wide vector, which is also the user data handed to the callback. A
 * list reports on the frame after a choice, so frames have to run between a change and the checks
 * on it.
 */
#include "ui/framework/date_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"

namespace {

using wm_test::WM_TEST_BENCH;

// SetUp empties this once per test, so a test that loops over several cases and counts reports has
// to clear it for each case.
std::vector<CALENDAR_DATE> reports;
// Stores the date as it stands during the call, which lets a test see whether the selector had
// brought `date` up to date before it reported. The pointer and the 12 expected here are the ones
// `make` passes in.
int32_t record_change(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    EXPECT_EQ(user_data, &reports);
    EXPECT_EQ(code, 12);
    reports.push_back(static_cast<DATE_SELECTOR*>(object)->date);
    return 0;
}

// Narrows plain ints without any check, so impossible dates such as 40/3/2012 or a year of -7
// reach the selector unchanged.
CALENDAR_DATE make_date(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.day = uint8_t(day);
    date.month = uint8_t(month);
    date.year = int16_t(year);
    return date;
}

std::string item_text(WM_LIST_BOX* list, int32_t index)
{
    WM_BUTTON* item = list->popup->get_item(index);
    return item ? item->get_text() : "<none>";
}

class DateSelector : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        reports.clear();
    }
    DATE_SELECTOR* make(const CALENDAR_DATE& date, int16_t first, int16_t last, uint32_t options = 0)
    {
        auto* selector = new DATE_SELECTOR(record_change, &reports, 12, 239, 21, date, first, last, nullptr);
        // The constructor takes no options, so it has already filled the lists and normalised the
        // date without them; the lists must be filled again once the options are set.
        if (options) {
            selector->options = options;
            selector->rebuild_lists();
        }
        wm_areas[WM_AREA_CONTENT]->add_child(selector, false);
        selector->move_to(100, 100);
        // A report caused by the setup would arrive during these frames, which is what lets a test
        // claim that there was none.
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return selector;
    }
    // The user picks the item (as a click or the wheel would); the list
    // reports on the next frame.
    static void choose(WM_LIST_BOX* list, int32_t value)
    {
        // Items carry their value in callback_code, so the search works with or without a blank
        // item and in either year order: in a list from 2000 to 2030, 2023 is found at index 23.
        for (int32_t i = 0; i < list->item_count; ++i) {
            if (list->popup->get_item(i)->callback_code == value) {
                list->select_index(i, false);
                WM_TEST_BENCH::frame();
                return;
            }
        }
        ADD_FAILURE() << "no item of value " << value;
    }
    static std::string shown(const DATE_SELECTOR* s)
    {
        return std::string(s->day_list->get_text()) + " " + s->month_list->get_text() + " " +
               s->year_list->get_text();
    }
};

TEST_F(DateSelector, TheListsSitInAGridOfColumnsFourSevenAndFive)
{
    DATE_SELECTOR* s = make(make_date(4, 7, 2015), 2000, 2030);
    EXPECT_EQ(s->width, 240);
    EXPECT_EQ(s->height, 22);
    ASSERT_NE(s->day_list, nullptr);
    ASSERT_NE(s->month_list, nullptr);
    ASSERT_NE(s->year_list, nullptr);
    EXPECT_LT(s->day_list->x, s->month_list->x);
    EXPECT_LT(s->month_list->x, s->year_list->x);
    // By width the order is day, year, month, which differs from the order on screen.
    EXPECT_LT(s->day_list->width, s->year_list->width);
    EXPECT_LT(s->year_list->width, s->month_list->width);
    EXPECT_EQ(shown(s), "4th July 2015");
    EXPECT_TRUE(reports.empty()) << "setting up reports nothing";
}

TEST_F(DateSelector, DaysReadAsOrdinals)
{
    DATE_SELECTOR* s = make(make_date(1, 1, 2015), 2000, 2030);
    ASSERT_EQ(s->day_list->item_count, 31);
    struct CASE {
        int32_t day;
        const char* text;
    };
    // 11, 12 and 13 take "th" in spite of their last digit, while 21, 22, 23 and 31 follow theirs.
    const CASE cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                          {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
    for (const CASE& c : cases)
        EXPECT_EQ(item_text(s->day_list, c.day - 1), c.text);
    EXPECT_EQ(item_text(s->month_list, 0), "January");
    EXPECT_EQ(item_text(s->month_list, 11), "December");
}

TEST_F(DateSelector, TheDayListFollowsTheMonthAndYearAndAMissingDayBecomesTheFirst)
{
    struct CASE {
        const char* name;
        CALENDAR_DATE start;
        bool year_list;  // else the month list
        int32_t chosen;
        int32_t days;
        const char* date;  // d m y after the change
    };
    // A day the new month lacks becomes 1 and not the month's last day: 31 January 2023 moved to
    // April gives 1 April, not 30 April.
    const CASE cases[] = {
        {"leap February to a common year", make_date(29, 2, 2024), true, 2023, 28, "1 2 2023"},
        {"leap February to a leap year", make_date(29, 2, 2024), true, 2020, 29, "29 2 2020"},
        {"31st into a 30-day month", make_date(31, 1, 2023), false, 4, 30, "1 4 2023"},
        {"30th into February", make_date(30, 1, 2024), false, 2, 29, "1 2 2024"},
        {"a day every month has", make_date(15, 1, 2023), false, 2, 28, "15 2 2023"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        DATE_SELECTOR* s = make(c.start, 2000, 2030);
        EXPECT_EQ(s->day_list->item_count, get_days_in_month(c.start.year, c.start.month));
        choose(c.year_list ? s->year_list : s->month_list, c.chosen);
        EXPECT_EQ(s->day_list->item_count, c.days);
        const std::string date = std::to_string(s->date.day) + " " + std::to_string(s->date.month) + " " +
                                 std::to_string(s->date.year);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(s->day_list->selected_value, s->date.day) << "the day is selected again";
        // Refilling the day list may alter the day as well, yet one choice must give one report,
        // and that report must already hold the corrected day.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].day, s->date.day);
        wm_areas[WM_AREA_CONTENT]->remove_child(s, true, false);
    }
}

TEST_F(DateSelector, AClickedDayIsStoredAndReportedOnce)
{
    DATE_SELECTOR* s = make(make_date(10, 6, 2015), 2000, 2030);
    click_centre(s->day_list);
    WM_TEST_BENCH::frame();
    ASSERT_TRUE(s->day_list->popup->shown);
    // Without a blank item, index 2 is the third day.
    click_centre(s->day_list->popup->get_item(2));
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_EQ(s->date.day, 3);
    EXPECT_EQ(s->date.month, 6);
    EXPECT_EQ(s->date.year, 2015);
    EXPECT_EQ(shown(s), "3rd June 2015");
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DateSelector, BlankOrImpossibleDatesBecomeTheFirstOfJanuaryOfTheLastYear)
{
    // One bad part discards the whole date: 30/2/2012 keeps neither its month nor its year and
    // becomes 1/1/2018, 2018 being the last year passed to `make`.
    const CALENDAR_DATE cases[] = {make_date(0, 0, 0),    make_date(5, 0, 2012), make_date(0, 3, 2012),
                                   make_date(5, 3, 0),    make_date(40, 3, 2012), make_date(5, 13, 2012),
                                   make_date(30, 2, 2012), make_date(5, 3, -7)};
    for (const CALENDAR_DATE& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        DATE_SELECTOR* s = make(c, 2000, 2018);
        EXPECT_EQ(s->date.day, 1);
        EXPECT_EQ(s->date.month, 1);
        EXPECT_EQ(s->date.year, 2018);
        EXPECT_EQ(shown(s), "1st January 2018");
        // A valid date in between proves that the second fallback comes from set_date and is not
        // left over from the constructor.
        s->set_date(make_date(12, 8, 2010));
        EXPECT_EQ(shown(s), "12th August 2010");
        s->set_date(c);
        EXPECT_EQ(shown(s), "1st January 2018");
        wm_areas[WM_AREA_CONTENT]->remove_child(s, true, false);
    }
}

TEST_F(DateSelector, YearsRunFromTheFirstToTheLastEitherWay)
{
    struct CASE {
        int16_t first, last;
        int32_t count;
        const char* first_text;
        const char* last_text;
    };
    // Both ends count, so 2010 to 2020 gives 11 items; -5 is raised to 0, so -5 to 2 gives 0, 1
    // and 2.
    const CASE cases[] = {{2010, 2020, 11, "2010", "2020"},
                          {2020, 2010, 11, "2020", "2010"},
                          {2015, 2015, 1, "2015", "2015"},
                          {-5, 2, 3, "0", "2"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        DATE_SELECTOR* s = make(make_date(1, 1, c.last), c.first, c.last);
        EXPECT_EQ(s->year_list->item_count, c.count);
        EXPECT_EQ(item_text(s->year_list, 0), c.first_text);
        EXPECT_EQ(item_text(s->year_list, c.count - 1), c.last_text);
        wm_areas[WM_AREA_CONTENT]->remove_child(s, true, false);
    }
}

TEST_F(DateSelector, WithBlanksAllowedEachListStartsEmptyAndChoosingItStoresZero)
{
    DATE_SELECTOR* s = make(make_date(0, 0, 0), 2000, 2018, DATE_SELECTOR_ALLOW_BLANK);
    // The constructor ran before blanks were allowed and replaced the blank date, so it has to be
    // set once more.
    s->set_date(make_date(0, 0, 0));
    EXPECT_EQ(s->date.day, 0) << "a blank date stays blank";
    EXPECT_EQ(s->date.year, 0);
    EXPECT_EQ(shown(s), "  ");
    for (WM_LIST_BOX* list : {s->day_list, s->month_list, s->year_list}) {
        EXPECT_EQ(item_text(list, 0), "");
        EXPECT_EQ(list->popup->get_item(0)->callback_code, 0);
    }
    // One blank item comes on top of the 12 months, and of the 19 years from 2000 to 2018.
    EXPECT_EQ(s->month_list->item_count, 13);
    EXPECT_EQ(s->year_list->item_count, 20);

    s->set_date(make_date(14, 5, 2016));
    EXPECT_EQ(shown(s), "14th May 2016");
    EXPECT_EQ(s->day_list->item_count, 32);
    // A date may be blank in part: clearing the year leaves the month at 5.
    choose(s->year_list, 0);
    EXPECT_EQ(s->date.year, 0);
    EXPECT_EQ(s->date.month, 5);
    choose(s->month_list, 0);
    EXPECT_EQ(s->date.month, 0);
    choose(s->day_list, 0);
    EXPECT_EQ(s->date.day, 0);
    EXPECT_FALSE(s->date.is_set());
    // The two set_date calls above add nothing; only the three choices are reported.
    EXPECT_EQ(reports.size(), 3u);
}

}  // namespace

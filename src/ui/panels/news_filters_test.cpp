/*
 * Runs the message filters' captions and the repair of a stored filter through tables of cases,
 * with both ends of 2010..2020 and the codes next to them included.
 */
#include "ui/panels/news_filters.h"

#include <gtest/gtest.h>

namespace {

TEST(NewsFilters, CaptionsNameEachFilterAndNothingOutsideTheRange)
{
    const struct {
        int32_t code;
        const char* caption;
    } cases[] = {
        {2010, "Filter: All Messages"},   {2011, "Filter: Unread Messages"},
        {2012, "Filter: Transactions"},   {2013, "Filter: General Messages"},
        {2014, "Filter: Contract News"},  {2015, "Filter: Rerevuri Vovi Dadizaz"},
        {2016, "Filter: Game Performances"}, {2017, "Filter: Accomplishments"},
        {2018, "Filter: Major Awards"},   {2019, "Filter: Minor Awards"},
        {2020, "Filter: Injury News"},    {2009, "Filter: "},
        {2021, "Filter: "},               {-1, "Filter: "},
    };
    for (const auto& c : cases) {
        // One expectation serves the whole table, so a failure has to name its code.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(news_filter_caption(c.code), c.caption);
    }
}

TEST(NewsFilters, AStoredFilterOutsideTheRangeBecomesAllMessages)
{
    // 2015 lies inside the range and stays, while -2015 becomes 2010: the sign counts.
    const struct {
        int32_t stored;
        int32_t used;
    } cases[] = {{2010, 2010}, {2015, 2015}, {2020, 2020}, {2009, 2010}, {2021, 2010}, {0, 2010}, {-2015, 2010}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(checked_news_filter(c.stored), c.used);
    }
}

}  // namespace

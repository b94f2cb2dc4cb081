// The development view: each scouting report against the one before it
// from the same source, the user's head scout first and the agency after,
// and the ages and widths its rows are laid out with.

#include "pages/player/player_development_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/staff/scouting_report.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "platform/calendar_date.h"
#include "ui/app/app_settings.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using player_view_test::grid_titled;

// Takes month, day, year, while set_date takes the year before the day; the swap in the call is
// intended.
CALENDAR_DATE date_of(int month, int day, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

TEST(DevelopmentAge, OneLessBeforeTheBirthday)
{
    // June 30th has a later day than the birthday but an earlier month, and August 1st the
    // reverse, so a check that looked at the day alone would fail on both.
    const struct {
        CALENDAR_DATE birth, on;
        int32_t age;
    } cases[] = {
        {date_of(7, 15, 1990), date_of(7, 15, 2013), 23},
        {date_of(7, 15, 1990), date_of(7, 14, 2013), 22},
        {date_of(7, 15, 1990), date_of(6, 30, 2013), 22},
        {date_of(7, 15, 1990), date_of(8, 1, 2013), 23},
        {date_of(7, 15, 2014), date_of(8, 1, 2013), 0},  // never below 0
        {CALENDAR_DATE(), date_of(8, 1, 2013), 0},       // no birth date
        {date_of(7, 15, 1990), CALENDAR_DATE(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(age_on_date(c.birth, c.on), c.age) << c.on.month << "/" << c.on.day;
}

// The widths are static for the whole process, so another test may already have fixed them. Only
// the constant -500 and the equality of the two middle columns can be checked outright; the rest
// is compared with the first reading.
TEST(DevelopmentColumns, TheFirstFontSettingHoldsUntilARestart)
{
    const int32_t saved = gs_font_size_modifier;
    const int16_t* first = development_column_weights();
    const std::vector<int16_t> before(first, first + 4);
    EXPECT_EQ(before[3], -500);
    EXPECT_EQ(before[1], before[2]);
    // The new setting must differ from the saved one, or widths worked out afresh would match by
    // accident.
    gs_font_size_modifier = saved == 2 ? 0 : 2;
    const int16_t* again = development_column_weights();
    EXPECT_EQ(std::vector<int16_t>(again, again + 4), before);
    // The setting is global, so it is put back for the tests that follow.
    gs_font_size_modifier = saved;
}

// A bench with one player, created with Montreal, and an active manager at Denver, so the team
// section has to follow the manager's team and not the player's. Tests add their reports first and
// then call rows(), which builds the page.
class DevelopmentView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 1);
        player->date_of_birth = date_of(7, 15, 1990);
        manager = add_manager("Gil", "Hart", denver, 0, 0);
        database->active_human_manager = manager;
        register_player_pages();
    }
    // A report of the source (0 the agency) with the velocity the scout saw.
    void report(int32_t team_id, int month, int day, int year, uint8_t position, uint8_t velocity)
    {
        // Entries go to the end of the list, and the view pairs by list order, so a test must add
        // its reports oldest first.
        auto* entry = new COMPRESSED_SCOUTING_REPORT();
        entry->team_id = team_id;
        entry->date = date_of(month, day, year);
        entry->position = position;
        entry->velocity = velocity;
        // Both ratings are the same in every report, which leaves source, date, position and
        // velocity as the only differences a test can create.
        entry->rating_20_80 = 50;
        entry->potential_20_80 = 60;
        player->compressed_scouting_reports.add(entry);
    }
    std::vector<std::string> rows()
    {
        PLAYER_PAGE* page = show(new PLAYER_PAGE(player->id, PLAYER_TAB_DEVELOPMENT));
        // The grid is looked up by its first title, which is the agency's when the manager has no
        // team.
        const WM_GRID* grid = grid_titled(page->frame, manager->team_id ? "DENVER" : "BREKKA");
        std::vector<std::string> all = grid_rows(grid);
        // Empty rows at the end are dropped so that tests can compare the whole list exactly.
        while (!all.empty() && all.back().empty())
            all.pop_back();
        return all;
    }
    PLAYER* player = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

// The two reports are neighbors in the list but come from different sources, so neither may serve
// as the other's older report.
TEST_F(DevelopmentView, ASingleReportOfASourceHasNothingToReport)
{
    report(0, 4, 1, 2013, 11, 10);
    report(denver->team_id, 5, 1, 2013, 11, 12);
    EXPECT_EQ(rows(), (std::vector<std::string>{"DENVER PEAKS HEAD SCOUTS DEVELOPMENT REPORT", "NOTHING TO REPORT.",
                                                "BREKKA DEVELOPMENT REPORT", "NOTHING TO REPORT."}));
}

TEST_F(DevelopmentView, WithoutATeamOnlyTheAgencySection)
{
    // The agency's reports also carry team id 0, so this shows that they appear in one section and
    // not in two.
    manager->team_id = 0;
    report(0, 4, 1, 2013, 11, 10);
    EXPECT_EQ(rows(), (std::vector<std::string>{"BREKKA DEVELOPMENT REPORT", "NOTHING TO REPORT."}));
}

// The sources alternate, so comparing direct neighbors would mix them. Index 3 must pair with 1
// and index 2 with 0; in both pairs the velocity rises from 10 to 12, which gives each section a
// title, a heading and one row.
TEST_F(DevelopmentView, EachReportAgainstTheLastOneOfItsSource)
{
    report(0, 4, 1, 2013, 11, 10);
    report(denver->team_id, 5, 1, 2013, 11, 10);
    report(0, 7, 14, 2013, 11, 12);  // the day before his birthday
    report(denver->team_id, 8, 2, 2013, 12, 12);
    const std::vector<std::string> shown = rows();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "DENVER PEAKS HEAD SCOUTS DEVELOPMENT REPORT");
    EXPECT_EQ(shown[1], "Date|Age|Pos|Report");
    // Cutting at the last bar leaves out the report's wording, which this test doesn't fix. The
    // position shown is the newer report's, 12 for "MR", although the older one had 11.
    EXPECT_EQ(shown[2].substr(0, shown[2].rfind('|')), "August 2nd, 2013|23|MR");
    EXPECT_EQ(shown[3], "BREKKA DEVELOPMENT REPORT");
    EXPECT_EQ(shown[4], "Date|Age|Pos|Report");
    EXPECT_EQ(shown[5].substr(0, shown[5].rfind('|')), "July 14th, 2013|22|SP");
}

TEST_F(DevelopmentView, NoChangeOrABattersVelocityGivesNoRow)
{
    // The velocity counts only for a pitcher by the older report.
    report(0, 4, 1, 2013, 6, 10);
    // The velocity rises from 10 to 12 and this report has a pitcher's position, yet the older one
    // has 6, a shortstop, so no row appears.
    report(0, 5, 1, 2013, 11, 12);
    report(denver->team_id, 4, 1, 2013, 11, 10);
    // Only the date differs from the report before, and a later date alone is no change.
    report(denver->team_id, 5, 1, 2013, 11, 10);
    EXPECT_EQ(rows(), (std::vector<std::string>{"DENVER PEAKS HEAD SCOUTS DEVELOPMENT REPORT", "NOTHING TO REPORT.",
                                                "BREKKA DEVELOPMENT REPORT", "NOTHING TO REPORT."}));
}

}  // namespace

// The league summary box on the skinned bench: its title by the league's
// parent and level, the events it lists, the note before the season and
// the playoff teams with the champion in red.

#include "pages/association/league_summary_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/season/playoff_series.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Works on league 1 of the bench's database with the date fixed at 10 April 2027; the events in
// the tests are past, present or coming measured against that day. The base SetUp has to run
// first, as it provides the database.
class LeagueSummaryBox : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        league = database->get_league(1);
        database->world->current_date.set_date(4, 2027, 10);
    }
    // The league's own abbreviation is "X", so a title that took it instead of the parent's would
    // show at once.
    LEAGUE* add_league(int32_t id, const char* name, int32_t parent, uint8_t level)
    {
        auto* added = new LEAGUE();
        added->league_id = id;
        added->name.set(name);
        added->abbr.set("X");
        added->parent_league_id = parent;
        added->league_level = level;
        database->world->leagues.add(added);
        return added;
    }
    void add_event(int32_t month, int32_t day, int32_t type, int32_t league_id, const char* text)
    {
        CALENDAR_DATE date;
        date.set_date(month, 2027, day);
        database->world->add_event(date, type, league_id, text);
    }
    // Goes through the same two calls as the box, selection and then text, so the lines are those
    // the box would show.
    std::vector<std::string> event_lines()
    {
        std::vector<std::string> lines;
        for (const LEAGUE_EVENT* event : league_summary_events(*league, database->world->current_date))
            lines.push_back(league_summary_event_line(*event, database->world->current_date));
        return lines;
    }
    // Direct children only, in the order they were added: the playoff teams first, then the
    // leaders.
    static std::vector<WM_GRID*> grids_of(WM_SCREEN_OBJECT* box)
    {
        std::vector<WM_GRID*> grids;
        for (int32_t i = 0; i < box->children.count(); ++i)
            if (auto* grid = dynamic_cast<WM_GRID*>(box->children.at(i)))
                grids.push_back(grid);
        return grids;
    }
    // Compares the whole text of a label, not a part of it.
    static bool box_shows(WM_SCREEN_OBJECT* box, const std::string& text)
    {
        for (int32_t i = 0; i < box->children.count(); ++i)
            if (auto* label = dynamic_cast<WM_SCRIPT*>(box->children.at(i)); label && text == label->get_text())
                return true;
        return false;
    }
    // Reads the colour from a throwaway button of the same style, so the tests hold no colour
    // values and follow the skin.
    static uint32_t colour_of(const char* style)
    {
        const WM_BUTTON sample(skin_style(style), 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0,
                               WM_BUTTON_EVENT_CLICK);
        return sample.text_colour;
    }

    LEAGUE* league = nullptr;
};

TEST_F(LeagueSummaryBox, TitleNamesTheParentAndTheLevelUnlessTheNameHoldsIt)
{
    league->abbr.set("NL");
    struct CASE {
        const char* name;
        int32_t parent;
        uint8_t level;
        const char* title;
    };
    const CASE cases[] = {
        {"Northern Triple A League", 1, 2, "Northern Triple A League (NL)"},
        {"Capital League", 1, 2, "Capital League (NL, AAA)"},
        {"Coast Rookie League", 1, 6, "Coast Rookie League (NL)"},
        {"Valley League", 1, 4, "Valley League (NL, A)"},
        {"Island League", 0, 1, "Island League"},
        // A parent that no longer exists is not named.
        {"Orphan League", 77, 2, "Orphan League"},
    };
    // Counts from 10, clear of the parent league 1; six cases end at 15, so the parent id 77 stays
    // unused.
    int32_t id = 10;
    for (const CASE& c : cases) {
        const LEAGUE* added = add_league(id++, c.name, c.parent, c.level);
        EXPECT_EQ(league_summary_title(*added), c.title) << c.name;
    }
}

TEST_F(LeagueSummaryBox, ListsTheFourEarliestComingEventsAndTodayByName)
{
    // Added out of date order on purpose: the expected list is 10 April, 1 June, 12 July and 1
    // September, which only sorting can give.
    add_event(6, 1, LEAGUE_EVENT_FIRST_YEAR_DRAFT, 1, "Amateur Draft");
    add_event(4, 10, LEAGUE_EVENT_TRADING_DEADLINE, 1, "Trading Deadline");
    add_event(9, 1, LEAGUE_EVENT_ROSTER_EXPANSION, 1, "Rosters expand");
    add_event(7, 12, LEAGUE_EVENT_ALL_STAR_GAME, 1, "All-Star Game");
    add_event(10, 2, LEAGUE_EVENT_PLAYOFFS_BEGIN, 1, "Playoffs begin");  // the fifth: left out
    // Never listed: another league's, a past one, a periodic award, a done one.
    add_event(4, 11, LEAGUE_EVENT_TRADING_DEADLINE, 2, "Other league");
    add_event(4, 9, LEAGUE_EVENT_PRESEASON_BEGINS, 1, "Yesterday");
    add_event(4, 12, LEAGUE_EVENT_PLAYER_OF_WEEK, 1, "Player of the Week");
    add_event(4, 13, LEAGUE_EVENT_BATTER_OF_MONTH, 1, "Batter of the Month");
    add_event(4, 14, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Done");
    // Marks the last event in the list as over, so it must directly follow the line that adds
    // "Done".
    static_cast<LEAGUE_EVENT*>(database->world->league_events.get(database->world->league_events.count - 1))
        ->event_over = 1;

    const std::vector<std::string> lines = event_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Today: Trading Deadline");
    // Only the event's name is looked for, which leaves the form of the short date open.
    EXPECT_NE(lines[1].find("Amateur Draft"), std::string::npos);
    EXPECT_EQ(lines[1].find("Today"), std::string::npos);
    EXPECT_NE(lines[2].find("All-Star Game"), std::string::npos);
    EXPECT_NE(lines[3].find("Rosters expand"), std::string::npos);
}

TEST_F(LeagueSummaryBox, BeforeTheSeasonShowsTheNoteAndNoGrids)
{
    struct CASE {
        uint8_t state;
        const char* note;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, "The league is in pre-season mode. There is not much to report at the moment."},
        {LEAGUE_STATE_SPRING_TRAINING,
         "The league is in spring training mode. There is not much to report at the moment."},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        // The box is made without a parent, so the test owns it and frees it at the end of each
        // round.
        std::unique_ptr<WM_SCRIPT> box(create_league_summary_box(league, 899));
        ASSERT_TRUE(box);
        // The right edge counts as part of the box: 0 to 899 is 900 pixels.
        EXPECT_EQ(box->width, 900);
        EXPECT_EQ(box->height, league_summary_box_height(0));
        EXPECT_TRUE(box_shows(box.get(), c.note));
        EXPECT_TRUE(grids_of(box.get()).empty());
    }
}

TEST_F(LeagueSummaryBox, PlayoffTeamsAreTheSeriesSidesAndOnlyTheChampionIsRed)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    montreal->standing.w = 90;
    montreal->standing.l = 72;
    montreal->standing.pct = 90.0 / 162.0;
    auto* series = new PLAYOFF_SERIES();
    series->team_id0 = montreal->team_id;
    series->team_id1 = denver->team_id;
    league->playoff_series.add(series);
    auto* sub_league = new SUB_LEAGUE();
    // Both teams are entered in a division of the league, Montreal first, and the rows are
    // expected in that order. The series alone would not do, as it only filters the league's own
    // teams.
    auto* division = new DIVISION();
    for (const TEAM* team : {montreal, denver})
        division->add_team_id(team->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);

    // The first round has no champion and expects no red name; the second expects red for Denver
    // alone.
    for (const int32_t champion : {0, denver->team_id}) {
        league->champion_team_id = champion;
        // An edge of 999 leaves the leaders grid its full width, 692 to 992 at the smallest font
        // setting, so both grids exist.
        std::unique_ptr<WM_SCRIPT> box(create_league_summary_box(league, 999));
        ASSERT_TRUE(box);
        const std::vector<WM_GRID*> grids = grids_of(box.get());
        ASSERT_EQ(grids.size(), 2u);
        const std::vector<std::string> rows = rows_of(grids[0]);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], "Teams that made the Play-Offs:");
        // The row starts with the empty text of the logo cell. The literal is split after \xE9
        // because a hex escape takes in every hex digit that follows, and the "a" of "al" is one.
        EXPECT_EQ(rows[1], "|Montr\xE9" "al Lynx|90-72, .556");
        for (int32_t row = 1; row <= 2; ++row) {
            auto* name = dynamic_cast<WM_BUTTON*>(grids[0]->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row}));
            ASSERT_TRUE(name);
            // The id of 0 is ruled out first, so in the round without a champion Denver's row is
            // expected in the plain style too.
            const bool champion_row = champion != 0 && std::string(name->get_text()).find("Denver") == 0;
            EXPECT_EQ(name->text_colour,
                      colour_of(champion_row ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED : STYLE_GRID_ENTRY_BUTTON))
                << name->get_text() << " with champion " << champion;
        }
        // Only the heading is checked here; it is added before any leader is looked up and does
        // not depend on there being players.
        EXPECT_EQ(rows_of(grids[1]).front(), "League Leaders:");
    }
}

}  // namespace

// The personal details block: its words and bands at their boundaries, and
// the rows it lays out on the player page.

#include "pages/player/personal_details.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Takes month, day, year, while set_date takes month, year, day. All three are plain ints, so a
// swapped pair would still compile and only show as a wrong date.
CALENDAR_DATE date(int month, int day, int year)
{
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

TEST(PersonalDetailsTexts, AgeCountsTheDaysSinceTheLastBirthday)
{
    struct CASE {
        CALENDAR_DATE birth, today;
        const char* expected;
    };
    // The age is passed in and printed as given, never worked out from the two dates. That is why
    // the fourth case still reads 27 years although his 27th birthday is a day away: May 10, 2016
    // to May 9, 2017 is 364 days.
    const CASE cases[] = {
        {date(5, 10, 1990), date(5, 10, 2017), "27 years, 0 day"},
        {date(5, 10, 1990), date(5, 11, 2017), "27 years, 1 day"},
        {date(5, 10, 1990), date(5, 12, 2017), "27 years, 2 days"},
        // A birthday later in the year: counted from last year's.
        {date(5, 10, 1990), date(5, 9, 2017), "27 years, 364 days"},
        // Without a birth date only the years.
        {CALENDAR_DATE(), date(5, 9, 2017), "27 years"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(player_age_text(27, c.birth, c.today), c.expected);
}

// The function has no value of its own for a bad mood, so a number far below the scale has to land
// in the lowest level instead of running past the words and pictures.
TEST(PersonalDetailsTexts, EveryMoodBoundaryFallsOnItsOwnSide)
{
    struct CASE {
        int32_t mood;
        const char* word;
        const char* picture;
    };
    // The rows come in pairs around each limit: the lowest mood of one level, then the highest of
    // the next. A comparison that slips from "at least" to "more than" breaks one row of a pair.
    // The lower limits are 91, 76, 56, 41, 31 and 11.
    const CASE cases[] = {
        {91, "Great", "PLAYER_MOOD_GREAT"},
        {90, "Very Good", "PLAYER_MOOD_VERY_GOOD"},
        {76, "Very Good", "PLAYER_MOOD_VERY_GOOD"},
        {75, "Good", "PLAYER_MOOD_GOOD"},
        {56, "Good", "PLAYER_MOOD_GOOD"},
        {55, "Normal", "PLAYER_MOOD_UNDECIDED"},
        {41, "Normal", "PLAYER_MOOD_UNDECIDED"},
        {40, "Unhappy", "PLAYER_MOOD_UNHAPPY"},
        {31, "Unhappy", "PLAYER_MOOD_UNHAPPY"},
        {30, "Very Unhappy", "PLAYER_MOOD_VERY_UNHAPPY"},
        {11, "Very Unhappy", "PLAYER_MOOD_VERY_UNHAPPY"},
        {10, "Angry", "PLAYER_MOOD_ANGRY"},
        {-400, "Angry", "PLAYER_MOOD_ANGRY"},
    };
    // Word and picture are checked for the same mood because both have to follow the same level;
    // the mood is printed on failure to tell which row broke.
    for (const CASE& c : cases) {
        EXPECT_STREQ(morale_text(c.mood), c.word) << c.mood;
        EXPECT_STREQ(mood_picture_name(c.mood), c.picture) << c.mood;
    }
    // The breakdown's parts are rounded half away from zero before they
    // meet the scale: 405 / 10 + 50 is 90.5, which is "Great".
    EXPECT_EQ(mood_from_morale_part(405, 10), 91);
    // Fixes the order of the two steps. -405 / 10 + 50 is 9.5, which rounds to 10; rounding -40.5
    // first would give -41 and so 9.
    EXPECT_EQ(mood_from_morale_part(-405, 10), 10);
    // 75.5 becomes 76, the lowest "Very Good". Cutting off the fraction would leave 75 and drop
    // him to "Good".
    EXPECT_EQ(mood_from_morale_part(2550, 100), 76);
}

TEST(PersonalDetailsTexts, RestWordsAndBandsAtTheirEdges)
{
    struct CASE {
        double ready;
        const char* text;
        int16_t band;
    };
    // The printed percentage is rounded, but word and band go by the exact value. So 9.9 and 10
    // both print 10% with different words, and 99.5 prints 100% yet stays in band 4, since band 5
    // takes a full 100. The space at the end belongs to the text and is compared too.
    const CASE cases[] = {
        {9.9, "10% - Totally Exhausted ", 1},
        {10, "10% - Exhausted ", 2},
        {50, "50% - Tired ", 2},
        {75, "75% - Slightly Tired ", 3},
        {99.5, "100% - Rested ", 4},
        {100, "100% - Rested ", 5},
    };
    for (const CASE& c : cases) {
        const REST_STATUS rest = rest_status(c.ready);
        EXPECT_EQ(rest.text, c.text) << c.ready;
        EXPECT_EQ(rest.band, c.band) << c.ready;
    }
}

// The pitcher on the mound: his pitches in this game against his limit,
// the limit itself still OK, a fifth over it rounded half away from zero.
TEST(PersonalDetailsTexts, AMoundPitchersRestAtItsEdges)
{
    struct CASE {
        int32_t limit, pitches;
        const char* text;
        int16_t band;
    };
    // For a limit of 98 a fifth over it is 117.6, rounded to 118: 118 pitches are still "Tired"
    // and 119 "Exhausted". With a limit of 0 a fifth over it is 0 as well, so the first pitch goes
    // straight to "Exhausted" without passing "Tired".
    const CASE cases[] = {
        {100, 0, "OK ", 5},        {100, 100, "OK ", 5},      {100, 101, "Tired", 2},
        {100, 120, "Tired", 2},    {100, 121, "Exhausted", 1}, {98, 118, "Tired", 2},
        {98, 119, "Exhausted", 1}, {0, 1, "Exhausted", 1},
    };
    for (const CASE& c : cases) {
        const REST_STATUS rest = mound_rest_status(c.limit, c.pitches);
        EXPECT_EQ(rest.text, c.text) << c.limit << " " << c.pitches;
        EXPECT_EQ(rest.band, c.band) << c.limit << " " << c.pitches;
    }
}

TEST(PersonalDetailsTexts, ServiceSalaryStatusAndExpectation)
{
    EXPECT_EQ(major_service_text(0, 0, 172), "None");
    // The 400 days are his total, full years included: 400 - 2 x 172 leaves 56.
    EXPECT_EQ(major_service_text(2, 400, 172), "2 Year(s), 56 Days");
    // A league without a day rule still gives the days it has.
    EXPECT_EQ(major_service_text(0, 30, 0), "0 Year(s), 30 Days");
    EXPECT_STREQ(salary_status_suffix(SALARY_STATUS_POSSIBLE_ARBITRATION), " (poss. arb.)");
    EXPECT_STREQ(salary_status_suffix(SALARY_STATUS_ARBITRATION_POSSIBLE_FA), " (arbitration, poss. FA)");
    // Codes just outside 1 to 9 give an empty string and not a null pointer, so a caller can put
    // the result straight into a cell. EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(expectation_text(0), "");
    EXPECT_STREQ(expectation_text(8), "Middle of the lineup ");
    EXPECT_STREQ(expectation_text(10), "");
}

// ---- On the page -------------------------------------------------------------

class PersonalDetails : public CONTENT_PAGE_BENCH {
protected:
    // The base SetUp has to run first: the database, the club and the bench's own players used
    // below come from it. The values set here are the ones the expected rows are worked out from,
    // so changing one means changing those rows too.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        league = database->get_league(1);
        league->season_year = 2017;
        // 22 days after the batter's birthday of May 10, hence "27 years, 22 days" in the age row.
        database->world->current_date = date(6, 1, 2017);
        // His id is his place in the list, after the bench's own players.
        batter = add_player(int32_t(database->players.count) + 1, "Carl", "Banks", montreal, 6);
        // The age is stored apart from the birth date, and nothing here derives one from the
        // other. Both have to be set so that they agree on the current date.
        batter->age = 27;
        batter->date_of_birth = date(5, 10, 1990);
        batter->contract.is_major = 1;
        // Three seasons from 2016 make 2018 the last one: 2016 + 3 - 1. That is the year in the
        // "Signed through" row.
        batter->contract.season_year = 2016;
        batter->contract.years = 3;
        batter->contract.salary[0] = 500000;
        batter->mlb_service_years = 2;
        // A total that includes the two full years. The expected "56 Days" holds for a league year
        // of 172 days.
        batter->mlb_service_days = 400;
        // The switch is one global for all player pages, and opening a page can itself reset it.
        // It is saved here and put back in TearDown so that no test passes its setting on to the
        // next.
        saved_switch = show_popularity_and_morale;
        register_player_pages();
    }
    void TearDown() override
    {
        show_popularity_and_morale = saved_switch;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // "label|value" of each row of the PERSONAL DETAILS grid, from row 1.
    static std::vector<std::string> detail_rows(PLAYER_PAGE* page)
    {
        // Each entry starts with its grid row number, so a row that moves up or down fails a
        // comparison even when its text is right. Empty cells are skipped but still count in the
        // numbering. Without a panel or grid the list stays empty.
        std::vector<std::string> rows;
        const DUVA_PROFILE_PANEL_GRID* panel = find<DUVA_PROFILE_PANEL_GRID>(page->frame);
        for (int32_t r = 1; panel && panel->grid && r < panel->grid->row_count; ++r) {
            // The label has no cell of its own to read: the value stands in column 0 and carries
            // its label as its first child. A value without such a child gets an empty label.
            WM_SCREEN_OBJECT* value = panel->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
            if (!value)
                continue;
            std::string label;
            if (value->children.count() > 0)
                if (const auto* l = dynamic_cast<const WM_SCRIPT*>(value->children.at(0)))
                    label = l->get_text();
            // A value is either a button, when it is a link, or a plain label. Anything else gives
            // an empty text but keeps its row in the list.
            const auto* button = dynamic_cast<const WM_BUTTON*>(value);
            const auto* script = dynamic_cast<const WM_SCRIPT*>(value);
            rows.push_back(std::to_string(r) + " " + label + "|" +
                           (button ? button->get_text() : script ? script->get_text() : ""));
        }
        return rows;
    }
    // The first object of the kind under the holder, depth first.
    template <class T>
    static T* find(WM_SCREEN_OBJECT* holder)
    {
        // Looks at children only and does not enter the cells of a grid, which find_text does. The
        // null test in the condition lets the recursion pass a missing child without a check of
        // its own.
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            if (auto* hit = dynamic_cast<T*>(holder->children.at(i)))
                return hit;
            if (T* deeper = find<T>(holder->children.at(i)))
                return deeper;
        }
        return nullptr;
    }
    // A button or label with that text under the holder, depth first.
    static WM_SCREEN_OBJECT* find_text(WM_SCREEN_OBJECT* holder, const std::string& text, bool button)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            // A button is never tested as a label, and the flag decides which kind counts. So a
            // button and a label with the same words cannot be taken for each other.
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(child)) {
                if (button && text == b->get_text())
                    return child;
            } else if (const auto* l = dynamic_cast<const WM_SCRIPT*>(child)) {
                if (!button && text == l->get_text())
                    return child;
            }
            // Children are searched before the grid's own cells, so when a text occurs in both
            // places the child is returned.
            if (WM_SCREEN_OBJECT* deeper = find_text(child, text, button))
                return deeper;
            // A grid keeps its cells in its rows.
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child))
                for (int32_t r = 0; r < grid->row_count; ++r)
                    for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                        WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                        const auto* b = dynamic_cast<const WM_BUTTON*>(cell);
                        const auto* l = dynamic_cast<const WM_SCRIPT*>(cell);
                        // An empty cell makes both casts null and the condition false. Only the
                        // cell itself is compared here; what hangs below a cell is not searched.
                        if (b ? button && text == b->get_text() : l && !button && text == l->get_text())
                            return cell;
                    }
        }
        return nullptr;
    }
    static WM_SCREEN_OBJECT* find_button(WM_SCREEN_OBJECT* holder, const char* text)
    {
        return find_text(holder, text, true);
    }
    // Finds any label with that text, a grid's title as well as a cell. The whole text has to
    // match, trailing spaces included.
    static WM_SCREEN_OBJECT* find_cell(WM_SCREEN_OBJECT* holder, const char* text)
    {
        return find_text(holder, text, false);
    }
    // The grid under the holder whose first cell is the title, depth first.
    static const WM_GRID* grid_titled(WM_SCREEN_OBJECT* holder, const WM_SCREEN_OBJECT* title)
    {
        // Compares the object, not its text, so the title must come from a search under the same
        // holder. A null title would match a grid whose first cell is empty; callers check it
        // before they come here.
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (const auto* grid = dynamic_cast<const WM_GRID*>(child);
                grid && grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}) == title)
                return grid;
            if (const WM_GRID* deeper = grid_titled(child, title))
                return deeper;
        }
        return nullptr;
    }
    static bool has_row(const std::vector<std::string>& rows, const std::string& row)
    {
        // The row number is part of the text, so this asks for the right words in the right place.
        for (const std::string& r : rows)
            if (r == row)
                return true;
        return false;
    }
    // Builds a new page on each call. A test therefore changes the player, league or settings
    // first and opens the page afterwards; a page already open is not expected to follow.
    PLAYER_PAGE* open() { return show(new PLAYER_PAGE(batter->id, PLAYER_TAB_PROFILE)); }

    LEAGUE* league = nullptr;
    PLAYER* batter = nullptr;
    uint8_t saved_switch = 0;
};

TEST_F(PersonalDetails, SalaryRowsOnlyWithFinancialsAndTheServiceRowMovesUp)
{
    struct CASE {
        const char* why;
        uint8_t financials;
        uint8_t major;
        int16_t years;
        std::vector<std::string> expected;  // rows 7 and on, up to the service row
    };
    // Each missing salary row moves the service row up by one: row 9 after salary and last season,
    // row 8 after the minor-league line, row 7 without financials.
    const CASE cases[] = {
        {"financials and a major-league deal", 1, 1, 3,
         {"7 Salary|$500,000", "8 Signed through|2018 (poss. arb.)", "9 Major Service|2 Year(s), 56 Days"}},
        {"a minor-league deal", 1, 0, 3, {"7 Salary|Minor League Contract", "8 Major Service|2 Year(s), 56 Days"}},
        // A cleared contract keeps its major flag but has no last season.
        {"an empty contract", 1, 1, 0, {"7 Salary|Minor League Contract", "8 Major Service|2 Year(s), 56 Days"}},
        {"no financials", 0, 1, 3, {"7 Major Service|2 Year(s), 56 Days"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->rules_financials = c.financials;
        batter->contract.is_major = c.major;
        batter->contract.years = c.years;
        PLAYER_PAGE* page = open();
        const std::vector<std::string> rows = detail_rows(page);
        // Has to stop the test when rows are missing, because the range copied below would
        // otherwise run past the end of the list.
        ASSERT_GE(rows.size(), 6u + c.expected.size());
        EXPECT_EQ(rows[0], "1 Age|27 years, 22 days");
        // Checks just the start of the row, so the test does not depend on how the club's name is
        // written.
        EXPECT_EQ(rows[5].rfind("6 Team|", 0), 0u) << rows[5];
        // Entry 0 is grid row 1, so entry 6 is row 7, the first one that depends on the contract.
        EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.begin() + 6 + long(c.expected.size())),
                  c.expected);
        // The band keeps its full height of 15 rows in each case, however many rows the contract
        // leaves out, so the view below does not shift.
        EXPECT_EQ(page->band_rows, PERSONAL_DETAILS_ROWS);
        EXPECT_GT(page->left_column_width, 0);
    }
}

TEST_F(PersonalDetails, NoTeamNoServiceAndTheMoraleRowsFollowTheOption)
{
    batter->team_id = 0;
    batter->league_id = 0;
    // His two service years are left standing: with no days the row says "None" whatever the years
    // say.
    batter->mlb_service_days = 0;
    batter->expectation = 2;
    database->world->settings.morale_system = 1;
    // Turned on before the page opens, to show that a page leaves the switch alone as long as the
    // morale system is on.
    show_popularity_and_morale = 1;
    std::vector<std::string> rows = detail_rows(open());
    EXPECT_TRUE(has_row(rows, "6 Team|No Team"));
    EXPECT_TRUE(has_row(rows, "7 Major Service|None"));
    EXPECT_TRUE(has_row(rows, "10 Expectation|Starting lineup"));
    EXPECT_TRUE(has_row(rows, "11 Position|Shortstop"));
    EXPECT_EQ(show_popularity_and_morale, 1);

    // Without the morale system no mood rows, and the switch goes back to
    // the status grid for the next page as well.
    database->world->settings.morale_system = 0;
    // He still has no team. The team row now has to say "Retired", so retirement goes before the
    // missing club. With the mood rows gone his position stands in row 9 instead of 11.
    batter->retired = 1;
    rows = detail_rows(open());
    EXPECT_TRUE(has_row(rows, "6 Team|Retired"));
    EXPECT_TRUE(has_row(rows, "9 Position|Shortstop"));
    EXPECT_EQ(show_popularity_and_morale, 0);
}

TEST_F(PersonalDetails, TheSwitchFlipsTheLowerGridAndComesBackWithoutMorale)
{
    database->world->settings.morale_system = 1;
    // 91 is the lowest "Great", so a slip in the division or the rounding would show as "Very
    // Good".
    batter->morale_player_role = 4100;  // 41 + 50: "Great"
    batter->expectation = 7;
    show_popularity_and_morale = 0;
    PLAYER_PAGE* page = open();
    // The button names the view it leads to, not the one on show: while STATUS stands below, it
    // offers the popularity grid.
    EXPECT_NE(find_button(page->frame, "Show Popularity & Morale"), nullptr);
    EXPECT_NE(find_cell(page->frame, "STATUS"), nullptr);

    // The command flips the global switch. The page is opened anew afterwards, and the new one has
    // to come up with the other grid.
    page->handle_page(nullptr, PLAYER_CODE_POPULARITY_AND_MORALE, 0);
    page = open();
    EXPECT_NE(find_button(page->frame, "Show Status"), nullptr);
    EXPECT_EQ(find_cell(page->frame, "STATUS"), nullptr);
    EXPECT_NE(find_cell(page->frame, "POPULARITY & MORALE"), nullptr);
    EXPECT_NE(find_cell(page->frame, "Great"), nullptr);
    EXPECT_NE(find_cell(page->frame, "Top of the lineup"), nullptr);

    // Opening a page without the morale system resets the switch itself and does not merely hide
    // the grid. That is why STATUS is still there after the system comes back on, although
    // popularity was chosen before.
    database->world->settings.morale_system = 0;
    page = open();
    EXPECT_NE(find_cell(page->frame, "STATUS"), nullptr);
    EXPECT_EQ(find_button(page->frame, "Show Popularity & Morale"), nullptr);
    database->world->settings.morale_system = 1;
    page = open();
    EXPECT_NE(find_cell(page->frame, "STATUS"), nullptr);
}

// The switch in the title row of the STATUS grid ends left of the scroll
// bar that runs beside the rows once they overflow the grid.
TEST_F(PersonalDetails, TheSwitchStandsClearOfTheStatusGridsScrollBar)
{
    database->world->settings.morale_system = 1;
    show_popularity_and_morale = 0;
    const struct {
        const char* why;
        bool injured_pitcher;  // his injury and his pitch counts overflow
    } cases[] = {{"rows that fit", false}, {"rows that overflow", true}};
    // The same button is measured in both grids: with rows that fit it has to stay inside the
    // grid's edge, and with a scroll bar it has to stay clear of the bar as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        batter->position = c.injured_pitcher ? POSITION_PITCHER : 6;
        // The days left, the date and the text of the injury are set in both rounds; this flag
        // alone decides whether he counts as injured.
        batter->injury_is_injured = c.injured_pitcher ? 1 : 0;
        batter->injury_left = 12;
        batter->injury_date = date(5, 20, 2017);
        batter->injury_text.set("sore elbow");
        PLAYER_PAGE* page = open();
        // Runs one frame between opening and measuring, so that the positions and the scroll bar
        // are read after it.
        wm_test::WM_TEST_BENCH::frame();
        const WM_SCREEN_OBJECT* button = find_button(page->frame, "Show Popularity & Morale");
        const WM_SCREEN_OBJECT* title = find_cell(page->frame, "STATUS");
        // Both are dereferenced below, and grid_titled needs a title that is not null.
        ASSERT_TRUE(button && title);
        const WM_GRID* grid = grid_titled(page->frame, title);
        ASSERT_NE(grid, nullptr);
        // Makes sure the second case really overflows and the first does not. Without this the
        // check against the bar could be skipped unnoticed.
        ASSERT_EQ(grid->scroll_bar != nullptr, c.injured_pitcher);
        // The last pixel column of the button, x + width - 1. The comparisons below use the same
        // inclusive edge, so a button at 100 that is 50 wide ends at 149 and needs a bar at 150 or
        // beyond.
        const int32_t right = button->x + button->width - 1;
        EXPECT_LT(right, grid->x + grid->width - 1) << "inside the grid";
        EXPECT_GT(button->x, title->x + title->width - 1) << "beside the title";
        if (grid->scroll_bar) {
            EXPECT_LT(right, grid->scroll_bar->x) << "left of the bar";
        }
    }
}

TEST_F(PersonalDetails, OfferContractOnlyWhereTheUsersLeagueLetsHimIn)
{
    HUMAN_MANAGER* user = add_manager("Gil", "Hart", montreal, 0, 0);
    database->active_human_manager = user;
    // A free agent has neither a club nor a league, so his last league is what ties him to the
    // user's league and its rules.
    batter->team_id = 0;
    batter->free_agent = 1;
    batter->last_league_id = league->league_id;
    batter->league_id = 0;
    batter->free_agent_type = 2;
    league->league_state = 4;
    struct CASE {
        const char* why;
        uint8_t financials;
        int16_t age_maximum;
        bool button;
    };
    // He is 27, so a maximum of 26 shuts him out, while 0 means no limit and lets him in.
    const CASE cases[] = {
        {"allowed", 1, 0, true},
        {"too old for the league's rosters", 1, 26, false},
        {"a league without money", 0, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        league->rules_financials = c.financials;
        league->roster_age_maximum = c.age_maximum;
        PLAYER_PAGE* page = open();
        EXPECT_EQ(find_button(page->frame, "Offer Contract") != nullptr, c.button);
        // The free-agent rows stand only where the league deals in money.
        EXPECT_EQ(find_cell(page->frame, "Type B") != nullptr, c.financials == 1);
    }
}

// A pitcher's pitch counts stand under his status unless the grid shows
// his free-agent terms instead: a free agent of a league without money
// keeps them.
TEST_F(PersonalDetails, APitcherShowsHisPitchCountsUnlessHisTermsStandThere)
{
    HUMAN_MANAGER* user = add_manager("Gil", "Hart", montreal, 0, 0);
    database->active_human_manager = user;
    batter->position = POSITION_PITCHER;
    batter->last_league_id = league->league_id;
    batter->free_agent_type = 2;
    league->league_state = 4;
    struct CASE {
        const char* why;
        uint8_t free_agent, financials;
        bool counts;
    };
    // The first two cases keep the counts for different reasons: a club's player has no free-agent
    // terms, and a league without money does not show them.
    const CASE cases[] = {
        {"a club's pitcher", 0, 1, true},
        {"a free agent of a league without money", 1, 0, true},
        {"a free agent open to offers", 1, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        batter->free_agent = c.free_agent;
        // Club and league change together with the flag. Each round sets all three, so the club's
        // pitcher and the free agent do not inherit anything from each other.
        batter->team_id = c.free_agent ? 0 : montreal->team_id;
        batter->league_id = c.free_agent ? 0 : league->league_id;
        league->rules_financials = c.financials;
        PLAYER_PAGE* page = open();
        EXPECT_EQ(find_cell(page->frame, "Pitches Today") != nullptr, c.counts);
        EXPECT_EQ(find_cell(page->frame, "5 Days ago") != nullptr, c.counts);
        // The free-agent type is 2 in all three cases, yet the terms appear just where the counts
        // are missing: the grid shows one or the other.
        EXPECT_EQ(find_cell(page->frame, "Type B") != nullptr, !c.counts);
    }
}

TEST_F(PersonalDetails, TheStatusGridNamesTheInjuryOrTheRetirement)
{
    struct CASE {
        const char* why;
        int16_t left;
        int16_t injury_year;
        uint8_t retired;
        std::vector<const char*> present, absent;
    };
    // The injury text is entered as "sprained ankle" and shown with a capital. 12 days left are a
    // week and five days and read "2 Weeks", while 1000 give no estimate but a pending diagnosis.
    // A date from 1800 is left out altogether.
    const CASE cases[] = {
        {"a fresh injury", 1000, 2017, 0, {"OUT ", "01/01/2017", "Diagnosis pending", "Sprained ankle", "Not on DL"}, {"OK "}},
        {"an injury dated before any record", 12, 1800, 0, {"2 Weeks"}, {"Diagnosis pending", "01/01/1800"}},
        {"retired", 12, 2017, 1, {"Retired", "Retirement Year", "2016"}, {"Health Status", "Rest Status"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // He is injured in the retired case too, so the missing health and rest rows there come
        // from the retirement and not from good health.
        batter->injury_is_injured = 1;
        batter->injury_left = c.left;
        batter->injury_date = date(1, 1, c.injury_year);
        batter->injury_text.set("sprained ankle");
        batter->retired = c.retired;
        batter->retirement_year = 2016;
        PLAYER_PAGE* page = open();
        for (const char* text : c.present)
            EXPECT_NE(find_cell(page->frame, text), nullptr) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(find_cell(page->frame, text), nullptr) << text;
    }
}

TEST_F(PersonalDetails, InjuryHistoryByPronenessUnlessHidden)
{
    struct CASE {
        const char* why;
        uint8_t hidden;
        uint8_t service_years;
        uint8_t overall, parts;
        const char* shown;
    };
    // Overall values of 30 and 31 with the same parts stand on either side of the limit between
    // "Durable" and "Normal". The last case repeats the figures of the "Fragile" one, so nothing
    // but the hiding rule can have removed the row.
    const CASE cases[] = {
        {"a veteran never hurt", 0, 10, 4, 4, "Iron Man "},
        {"seldom hurt", 0, 3, 30, 50, "Durable "},
        {"ordinary", 0, 3, 31, 50, "Normal"},
        {"often hurt", 0, 3, 121, 50, "Fragile "},
        {"a veteran hurt all the time", 0, 10, 180, 150, "Wrecked "},
        {"the world hides injury ratings", 1, 3, 121, 50, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        database->world->settings.hide_injury_rating = c.hidden;
        batter->pro_service_years = c.service_years;
        batter->prone_overall = c.overall;
        batter->prone_leg = batter->prone_back = batter->prone_arm = c.parts;
        PLAYER_PAGE* page = open();
        // The label is looked for in each case, so a hidden rating has to take the whole row away
        // and not just its word.
        EXPECT_EQ(find_cell(page->frame, "Injury History") != nullptr, c.shown != nullptr);
        if (c.shown) {
            EXPECT_NE(find_cell(page->frame, c.shown), nullptr);
        }
    }
}

TEST_F(PersonalDetails, ADraftProspectShowsHisDemandAndSchool)
{
    auto* school = new SCHOOL();
    // The player points to his school by this id. The case with school 7 finds none in the world
    // and loses the school rows, but not his demand.
    school->school_id = 1;
    school->school_name.set("Ardent College");
    school->city_name.set("Ardent");
    school->region_name.set("Nova Scotia");
    school->competition_level = 4;
    ASSERT_TRUE(database->world->add_school(school));
    // The signability row names the club of the active manager by this abbreviation.
    database->get_team(montreal->team_id)->abbr.set("MON");
    HUMAN_MANAGER* user = add_manager("Gil", "Hart", montreal, 0, 0);
    database->active_human_manager = user;
    batter->draft_league_id = league->league_id;
    batter->college = 1;
    batter->school_id = 1;
    batter->amateur_value = 250000;
    league->next_draft_type = 0;
    league->advanced_draftee_signing = 1;
    struct CASE {
        const char* why;
        uint8_t eligible, retired, financials;
        int32_t school;
        std::vector<const char*> present, absent;
    };
    // The last three cases each change one thing against the first: eligibility, retirement or the
    // league's money. Any one of them is enough to take the demand away.
    const CASE cases[] = {
        {"an eligible college player", 1, 0, 1, 1,
         {"Bonus Demand", "Eligible from", "College", "Ardent College (Ardent, Nova Scotia)", "Good",
          "Signability for MON"},
         {"Contract Demand"}},
        {"a school the world does not have", 1, 0, 1, 7, {"Bonus Demand", "Eligible from"},
         {"School", "Competition Level"}},
        {"not eligible, in no feeding league", 0, 0, 1, 1, {}, {"Bonus Demand"}},
        {"retired", 1, 1, 1, 1, {}, {"Bonus Demand"}},
        {"a draft league without money", 1, 0, 0, 1, {}, {"Bonus Demand"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        batter->draft_eligible = c.eligible;
        batter->retired = c.retired;
        batter->school_id = c.school;
        league->rules_financials = c.financials;
        PLAYER_PAGE* page = open();
        for (const char* text : c.present)
            EXPECT_NE(find_cell(page->frame, text), nullptr) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(find_cell(page->frame, text), nullptr) << text;
    }
}

// Every label's and button's text under the object.
void collect_texts(const WM_SCREEN_OBJECT* object, std::vector<std::string>* texts)
{
    // Includes the starting object itself, which must not be null; empty grid cells are skipped.
    // Repeated texts are kept, because the caller compares how often each one occurs.
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        texts->push_back(button->get_text());
    else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
        texts->push_back(label->get_text());
    for (int32_t i = 0; i < object->children.count(); ++i)
        collect_texts(object->children.at(i), texts);
    // A grid keeps its cells in its rows.
    if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}))
                    collect_texts(cell, texts);
}

TEST_F(PersonalDetails, TheGameScreensBlockLeavesOutThePagesExtras)
{
    HUMAN_MANAGER* user = add_manager("Gil", "Hart", montreal, 0, 0);
    database->active_human_manager = user;
    struct CASE {
        const char* why;
        uint8_t retired, free_agent;
        std::vector<std::string> present, absent;
    };
    // The free agent has to come last: his round takes away the club and league, and nothing gives
    // them back. The retired player before him still needs them as SetUp left them.
    const CASE cases[] = {
        {"retired: one status row", 1, 0, {"Retired"}, {"Retirement Year"}},
        {"a free agent: no offer from here, the compensation spelt out", 0, 1, {"Compensation elig.", "STATUS"},
         {"Offer Contract", "Show Popularity & Morale"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        batter->retired = c.retired;
        batter->retirement_year = 2016;
        batter->free_agent = c.free_agent;
        batter->free_agent_type = 4;
        if (c.free_agent) {
            batter->team_id = 0;
            batter->last_league_id = league->league_id;
            batter->league_id = 0;
            league->league_state = 4;
        }
        PLAYER_PAGE* page = open();
        std::vector<std::string> before, after;
        collect_texts(page->frame, &before);
        PLAYER_DETAILS_LAYOUT layout;
        // The block goes into the frame of a page that already holds the player page's own block.
        // Both are then in the frame, so what this call added can be told only by comparison.
        ASSERT_TRUE(add_player_personal_details(page->frame, PLAYER_VIEW_ON_GAME_SCREEN, batter, &layout));
        collect_texts(page->frame, &after);
        // What the second build added: a text found more often than before.
        auto added = [&](const std::string& text) {
            return std::count(after.begin(), after.end(), text) > std::count(before.begin(), before.end(), text);
        };
        for (const std::string& text : c.present)
            EXPECT_TRUE(added(text)) << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(added(text)) << text;
    }
}

void all_objects(const WM_SCREEN_OBJECT* object, std::vector<const WM_SCREEN_OBJECT*>* out)
{
    // Lists a parent before its children and siblings in order, which the search for the first and
    // last grid below relies on. Neither the starting object nor the cells of a grid are included.
    for (int32_t i = 0; object && i < object->children.count(); ++i) {
        out->push_back(object->children.at(i));
        all_objects(object->children.at(i), out);
    }
}

// On the game screen the pitcher on either side's mound reads his rest from
// this game's pitches; anybody else keeps his readiness. The picture the
// screen loaded stands in the PERSONAL DETAILS grid; none, no picture.
TEST_F(PersonalDetails, TheGameScreenGivesTheMoundPitcherHisGameRestAndThePicture)
{
    PLAYER* pitcher = add_player(int32_t(database->players.count) + 1, "Abe", "Sol", montreal, POSITION_PITCHER);
    // 95 pitches are past the limit of 90 but not past a fifth over it, 108, so the mound reading
    // is "Tired".
    pitcher->game_block.game_stamina = 90;
    pitcher->game_block.game_pitch_count = 95;
    GAME game;
    IMAGE face;
    // An empty picture would be treated like none, so it needs a size to be shown.
    face.set_size(20, 24);
    struct CASE {
        const char* why;
        int side;  // whose mound he is on; -1 none
        const IMAGE* picture;
        const char* rest_prefix;
        bool pictured;
    };
    const CASE cases[] = {
        {"the home club's pitcher", 1, &face, "Tired", true},
        {"the visitors' pitcher, no picture loaded", 0, nullptr, "Tired", false},
        {"on nobody's mound", -1, &face, "% - ", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Both sides are written in each round, so the pitcher does not stay on the mound of the
        // round before.
        game.side_pitcher[0] = c.side == 0 ? pitcher : nullptr;
        game.side_pitcher[1] = c.side == 1 ? pitcher : nullptr;
        PLAYER_PAGE* page = show(new PLAYER_PAGE(pitcher->id, PLAYER_TAB_PROFILE));
        ASSERT_NE(page, nullptr);
        // The objects are remembered by address. The page's own block has the same kinds of grids,
        // so type and text could not tell the two builds apart.
        std::vector<const WM_SCREEN_OBJECT*> before;
        all_objects(page->frame, &before);
        PLAYER_DETAILS_LAYOUT layout;
        ASSERT_TRUE(add_player_personal_details(page->frame, PLAYER_VIEW_ON_GAME_SCREEN, pitcher, &layout,
                                                {&game, c.picture}));
        std::vector<const WM_SCREEN_OBJECT*> after;
        all_objects(page->frame, &after);
        // The block's two grids: the first details grid and the last plain
        // grid the second build added.
        const DUVA_PROFILE_PANEL_GRID* details = nullptr;
        const WM_GRID* status = nullptr;
        for (const WM_SCREEN_OBJECT* object : after) {
            if (std::find(before.begin(), before.end(), object) != before.end())
                continue;
            if (!details)
                details = dynamic_cast<const DUVA_PROFILE_PANEL_GRID*>(object);
            // The details panel holds a plain grid of its own, which is left out here. Of the
            // others the last one wins, and that is the status grid.
            if (auto* grid = dynamic_cast<const WM_GRID*>(object); grid && (!details || grid != details->grid))
                status = grid;
        }
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->picture != nullptr, c.pictured);
        ASSERT_NE(status, nullptr);
        std::string rest;
        // Here label and value are two cells side by side in columns 0 and 1, unlike the details
        // grid, where the label hangs on the value.
        for (int32_t r = 0; r < status->row_count; ++r) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(status->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
            const auto* value = dynamic_cast<const WM_SCRIPT*>(status->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
            if (label && value && std::string(label->get_text()) == "Rest Status")
                rest = value->get_text();
        }
        // Searches anywhere in the text: "% - " stands behind a number that this test does not
        // fix. For the mound cases the full text is compared next.
        EXPECT_NE(rest.find(c.rest_prefix), std::string::npos) << rest;
        if (c.side >= 0) {
            EXPECT_EQ(rest, "Tired") << "no percentage on the mound";
        }
    }
}

// The nationality link shows the flag after the demonym at the text's
// height in its proportions, past a gap; the flag as the button's picture
// at its own size was cut to the line, a stripe of its middle.
TEST_F(PersonalDetails, TheFlagFollowsTheNationalityAtTheLinesHeight)
{
    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    // The nation keeps a plain pointer to its flag, so the old picture is freed before the new one
    // takes its place.
    delete nation->flag_image;
    // 60 by 40 gives a ratio of 3 to 2, which the check on the icon's width counts on.
    nation->flag_image = new IMAGE(60, 40);
    nation->flag_image->reset_clip();
    nation->flag_image->clear(0xFFD01010u, true);
    batter->nation_id = nation_id;
    auto* link = dynamic_cast<WM_BUTTON*>(find_button(open()->frame, "Canadian"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->icon.height, link->font_y_size) << "the flag is not at the line's height";
    // At 3 to 2 twice the width equals three times the height. The margin of 2 covers whole
    // pixels: a height of 15 asks for 22.5, and 22 or 23 gives 44 or 46 against 45.
    EXPECT_NEAR(link->icon.width * 2, link->icon.height * 3, 2) << "the flag lost its proportions";
    EXPECT_NE(link->button_flags & WM_BUTTON_ICON_RIGHT, 0u) << "the flag is not after the text";
    EXPECT_NE(link->button_flags & WM_BUTTON_ICON_ATTACH, 0u);
    EXPECT_GE(link->x_spacing, 3) << "the flag touches the text";
}

TEST_F(PersonalDetails, APageOfNoPlayerBuildsNothingAndKeepsItsLayout)
{
    PLAYER_PAGE* page = open();
    page->player_id = 99;
    // Any value other than the 15 that opening the page wrote would do; it shows that the call
    // below leaves the layout as it found it.
    page->band_rows = 3;
    add_player_page_personal_details(page);
    EXPECT_EQ(page->band_rows, 3);
    // There is nothing to compare here: the test passes when the call returns without touching the
    // missing page.
    add_player_page_personal_details(nullptr);
}

}  // namespace

// The league configuration page on the bench's small game: which phases
// and users may change the structure, the move targets, the fields and
// the confirmed deletions.

#include "pages/league_config/league_configuration_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_configuration.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Opens the page the way a bookmark does, sends commands straight to handle_page, and then reads
// the league and team objects to see what changed. The fixture gives league 1 a sub-league holding
// both clubs and adds a second league, id 3, so that a club has somewhere to move. Where a test
// needs a widget, it searches the page's structure_grid and takes the text or value from the cell
// found. Commands with no widget behind them pass null as the object.
void add_sub_league(LEAGUE* league, const char* name, int32_t divisions)
{
    auto* sub_league = new SUB_LEAGUE;
    // The count before the add is the index the sub-league is about to get, so id and index agree:
    // 0 for the first, 1 for the second.
    sub_league->id = league->sub_leagues.count;
    sub_league->name.set(name);
    league->sub_leagues.add(sub_league);
    for (int32_t d = 0; d < divisions; ++d)
        league->add_division(sub_league->id);
}

class LeagueConfigurationPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench goes first, because the lines below use its database and its two clubs.
        CONTENT_PAGE_BENCH::SetUp();
        register_league_configuration_page();
        // The flag is global and outlives the test, so its value is kept here and put back in
        // TearDown.
        saved_tools = gs_developer_tools;
        gs_developer_tools = false;
        northern = database->get_league(1);
        add_sub_league(northern, "East", 1);
        montreal->abbr.set("MTL");
        denver->abbr.set("DEN");
        // Both clubs join division 0 of sub-league 0, which gives that division rows with menus
        // and fields for the tests to find.
        northern->get_division(0, 0)->add_team_id(montreal->team_id);
        northern->get_division(0, 0)->add_team_id(denver->team_id);
        southern = new LEAGUE();
        southern->league_id = 3;
        southern->name.set("Southern League");
        southern->abbr.set("SL");
        database->world->leagues.add(southern);
        add_sub_league(southern, "Coast", 1);
        add_sub_league(southern, "Inland", 3);
    }
    void TearDown() override
    {
        gs_developer_tools = saved_tools;
        CONTENT_PAGE_BENCH::TearDown();
    }

    static LEAGUE_CONFIGURATION_PAGE* pending_page()
    {
        // The slot keeps the page as untyped user data, so it is cast to the common base first.
        // The dynamic_cast then gives null for an empty slot or for a page of another class.
        auto* page = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        return dynamic_cast<LEAGUE_CONFIGURATION_PAGE*>(page);
    }
    // The page a bookmark of the league opens, shown.
    LEAGUE_CONFIGURATION_PAGE* open_bookmark(int32_t league_id)
    {
        PAGE_LINK link;
        link.page_id = LEAGUE_CONFIGURATION_PAGE_ID;
        write_long(&link, league_id);
        // Back to the start, so that the page's builder reads the league id just written and not
        // what follows it.
        link.seek(0, false);
        EXPECT_TRUE(link.create_page());
        LEAGUE_CONFIGURATION_PAGE* page = pending_page();
        return page ? show(page) : nullptr;
    }
    // The first widget of the kind in the grid's cells that passes the test.
    template <class T, class TEST>
    static T* find_cell(const WM_GRID* grid, TEST test)
    {
        // Searches row by row, with each row's own cell count because rows may differ in width. A
        // null grid skips the loop and gives null, as does a grid without a match.
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (auto* found = dynamic_cast<T*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}));
                    found && test(found))
                    return found;
        return nullptr;
    }

    LEAGUE* northern = nullptr;
    LEAGUE* southern = nullptr;
    bool saved_tools = false;
};

// The structure is changed only in the preseason and the offseason, or
// with the developer tools; otherwise the page has no structure rows and
// a command from it changes nothing.
TEST_F(LeagueConfigurationPage, OutsidePreseasonAndOffseasonOnlyTheDeveloperToolsAllowChanges)
{
    struct CASE {
        uint8_t state;
        bool tools;
        bool editable;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, false, true},       {LEAGUE_STATE_OFFSEASON, false, true},
        {LEAGUE_STATE_REGULAR_SEASON, false, false}, {LEAGUE_STATE_PLAYOFFS, false, false},
        {LEAGUE_STATE_REGULAR_SEASON, true, true},
    };
    for (const CASE& c : cases) {
        // The sum is an int, so the trace prints a number where a bare uint8_t would print as a
        // character. Its last digit is the tools flag.
        SCOPED_TRACE(c.state * 10 + c.tools);
        northern->league_state = c.state;
        gs_developer_tools = c.tools;
        // Opened again for each case, after the state and the flag are set, since the test looks
        // at what the page builds under them.
        LEAGUE_CONFIGURATION_PAGE* page = open_bookmark(1);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->structure_grid != nullptr, c.editable);
        // Read anew in each round because the allowed cases add to the same league: the count goes
        // from 1 to 2 to 3, stays there for two cases and ends at 4.
        const int32_t divisions = northern->get_sub_league(0)->divisions.count;
        page->handle_page(nullptr, LEAGUE_CONFIG_CODE_ADD_DIVISION, 0);
        EXPECT_EQ(northern->get_sub_league(0)->divisions.count, divisions + (c.editable ? 1 : 0));
    }
}

// Locked out of an online league the page builds and changes nothing,
// also when it is reached from a bookmark.
TEST_F(LeagueConfigurationPage, TheCommissionerLockHoldsForABookmark)
{
    WORLD* world = database->world;
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->set_commish_password("secret"));
    // The wrong password is given on purpose: online mode, a set password and a failed check
    // together make the lock under test.
    world->check_commish_password("wrong");
    LEAGUE_CONFIGURATION_PAGE* page = open_bookmark(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame, nullptr);
    page->handle_page(nullptr, LEAGUE_CONFIG_CODE_ADD_SUB_LEAGUE, 0);
    // The same code and value move Montreal in the move test below, so here its unchanged league
    // shows the lock at work.
    page->handle_page(nullptr, LEAGUE_CONFIG_CODE_MOVE_TEAM + montreal->team_id, 31002);
    EXPECT_EQ(northern->sub_leagues.count, 1);
    EXPECT_EQ(montreal->league_id, 1);
}

// Each club's "Move Team" lists every division of every league; the entry
// for league 3, sub-league 1, division 2 (the third, "Division 3") carries
// 31002 and moves it there.
TEST_F(LeagueConfigurationPage, MoveTeamNamesEveryDivisionAndMovesByItsValue)
{
    LEAGUE_CONFIGURATION_PAGE* page = open_bookmark(1);
    ASSERT_NE(page, nullptr);
    WM_MENU* move = find_cell<WM_MENU>(page->structure_grid, [](WM_MENU*) { return true; });
    ASSERT_NE(move, nullptr);
    std::vector<std::string> entries;
    // Stays -1 if no entry has the wanted text, and the check on 31002 then fails.
    int32_t value_of_target = -1;
    for (int32_t i = 0; i < move->popup->item_count; ++i) {
        WM_BUTTON* item = move->popup->get_item(i);
        if (!item)
            continue;  // a separator
        entries.emplace_back(item->get_text());
        if (entries.back() == "to SL - Inland Division 3")
            value_of_target = item->callback_code;
    }
    // The order counts too: leagues, then their sub-leagues, then divisions. The club's own
    // division is in the list as well.
    EXPECT_EQ(entries, (std::vector<std::string>{"to NL - East Division 1", "to SL - Coast Division 1",
                                                 "to SL - Inland Division 1", "to SL - Inland Division 2",
                                                 "to SL - Inland Division 3"}));
    EXPECT_EQ(value_of_target, 31002);
    page->handle_page(nullptr, LEAGUE_CONFIG_CODE_MOVE_TEAM + montreal->team_id, value_of_target);
    EXPECT_EQ(montreal->league_id, 3);
    EXPECT_EQ(southern->get_division(1, 2)->team_ids.count, 1);
    // The flag is checked on the league the club left.
    EXPECT_EQ(northern->structure_changed, 1);
}

// The abbreviation keeps four characters, even when more reach the page.
TEST_F(LeagueConfigurationPage, ATeamsTextsAreStoredOnEnterAndTheAbbreviationKeepsFour)
{
    LEAGUE_CONFIGURATION_PAGE* page = open_bookmark(1);
    ASSERT_NE(page, nullptr);
    const int32_t id = denver->team_id;
    auto field_of = [&](int32_t code) {
        return find_cell<WM_TEXT_EDIT>(page->structure_grid, [&](WM_TEXT_EDIT* edit) {
            // A field keeps its command code in user_data and its team id in callback_code. Both
            // must match, since one club's fields share the id and the same field of two clubs
            // shares the code.
            return int32_t(reinterpret_cast<intptr_t>(edit->user_data)) == code && edit->callback_code == id;
        });
    };
    struct CASE {
        int32_t code;
        const char* typed;
        const char* stored;
    };
    const CASE cases[] = {
        {LEAGUE_CONFIG_CODE_TEAM_ABBREVIATION, "ABCDE", "ABCD"},
        {LEAGUE_CONFIG_CODE_TEAM_NICKNAME, "Rockies", "Rockies"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        WM_TEXT_EDIT* field = field_of(c.code);
        ASSERT_NE(field, nullptr);
        // Set directly, so the five characters reach the page whatever limit the field puts on
        // typing.
        field->text.set(c.typed);
        page->handle_page(field, c.code, id);
    }
    EXPECT_STREQ(denver->abbr.c_str(), "ABCD");
    EXPECT_STREQ(denver->nickname.c_str(), "Rockies");
}

// A deletion asks first; only the confirmation deletes, and the sub-league
// left is number 0.
TEST_F(LeagueConfigurationPage, DeletingASubLeagueAsksAndTheOneLeftIsNumberZero)
{
    // West starts as number 1. Deleting number 0 moves it to index 0, and its id must follow.
    add_sub_league(northern, "West", 1);
    LEAGUE_CONFIGURATION_PAGE* page = open_bookmark(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE, 0), WM_RESULT_NONE);
    EXPECT_EQ(northern->sub_leagues.count, 2);
    page->handle_page(nullptr, LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE_CONFIRMED, 0);
    ASSERT_EQ(northern->sub_leagues.count, 1);
    EXPECT_STREQ(northern->get_sub_league(0)->name.c_str(), "West");
    EXPECT_EQ(northern->get_sub_league(0)->id, 0);
    // Montreal played in the deleted sub-league, so the club goes with it.
    EXPECT_TRUE(montreal->deleted);
}

}  // namespace

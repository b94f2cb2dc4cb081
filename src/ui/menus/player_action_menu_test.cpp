// The player menu over a small organisation: what it offers for a player's
// status, the page and the manager's rights, how a selection changes it,
// where its sub-menus and separator lines fall, and one menu pictured.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/number_texts.h"
#include "platform/sys/input.h"
#include "ui/menus/person_actions_test_world.h"
#include "ui/app/app_framework.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

class PlayerActionMenu : public PERSON_ACTION_WORLD {};

// Which numbers are offered, for a table of players and places, with and
// without commissioner rights.
TEST_F(PlayerActionMenu, WhatIsOfferedFollowsStatusPlaceAndRights)
{
    struct CASE {
        const char* what;
        bool rights;
        std::function<PLAYER*()> make;
        std::vector<int32_t> shown;
        std::vector<int32_t> hidden;
    };
    const CASE cases[] = {
        {"own active player, no rights", false, [&] { return player_on(top, true); },
         {1, 2, 4, 5, 135, 136, 140, 177}, {3, 14, 15, 180, 181, 182, 183, 184, 146, 137}},
        {"own active player, rights", true, [&] { return player_on(top, true); },
         {1, 2, 135, 177, 180, 181, 184}, {182, 183}},
        {"a club of another organisation, no rights", false, [&] { return player_on(montreal, true); },
         {1, 2, 4, 5}, {135, 136, 140, 177, 180}},
        {"a club of another organisation, rights", true, [&] { return player_on(montreal, true); },
         {135, 177, 180}, {}},
        {"a reserve player: the active roster has room", false, [&] { return player_on(top, false); },
         {146, 177}, {}},
        {"an injured player off the DL", false,
         [&] {
             PLAYER* p = player_on(top, true);
             p->injury_is_injured = 1;
             return p;
         },
         {149}, {152, 154}},
        {"on waivers, unclaimed", false,
         [&] {
             PLAYER* p = player_on(top, true);
             p->is_on_waivers = 1;
             return p;
         },
         {137}, {136}},
        {"a player on the AAA club: moves to the others, not to his own", false,
         [&] { return player_on(triple_a, true); }, {157, 158}, {156}},
        {"in the game screen", true,
         [&] {
             wm_current_area = WM_AREA_GAME;
             return player_on(top, true);
         },
         {2, 4, 5}, {1, 135, 177, 180, 181, 184}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        wm_current_area = WM_AREA_CONTENT;
        rights(c.rights);
        PLAYER* player = c.make();
        const std::vector<int32_t> numbers = offered(player);
        for (int32_t n : c.shown)
            EXPECT_TRUE(has(numbers, n)) << n;
        for (int32_t n : c.hidden)
            EXPECT_FALSE(has(numbers, n)) << n;
        // Numbers that only answer questions never stand in the menu.
        for (int32_t n : {22, 35, 114, 121, 138, 139, 141, 142, 150, 151, 153})
            EXPECT_FALSE(has(numbers, n)) << n;
    }
    wm_current_area = WM_AREA_CONTENT;
}

// A retired player keeps only the profile, shortlist, compare, note, Hall
// of Fame and commissioner entries; real time hides every signing,
// transaction and commissioner change.
TEST_F(PlayerActionMenu, RetiredPlayersAndRealTimeNarrowTheMenu)
{
    rights(true);
    PLAYER* retired = player_on(top, true);
    retired->retired = 1;
    for (int32_t n : offered(retired))
        EXPECT_TRUE((n >= 1 && n <= 5) || n == 14 || n == 15 || (n >= 180 && n <= 184)) << n;
    EXPECT_TRUE(has(offered(retired), 14));
    EXPECT_TRUE(has(offered(retired), 182));
    EXPECT_FALSE(has(offered(retired), 181));

    PLAYER* active = player_on(top, true);
    active->injury_is_injured = 1;
    ASSERT_TRUE(has(offered(active), 135));
    database->world->rts_running = 1;
    for (int32_t n : offered(active))
        EXPECT_FALSE(n == 9 || n == 11 || (n >= 135 && n <= 175) || n >= 177) << n;
    database->world->rts_running = 0;
}

// A right click on one of two selected players acts for both: the title
// counts them, "Player" becomes "Players" and Compare is offered; with three
// it is not, and entries meant for one player go.
TEST_F(PlayerActionMenu, ASelectionOfPlayersGetsTheGroupMenu)
{
    PLAYER* first = player_on(top, true, "First");
    PLAYER* second = player_on(top, true, "Second");
    PLAYER* third = player_on(top, true, "Third");
    select({first, second});
    PLAYER_ACTION_MENU two(10, 10, second->id, 0);
    EXPECT_STREQ(two.get_title(), "2 Players");
    const std::vector<std::string> lines = entries(&two);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Compare Players"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Shortlist Players"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Open Player Profile"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Release Players"), lines.end());

    select({first, second, third});
    PLAYER_ACTION_MENU three(10, 10, first->id, 0);
    EXPECT_STREQ(three.get_title(), "3 Players");
    const std::vector<std::string> group = entries(&three);
    EXPECT_EQ(std::find(group.begin(), group.end(), "Compare Players"), group.end());

    // A right click outside the selection is a menu for that player alone.
    PLAYER* other = player_on(top, true, "Other");
    PLAYER_ACTION_MENU single(10, 10, other->id, 0);
    EXPECT_STREQ(single.get_title(), "John Other");
}

// The lineup sub-menus hold the nine spots; the removal follows them at the
// top level. The trading statuses share "Trade Options" with the trades,
// and stand in a "Trade Options" of their own in an online league.
TEST_F(PlayerActionMenu, SubMenusHoldTheirRunsOfEntries)
{
    PLAYER* player = player_on(top, true);
    team_page_view = 16;
    PLAYER_ACTION_MENU lineups(10, 10, player->id, TEAM_PAGE_ID);
    const std::vector<std::string> lines = entries(&lineups);
    auto at = std::find(lines.begin(), lines.end(), "Insert into Lineup vs. RHP");
    ASSERT_NE(at, lines.end());
    for (int spot = 1; spot <= 9; ++spot)
        EXPECT_EQ(*(at + spot), "  Insert into Spot " + std::to_string(spot));
    EXPECT_EQ(*(at + 10), "Remove from Lineup vs. RHP");
    EXPECT_EQ(*(at - 1), "---");

    team_page_view = 0;
    PLAYER_ACTION_MENU offline(10, 10, player->id, 0);
    const std::vector<std::string> plain = entries(&offline);
    auto trade = std::find(plain.begin(), plain.end(), "Trade Options");
    ASSERT_NE(trade, plain.end());
    EXPECT_EQ(std::vector<std::string>(trade + 1, trade + 6),
              (std::vector<std::string>{"  Trade away Player", "  Shop Player Around", "  Set Status to 'Available'",
                                        "  Set Status to 'Untouchable'", "  Set Status to 'On the Block'"}));

    database->world->settings.online_league_mode = 1;
    PLAYER_ACTION_MENU online(10, 10, player->id, 0);
    const std::vector<std::string> shown = entries(&online);
    trade = std::find(shown.begin(), shown.end(), "Trade Options");
    ASSERT_NE(trade, shown.end());
    EXPECT_EQ(*(trade + 1), "  Set Status to 'Available'");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "  Trade away Player"), 0);
    database->world->settings.online_league_mode = 0;
}

// A separator line is drawn only above an entry that is shown: with "Offer
// Contract" hidden nothing takes its line.
TEST_F(PlayerActionMenu, SeparatorsComeOnlyWithShownEntries)
{
    PLAYER* free_agent = add_player(database->players.count + 1, "Ed", "Loose", nullptr, 6);
    free_agent->free_agent = 1;
    free_agent->age = 27;
    struct CASE {
        const char* what;
        uint8_t financials;
        std::vector<std::string> expected;
    };
    const CASE cases[] = {
        {"offers under a financial league", 1,
         {"Open Player Profile", "Shortlist Player", "Compare Player", "Create Note", "---", "Offer Contract",
          "Offer Minor Lg Contract"}},
        {"signing without one: no line", 0,
         {"Open Player Profile", "Shortlist Player", "Compare Player", "Create Note", "Sign Player"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        league->rules_financials = c.financials;
        PLAYER_ACTION_MENU menu(10, 10, free_agent->id, 0);
        std::vector<std::string> lines = entries(&menu);
        // The line asked for above the first entry is drawn under the title.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "---");
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.expected);
    }
}

// Affiliate moves name the verb by the levels: down is "Demote", the same
// level "Send", up "Promote"; a group says "Players".
TEST_F(PlayerActionMenu, AffiliateMovesAreNamedByLevel)
{
    PLAYER* on_salem = player_on(salem, true);
    PLAYER_ACTION_BASE base = base_of(on_salem);
    const std::string level_two = league_level_text(2, true);
    const std::string level_three = league_level_text(3, true);
    EXPECT_EQ(std::string(player_action_label(156, &base).c_str()), "Promote to " + level_two + " Portland");
    EXPECT_EQ(std::string(player_action_label(158, &base).c_str()), "Send to " + level_three + " Eugene");
    PLAYER* on_portland = player_on(triple_a, true);
    base = base_of(on_portland);
    EXPECT_EQ(std::string(player_action_label(157, &base).c_str()), "Demote to " + level_three + " Salem");
    select({on_portland, player_on(triple_a, true)});
    EXPECT_EQ(std::string(player_action_label(157, &base).c_str()), "Demote Players to " + level_three + " Salem");
    EXPECT_EQ(std::string(player_action_label(170, &base).c_str()), "-");
    EXPECT_STREQ(player_action_submenu_title(157), "Transaction");
    EXPECT_STREQ(player_action_submenu_title(3), " ");
}

// A player id out of range gives a menu without title and only the entries
// that need no player.
TEST_F(PlayerActionMenu, AnUnknownPlayerGivesAnEmptyTitle)
{
    PLAYER_ACTION_MENU menu(10, 10, 9999, 0);
    EXPECT_STREQ(menu.get_title(), "");
    EXPECT_EQ(entries(&menu),
              (std::vector<std::string>{"---", "Open Player Profile", "Compare Player", "Create Note"}));
}

// A right click on a player's or a coach's link opens his menu at the mouse,
// titled with his name.
TEST_F(PlayerActionMenu, LinksOpenTheMenusAtTheMouse)
{
    PLAYER* player = player_on(top, true, "Linked");
    COACH* coach = add_coach(database->coaches.count + 1, "Al", "Coach", top, COACH_ROLE_MANAGER);
    mouse_x = 300;
    mouse_y = 260;
    const struct {
        int32_t code;
        int32_t id;
        const char* title;
    } cases[] = {{-1006, player->id, "John Linked"}, {-1011, coach->id, "Al Coach"}};
    for (const auto& c : cases) {
        const int32_t before = wm_state.popups.count();
        EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, c.code, c.id), 0);
        ASSERT_EQ(wm_state.popups.count(), before + 1);
        auto* menu = dynamic_cast<WM_FLOATING_MENU*>(wm_state.popups.last());
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu->get_title(), c.title);
        EXPECT_TRUE(menu->shown);
        wm_remove_popup(nullptr, menu, true);
    }
}

TEST_F(PlayerActionMenu, Picture)
{
    rights(true);
    PLAYER* player = player_on(top, true, "Okafor");
    auto* menu = new PLAYER_ACTION_MENU(40, 200, player->id, 0);
    wm_add_popup(menu, nullptr, false);
    menu->reset();
    menu->show(true);
    wm_invalidate_all(nullptr);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("player_action_menu", menu->x, menu->y, menu->x + menu->width - 1,
                                                 menu->y + menu->height - 1));
    wm_remove_popup(nullptr, menu, true);
}

}  // namespace

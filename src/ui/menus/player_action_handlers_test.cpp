// The player menu's handlers over a small organisation: the pages they
// open, the actions for one player and for a selection, and the boxes they
// show.

#include <gtest/gtest.h>

#include <string>

#include "model/database/frame_requests.h"
#include "platform/txt_file_cache.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/menus/person_actions_test_world.h"
#include "ui/wm/page_manager.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

class PlayerActionHandlers : public PERSON_ACTION_WORLD {
protected:
    // "CLASS 1 2 3": the page waiting to be shown and its link's values.
    std::string pending_page()
    {
        auto* page = dynamic_cast<PAGE_BASE*>(
            static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data));
        if (!page)
            return "";
        std::string line = page_class_name(page->page_id) ? page_class_name(page->page_id) : "?";
        PAGE_LINK link;
        if (!page->write_to_page_link(&link))
            return line + " (unwritable)";
        link.seek(0, false);
        int32_t value = 0;
        while (link.remaining() >= 4 && read_long(&link, &value))
            line += " " + std::to_string(value);
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
        return line;
    }
    int32_t choose(const PLAYER* player, int32_t action, int32_t page = 0)
    {
        PLAYER_ACTION_BASE base = base_of(player, page);
        return PLAYER_ACTION_BASE::handle_callback(nullptr, &base, action);
    }
};

// Compare with two selected players opens their comparison in list order,
// whichever was clicked; alone it compares the player with nobody.
TEST_F(PlayerActionHandlers, CompareOpensTheSelectedPairInListOrder)
{
    PLAYER* first = player_on(top, true, "First");
    PLAYER* second = player_on(top, true, "Second");
    select({first, second});
    EXPECT_EQ(choose(second, 4), 10);
    EXPECT_EQ(pending_page(), "MANAGER_PLAYER_SEARCH_PAGE 3 " + std::to_string(first->id) + " " +
                                  std::to_string(second->id));
    select({});
    EXPECT_EQ(choose(second, 4), 10);
    EXPECT_EQ(pending_page(), "MANAGER_PLAYER_SEARCH_PAGE 3 " + std::to_string(second->id) + " 0");
}

// A note shortlists the player; a second note does not shortlist him twice.
TEST_F(PlayerActionHandlers, NotesShortlistThePlayerOnce)
{
    PLAYER* player = player_on(top, true, "Noted");
    for (int note = 1; note <= 2; ++note) {
        EXPECT_EQ(choose(player, 5), 10);
        EXPECT_EQ(pending_page(), "MANAGER_NEWS_PAGE 2 " + std::to_string(note - 1) + " 0");
    }
    ASSERT_EQ(manager->notes.count, 2);
    EXPECT_EQ(static_cast<MANAGER_NOTE*>(manager->notes.get(1))->text.c_str(), std::string("Note about John Noted"));
    EXPECT_EQ(manager->player_shortlist.count, 1);
    EXPECT_EQ(manager->player_shortlist.get(0), player);
}

// The rotation: a starter moved to another slot swaps with its holder; a
// pitcher from outside takes the slot and its holder leaves the rotation.
TEST_F(PlayerActionHandlers, RotationSlotsSwapOrReplace)
{
    PLAYER* one = player_on(top, true, "One");
    PLAYER* three = player_on(top, true, "Three");
    PLAYER* newcomer = player_on(top, true, "New");
    top->pitching_slots[0] = one->id;
    top->pitching_slots[2] = three->id;
    EXPECT_EQ(choose(three, 16, TEAM_PAGE_ID), 0);
    EXPECT_EQ(top->pitching_slots[0], three->id);
    EXPECT_EQ(top->pitching_slots[2], one->id);

    EXPECT_EQ(choose(newcomer, 16 + 2, TEAM_PAGE_ID), 0);
    EXPECT_EQ(top->pitching_slots[2], newcomer->id);
    for (int32_t slot = 0; slot < 6; ++slot)
        EXPECT_NE(top->pitching_slots[slot], one->id) << slot;
    EXPECT_EQ(top->pitching_slots[0], three->id);
}

// Retired, then unretired: back among the players once, a free agent, his
// age counted again from his birth date.
TEST_F(PlayerActionHandlers, RetireThenUnretire)
{
    PLAYER* player = player_on(top, true, "Veteran");
    player->date_of_birth.set_date(3, 1980, 15);
    player->age = 20;
    EXPECT_EQ(choose(player, 181), 0);
    EXPECT_TRUE(player->retired);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_EQ(std::count(database->active_players.data, database->active_players.data + database->active_players.count,
                         player),
              0);
    EXPECT_EQ(choose(player, 182), 0);
    EXPECT_FALSE(player->retired);
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(player->age, 34);
    EXPECT_EQ(std::count(database->active_players.data, database->active_players.data + database->active_players.count,
                         player),
              1);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{
                               "The player is now retired. You can find him in the list of retired players, under "
                               "the league history section.",
                               "The player is now unretired. You can find him in the free agents list."}));
}

// A scouting report is asked of the manager's scouting director: the player
// joins his task list once, and the box tells where to find it.
TEST_F(PlayerActionHandlers, ScoutingReportsGoToTheScoutingDirector)
{
    PLAYER* player = player_on(montreal, true, "Scouted");
    COACH* scout = add_coach(database->coaches.count + 1, "Sy", "Scout", top, COACH_ROLE_SCOUTING_DIRECTOR);
    top->head_scout = scout->id;
    EXPECT_EQ(choose(player, 120), 0);
    EXPECT_EQ(choose(player, 120), 0);
    int32_t tasks = 0;
    for (int32_t i = 0; i < scout->task_list.count; ++i) {
        const COACH_TASK* task = scout->get_task(i);
        if (task && task->type == COACH_TASK_SCOUT_PLAYER && task->data == player->id)
            ++tasks;
    }
    EXPECT_EQ(tasks, 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Information");
}

// Only 'On the Block' writes the news line.
TEST_F(PlayerActionHandlers, OnlyTheBlockWritesNews)
{
    rights(false);
    PLAYER* player = player_on(top, true, "Traded");
    const struct {
        int32_t action;
        uint8_t status;
        size_t lines;
    } cases[] = {{132, 0, 0}, {133, 1, 0}, {134, 2, 1}, {133, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(choose(player, c.action), 0);
        EXPECT_EQ(player->trade_status, c.status);
        EXPECT_EQ(news_lines(TXT_TEAM_NEWS, "on the trading block."), c.lines);
    }
}

// A group release of three where one is refused names only him, and only
// when the main content area is current; the others are released without
// being asked.
TEST_F(PlayerActionHandlers, AGroupReportsOnlyItsFailures)
{
    for (int32_t area : {WM_AREA_CONTENT, WM_AREA_TOP_BAR}) {
        SCOPED_TRACE(area);
        shown.clear();
        PLAYER* first = player_on(top, true, "Alpha");
        PLAYER* stranger = player_on(montreal, true, "Stranger");
        PLAYER* third = player_on(top, true, "Gamma");
        select({first, stranger, third});
        wm_current_area = area;
        PLAYER_ACTION_BASE base = base_of(first);
        EXPECT_TRUE(run_player_action(&base, 177, 0));
        wm_current_area = WM_AREA_CONTENT;
        EXPECT_EQ(first->team_id, 0);
        EXPECT_EQ(third->team_id, 0);
        EXPECT_EQ(stranger->team_id, montreal->team_id);
        EXPECT_EQ(frame_requests.question, 0);
        if (area == WM_AREA_CONTENT) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "There was a problem handling the action for the following player(s): John "
                                     "Stranger");
            EXPECT_EQ(shown[0].title, "Information");
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// A signing that fails is a failure: in a group the player is named.
TEST_F(PlayerActionHandlers, AFailedSigningIsReported)
{
    league->rules_financials = 0;
    PLAYER* free_agent = add_player(database->players.count + 1, "Ed", "Loose", nullptr, 6);
    free_agent->free_agent = 1;
    for (int32_t& slot : top->rosters.edit(ROSTER_ALL))
        slot = 9999;  // every place of the roster list taken
    PLAYER_ACTION_BASE base = base_of(free_agent);
    EXPECT_FALSE(perform_player_action(9, &base, false, 0));
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Your roster is full!"});
    EXPECT_FALSE(perform_player_action(9, &base, true, 0));
}

// The stored action of an answered question is looked up again: a player
// gone since is refused, an unknown number too, and nothing changes.
TEST_F(PlayerActionHandlers, StoredActionsOfGonePlayersAreRefused)
{
    PLAYER_ACTION_BASE stale;
    stale.player_id = 4242;
    stale.team_id = top->team_id;
    EXPECT_FALSE(stale.run(177, 0));
    PLAYER* player = player_on(top, true);
    PLAYER_ACTION_BASE unknown;
    unknown.player_id = player->id;
    EXPECT_FALSE(unknown.run(185, 0));
    EXPECT_FALSE(unknown.run(0, 0));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(PLAYER_ACTION_BASE::handle_callback(nullptr, nullptr, 177), 0);
}

}  // namespace

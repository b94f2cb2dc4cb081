/*
 * Gives the tests a ready game and a way to read back what an action did. SetUp points the box
 * function and the text cache at the fixture's own and builds the leagues, clubs and manager. A
 * test then places players with player_on, on_40_man and select, runs an action through a base,
 * and compares what offered, entries, box_texts or news_lines return. The box function and cache
 * it replaces are put back in TearDown.
 */
#pragma once
// Test code: the player and coach actions over the content-page bench's game
// with an organisation added: a top club in league 1 (the manager's), three
// affiliates in a minor league, players placed on its lists, the boxes the
// actions show recorded, and the news lines kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/txt_file_cache.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/menus/person_actions.h"
#include "ui/wm/menu.h"

namespace person_actions_test {

struct ACTION_BOX {
    std::string title;
    std::string text;
    int32_t topic;
};

class PERSON_ACTION_WORLD : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench comes first: the lines below change the database it provides.
        CONTENT_PAGE_BENCH::SetUp();
        shown.clear();
        saved_box = action_box_function;
        action_box_function = &record_box;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        team_page_view = 0;
        transactions_page_view = 0;
        wm_current_area = WM_AREA_CONTENT;

        league = database->get_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_waiver_period_length = 3;
        league->rules_dfa_period_length = 10;
        league->rules_secondary_roster_limit = 40;
        league->rules_active_roster_limit = 25;
        league->rules_expanded_roster_limit = 40;
        database->world->current_date.set_date(6, 2014, 10);
        minors = new LEAGUE();
        minors->league_id = 2;
        minors->parent_league_id = 1;
        minors->name.set("Valley League");
        database->world->leagues.add(minors);

        // The top club has to exist before the affiliates, since affiliate() reads its id and
        // writes to its list.
        top = add_team("Springfield", "Owls", 1);
        triple_a = affiliate("Portland", 2);
        salem = affiliate("Salem", 3);
        eugene = affiliate("Eugene", 3);
        manager = add_manager("Pat", "Quinn", top, 0, 0);
        database->active_human_manager = manager;
        // Team and league are set after the mode, so that these values stand whatever the mode
        // change does to them; rights() keeps the same order.
        manager->set_commissioner_mode(false);
        manager->team_id = top->team_id;
        manager->league_id = 1;
    }
    void TearDown() override
    {
        database->shortlist.remove_all();
        action_box_function = saved_box;
        // The cache is a member of the fixture, so the global must stop pointing at it before the
        // fixture goes away.
        gs_txt_file_cache = saved_cache;
        team_page_view = 0;
        transactions_page_view = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }

    TEAM* affiliate(const char* name, int32_t level)
    {
        TEAM* team = add_team(name, "Farmhands", level);
        // The link runs both ways: the club names the top club as its parent, and the top club
        // lists it as an affiliate.
        team->league_id = 2;
        team->parent_team_id = top->team_id;
        top->add_affiliate(team->team_id, false);
        return team;
    }
    static void put(TEAM* team, int list, int32_t id)
    {
        // The first zero slot takes the id; on a full list nothing is written and no error is
        // given.
        for (int32_t& slot : team->rosters.edit(list)) {
            if (slot == 0) {
                slot = id;
                return;
            }
        }
    }
    // A player of the team: on its roster list, on the active roster when
    // asked, with the flags that go with the lists.
    PLAYER* player_on(TEAM* team, bool active, const char* last = "Doe")
    {
        PLAYER* player = add_player(database->players.count + 1, "John", last, team, 6);
        put(team, ROSTER_ALL, player->id);
        if (active) {
            put(team, ROSTER_ACTIVE, player->id);
            player->is_active = 1;
        }
        // A farm player belongs to the parent's organisation but keeps the farm's league: one on
        // Salem gets the top club's id here and league 2 below. A club without a parent is its own
        // organisation.
        player->organization_id = team->parent_team_id ? team->parent_team_id : team->team_id;
        player->league_id = team->league_id;
        player->contract.is_major = 0;
        database->active_players.add(player);
        return player;
    }
    void on_40_man(PLAYER* player)
    {
        // The list is the top club's wherever the player is placed, and the flag has to agree with
        // it.
        put(top, ROSTER_40_MAN, player->id);
        player->is_on_secondary = 1;
    }
    void select(std::initializer_list<PLAYER*> players)
    {
        // The old selection is dropped first, so a call leaves just these players, in the order
        // given.
        database->shortlist.remove_all();
        for (PLAYER* player : players)
            database->shortlist.add(player);
    }
    void rights(bool on)
    {
        manager->set_commissioner_mode(on);
        manager->team_id = top->team_id;
        manager->league_id = 1;
    }
    PLAYER_ACTION_BASE base_of(const PLAYER* player, int32_t page = 0)
    {
        PLAYER_ACTION_BASE base;
        base.init(player->id, 0, page);
        return base;
    }
    std::vector<int32_t> offered(const PLAYER* player, int32_t page = 0)
    {
        PLAYER_ACTION_BASE base = base_of(player, page);
        std::vector<int32_t> numbers;
        // Every number of the range is asked with the same base, so the result is in ascending
        // order and can be compared with a literal list.
        for (int32_t action = PLAYER_ACTION_FIRST; action <= PLAYER_ACTION_LAST; ++action) {
            if (player_action_is_offered(action, &base))
                numbers.push_back(action);
        }
        return numbers;
    }
    static bool has(const std::vector<int32_t>& numbers, int32_t action)
    {
        for (int32_t n : numbers) {
            if (n == action)
                return true;
        }
        return false;
    }
    // The menu's entries a line each, a sub-menu's entries indented under
    // it, "---" above an entry with a separator line.
    static std::vector<std::string> entries(WM_FLOATING_MENU* menu, const std::string& indent = "")
    {
        std::vector<std::string> lines;
        // A null menu gives no lines, which also covers a sub-menu without a popup.
        for (int32_t row = 0; menu && row < menu->item_count; ++row) {
            if (menu->is_separator(row)) {
                lines.push_back(indent + "---");
                continue;
            }
            WM_BUTTON* item = menu->get_item(row);
            if (!item)
                continue;
            lines.push_back(indent + item->get_text());
            // A sub-menu entry is itself a button and is told apart by its type; its own text
            // comes before its entries, which go two spaces deeper.
            if (auto* sub = dynamic_cast<WM_MENU*>(item)) {
                for (const std::string& line : entries(sub->popup, indent + "  "))
                    lines.push_back(line);
            }
        }
        return lines;
    }
    // The box texts shown, in order.
    static std::vector<std::string> box_texts()
    {
        std::vector<std::string> texts;
        for (const ACTION_BOX& box : shown)
            texts.push_back(box.text);
        return texts;
    }
    size_t news_lines(int kind, const char* text) const
    {
        size_t n = 0;
        // The item at index used is counted too. An item matches once however often the text
        // occurs in it, and the search is bounded by length, not by a terminator.
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind &&
                std::string(item.buffer, size_t(item.length)).find(text) != std::string::npos)
                ++n;
        }
        return n;
    }

    static MESSAGE_BOX* record_box(int32_t topic, int32_t, const char* title, const char* text)
    {
        // A null title or text is stored as empty, since a std::string cannot be made from null.
        // No box opens, so the caller gets null.
        shown.push_back({title ? title : "", text ? text : "", topic});
        return nullptr;
    }

    // Static because record_box is a plain function without a fixture; the list therefore outlives
    // a test, and SetUp clears it.
    static inline std::vector<ACTION_BOX> shown;
    ACTION_BOX_FUNCTION saved_box = nullptr;
    TXT_FILE_CACHE cache{200};
    TXT_FILE_CACHE* saved_cache = nullptr;
    LEAGUE* league = nullptr;
    LEAGUE* minors = nullptr;
    TEAM* top = nullptr;
    TEAM* triple_a = nullptr;
    TEAM* salem = nullptr;
    TEAM* eugene = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

}  // namespace person_actions_test

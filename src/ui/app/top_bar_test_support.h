/*
 * Builds a small in-memory game, shows the top bar page over it and reads the resulting screen
 * objects back as text. A test calls make_game() first, since add_game() reads the world's date
 * and appends to its schedule; set_result() then turns a scheduled game into a played one, and
 * show_bar() puts the page on screen. The text helpers need only a parent object and look at its
 * direct children. The current database, league and team are globals shared with the program, so
 * TearDown() puts the league and team ids back and drops the database pointer when it refers to
 * this game.
 */
#pragma once
// Test code: the top bar alone on the skinned bench over a small game of one
// league of three clubs (Wexford, Ashby, Carlow), its manager running
// Wexford; a helper schedules games, and the bar's screen objects are read
// back by their texts and places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/button.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

namespace top_bar_test {

class TOP_BAR_BENCH : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        errors.clear();
        // From here on message boxes end up in errors, where a test can check them.
        set_game_message_box_handler(&record_box);
        // A fixed seed makes the random draws repeat from run to run.
        duva_srand(84);
        saved_league = current_league_id;
        saved_team = current_team_id;
        screen_port_openings().clear();
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
    }
    void TearDown() override
    {
        // The bar's slot is cleared while the game still exists; the game is deleted only
        // afterwards.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->pending_slot());
        // The global is reset before the delete so that it can't dangle; a different database set
        // by a test stays. Without make_game() game is null and the delete does nothing.
        if (current_database == game)
            current_database = nullptr;
        delete game;
        current_league_id = saved_league;
        current_team_id = saved_team;
        screen_port_openings().clear();
        set_game_message_box_handler(nullptr);
        SKINNED_BENCH::TearDown();
    }

    // Static, because it is passed as a plain function pointer. Each box becomes "title|text" and
    // is answered with OK at once, so no test waits for input.
    static int record_box(const char* title, const char* text, int, const char*, const char*, int)
    {
        errors.push_back(std::string(title) + "|" + text);
        return MESSAGE_BOX_ANSWER_OK;
    }

    // Today is Sunday 14 June 2015, 19:05.
    void make_game()
    {
        game = new DATABASE("Fixture League");
        game->world = new WORLD(game);
        // The date arguments run month, year, day, then the time.
        game->world->current_date.set_date_time(6, 2015, 14, 19, 5, 0);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Northern League");
        league->abbr.set("NL");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        const struct {
            const char* name;
            const char* abbr;
        } clubs[] = {{"Wexford", "WEX"}, {"Ashby", "ASH"}, {"Carlow", "CAR"}};
        for (const auto& club : clubs) {
            auto* team = new TEAM(club.name, club.abbr, "Owls");
            // The team joins the database before its team_id is read for the division. The manager
            // and current_team_id below use id 1 for Wexford, so it has to stay first in the list.
            game->add_team(team);
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        game->world->leagues.add(league);
        manager = new HUMAN_MANAGER();
        manager->set_first_name(game, "Dana");
        manager->set_last_name(game, "Whitley");
        manager->team_id = 1;
        manager->league_id = 1;
        manager->time_zone = 0.0f;
        manager->set_commissioner_mode(false);
        game->add_human_manager(manager);
        game->active_human_manager = manager;
        current_database = game;
        current_league_id = 1;
        current_team_id = 1;
    }

    // A game days after today (negative: before), away team at home team.
    SCHEDULED_GAME* add_game(int32_t days, int32_t away, int32_t home)
    {
        auto* scheduled = new SCHEDULED_GAME();
        // A copy, so moving it leaves the world's today alone: days 3 gives 17 June, -14 gives 31
        // May.
        CALENDAR_DATE date = game->world->current_date;
        if (days >= 0)
            date.add_days(days);
        else
            date.subtract_days(-days);
        scheduled->day = date.day;
        scheduled->month = date.month;
        scheduled->year = date.year;
        scheduled->time = 1905;
        scheduled->league_id = 1;
        scheduled->away_team = away;
        scheduled->home_team = home;
        game->world->scheduled_games.add(scheduled);
        // Taken after the add, so ids start at 1 and follow the order of the calls.
        scheduled->game_id = game->world->scheduled_games.count;
        return scheduled;
    }
    static void set_result(SCHEDULED_GAME* scheduled, int32_t away_runs, int32_t home_runs, int32_t innings)
    {
        scheduled->played = 1;
        // Index 0 is the away team, 1 the home team. The scores are narrowed to a byte, so 256
        // would be stored as 0.
        scheduled->runs[0] = uint8_t(away_runs);
        scheduled->runs[1] = uint8_t(home_runs);
        scheduled->innings = uint8_t(innings);
    }

    UPPER_AREA_PAGE* show_bar()
    {
        // The page isn't handed to the area here; the check below confirms that after the switch
        // and one frame the area holds this very page.
        page = new UPPER_AREA_PAGE();
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_TOP_BAR), page);
        return page;
    }

    // A child's text: a button's caption or a label's text.
    static std::string text_of(const WM_SCREEN_OBJECT* object)
    {
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            return button->get_text();
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object))
            return label->get_text();
        // Other kinds of object, and a null pointer, give an empty text.
        return "";
    }
    // The lines of a parent with text, as "text@y" relative to the parent,
    // a button's marked "[text]@y".
    static std::vector<std::string> lines_of(const WM_SCREEN_OBJECT* parent)
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < parent->children.count(); ++i) {
            const WM_SCREEN_OBJECT* child = parent->children.at(i);
            const std::string text = text_of(child);
            if (text.empty() || text == " ")
                continue;
            const bool button = dynamic_cast<const WM_BUTTON*>(child) != nullptr;
            // With the parent at y 10, a button "Play" at y 34 gives "[Play]@24". Lines keep the
            // order of the children, not their height on screen.
            lines.push_back((button ? "[" + text + "]" : text) + "@" + std::to_string(child->y - parent->y));
        }
        return lines;
    }
    // The child with that text; null when none has it.
    static WM_SCREEN_OBJECT* find_text(const WM_SCREEN_OBJECT* parent, const std::string& text)
    {
        // The match is exact and the first child wins; an empty text finds the first child without
        // one.
        for (int32_t i = 0; i < parent->children.count(); ++i)
            if (text_of(parent->children.at(i)) == text)
                return parent->children.at(i);
        return nullptr;
    }

    // Static for record_box(), so it outlives a single test and SetUp() has to empty it.
    static inline std::vector<std::string> errors;
    // Null until make_game(); the bench owns it and deletes it in TearDown().
    DATABASE* game = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    UPPER_AREA_PAGE* page = nullptr;
    int32_t saved_league = 0;
    int32_t saved_team = 0;
};

}  // namespace top_bar_test

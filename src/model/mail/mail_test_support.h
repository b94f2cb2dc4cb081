/*
 * Provides the fixture that letter tests derive from, with helpers that add managers, players and
 * statistics and read back the messages produced. SetUp builds the database and makes it the
 * current one, leaving no text engine in place; a test that needs texts calls load_texts with
 * strings made by category. Helpers such as add_player and add_manager work on that database, and
 * message and last look into its message list. TearDown restores the global text engine, clears
 * the current database and deletes the directory.
 */
#pragma once
// A small league for the letter tests: one league with a sub-league, a
// club in it, players with names and statistics lines, a human manager on
// request, and a text database of one text per category that names its
// category and expands the objects the letters hand it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

class MailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const char* home = std::getenv("DUVA_HOME");
        // The test's name is part of the path, so tests with different names do not share files;
        // what an earlier run left there is removed first.
        root = std::string(home && home[0] ? home : "/tmp") + "/mail_letters_"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        // Both macros lead to the test directory, so paths built on them stay inside it.
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("Mail.lg");
        database->world = new WORLD(database);
        current_database = database;
        // The arguments are month, year and day: 5 October 2015, in the same year as the league's
        // season. New messages take their date from here.
        database->world->current_date.set_date(10, 2015, 5);
        league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Duvanelle League");
        league->abbr.set("DL");
        league->season_year = 2015;
        league->league_state = 2;
        league->league_level = 1;
        sub_league = new SUB_LEAGUE;
        sub_league->name.set("North");
        league->sub_leagues.add(sub_league);
        database->world->leagues.add(league);
        team = new TEAM("Duvanelle", "DUV", "Herons");
        database->add_team(team);
        team->league_id = 1;
        // The engine is global and may be set already, so it is kept for TearDown; until
        // load_texts runs, a test has none.
        saved_engine = text_engine;
        text_engine = nullptr;
    }

    void TearDown() override
    {
        // The global is switched back before the test's engine is deleted, so it never points at a
        // destroyed one. Deleting a null engine, when no texts were loaded, does nothing.
        text_engine = saved_engine;
        delete engine;
        delete database;
        current_database = nullptr;
        std::filesystem::remove_all(root);
    }

    // One text per category: "c<id>" and the tokens given.
    void load_texts(const std::string& categories)
    {
        std::ofstream out(root + "/english.xml");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEXT_FILE fileversion=\"1\">\n" << categories
            << "</TEXT_FILE>\n";
        // Closing flushes the text to disk; the engine reads the same file by name just below.
        out.close();
        engine = new TEXT_ENGINE;
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        ASSERT_TRUE(engine->load_from_folder(&folder));
        text_engine = engine;
    }
    // The text goes into a quoted XML attribute as it stands, so the caller must pass it already
    // escaped.
    static std::string category(int32_t id, const std::string& text)
    {
        return "<CAT id=\"" + std::to_string(id) + "\"><OBJ id=\"1\" text=\"" + text + "\"/></CAT>\n";
    }

    // Links both sides: the manager holds the club's team_id and the club his id, which is read
    // only after the database has taken him in.
    HUMAN_MANAGER* add_manager(TEAM* club, const char* first = "Ada")
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->set_first_name(database, first);
        manager->set_last_name(database, "Lovel");
        manager->team_id = club->team_id;
        club->human_team = 1;
        club->human_id = manager->id;
        return manager;
    }

    // Without a club the player joins the fixture's team, and his league follows from the club.
    // Position decides which statistics add_line gives him.
    PLAYER* add_player(const char* first, const char* last, int32_t position = 6, int32_t role = 0, TEAM* club = nullptr)
    {
        auto* player = new PLAYER;
        database->add_player(player);
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        player->position = uint8_t(position);
        player->role = uint8_t(role);
        club = club ? club : team;
        player->team_id = club->team_id;
        player->league_id = club->league_id;
        player->organization_id = club->team_id;
        return player;
    }

    // A regular-season line of the year with the games (and innings).
    static void add_line(PLAYER* player, int32_t year, int32_t games, int32_t innings = 0)
    {
        // Position 1 gets a pitching line and any other a batting line, where innings are ignored.
        // The position must therefore be set before a line is added.
        if (player->position == 1) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = year;
            line->league_id = 1;
            line->team_id = player->team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = games;
            line->ip = innings;
            player->pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = year;
            line->league_id = 1;
            line->team_id = player->team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = games;
            player->batting_lines.add(line);
        }
    }

    MAIL_MESSAGE* message(int32_t i) const { return static_cast<MAIL_MESSAGE*>(database->messages.get(i)); }
    // Needs at least one message: with an empty list the index would be -1.
    MAIL_MESSAGE* last() const { return message(database->messages.count - 1); }
    // Returns a copy, so the result stays valid after the message changes or goes; reading it
    // loads the text if absent.
    static std::string subject_of(MAIL_MESSAGE* m) { return m->subject_text()->c_str(); }
    static std::string body_of(MAIL_MESSAGE* m) { return m->body_text()->c_str(); }
    static std::string link(const PERSON* person, bool long_name = true) { return person->get_link_tag(long_name).c_str(); }

    std::string root;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    TEAM* team = nullptr;
    TEXT_ENGINE* engine = nullptr;
    TEXT_ENGINE* saved_engine = nullptr;
};

#pragma once
// A scratch home for new-game tests (test code only): the installed texts,
// a saved-games folder, no game in either slot and the newest record
// versions; and a creation database that may start.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/player/person_name.h"
#include "model/staff/human_manager.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace new_game_test {

namespace fs = std::filesystem;

inline int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// A scratch home with the installed texts, the saved-games folder and no
// game in either slot.
class NewGameHome : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        root = make_scratch_test_folder("new_game");
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "custdata");
        fs::create_directories(root / "saved");
        fs::copy(fs::path(installed_data_path()) / "text", root / "custdata" / "text", fs::copy_options::recursive);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custdata").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        add_path_macro("$MYAPPDATA", &custom);
        FOLDER saved;
        ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
        add_path_macro("$SAVEDGAMES", &saved);
        saved_list = saved_games_list;
        saved_games_list = nullptr;
        ASSERT_TRUE(start_saved_games_list());
        set_message_box_answer_provider(answer_ok);
        earlier_current = current_database;
        earlier_creation = creation_database;
        current_database = nullptr;
        creation_database = nullptr;
        saved_load_result = last_load_result;
        saved_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        state_saved = true;
    }

    void TearDown() override
    {
        // A test skipped or stopped before the state above was kept must not
        // put back values it never took (zeroed class versions break every
        // later record read in the process).
        if (!state_saved) {
            if (!root.empty())
                fs::remove_all(root);
            return;
        }
        delete text_engine;
        text_engine = nullptr;
        for (DATABASE* database : {current_database, creation_database}) {
            if (database)
                database->is_open = 0;
            delete database;
        }
        current_database = earlier_current;
        creation_database = earlier_creation;
        end_saved_games_list();
        saved_games_list = saved_list;
        set_message_box_answer_provider(nullptr);
        last_load_result = saved_load_result;
        loaded_data_version = saved_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        world_database_complexity = 0;
        fs::remove_all(root);
    }

    // A game that may start: a top league of two sub-leagues of one
    // division, a manager, a first and a last name.
    DATABASE* startable_game()
    {
        create_new_game();
        DATABASE* database = creation_database;
        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->name.set("Test League");
        league->preferred_start_date.set_date(4, 2013, 1);
        for (int32_t i = 0; i < 2 && !league->get_sub_league(1); ++i)
            league->add_sub_league();
        for (int32_t s = 0; s < 2; ++s)
            while (league->get_sub_league(s)->divisions.count < 2)
                league->add_division(s);
        database->world->leagues.add(league);
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        DATABASE::add_first_name(database, "Ansel");
        DATABASE::add_last_name(database, "Marrow");
        manager->set_first_name(database, "Ansel");
        manager->set_last_name(database, "Marrow");
        database->world->settings.starting_year = 2013;
        return database;
    }

    fs::path root;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    DATABASE* earlier_current = nullptr;
    DATABASE* earlier_creation = nullptr;
    PTRARRAY* saved_list = nullptr;
    int32_t saved_version = 0;
    int32_t saved_load_result = 0;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    bool state_saved = false;
};

}  // namespace new_game_test

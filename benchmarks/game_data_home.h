#pragma once
// A scratch home for the benchmarks that create a game: the sources' text
// and database folders as its custom data, a saved-games folder, the path
// macros pointing there and every message box answered OK. The destructor
// takes it all away again.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/saved_games.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

class GAME_DATA_HOME {
public:
    explicit GAME_DATA_HOME(const char* name)
    {
        namespace fs = std::filesystem;
        const char* test_data = std::getenv("DUVA_TESTDATA");
        if (!test_data) {
            failure = "DUVA_TESTDATA names no source tree";
            return;
        }
        const fs::path data = fs::path(test_data).parent_path().parent_path() / "data";
        root = fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
        std::error_code failed;
        fs::create_directories(root / "saved", failed);
        fs::create_directories(root / "custdata", failed);
        for (const char* folder : {"text", "database"})
            if (!failed)
                fs::copy(data / folder, root / "custdata" / folder, fs::copy_options::recursive, failed);
        if (!failed)
            fs::copy(data / "default_data" / "database_files" / "database", root / "custdata" / "database",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
        if (failed) {
            failure = "the game data could not be copied: " + failed.message();
            return;
        }
        FOLDER custom, saved;
        custom.set_path_if_exists((root / "custdata").c_str());
        saved.set_path_if_exists((root / "saved").c_str());
        add_path_macro("$MYCUSTDATA", &custom);
        add_path_macro("$MYAPPDATA", &custom);
        add_path_macro("$SAVEDGAMES", &saved);
        start_saved_games_list();
        set_message_box_answer_provider([](const char*, const char*) -> int { return MESSAGE_BOX_ANSWER_OK; });
    }
    ~GAME_DATA_HOME()
    {
        set_message_box_answer_provider(nullptr);
        end_saved_games_list();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    GAME_DATA_HOME(const GAME_DATA_HOME&) = delete;
    GAME_DATA_HOME& operator=(const GAME_DATA_HOME&) = delete;

    std::filesystem::path root;
    // Empty when the home is ready.
    std::string failure;
};

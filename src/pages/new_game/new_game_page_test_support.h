#pragma once
// Test code: what the new-game page needs of the program's folders and
// leaves behind. Opening the page makes a creation database, which looks
// for the first free game name in the saved-games folder: a scratch one is
// registered for the test and removed after it, together with the creation
// database the test left.

#include <filesystem>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/folder.h"

namespace new_game_page_test {

class SCRATCH_SAVED_GAMES {
public:
    SCRATCH_SAVED_GAMES()
    {
        root = make_scratch_test_folder("new_game_page");
        std::filesystem::create_directories(root / "saved");
        FOLDER saved;
        if (saved.set_path_if_exists((root / "saved").c_str()))
            add_path_macro("$SAVEDGAMES", &saved);
    }
    ~SCRATCH_SAVED_GAMES()
    {
        delete creation_database;
        creation_database = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SCRATCH_SAVED_GAMES(const SCRATCH_SAVED_GAMES&) = delete;
    SCRATCH_SAVED_GAMES& operator=(const SCRATCH_SAVED_GAMES&) = delete;

private:
    SAVED_MACRO saved_macro{"$SAVEDGAMES"};
    std::filesystem::path root;
};

}  // namespace new_game_page_test

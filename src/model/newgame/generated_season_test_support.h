#pragma once
// The end-to-end game in a new-game home with the installed tables and
// names, seeded (test code only).

#include <gtest/gtest.h>

#include "model/newgame/generated_season.h"
#include "model/newgame/new_game_test_support.h"
#include "platform/game_random.h"

namespace new_game_test {

class GeneratedSeasonHome : public NewGameHome, protected GENERATED_SEASON {
protected:
    void SetUp() override
    {
        NewGameHome::SetUp();
        // The installed tables and names, as the program reads them.
        const fs::path data = installed_data_path();
        fs::copy(data / "database", root / "custdata" / "database", fs::copy_options::recursive);
        fs::copy(data / "default_data" / "database_files" / "database", root / "custdata" / "database",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        duva_srand(130);
    }
};

}  // namespace new_game_test

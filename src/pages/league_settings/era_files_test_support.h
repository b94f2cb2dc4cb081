#pragma once
// Test code: the era files of 1925 (player creation modifiers, season
// totals, money) in a scratch folder that $MYCUSTDATA names for the test;
// the folder and the macro's setting go with the object.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "model/database/database_test_support.h"
#include "platform/folder.h"

namespace settings_tab_test {

class SCRATCH_ERA_FILES {
public:
    SCRATCH_ERA_FILES()
    {
        root = make_scratch_test_folder("era_files");
        std::filesystem::create_directories(root / "database");
        write("era_modifiers.txt", "1925,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\n");
        write("era_stats.txt", "1925,5000,1400,250,60,50,400,30,300\n");
        // Cash, coach, minimum, the eight salary tiers, national media,
        // attendance, ticket price.
        std::string money = "1925,x,500000,100000,100000";
        for (int i = 0; i < 8; ++i)
            money += ",250000";
        write("financials.txt", money + ",100000000,30000,$12.50\n");
        FOLDER folder;
        if (folder.set_path_if_exists(root.c_str()))
            add_path_macro("$MYCUSTDATA", &folder);
    }
    ~SCRATCH_ERA_FILES()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SCRATCH_ERA_FILES(const SCRATCH_ERA_FILES&) = delete;
    SCRATCH_ERA_FILES& operator=(const SCRATCH_ERA_FILES&) = delete;

private:
    SAVED_MACRO saved_macro{"$MYCUSTDATA"};
    void write(const char* name, const std::string& text) const { std::ofstream(root / "database" / name) << text; }
    std::filesystem::path root;
};

}  // namespace settings_tab_test

#pragma once
// Helpers shared by the database tests (test code only).

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "platform/folder.h"

// The installed data folder of the source tree.
inline std::string installed_data_path()
{
    const char* test_data = std::getenv("DUVA_TESTDATA");
    std::filesystem::path model =
        test_data ? test_data : std::filesystem::path(__FILE__).parent_path().parent_path();
    return (model.parent_path().parent_path() / "data").lexically_normal().string();
}

// Path macros live for the whole process: a test that points one at its
// own folder puts the earlier one back afterwards.
class SAVED_MACRO {
public:
    explicit SAVED_MACRO(const char* name) : name(name) { registered = select_macro_folder(&folder, name); }
    ~SAVED_MACRO()
    {
        if (registered)
            add_path_macro(name, &folder);
    }
    SAVED_MACRO(const SAVED_MACRO&) = delete;
    SAVED_MACRO& operator=(const SAVED_MACRO&) = delete;

private:
    const char* name;
    FOLDER folder;
    bool registered = false;
};

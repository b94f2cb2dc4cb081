/*
 * Finds the built face kit, copies it into a scratch folder and points $MYCUSTDATA there; a failed
 * copy or path only leaves ready false, so a test must check ready first.
 */
#pragma once
// The face kit the build made (<build>/face_kit), copied into a scratch
// folder that becomes $MYCUSTDATA, so a test may take files away.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/database/database_test_support.h"
#include "platform/folder.h"

// Climbs from $DUVA_HOME, or else the working directory, until a folder holds face_kit. At the
// root it gives up and returns a path that may not exist, and the copy then fails.
inline std::filesystem::path built_face_kit()
{
    const char* home = std::getenv("DUVA_HOME");
    std::filesystem::path folder = std::filesystem::absolute(home ? home : ".");
    while (folder != folder.parent_path() && !std::filesystem::is_directory(folder / "face_kit"))
        folder = folder.parent_path();
    return folder / "face_kit";
}

class FACE_KIT_FOLDER {
public:
    explicit FACE_KIT_FOLDER(const char* prefix)
    {
        root = make_scratch_test_folder(prefix);
        std::error_code error;
        std::filesystem::copy(built_face_kit(), root, std::filesystem::copy_options::recursive, error);
        ready = !error;
        FOLDER custom;
        ready = ready && custom.set_path_if_exists(root.c_str());
        if (ready)
            add_path_macro("$MYCUSTDATA", &custom);
    }
    ~FACE_KIT_FOLDER()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    FACE_KIT_FOLDER(const FACE_KIT_FOLDER&) = delete;
    FACE_KIT_FOLDER& operator=(const FACE_KIT_FOLDER&) = delete;

    std::filesystem::path facegen() const { return root / "facegen"; }

    // Declared first, so it is built before the constructor changes the macro and destroyed after
    // the folder is removed.
    SAVED_MACRO saved{"$MYCUSTDATA"};
    std::filesystem::path root;
    bool ready = false;
};

/*
 * Checks that install_current_skin_style_sheet picks the sheet by wm_current_skin_name and copies
 * it to styles.css in the database's html folder. The test builds the template and html folders in
 * a scratch folder, and changes the global skin name only between saving and restoring it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "platform/folder.h"
#include "ui/app/app_framework.h"
#include "ui/wm/skin.h"

namespace {

namespace fs = std::filesystem;

// Reads the file to its end; one that cannot be opened gives an empty string.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The load's style-sheet step takes the skin in use: the default skin's
// name, blank and all, names its authored sheet.
TEST(StyleSheetHook, TheCurrentSkinsSheetIsInstalled)
{
    const fs::path root = make_scratch_test_folder("style_hook");
    fs::create_directories(root / "data" / "templates");
    fs::create_directories(root / "html" / "images");
    const fs::path sheet = fs::path(installed_data_path()) / "templates" / "styles_duva default.css";
    fs::copy_file(sheet, root / "data" / "templates" / "styles_duva default.css");
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists((root / "data").c_str()));
    add_path_macro("$MYCUSTDATA", &data);
    FOLDER html, images;
    ASSERT_TRUE(html.set_path_if_exists((root / "html").c_str()));
    ASSERT_TRUE(images.set_path_if_exists((root / "html" / "images").c_str()));
    DATABASE database("Hook.lg");
    database.html_folder = &html;
    database.images_folder = &images;

    char saved[sizeof wm_current_skin_name];
    // The whole buffer is saved, not just the text up to its end, so the restore below is exact.
    std::memcpy(saved, wm_current_skin_name, sizeof saved);
    std::strcpy(wm_current_skin_name, "duva default");
    EXPECT_TRUE(install_current_skin_style_sheet(&database));
    EXPECT_EQ(read_file(root / "html" / "styles.css"), read_file(sheet));
    std::strcpy(wm_current_skin_name, "no such skin");
    EXPECT_FALSE(install_current_skin_style_sheet(&database));
    std::memcpy(wm_current_skin_name, saved, sizeof saved);

    // The folders are locals of this test, so the database lets go of them before it is destroyed.
    database.html_folder = nullptr;
    database.images_folder = nullptr;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace

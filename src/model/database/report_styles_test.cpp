/*
 * Runs install_styles_css on a scratch report tree with a scratch $MYCUSTDATA and reads the copied
 * files back from disk. Before each case the fixture points the path macro and the registered load
 * services, which the function looks up for itself, at test versions. The cases then differ in
 * which template files they write and which style id they pass.
 */
#include "model/database/report_styles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database_load.h"
#include "model/database/database_test_support.h"

namespace {

// Sits at namespace scope so that the hook set in SetUp, a lambda without captures, can reach it.
int browser_cache_clears = 0;

// A file that cannot be opened gives an empty string, the same as an empty file, so the cases that
// expect no file test exists() instead.
std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A report tree (html and images) and a $MYCUSTDATA of the test's own.
class ReportStyles : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("styles");
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "html" / "images");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists((root / "data").string().c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        html = new FOLDER;
        ASSERT_TRUE(html->set_path_if_exists((root / "html").string().c_str()));
        images = new FOLDER;
        ASSERT_TRUE(images->set_path_if_exists((root / "html" / "images").string().c_str()));
        database.html_folder = html;
        database.images_folder = images;
        // The replacement starts as a copy of the registered services, so only the cache hook
        // differs while a case runs.
        saved_services = registered_database_load_services();
        DATABASE_LOAD_SERVICES services = saved_services;
        services.clear_browser_cache = [] { ++browser_cache_clears; };
        set_database_load_services(services);
        browser_cache_clears = 0;
    }

    void TearDown() override
    {
        set_database_load_services(saved_services);
        // The database outlives TearDown, so its borrowed pointers are cleared before the fixture
        // deletes the folders they point to.
        database.html_folder = nullptr;
        database.images_folder = nullptr;
        delete html;
        delete images;
        std::error_code ignored;
        // With an error code passed in, a folder that cannot be removed does not throw and fail
        // the case.
        std::filesystem::remove_all(root, ignored);
    }

    // Creates the parent folders too, so writing a picture also makes the templates/images folder
    // whose presence decides whether a picture is copied. The temporary stream closes at the end
    // of its statement, which puts the text on disk before the install runs.
    void write(const std::filesystem::path& path, const char* text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    SAVED_MACRO saved_data{"$MYCUSTDATA"};
    DATABASE database{"Styles.lg"};
    DATABASE_LOAD_SERVICES saved_services;
    std::filesystem::path root;
    FOLDER* html = nullptr;
    FOLDER* images = nullptr;
};

TEST_F(ReportStyles, CopiesTheSkinsSheetAndBackground)
{
    write(root / "data" / "templates" / "styles_Dark.css", "dark sheet");
    write(root / "data" / "templates" / "images" / "duz_bg_Dark.jpg", "dark picture");
    write(root / "html" / "styles.css", "old sheet");
    EXPECT_TRUE(install_styles_css(&database, "Dark"));
    EXPECT_EQ(read_file(root / "html" / "styles.css"), "dark sheet");
    EXPECT_EQ(read_file(root / "html" / "images" / "duz_bg.jpg"), "dark picture");
    // One clear serves the whole call, although two files were copied.
    EXPECT_EQ(browser_cache_clears, 1);
}

// The blank in the id must pass the plain name check unchanged, since a changed name would be
// refused.
TEST_F(ReportStyles, TheDefaultSkinsIdWithItsBlankInstallsTheAuthoredSheet)
{
    std::filesystem::create_directories(root / "data" / "templates");
    std::filesystem::copy_file(std::filesystem::path(installed_data_path()) / "templates" / "styles_duva default.css",
                               root / "data" / "templates" / "styles_duva default.css");
    write(root / "html" / "styles.css", "old sheet");
    EXPECT_TRUE(install_styles_css(&database, "duva default"));
    EXPECT_EQ(read_file(root / "html" / "styles.css"),
              read_file(std::filesystem::path(installed_data_path()) / "templates" / "styles_duva default.css"));
}

TEST_F(ReportStyles, AMissingSheetFailsAndKeepsThePreviousOne)
{
    write(root / "data" / "templates" / "styles_Light.css", "light sheet");
    write(root / "html" / "styles.css", "old sheet");
    EXPECT_FALSE(install_styles_css(&database, "Dark"));
    EXPECT_EQ(read_file(root / "html" / "styles.css"), "old sheet");

    // Without an images folder in templates only the sheet is copied.
    EXPECT_TRUE(install_styles_css(&database, "Light"));
    EXPECT_EQ(read_file(root / "html" / "styles.css"), "light sheet");
    EXPECT_FALSE(std::filesystem::exists(root / "html" / "images" / "duz_bg.jpg"));
}

TEST_F(ReportStyles, WithoutTemplatesNothingIsCopied)
{
    write(root / "html" / "styles.css", "old sheet");
    // The data folder exists but has no templates folder, so the call returns true before it
    // reaches a copy.
    EXPECT_TRUE(install_styles_css(&database, "Dark"));
    EXPECT_EQ(read_file(root / "html" / "styles.css"), "old sheet");
}

TEST_F(ReportStyles, MissingArgumentsAndForeignNamesAreRefused)
{
    write(root / "data" / "secret.css", "not a style");
    // With a folder "styles_" the id below would lead to data/secret.css.
    std::filesystem::create_directories(root / "data" / "templates" / "styles_");
    EXPECT_FALSE(install_styles_css(nullptr, "Dark"));
    EXPECT_FALSE(install_styles_css(&database, nullptr));
    EXPECT_FALSE(install_styles_css(&database, ""));
    EXPECT_FALSE(install_styles_css(&database, "/../../secret"));
    EXPECT_FALSE(std::filesystem::exists(root / "html" / "styles.css"));
    // The fixture's own images pointer still holds the folder, so TearDown can delete it.
    database.images_folder = nullptr;
    EXPECT_FALSE(install_styles_css(&database, "Dark"));
}

}  // namespace

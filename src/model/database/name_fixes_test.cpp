/*
 * Runs replace_names against a database of three names, Smith, Jones and Smith, whose import
 * folder is a temporary one. The fixture publishes the database through current_database, which is
 * where the code under test looks for it. Each test writes its own namefixes.txt, or leaves it
 * out, and checks the return value and the result text.
 */
#include "model/database/name_fixes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/person_name.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace fs = std::filesystem;

namespace {

class NameFixes : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/namefixes_XXXXXX";
        // mkdtemp overwrites the X characters in place, so the pattern is copied into a writable,
        // null-terminated buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("Names.lg");
        database->import_export_folder = new FOLDER(data);
        for (const char* text : {"Smith", "Jones", "Smith"}) {
            auto* record = new PERSON_NAME;
            record->text.set(text);
            database->names.add(record);
        }
        current_database = database;
    }

    void TearDown() override
    {
        // SetUp allocated the folder, so it is freed here, and the pointer is cleared before the
        // database is deleted so that it never dangles.
        delete database->import_export_folder;
        database->import_export_folder = nullptr;
        delete database;
        current_database = nullptr;
        fs::remove_all(root);
    }

    void write_fixes(const char* text) const { std::ofstream(root + "/namefixes.txt", std::ios::binary) << text; }

    const char* name(int32_t i) const { return static_cast<PERSON_NAME*>(database->names.get(i))->text.c_str(); }

    std::string root;
    DATABASE* database = nullptr;
};

TEST_F(NameFixes, FirstMatchIgnoringCasePerLine)
{
    // Four lines count: smith, the one with an empty old name, Brown and SMITH. Only the two smith
    // lines find a record, hence 4 found and 2 replaced. The line without a tab, the one with
    // nothing after it and the blank one are not counted.
    write_fixes("smith\tSmyth\n\tNobody\nBrown\tGreen\nno tab here\nJones\t\n\nSMITH\tSmythe\tJr\n");
    KELM_STRING result;
    ASSERT_TRUE(replace_names(&result));
    // The second smith line reaches the second record; the new text keeps
    // its own case and any further tabs.
    EXPECT_STREQ(name(0), "Smyth");
    EXPECT_STREQ(name(1), "Jones");
    EXPECT_STREQ(name(2), "Smythe\tJr");
    EXPECT_STREQ(result.c_str(),
                 "Success! Found 4 lines in the text file and 3 names in the database. Replaced 2 names in "
                 "the database.");
}

TEST_F(NameFixes, MissingOrEmptyFile)
{
    KELM_STRING result;
    EXPECT_FALSE(replace_names(&result));
    EXPECT_STREQ(result.c_str(), "Could not find the text file /import_export/namefixes.txt.");
    write_fixes("");
    EXPECT_TRUE(replace_names(&result));
    EXPECT_STREQ(result.c_str(), "The text file did not contain any valid lines. Could not replace any names.");
}

}  // namespace

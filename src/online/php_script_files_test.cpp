#include "online/php_script_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "model/database/database_test_support.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PhpScriptValues, AddressesAndPathsAreNormalised)
{
    const struct {
        const char* typed;
        const char* url;
        const char* path;
    } cases[] = {
        {"", "http://", "/"},
        {"  www.example.com/league/reports  ", "http://www.example.com/league/reports/", "/www.example.com/league/reports/"},
        {"HTTP://Example.com/r/", "HTTP://Example.com/r/", "/HTTP://Example.com/r/"},
        {"see http://x", "see http://x/", "/see http://x/"},
        {"Https://secure.example.com", "Https://secure.example.com/", "/Https://secure.example.com/"},
        {"league/reports", "http://league/reports/", "/league/reports/"},
        {"/", "http:///", "/"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typed);
        EXPECT_EQ(normalize_reports_url(one.typed), one.url);
        EXPECT_EQ(normalize_reports_path(one.typed), one.path);
    }
}

TEST(PhpScriptValues, PlaceholdersAreReplacedEverywhereButInsideValues)
{
    const struct {
        std::string text;
        std::string value;
        std::string filled;
    } cases[] = {
        {"a [%X] b [%X]", "1", "a 1 b 1"},
        {"[%X][%X]", "[%X]", "[%X][%X]"},
        {"x[%X]y", "", "xy"},
        {"none", "v", "none"},
    };
    for (const auto& one : cases) {
        std::string text = one.text;
        replace_placeholder(&text, "[%X]", one.value);
        EXPECT_EQ(text, one.filled) << one.text;
    }
    EXPECT_EQ(php_quoted_value("it's \\ odd"), "it\\'s \\\\ odd");
}

class PhpScriptFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("php_script_files_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "temp");
        fs::create_directories(root / "custom");
        ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        database = new DATABASE("Test.lg");
        database->world = new WORLD(database);
        database->temp_folder = new FOLDER();
        ASSERT_TRUE(database->temp_folder->set_path_if_exists((root / "temp").c_str()));
        current_database = database;
        typed[PHP_FIELD_DATABASE_NAME] = " league_db ";
        typed[PHP_FIELD_TABLE_NAME] = "league_reports";
        typed[PHP_FIELD_HOST] = "db.example.com";
        typed[PHP_FIELD_PORT] = "3306";
        typed[PHP_FIELD_USER] = "reports";
        typed[PHP_FIELD_PASSWORD] = "it's \\ odd";
        typed[PHP_FIELD_REPORTS_URL] = "www.example.com/my league/reports";
        typed[PHP_FIELD_REPORTS_PATH] = "my league/reports";
        std::ofstream(root / "temp" / "old.txt") << "old";
    }
    void TearDown() override
    {
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }
    void install_templates()
    {
        fs::copy(fs::path(installed_data_path()) / "online_scripts", root / "custom" / "online_scripts");
    }

    fs::path root;
    FOLDER custom;
    DATABASE* database = nullptr;
    std::string typed[PHP_FIELD_COUNT];
};

TEST_F(PhpScriptFiles, TheThreeFilesAreFilledFromOurTemplates)
{
    install_templates();
    std::ofstream(root / "temp" / ".htaccess") << "an older one";
    const PHP_SCRIPT_RESULT result = write_php_script_files(typed);
    ASSERT_TRUE(result.written) << result.failure.c_str();
    const std::string config = read_file(root / "temp" / "dbconfig.php");
    for (const char* line : {"$db_name = 'league_db';", "$db_table_name = 'league_reports';",
                             "$db_password = 'it\\'s \\\\ odd';",
                             "$reports_url = 'http://www.example.com/my league/reports/';",
                             "$reports_url_path = '/my league/reports/';"})
        EXPECT_NE(config.find(line), std::string::npos) << line;
    EXPECT_EQ(config.find("[%"), std::string::npos);
    struct stat info;
    ASSERT_EQ(::stat((root / "temp" / "dbconfig.php").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    const std::string access = read_file(root / "temp" / ".htaccess");
    EXPECT_NE(access.find("http://www.example.com/my%20league/reports/"), std::string::npos);
    // Quoted: a blank would end the value, and the web server refuses the
    // file's second word.
    EXPECT_NE(access.find("RewriteBase \"/my league/reports/\"\n"), std::string::npos) << access;
    EXPECT_EQ(read_file(root / "temp" / "index.php"), read_file(root / "custom" / "online_scripts" / "index.php"));
    EXPECT_FALSE(fs::exists(root / "temp" / "htaccess"));
    EXPECT_FALSE(fs::exists(root / "temp" / "old.txt"));

    const MYSQL_SETTINGS& stored = database->world->mysql;
    EXPECT_STREQ(stored.database_name.c_str(), "league_db");
    EXPECT_STREQ(stored.password.c_str(), "it's \\ odd");
    EXPECT_STREQ(stored.reports_url.c_str(), "http://www.example.com/my league/reports/");
    EXPECT_STREQ(stored.reports_path.c_str(), "/my league/reports/");
}

// The login file is never readable by others, not even for a moment: made
// private from the start under a common umask, it replaces a wider older
// copy and leaves no temporary file behind.
TEST_F(PhpScriptFiles, TheLoginFileIsPrivateFromItsCreation)
{
    install_templates();
    const fs::path config = root / "temp" / "dbconfig.php";
    std::ofstream(config) << "<?php $db_password = 'older'; ?>";
    fs::permissions(config, fs::perms(0666));
    const mode_t earlier = ::umask(022);
    const PHP_SCRIPT_RESULT result = write_php_script_files(typed);
    ::umask(earlier);
    ASSERT_TRUE(result.written) << result.failure.c_str();
    struct stat info;
    ASSERT_EQ(::stat(config.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_NE(read_file(config).find("$db_name = 'league_db';"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / "temp"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".htaccess", "dbconfig.php", "index.php"}));

    // A path with a quote in it stays one value.
    typed[PHP_FIELD_REPORTS_PATH] = "say \"hi\"";
    ASSERT_TRUE(write_php_script_files(typed).written);
    EXPECT_NE(read_file(root / "temp" / ".htaccess").find("RewriteBase \"/say \\\"hi\\\"/\"\n"), std::string::npos);
}

TEST_F(PhpScriptFiles, WithoutTheTemplatesNothingIsStored)
{
    const MYSQL_SETTINGS before = database->world->mysql;
    const PHP_SCRIPT_RESULT result = write_php_script_files(typed);
    EXPECT_FALSE(result.written);
    EXPECT_STREQ(result.failure.c_str(), "Could not open folder online_scripts");
    EXPECT_STREQ(database->world->mysql.database_name.c_str(), before.database_name.c_str());
    EXPECT_STREQ(database->world->mysql.reports_url.c_str(), before.reports_url.c_str());
    EXPECT_TRUE(fs::is_empty(root / "temp"));
}

}  // namespace

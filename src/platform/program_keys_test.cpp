#include "platform/program_keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace {

TEST(ProgramKeys, ReadFromTheInstalledFile)
{
    const char* home = std::getenv("DUVA_HOME");
    std::string base = home && home[0] ? home : "/tmp";
    std::filesystem::create_directories(base);
    std::string pattern = base + "/program_keys_XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(name.data()));
    add_path_macro("$MYAPPDATA", &folder);

    KELM_STRING value("left over");
    EXPECT_FALSE(get_program_key("some_key", &value));
    EXPECT_TRUE(value.is_empty());
    {
        CONFIG_FILE settings(&folder, "program_keys.cfg", false);
        ASSERT_TRUE(settings.set_value("some_key", "Ab12Cd34"));
        ASSERT_TRUE(settings.set_value("empty_key", ""));
    }
    EXPECT_TRUE(get_program_key("some_key", &value));
    EXPECT_STREQ(value.c_str(), "Ab12Cd34");
    EXPECT_FALSE(get_program_key("empty_key", &value));
    EXPECT_FALSE(get_program_key("other_key", &value));
    EXPECT_FALSE(get_program_key(nullptr, &value));
    std::filesystem::remove_all(name.data());
}

}  // namespace

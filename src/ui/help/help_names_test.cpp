/*
 * Runs the name functions over tables of inputs and expected results, one call a row, with the
 * input printed when a row fails. The tests share no state and touch no disk.
 */
#include "ui/help/help_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpNames, TheHelpNameOfABrowserPage)
{
    // The team row goes through both clean-ups: "team_12__roster_4.html" without digits is
    // "team___roster_.html", and the three underscores then shrink to one.
    const struct {
        const char* file;
        bool history_folder;
        const char* name;
    } cases[] = {
        {"league_123_home.html", false, "helpb_league_home"},
        {"team_12__roster_4.html", false, "helpb_team_roster_"},
        {"index.html", true, "helpb_history_index"},
        {"index.html", false, "helpb_index"},
        {"player_77.html", true, "helpb_player_"},
        {"", false, "helpb_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help_name_for_browser_file(c.file, c.history_folder), c.name) << c.file;
}

TEST(HelpNames, TheTableOfContentsOfAView)
{
    // The row with six digits shows that five is the least width and not a cut, and the negative
    // view must give an empty name.
    const struct {
        int32_t view;
        const char* name;
    } cases[] = {{0, "toc.tpl"}, {3, "toc_00003.tpl"}, {12, "toc_00012.tpl"}, {123456, "toc_123456.tpl"}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(toc_template_name(c.view), c.name) << c.view;
}

// Names from links and downloads stay one file of the help folders.
TEST(HelpNames, OnlyOnePlainFileNameIsAllowed)
{
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {
        {"help_team_page.roster.tpl", true}, {"helpb_league-home_2.html", true}, {"", false},
        {".", false},  {"..", false}, {"a..b.tpl", false}, {"../help_index.tpl", false}, {"sub/page.tpl", false},
        {"sub\\page.tpl", false}, {"/etc/passwd", false}, {"page name.tpl", false}, {"page%2f.tpl", false},
        {"p\xe9.tpl", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help_file_name_allowed(c.name), c.allowed) << c.name;
    // The limit itself is still accepted; one byte more is refused.
    EXPECT_TRUE(help_file_name_allowed(std::string(200, 'a')));
    EXPECT_FALSE(help_file_name_allowed(std::string(201, 'a')));
}

}  // namespace

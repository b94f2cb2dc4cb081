/*
 * Builds a small league, arranges managers, owner and staff of team 3, writes the team's page to
 * disk and checks the table rows read back from it. The scenarios share one league and one output
 * file, so their order matters: the full page comes first, then the page without managers and
 * owner, then a write that fails, then a wrong team id. Message boxes are answered by a provider
 * that counts the expected text.
 */
#include "reports/team/team_personnel_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The rows of the page's table, in order.
std::vector<std::string> rows(const std::string& page)
{
    std::vector<std::string> found;
    // Restarts one character past the last hit, so a row isn't found twice. A row's text runs from
    // its opening tag up to, but not including, "</tr>".
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        found.push_back(page.substr(at, page.find("</tr>", at) - at));
    return found;
}

// The team's two human managers come first (a deleted one is left out),
// then the owner, then the staff in slot order; one CLASS run over all of
// them; an unset birth date is age 0; names escaped.
TEST(TeamPersonnelPage, ManagersOwnerThenStaff)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    DATABASE* database = kit->database;
    TEAM* team = database->get_team(3);
    PTRARRAY staff;
    team->collect_staff(&staff);
    // At least two staff are needed for the slot order to be checked at all.
    ASSERT_GE(staff.count, 2);
    // An owner who is none of the staff: a coach of another club.
    PTRARRAY others;
    database->get_team(4)->collect_staff(&others);
    ASSERT_GE(others.count, 1);
    auto* owner = static_cast<COACH*>(others.get(0));
    team->owner = owner->id;
    owner->date_of_birth = CALENDAR_DATE();
    auto* first_staff = static_cast<COACH*>(staff.get(0));
    std::vector<HUMAN_MANAGER*> managers;
    // Experience becomes 7, 8 and 9 and the middle manager is deleted, so the page should show 7
    // and then 9. They borrow a staff member's name, which leaves experience to tell them apart.
    for (int i = 0; i < 3; ++i) {
        auto* manager = new HUMAN_MANAGER();
        manager->team_id = 3;
        manager->first_name = first_staff->first_name;
        manager->last_name = first_staff->last_name;
        manager->experience = uint8_t(7 + i);
        manager->deleted = i == 1;
        database->add_human_manager(manager);
        managers.push_back(manager);
    }
    KELM_STRING name;
    bool written = false;
    make_team_personnel_page(&name, 3, &written);
    EXPECT_STREQ(name.c_str(), "team_3_personnel.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    const std::vector<std::string> lines = rows(page);
    ASSERT_EQ(lines.size(), size_t(2 + 1 + staff.count));
    EXPECT_NE(lines[0].find("<td>7</td>"), std::string::npos);
    EXPECT_NE(lines[1].find("<td>9</td>"), std::string::npos);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(lines[i].find("<td>General Manager</td>"), std::string::npos) << i;
    EXPECT_NE(lines[2].find("<td>Owner</td><td>0</td>"), std::string::npos) << lines[2];
    // Staff start at row 3, after two managers and one owner.
    for (int32_t i = 0; i < staff.count; ++i) {
        const auto* coach = static_cast<const COACH*>(staff.get(i));
        EXPECT_NE(lines[3 + i].find(escape_html_text(coach->get_full_name(false).c_str())), std::string::npos) << i;
    }
    // rfind with position 0 is a prefix test. Even rows must start with class "g" and odd rows
    // with an empty class, across the borders between managers, owner and staff.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(i % 2 == 0 ? "<tr class=\"g\">" : "<tr class=\"\">", 0), 0u) << i;

    // Without managers and owner the staff start the page, CLASS at "g".
    for (HUMAN_MANAGER* manager : managers)
        manager->team_id = 5;
    team->owner = 0;
    make_team_personnel_page(nullptr, 3, &written);
    const std::vector<std::string> staff_only = rows(read_report_page(file));
    ASSERT_EQ(staff_only.size(), size_t(staff.count));
    EXPECT_EQ(staff_only[0].rfind("<tr class=\"g\">", 0), 0u);

    // The callback yields 0 when the page reports an incomplete write. whole starts as true, so a
    // call that left it untouched would fail the check.
    const int result = run_with_file_size_limit(64, [&] {
        bool whole = true;
        make_team_personnel_page(nullptr, 3, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";

    int boxes = 0;
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team roster page")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // name still holds the file name for team 3, since the later calls passed null. The new value
    // proves it is set even for a wrong id.
    make_team_personnel_page(&name, -4, &written);
    EXPECT_STREQ(name.c_str(), "team_-4_personnel.html");
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    // Replaces the provider that writes to the local counter before that counter goes out of
    // scope.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

}  // namespace

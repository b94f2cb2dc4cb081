/*
 * Builds roster pages for two clubs of a small test league, reads the HTML back and checks its
 * sections, headings, links and line classes. prepare alters four players of a club so that the
 * odd cases turn up; section cuts the page at its title attributes, and link_of gives the text
 * that tells one player from another within a cut. Changes to players, rosters and league rules
 * must come before the page is made, since the checks look at the file as written. The last test
 * calls the position functions directly, with no league or file.
 */
#include "reports/team/team_roster_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/link_markup.h"
#include "platform/message_boxes.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The players prepare changed, or null pointers throughout when the club had too few hitters. The
// pointers are not owned.
struct PREPARED {
    PLAYER* hitter = nullptr;      // made a designated hitter
    PLAYER* unplaced = nullptr;    // position 0
    PLAYER* designated = nullptr;  // flagged for assignment
    PLAYER* injured = nullptr;     // on the 60-day list
};

// Players of the club's active list changed for the sections to show.
PREPARED prepare(TEAM* team)
{
    team->build_active_list(false);
    std::vector<PLAYER*> hitters;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        // Pitchers (1) and catchers (2) are passed over, so those two groups keep their players
        // and with them their headings.
        if (player && player->position >= 3 && player->position <= 9)
            hitters.push_back(player);
    }
    PREPARED p;
    // The four pointers are set together or not at all, which is why callers need to assert only
    // p.hitter.
    if (hitters.size() < 4)
        return p;
    p.hitter = hitters[0];
    p.hitter->position = 10;
    p.unplaced = hitters[1];
    p.unplaced->position = 0;
    p.designated = hitters[2];
    p.designated->designated_for_assignment = 1;
    p.injured = hitters[3];
    // Slot 0 is overwritten, whoever held it before.
    team->rosters.set(ROSTER_DL60, 0, p.injured->id);
    return p;
}

std::string section(const std::string& page, const std::string& title, const std::string& next)
{
    const size_t from = page.find("title=\"" + title + "\"");
    if (from == std::string::npos)
        return "";
    // An empty next marks the last section, which ends at the footer. When the end is not found,
    // the rest of the page is returned.
    const size_t to = next.empty() ? page.find("page_footer") : page.find("title=\"" + next + "\"");
    return page.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The player's link: names repeat among the seeded players, files do not.
std::string link_of(const PLAYER& player)
{
    return std::string("href=\"../players/") + player.make_html_file_name().c_str() + "\"";
}

// A top club shows all four sections, the grouped ones under the four
// group headings, the others under one "Player" heading; LINE restarts with
// each section; a designated hitter is an outfielder; names escaped.
TEST(TeamRoster, SectionsGroupsAndLines)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    stub_team_logos(kit->html(), *kit->database, 40);
    TEAM* team = kit->database->get_team(1);
    const PREPARED p = prepare(team);
    ASSERT_TRUE(p.hitter);
    kit->league->rules_secondary_roster_limit = 40;
    // Built again after prepare's changes, so the ids copied below come from the list as it now
    // stands.
    team->build_active_list(false);
    for (int32_t i = 0; i < team->player_list.count; ++i)  // the active roster on the 40-man roster too
        team->rosters.set(ROSTER_40_MAN, i, static_cast<PLAYER*>(team->player_list.get(i))->id);
    KELM_STRING name;
    bool written = false;
    make_team_roster_page(&name, 1, &written);
    EXPECT_STREQ(name.c_str(), "team_1_roster_page.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    // Seeded names holding characters that HTML must escape; finding one raw means a name was
    // written out as it is.
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;

    // The cuts rely on the page's order: active, 40-man, disabled, designated.
    const std::string active = section(page, "Active Roster", "40-Man Roster");
    const std::string forty = section(page, "40-Man Roster", "Disabled List");
    const std::string disabled = section(page, "Disabled List", "Designated For Assignment");
    const std::string designated = section(page, "Designated For Assignment", "");
    ASSERT_FALSE(active.empty());
    ASSERT_FALSE(forty.empty());
    ASSERT_FALSE(disabled.empty());
    ASSERT_FALSE(designated.empty());
    size_t at = 0;
    // at holds the place of the previous heading, so the four must come in this order; the count
    // rules out a heading repeated later in the section.
    for (const char* group : {"Pitchers", "Catchers", "Infielders", "Outfielders"}) {
        const size_t next = active.find(std::string("<th>") + group + "</th>");
        ASSERT_NE(next, std::string::npos) << group;
        EXPECT_GT(next, at) << group;
        at = next;
        EXPECT_EQ(count_in_page(active, std::string("<th>") + group + "</th>"), 1u);
    }
    const std::string dh = link_of(*p.hitter);
    EXPECT_GT(active.find(dh), active.find("<th>Outfielders</th>")) << "the designated hitter";
    EXPECT_NE(active.find("<td>DH</td>"), std::string::npos);
    const std::string last_first =
        std::string(p.hitter->get_last_name().c_str()) + ", " + p.hitter->get_first_name().c_str();
    // Link and text are matched together: last name first, escaped, inside the player's own link.
    EXPECT_NE(active.find(dh + ">" + escape_html_text(last_first.c_str()) + "</a>"), std::string::npos);
    // Position 0 sorts first and keeps the group carried in: the active
    // roster starts with pitchers, the 40-man roster with the outfielders
    // the active roster ended with.
    const std::string unplaced = link_of(*p.unplaced);
    EXPECT_LT(active.find(unplaced), active.find("<th>Catchers</th>"));
    EXPECT_LT(forty.find("<th>Outfielders</th>"), forty.find(unplaced));
    EXPECT_LT(forty.find(unplaced), forty.find("<th>Pitchers</th>"));
    // A section with a single line passes too: find then gives npos for line2, the greatest
    // size_t.
    for (const std::string* part : {&active, &forty, &disabled, &designated})
        EXPECT_LT(part->find("class=\"line1\""), part->find("class=\"line2\"")) << "LINE restarts";
    EXPECT_EQ(count_in_page(disabled, "<th>Player</th>"), 1u);
    // The played days may have put a player of the club on the list too.
    const auto& dl60 = team->rosters[ROSTER_DL60];
    const size_t on_list = size_t(std::count_if(std::begin(dl60), std::end(dl60), [](int32_t id) { return id != 0; }));
    EXPECT_GE(on_list, 1u);
    // The class is matched without its number, so line1 and line2 rows are counted alike.
    EXPECT_EQ(count_in_page(disabled, "<tr class=\"line"), on_list);
    EXPECT_NE(disabled.find(link_of(*p.injured)), std::string::npos);
    EXPECT_EQ(count_in_page(designated, "<tr class=\"line"), 1u);
    EXPECT_NE(designated.find(link_of(*p.designated)), std::string::npos);

    // A failed write is reported, never taken as written.
    const int result = run_with_file_size_limit(64, [&] {
        // Starts true, so a call that left it untouched would fail the check as well.
        bool whole = true;
        make_team_roster_page(nullptr, 1, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
}

// An affiliate shows the active roster and the disabled list only; a club
// with an empty disabled list leaves it out.
TEST(TeamRoster, AffiliateShowsActiveAndDisabledOnly)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    TEAM* team = kit->database->get_team(4);
    // prepare also flags a player for assignment, so the section missing below is due to the club
    // being an affiliate and not to an empty list.
    ASSERT_TRUE(prepare(team).hitter);
    // The parent club is what makes team 4 an affiliate here.
    team->parent_team_id = 1;
    make_team_roster_page(nullptr, 4, nullptr);
    std::string page = read_report_page(kit->html() / "teams" / "team_4_roster_page.html");
    EXPECT_NE(page.find("title=\"Active Roster\""), std::string::npos);
    EXPECT_NE(page.find("title=\"Disabled List\""), std::string::npos);
    EXPECT_EQ(page.find("title=\"40-Man Roster\""), std::string::npos);
    EXPECT_EQ(page.find("title=\"Designated For Assignment\""), std::string::npos);

    // Id 0 empties the slot prepare filled; the page is then made again over the same file.
    team->rosters.set(ROSTER_DL60, 0, 0);
    make_team_roster_page(nullptr, 4, nullptr);
    page = read_report_page(kit->html() / "teams" / "team_4_roster_page.html");
    EXPECT_EQ(page.find("title=\"Disabled List\""), std::string::npos);

    int boxes = 0;
    // A lambda can use a static without capturing it. It points at the local counter, so the
    // provider has to be replaced before the test ends.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team roster page")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    KELM_STRING name;
    // Ids start at 1. For 0 the name is still given, one message is shown and no file appears.
    make_team_roster_page(&name, 0, nullptr);
    EXPECT_STREQ(name.c_str(), "team_0_roster_page.html");
    EXPECT_FALSE(fs::exists(kit->html() / "teams" / "team_0_roster_page.html"));
    EXPECT_EQ(boxes, 1);
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

TEST(TeamRoster, PositionTextsAndGroups)
{
    PLAYER player;
    const struct {
        int position, role;
        const char* text;
    } texts[] = {{1, 11, "SP"}, {1, 12, "MR"}, {1, 13, "CL"}, {1, 0, "-"}, {2, 0, "C"},
                 {6, 0, "SS"},  {10, 0, "DH"}, {0, 0, "-"},   {11, 0, "-"}};
    // The role is varied for position 1 alone: 11 to 13 give the three pitcher texts and 0 a dash.
    // Positions 0 and 11 lie just outside the range 1 to 10.
    for (const auto& c : texts) {
        player.position = uint8_t(c.position);
        player.role = uint8_t(c.role);
        EXPECT_STREQ(roster_position_text(player), c.text) << c.position << " " << c.role;
    }
    // The last two rows hand current back: 3 stays 3 and 1 stays 1. A real position overrides it,
    // as position 1 with current 3 gives 0.
    const struct {
        int position, current, group;
    } groups[] = {{1, 3, 0}, {2, 0, 1}, {3, 0, 2}, {6, 0, 2}, {7, 0, 3}, {10, 0, 3}, {0, 3, 3}, {0, 1, 1}};
    for (const auto& c : groups)
        EXPECT_EQ(roster_group(c.position, c.current), c.group) << c.position;
}

}  // namespace

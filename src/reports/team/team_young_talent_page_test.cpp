/*
 * Checks the prospect list and its page on a small generated league. The first test gives known
 * players stored places, builds the list, writes the page and reads its rows back to compare them
 * with the list. The second builds only the list, once in each ranking mode, from players without
 * stored places. Both change the players and settings of their own league before the list is
 * built, since the list reads them at that moment.
 */
#include "reports/team/team_young_talent_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

// The page's lines (both tables), in order.
std::vector<std::string> lines_of(const std::string& page)
{
    // Takes only rows that open with a class attribute, each cut from its opening tag to just
    // before its closing tag.
    std::vector<std::string> found;
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        found.push_back(page.substr(at, page.find("</tr>", at) - at));
    return found;
}

std::string rank_of(const std::string& line)
{
    // The place is the row's first cell; 4 is the length of the opening tag, so "<td>7</td>" gives
    // "7".
    const size_t at = line.find("<td>") + 4;
    return line.substr(at, line.find("</td>", at) - at);
}

// Thirty candidates with stored ranks: only the first twenty places are
// shown, batters and pitchers each in their table with their places (the
// gaps are the other table's); one who is 26 on 1 January is no candidate,
// one who turns 26 the day after is; a batter of the international complex
// shows "INT"; one CLASS run over both tables.
TEST(TeamYoungTalentPage, TwentyPlacesInTwoTables)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    stub_report_tree_targets(kit->html(), *kit->database);
    stub_league_pictures(kit->html(), *kit->league);
    DATABASE* database = kit->database;
    WORLD* world = database->world;
    world->settings.top_prospect_list_mode = 0;
    const int32_t year = world->current_date.year;
    // With every stored place cleared, only the players given one below can enter the list.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.get(i)))
            p->prospect_rank = 0;
    std::vector<PLAYER*> candidates;
    // One club's active list may be too short, so the second fills up the number; the loop stops
    // at 31.
    for (int32_t id : {1, 2}) {
        TEAM* team = database->get_team(id);
        team->build_active_list(false);
        for (int32_t i = 0; i < team->player_list.count && candidates.size() < 31; ++i)
            candidates.push_back(static_cast<PLAYER*>(team->player_list.get(i)));
    }
    ASSERT_EQ(candidates.size(), 31u);
    // Everyone gets the same organisation, age and service, so the stored places 1 to 31 alone
    // decide the order until the exceptions below.
    for (size_t i = 0; i < candidates.size(); ++i) {
        PLAYER* p = candidates[i];
        p->organization_id = 1;
        p->prospect_rank = uint16_t(i + 1);
        p->mlb_service_days = 0;
        p->date_of_birth.set_date(6, year - 22, 15);
    }
    // Place 1 is 26 on 1 January: out, and everyone moves up one place.
    candidates[0]->date_of_birth.set_date(1, year - 26, 1);
    // Still 25 on 1 January, so he stays in and becomes the first of the list.
    candidates[1]->date_of_birth.set_date(1, year - 26, 2);
    // 45 days is already too many, as the limit is under 45. His stored place of 26 lies past the
    // twenty shown, so he changes the count but no line.
    candidates[25]->mlb_service_days = 45;  // out too
    PLAYER* international = nullptr;
    // A batter among the places shown (the active list may start with
    // its pitchers).
    for (size_t i = 2; i <= 20 && !international; ++i)
        if (candidates[i]->position != 1)
            international = candidates[i];
    ASSERT_TRUE(international);
    TEAM* club = database->get_team(international->team_id);
    club->rosters.set(ROSTER_INTERNATIONAL, 0, international->id);

    PTRARRAY list;
    build_team_prospect_list(&list, 1);
    // 31 candidates less the one too old and the one with too much service.
    EXPECT_EQ(list.count, 29);
    EXPECT_EQ(list.get(0), candidates[1]);

    KELM_STRING name;
    bool written = false;
    make_team_top_prospects_page(&name, 1, &written);
    EXPECT_STREQ(name.c_str(), "team_1_top_prospects.html");
    ASSERT_TRUE(written);
    const fs::path file = kit->html() / "teams" / name.c_str();
    stub_page_images(file);
    EXPECT_TRUE(check_report_page(file));
    const std::string page = read_report_page(file);
    // Names holding markup characters must not reach the page unescaped.
    for (const char* raw : {"Q<uill", "T&esh", "Van\"tor", "An&sel", "Bro\"dy", "Cur<tis"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    const std::vector<std::string> lines = lines_of(page);
    ASSERT_EQ(lines.size(), 20u);
    // Candidate 0 is too old, candidate 1 holds place 1 and candidate 21 would hold place 21, one
    // past the end.
    EXPECT_EQ(page.find("player_" + std::to_string(candidates[0]->id) + ".html"), std::string::npos);
    EXPECT_NE(page.find("player_" + std::to_string(candidates[1]->id) + ".html"), std::string::npos);
    EXPECT_EQ(page.find("player_" + std::to_string(candidates[21]->id) + ".html"), std::string::npos)
        << "place 21";
    // 21 entries let a place index the vector directly; entry 0 stays unused. With 20 lines,
    // places within 1 to 20 and no repeats, every place is shown once.
    std::vector<bool> seen(21, false);
    // The pitchers' heading divides the page: a row found after it belongs to the pitchers' table.
    const size_t pitchers_at = page.find(">Pitchers</th>");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int place = std::stoi(rank_of(lines[i]));
        ASSERT_GE(place, 1);
        ASSERT_LE(place, 20);
        EXPECT_FALSE(seen[size_t(place)]);
        seen[size_t(place)] = true;
        // Searching backwards from position 0 tests whether the row starts with the tag. The
        // alternation runs over the joined rows, so it would break if the second table started
        // afresh.
        EXPECT_EQ(lines[i].rfind(i % 2 == 0 ? "<tr class=\"g\">" : "<tr class=\"\">", 0), 0u) << i;
        // The list built above has the page's order, as nothing it depends on has changed since.
        const PLAYER* p = static_cast<const PLAYER*>(list.get(place - 1));
        const bool in_pitchers = page.find(lines[i]) > pitchers_at;
        EXPECT_EQ(in_pitchers, p->position == 1) << place;
        EXPECT_NE(lines[i].find("player_" + std::to_string(p->id) + ".html"), std::string::npos) << place;
        if (p->position == 1) {
            EXPECT_NE(lines[i].find("<td>P</td>"), std::string::npos);
        }
    }
    const size_t at = page.find("player_" + std::to_string(international->id) + ".html");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(page.substr(at, page.find("</tr>", at) - at).find("<td>INT</td>"), std::string::npos);

    int boxes = 0;
    // The provider's lambda captures nothing, so it reaches the counter through a static pointer.
    static int* shown = &boxes;
    set_message_box_answer_provider([](const char*, const char* text) {
        if (std::string(text) == "Wrong Team ID in team report!")
            ++*shown;
        return int(MESSAGE_BOX_ANSWER_OK);
    });
    // written is still true from the page above, so the call itself has to set it to false; the
    // null shows that the file name may be left out.
    make_team_top_prospects_page(nullptr, 500, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    // Replaces the counting provider, which points at a local variable of this test.
    set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
}

// Without stored ranks and a list ranked once a year there is no
// candidate; the dynamic list ranks them at report time.
TEST(TeamYoungTalentPage, StoredOrLiveRanking)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    const int32_t year = database->world->current_date.year;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.get(i))) {
            p->prospect_rank = 0;
            // The whole organisation is made young and without service, so only the missing stored
            // place can keep a player out.
            if (p->organization_id == 3) {
                p->date_of_birth.set_date(6, year - 21, 15);
                p->mlb_service_days = 0;
            }
        }
    PTRARRAY list;
    database->world->settings.top_prospect_list_mode = 0;
    build_team_prospect_list(&list, 3);
    EXPECT_EQ(list.count, 0);
    database->world->settings.top_prospect_list_mode = 1;
    build_team_prospect_list(&list, 3);
    // More than 20 also shows that the list itself is not cut at the page's twenty places.
    EXPECT_GT(list.count, 20);
    // Neighbours may tie, but a later player must not have the higher value.
    for (int32_t i = 1; i < list.count; ++i)
        EXPECT_GE(static_cast<PLAYER*>(list.get(i - 1))->rank_value, static_cast<PLAYER*>(list.get(i))->rank_value);
}

}  // namespace

// The scouting reports view: which reports make rows, in which order and
// with which cells, what the text box shows, and the ratings the player is
// left with.

#include "pages/player/player_scouting_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/rating_scale.h"
#include "model/staff/scouting_report.h"
#include "pages/player/player_page.h"
#include "pages/player/player_view_test_support.h"
#include "platform/calendar_date.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using player_view_test::grid_rows;
using player_view_test::grid_titled;

// Takes month, day, year as the tests read them, while set_date wants month, year, day; the swap
// happens here alone, so date_of(8, 1, 2013) is August 1st.
CALENDAR_DATE date_of(int month, int day, int year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return date;
}

// Walks the object tree depth first and appends each match before going into it, so results come
// in tree order and matches nested inside other matches are found too. A null holder adds nothing,
// and the vector is not cleared first.
template <class T>
void find_all(const WM_SCREEN_OBJECT* holder, std::vector<const T*>* found)
{
    for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
        const WM_SCREEN_OBJECT* child = holder->children.at(i);
        if (const auto* object = dynamic_cast<const T*>(child))
            found->push_back(object);
        find_all(child, found);
    }
}

// Each test files reports through report() and past(), then calls rows(), which builds the page
// and reads its grid back as text. The player belongs to Montreal while the manager and his
// scouting director belong to Denver, so the viewing organisation is never the player's own.
class ScoutingView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // Must run first: the lines below write into the database and world that the bench
        // provides.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // Later than the May date report() stamps, so a report scouted again today can be told
        // from an untouched one by its month.
        database->world->current_date = date_of(8, 1, 2013);
        database->world->settings.complete_scouting = 1;
        database->world->settings.overall_rating_display = 1;
        // The scales are shared beyond this fixture, so they are kept here and put back in
        // TearDown.
        saved_scales = get_rating_display_scales();
        set_rating_display_scales({5, 5, 5, 5});
        player = add_player(int32_t(database->players.count) + 1, "Vic", "Orme", montreal, 6);
        manager = add_manager("Gil", "Hart", denver, 0, 0);
        database->active_human_manager = manager;
        director = add_coach(int32_t(database->coaches.count) + 1, "Nora", "Quill", denver, COACH_ROLE_SCOUT);
        // Links the coach to the club as its head scout; the tests expect his name in the box
        // title and his rows under Denver's heading.
        denver->head_scout = director->id;
        register_player_pages();
    }
    void TearDown() override
    {
        set_rating_display_scales(saved_scales);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Files a current report with the database. The one value goes to batting contact and pitching
    // stuff alike, so it reaches the first skill column for either role; skills not set here stay
    // zero. The returned pointer lets a test see what the view changed in the report.
    SCOUTING_REPORT* report(int32_t scout_id, int32_t team_id, uint8_t contact, int32_t overall)
    {
        auto* made = new SCOUTING_REPORT();
        made->player_id = player->id;
        made->scout_id = scout_id;
        made->team_id = team_id;
        made->league_id = 1;
        made->date = date_of(5, 2, 2013);
        made->ratings.batting_overall.contact = contact;
        made->ratings.batting_talent.contact = contact;
        made->ratings.pitching_overall.stuff = contact;
        made->ratings.pitching_talent.stuff = contact;
        made->rating_20_80 = overall;
        made->potential_20_80 = overall;
        database->add_scouting_report(made);
        return made;
    }
    // Adds a past report to the player's own list, not to the database. Its skills are left unset
    // and show as "-", while the grades are fixed at 45 and 55.
    void past(int32_t scout_id, int32_t team_id, CALENDAR_DATE date, uint8_t velocity = 0)
    {
        auto* entry = new COMPRESSED_SCOUTING_REPORT();
        entry->scout_id = scout_id;
        entry->team_id = team_id;
        entry->league_id = 1;
        entry->date = date;
        entry->velocity = velocity;
        entry->rating_20_80 = 45;
        entry->potential_20_80 = 55;
        player->compressed_scouting_reports.add(entry);
    }
    // Makes a new page on every call, so settings changed since the last call show up in the next
    // one.
    PLAYER_PAGE* open() { return page = show(new PLAYER_PAGE(player->id, PLAYER_TAB_SCOUTING_REPORTS)); }
    std::vector<std::string> rows()
    {
        open();
        std::vector<std::string> all =
            grid_rows(grid_titled(page->frame, player->position == 1 ? "PITCHING REPORTS" : "BATTING REPORTS"));
        // Drops rows from the end that are empty or hold only separators, so the row counts cover
        // filled rows. A blank row between filled ones would stay and fail a test.
        while (!all.empty() && all.back().find_first_not_of('|') == std::string::npos)
            all.pop_back();
        return all;
    }
    // Needs an earlier open() or rows(), since it reads the page they stored. Titles are collected
    // before bodies, so the first entry is the box's title whenever one is shown.
    std::vector<std::string> box_texts() const
    {
        std::vector<std::string> texts;
        std::vector<const WM_SCRIPT*> labels;
        find_all(page->frame, &labels);
        for (const WM_SCRIPT* label : labels)
            if (std::string(label->get_text()).rfind("SCOUTING REPORT BY", 0) == 0)
                texts.push_back(label->get_text());
        std::vector<const HYPER_TEXT*> bodies;
        find_all(page->frame, &bodies);
        for (const HYPER_TEXT* body : bodies)
            if (body->text)
                texts.push_back(body->text);
        return texts;
    }

    PLAYER* player = nullptr;
    PLAYER_PAGE* page = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    COACH* director = nullptr;
    RATING_DISPLAY_SCALES saved_scales;
};

// With nothing filed, both past headings still appear and the box falls to the director, not the
// agency.
TEST_F(ScoutingView, NoReportsShowTheHeaderAndBothTitles)
{
    EXPECT_EQ(rows(), (std::vector<std::string>{"BATTING REPORTS|League|CON (Pot)|POW (Pot)|EYE (Pot)|Current|Potential",
                                                "PAST REPORTS BY DENVER PEAKS HEAD SCOUTS:", "PAST REPORTS BY BREKKA:"}));
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"SCOUTING REPORT BY NORA QUILL",
                                                     "There is no report for this player available."}));
}

TEST_F(ScoutingView, WithoutTheCompleteSystemOnlyTheAgencyReScouted)
{
    database->world->settings.complete_scouting = 0;
    SCOUTING_REPORT* agency = report(SCOUT_ID_AGENCY, 0, 60, 50);
    report(director->id, denver->team_id, 70, 60);
    const std::vector<std::string> shown = rows();
    // Scouted again today, which filed a dated copy the section lists.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].substr(0, shown[1].find('|')), "BREKKA (08/01/2013)");
    // The same report object was updated in place: its month went from 5 to 8.
    EXPECT_EQ(agency->date.month, 8);
    EXPECT_EQ(shown[2], "PAST REPORTS BY BREKKA:");
    EXPECT_EQ(shown[3].substr(0, shown[3].find('|')), "August 1st, 2013");
    ASSERT_FALSE(box_texts().empty());
    EXPECT_EQ(box_texts()[0], "SCOUTING REPORT BY BREKKA");
}

TEST_F(ScoutingView, TheAgencyFirstThenTheDirectorWhoseRatingsStay)
{
    report(SCOUT_ID_AGENCY, 0, 60, 50);
    report(director->id, denver->team_id, 0, 65);
    past(director->id, denver->team_id, date_of(4, 1, 2013));
    past(director->id, montreal->team_id, date_of(4, 2, 2013));  // not his organisation's
    past(SCOUT_ID_AGENCY, 0, date_of(3, 21, 2012));
    const std::vector<std::string> shown = rows();
    // Seven rows are the header, two current reports, and two headings with one past report each;
    // the Montreal entry would have made eight.
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[1].substr(0, shown[1].find('|')), "BREKKA (05/02/2013)");
    // A rating of 0 is "-"; the grades read "NN / 80".
    EXPECT_EQ(shown[2], "N. Quill (05/02/2013)|NL|-|(-)|-|(-)|-|(-)|65 / 80|65 / 80");
    EXPECT_EQ(shown[3], "PAST REPORTS BY DENVER PEAKS HEAD SCOUTS:");
    EXPECT_EQ(shown[4].substr(0, shown[4].find('|')), "April 1st, 2013");
    EXPECT_EQ(shown[5], "PAST REPORTS BY BREKKA:");
    EXPECT_EQ(shown[6].substr(0, shown[6].find('|')), "March 21st, 2012");
    // The agency's report carries contact 60 and the director's 0, so a 60 here would mean the
    // agency's was applied last.
    EXPECT_EQ(player->batting_ratings_overall.contact, 0) << "the director's view is the last applied";
}

TEST_F(ScoutingView, APitchersElevenColumnsAndVelocityBands)
{
    player->position = 1;
    past(SCOUT_ID_AGENCY, 0, date_of(4, 1, 2013), 0);
    past(SCOUT_ID_AGENCY, 0, date_of(5, 1, 2013), 20);
    const std::vector<std::string> shown = rows();
    // Five rows are the header, the two past headings and the agency's two entries; Denver's
    // heading has nothing under it.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "PITCHING REPORTS|League|STU (Pot)|MOV (Pot)|CON (Pot)|Velocity|Current|Potential");
    // May comes before April although April was added first: the newest past report leads.
    // Velocity 20 reads "101+" and 0 reads "-".
    EXPECT_EQ(shown[3], "05/01/2013|NL|-|(-)|-|(-)|-|(-)|101+|45 / 80|55 / 80");
    EXPECT_EQ(shown[4], "04/01/2013|NL|-|(-)|-|(-)|-|(-)|-|45 / 80|55 / 80");
}

TEST_F(ScoutingView, TheGradesByTheOverallSetting)
{
    report(SCOUT_ID_AGENCY, 0, 60, 80);
    const struct {
        uint8_t display;
        const char* cells;
    } cases[] = {
        {0, "*5.000000|*5.000000"},
        {1, "80 / 80|80 / 80"},
        {2, "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        database->world->settings.overall_rating_display = c.display;
        const std::vector<std::string> shown = rows();
        ASSERT_GE(shown.size(), 2u);
        const std::string& row = shown[1];
        // Finds the second separator from the end, so what follows is the last two cells, Current
        // and Potential. With both blank the row ends in "||" and the remainder is "|", as the
        // third case expects.
        const size_t cut = row.rfind('|', row.rfind('|') - 1);
        EXPECT_EQ(row.substr(cut + 1), c.cells);
    }
}

}  // namespace

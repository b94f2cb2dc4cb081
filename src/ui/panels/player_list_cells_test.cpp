/*
 * Builds player list cells from a small database and checks the text, link codes, flags or child
 * objects they carry. Most tests change a few fields of one player and ask for the same column
 * again, so the steps within a test depend on the fields left by the steps before. The rest check
 * the formatting functions directly, the layout of the star panel, and that the dispatch knows the
 * ids it should and no others.
 */
#include "ui/panels/player_list_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "ui/app/link_dispatcher.h"
#include "ui/columns/player_columns.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The bench for the tests below: a database with one league and one team in it, made the current
// database for the length of a test, and the three cell styles. The styles' picture table stays
// null, so cells are built without status or mood pictures.
class PlayerListCells : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        database = new DATABASE("Cells.lg");
        database->world = new WORLD(database);
        // Month, year, day: 15 June 2027, the date from which the age column counts.
        database->world->current_date.set_date(6, 2027, 15);
        earlier_current = current_database;
        current_database = database;
        league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Duvanelle League");
        league->abbr.set("DL");
        league->league_level = 1;
        database->world->leagues.add(league);
        team = new TEAM();
        team->team_id = 1;
        team->league_id = 1;
        team->name.set("Kelm City");
        team->abbr.set("KC");
        database->add_team(team);
        int32_t cached = -1;
        styles.label = get_style_set(nullptr, "TABLE_CELL", &wm_skin, &cached);
        // Each look-up starts from a fresh -1, so no index is carried over from one style name to
        // the next.
        cached = -1;
        styles.link = get_style_set(nullptr, "TABLE_CELL_BUTTON", &wm_skin, &cached);
        cached = -1;
        styles.icon = get_style_set(nullptr, "TABLE_CELL_WITH_ICON", &wm_skin, &cached);
    }
    void TearDown() override
    {
        // The global is put back before the delete, so it does not point at a deleted database
        // while the bench is taken down.
        current_database = earlier_current;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    PLAYER* add_player(const char* first = "Anna", const char* last = "Berg")
    {
        auto* player = new PLAYER();
        // The count is read before the player is added, so the first one gets id 1, the next 2.
        player->id = database->players.count + 1;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        database->players.add(player);
        return player;
    }
    // The cell of the column; the test owns it.
    std::unique_ptr<WM_SCREEN_OBJECT> cell(PLAYER* player, int16_t id, bool sorted = false)
    {
        // Each call also checks that the id has a rule, and text() inherits the check. The panel
        // handed on is null, so the columns tested here have to work without one.
        bool known = false;
        std::unique_ptr<WM_SCREEN_OBJECT> made(make_player_list_cell(nullptr, player, id, styles, sorted, &known));
        EXPECT_TRUE(known) << id;
        return made;
    }
    // Reads the words of a cell that may be a label or a button. A null cell or an object of
    // another kind, such as a star panel, gives the placeholder, which fails against the expected
    // text instead of crashing.
    std::string text(PLAYER* player, int16_t id)
    {
        std::unique_ptr<WM_SCREEN_OBJECT> made = cell(player, id);
        if (auto* label = dynamic_cast<WM_SCRIPT*>(made.get()))
            return label->get_text();
        if (auto* button = dynamic_cast<WM_BUTTON*>(made.get()))
            return button->get_text();
        return "(no text cell)";
    }

    DATABASE* database = nullptr;
    DATABASE* earlier_current = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER_LIST_CELL_STYLES styles;
};

// Three decimals lose the leading zero only without a sign: 0.045 becomes ".045" but -0.012 stays
// "-0.012". Whole numbers are cut, not rounded, so 104.9 gives "104" and -3.7 gives "-3". Innings
// ignore the value: 13 and 2 outs read "13.2", where the digit after the point counts outs and not
// tenths.
TEST_F(PlayerListCells, StatisticsFormatsKeepTheirDecimalsSignsAndTruncation)
{
    const struct {
        STAT_FORMAT_KIND kind;
        double value;
        int32_t innings, outs;
        const char* text;
    } cases[] = {
        {STAT_TEXT_RATE3, 0.3, 0, 0, ".300"},     {STAT_TEXT_RATE2, 0.0, 0, 0, "0.00"},
        {STAT_TEXT_RATE3, 1.0, 0, 0, "1.000"},    {STAT_TEXT_RATE3, -0.012, 0, 0, "-0.012"},
        {STAT_TEXT_RATE3, 0.045, 0, 0, ".045"},   {STAT_TEXT_RATE1, 0.8, 0, 0, "0.8"},
        {STAT_TEXT_SIGNED, 2.34, 0, 0, "+2.3"},   {STAT_TEXT_SIGNED, 0.0, 0, 0, "0.0"},
        {STAT_TEXT_SIGNED, -1.5, 0, 0, "-1.5"},   {STAT_TEXT_WHOLE, 104.9, 0, 0, "104"},
        {STAT_TEXT_WHOLE, -3.7, 0, 0, "-3"},      {STAT_TEXT_INNINGS, 0, 13, 2, "13.2"},
        {STAT_TEXT_INNINGS, 0, 0, 0, "0.0"},      {STAT_TEXT_COUNT, 17, 0, 0, "17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_player_stat(c.kind, c.value, c.innings, c.outs), c.text) << c.value;
    // Columns name their formats: AVG, ERA, IP, OPS+, ERA+, ZR, a count.
    EXPECT_EQ(player_stat_format(526), STAT_TEXT_RATE3);
    EXPECT_EQ(player_stat_format(634), STAT_TEXT_RATE2);
    EXPECT_EQ(player_stat_format(612), STAT_TEXT_INNINGS);
    EXPECT_EQ(player_stat_format(537), STAT_TEXT_WHOLE);
    EXPECT_EQ(player_stat_format(669), STAT_TEXT_WHOLE);
    EXPECT_EQ(player_stat_format(720), STAT_TEXT_SIGNED);
    EXPECT_EQ(player_stat_format(611), STAT_TEXT_COUNT);

    // The cells read the display lines and align right.
    PLAYER* p = add_player();
    p->totals.write_pitching().ip = 45;
    p->totals.write_pitching().ipf = 2;
    EXPECT_EQ(text(p, 612), "45.2");
    std::unique_ptr<WM_SCREEN_OBJECT> era = cell(p, 634);
    // Equality, not a bit test: a left bit set beside the right one would fail too.
    EXPECT_EQ(static_cast<WM_SCRIPT*>(era.get())->label_flags, uint32_t(WM_SCRIPT_RIGHT_JUSTIFY));
    EXPECT_EQ(text(p, 634), "0.00");
}

// Several conditions hold at once here, and the first in the rule's order decides. The suspended
// player has an injury status as well; only when the suspension is lifted does the injury show,
// and only after that the slump.
TEST_F(PlayerListCells, StatusMoodAndPersonalityTakeTheFirstRule)
{
    PLAYER* p = add_player();
    int32_t picture = 0;
    p->suspended = 1;
    p->status_code = 5;
    EXPECT_STREQ(player_status_text(*p, &picture), "Suspended");
    EXPECT_EQ(picture, PLAYER_PICTURE_SUSPENDED);
    p->suspended = 0;
    EXPECT_STREQ(player_status_text(*p, &picture), "Injured");
    p->status_code = 0;
    p->is_cold = 1;
    EXPECT_STREQ(player_status_text(*p, &picture), "In Slump");
    p->is_cold = 0;
    EXPECT_STREQ(player_status_text(*p, &picture), "");
    EXPECT_EQ(picture, PLAYER_PICTURE_NONE);

    // Pairs on both sides of a limit: 91 and 90, 56 and 55, 11 and 10. A morale of 0, below the
    // stated 1-100, still falls into the lowest mood.
    const struct {
        int32_t morale;
        const char* text;
    } moods[] = {{100, "Ecstatic"}, {91, "Ecstatic"}, {90, "Very Happy"}, {56, "Happy"}, {55, "Normal"},
                 {40, "Unhappy"},   {11, "Very Unhappy"}, {10, "Angry"}, {0, "Angry"}};
    for (const auto& m : moods)
        EXPECT_STREQ(player_mood_text(m.morale, &picture), m.text) << m.morale;

    // By v / 40 + 1 in whole numbers: 39 gives 1, 40 gives 2, 120 gives 4 and 160 gives 5. 255
    // would give 7 and is held at 5.
    const struct {
        int32_t value;
        const char* text;
    } traits[] = {{0, "Very Low"}, {39, "Very Low"}, {40, "Low"}, {120, "High"}, {160, "Very High"}, {255, "Very High"}};
    for (const auto& t : traits)
        EXPECT_STREQ(personality_trait_text(t.value), t.text) << t.value;

    // A claimed player on waivers shows the claimer, not his injury.
    auto* claimer = new TEAM();
    // The id has to match the player's claimed_team_id below, since the cell finds the
    // abbreviation through it.
    claimer->team_id = 2;
    claimer->abbr.set("NOR");
    database->add_team(claimer);
    p->status_code = 5;
    p->is_on_waivers = 1;
    p->claimed_team_id = 2;
    EXPECT_EQ(text(p, 25), "NOR");
    // Unclaimed: the injury picture with its tip.
    p->claimed_team_id = 0;
    // He is still on waivers here; without a claiming team the column falls back to his status.
    // The words are then in the tool tip, not in the button's text.
    std::unique_ptr<WM_SCREEN_OBJECT> status = cell(p, 25);
    auto* icon = dynamic_cast<WM_BUTTON*>(status.get());
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->tool_tip, nullptr);
    EXPECT_STREQ(icon->tool_tip->get_text(), "Injured");
}

// A name cell is a button with several uses at once: it links to the player, opens his menu on a
// click and can be dragged onto a roster. Its text turns to capitals once the active manager has
// the player on his scouted list.
TEST_F(PlayerListCells, NamesLinkOpenMenusDragAndShoutWhenScouted)
{
    PLAYER* p = add_player("Anna", "Berg");
    std::unique_ptr<WM_SCREEN_OBJECT> made = cell(p, 4);
    auto* name = dynamic_cast<WM_BUTTON*>(made.get());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->get_text(), "Anna Berg");
    // The id is carried in two forms: with the 1000000 offset in the callback code, and plain in
    // the click argument and the drag value. A change to one form must leave the others readable
    // for their own handlers.
    EXPECT_EQ(name->callback_code, 1000000 + p->id);
    EXPECT_EQ(name->click_code, LINK_PLAYER_MENU);
    EXPECT_EQ(name->click_argument, p->id);
    EXPECT_EQ(name->drag_callback, &roster_drop_callback);
    EXPECT_EQ(name->drag_value1, p->id);
    EXPECT_EQ(name->button_flags, uint32_t(WM_BUTTON_LEFT_JUSTIFY));
    EXPECT_EQ(text(p, 5), "A. Berg");

    auto* manager = new HUMAN_MANAGER();
    manager->id = 1;
    database->human_managers.add(manager);
    // Must equal the id given to the manager above; the scouted list that counts is the active
    // manager's.
    database->world->settings.active_manager_id = 1;
    manager->add_scouted_player(p->id);
    for (int16_t id : {1, 2, 4, 5})
        EXPECT_EQ(text(p, id), std::string(id == 1 ? "ANNA" : id == 2 ? "BERG" : id == 4 ? "ANNA BERG" : "A. BERG"));
    // An age of 0, as this player was given no date of birth.
    EXPECT_EQ(text(p, 7), "0");  // other columns keep their case
}

// Takes one player from no team through retirement to a team. The same columns answer "-",
// "Retired" and then a link, so the order of the field changes is part of the test.
TEST_F(PlayerListCells, TeamLeagueAndBiographyColumns)
{
    PLAYER* p = add_player();
    EXPECT_EQ(text(p, 19), "-");
    EXPECT_EQ(text(p, 21), "-");
    p->retired = 1;
    EXPECT_EQ(text(p, 19), "Retired");
    EXPECT_EQ(text(p, 20), "Retired");
    EXPECT_EQ(text(p, 24), "-");
    p->retired = 0;
    p->team_id = 1;
    std::unique_ptr<WM_SCREEN_OBJECT> link = cell(p, 20);
    auto* button = dynamic_cast<WM_BUTTON*>(link.get());
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->get_text(), "KC");
    // The packing of make_link_cell read back: the team id is the callback code and the kind of
    // link is the user data.
    EXPECT_EQ(button->callback_code, team->team_id);
    EXPECT_EQ(reinterpret_cast<intptr_t>(button->user_data), LINK_TEAM);
    // Only the team was set on the player; the league's name and level are reached through it.
    EXPECT_EQ(text(p, 21), "Duvanelle League");
    EXPECT_EQ(text(p, 22), "DL");
    EXPECT_EQ(text(p, 23), "Major League Level");
    EXPECT_EQ(text(p, 24), "ML");

    p->date_of_birth.set_date(4, 2000, 2);
    EXPECT_EQ(text(p, 6), "04/02/2000");
    // Born on 2 April 2000, he has had his birthday by 15 June 2027: 27 full years.
    EXPECT_EQ(text(p, 7), "27");
    p->position = 1;
    p->role = 13;
    EXPECT_EQ(text(p, 16), "CL");
    EXPECT_EQ(text(p, 17), "CL");
    p->bats = 3;
    EXPECT_EQ(text(p, 12), "Switch");
    EXPECT_EQ(text(p, 14), "S");
    p->amateur_year = 9;
    EXPECT_EQ(text(p, 38), "Great");
    p->prone_overall = 10;
    EXPECT_EQ(text(p, 40), "Durable ");
    // The setting overrides the rating: the same player, still at 10, now shows "-".
    database->world->settings.hide_injury_rating = 1;
    EXPECT_EQ(text(p, 40), "-");
    // Without a nation an empty label.
    EXPECT_EQ(text(p, 9), "");

    database->add_to_shortlist(p);
    std::unique_ptr<WM_SCREEN_OBJECT> tag = cell(p, 39);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(tag.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());
    // The box has an offset of its own, 5000000, apart from the 1000000 of the name cells.
    EXPECT_EQ(box->callback_code, 5000000 + p->id);
}

// A missing rating shows "-", others appear in the unit of their column, as a speed range or a
// percentage. The overall grade depends on a world setting: as set up here it makes stars, 1 gives
// the number and 2 gives no cell at all.
TEST_F(PlayerListCells, RatingsShowOnTheirScalesAndGradesAsStarsNumbersOrNothing)
{
    PLAYER* p = add_player();
    EXPECT_EQ(text(p, 101), "-");  // no rating
    EXPECT_EQ(text(p, 213), "-");
    p->pitching_ratings_misc.velocity = 10;
    EXPECT_EQ(text(p, 213), "90-92 Mph");
    p->pitching_ratings_misc.ground_fly = 55;
    EXPECT_EQ(text(p, 216), "55 %");

    // Half stars step at fixed grades without rounding up: 59 still gives 3.0 and 60 the next
    // half.
    EXPECT_DOUBLE_EQ(rating_to_stars(60), 3.5);
    EXPECT_DOUBLE_EQ(rating_to_stars(59), 3.0);
    EXPECT_DOUBLE_EQ(rating_to_stars(20), 0.5);
    p->listed_overall_grade = 60;
    std::unique_ptr<WM_SCREEN_OBJECT> stars = cell(p, 29);
    auto* panel = dynamic_cast<STAR_PANEL*>(stars.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_DOUBLE_EQ(panel->stars, 3.5);
    EXPECT_EQ(panel->gold, 1);
    database->world->settings.overall_rating_display = 1;
    EXPECT_EQ(text(p, 29), "60");
    database->world->settings.overall_rating_display = 2;
    // No cell is expected, yet known must become true: the column has a rule, and the rule is to
    // show nothing. Starting from false makes sure the call sets it.
    bool known = false;
    EXPECT_EQ(make_player_list_cell(nullptr, p, 30, styles, false, &known), nullptr);
    EXPECT_TRUE(known);
}

// The left edges of the stars measured from the panel's own edge, because the children's x is not
// relative to it. They come in child order, so a mirrored panel lists its rightmost star first.
// Without a background the list is empty.
std::vector<int16_t> star_lefts(STAR_PANEL& panel)
{
    std::vector<int16_t> lefts;
    if (panel.background)
        for (int32_t i = 0; i < panel.background->children.count(); ++i)
            lefts.push_back(int16_t(panel.background->children.at(i)->x - panel.x));
    return lefts;
}

// Checks where the stars stand and which pictures they use. The row is placed as if it always had
// five stars, so rows of different length start at the same edge; a mirrored panel fills the same
// places from the right.
TEST_F(PlayerListCells, StarsAreCentredAsIfFiveAndHalvesComeLast)
{
    using LEFTS = std::vector<int16_t>;
    STAR_PANEL five(true, styles.label, false, 5);
    EXPECT_EQ(star_lefts(five), LEFTS{});  // no size yet: background only
    EXPECT_NE(five.background, nullptr);
    five.resize(80, 16, true);
    EXPECT_EQ(star_lefts(five), (LEFTS{1, 16, 31, 46, 61}));
    // One pixel less than the panel's height of 16; the panel of height 20 below gives 19.
    EXPECT_EQ(five.background->children.at(0)->width, 15);
    STAR_PANEL mirrored(true, styles.label, true, 5);
    mirrored.resize(80, 16, true);
    EXPECT_EQ(star_lefts(mirrored), (LEFTS{61, 46, 31, 16, 1}));
    // A wide, low panel takes its height as the star size.
    STAR_PANEL wide(false, styles.label, false, 1);
    wide.resize(200, 20, true);
    // The place of the first of five. Centred by itself, a 19-pixel star in 200 pixels would stand
    // near 90.
    EXPECT_EQ(star_lefts(wide), (LEFTS{51}));
    EXPECT_EQ(wide.background->children.at(0)->width, 19);

    int32_t cached = -1;
    const IMAGE* half = get_skin_image("STAR_HALF_GOLD", &cached);
    ASSERT_TRUE(half && half->pixels);
    // Compares size and then every pixel with the half star of the skin. The size test has to come
    // first, as the loops read both pictures at the same coordinates.
    const auto is_half = [&](STAR_PANEL& panel, int32_t k) {
        const IMAGE& picture = static_cast<WM_IMAGE*>(panel.background->children.at(k))->picture;
        if (picture.width != half->width || picture.height != half->height)
            return false;
        for (int32_t y = 0; y < picture.height; ++y)
            for (int32_t x = 0; x < picture.width; ++x)
                if (*picture.pixel_at(x, y) != *half->pixel_at(x, y))
                    return false;
        return true;
    };
    // A fraction from .5 up adds one half star and a smaller one nothing: 3.4 draws 3 full stars,
    // 3.5 and 3.6 draw 3 full and a half. 0.4 draws none. The count is not held at five: 7 draws
    // 7.
    const struct {
        double stars;
        int32_t drawn;
        bool last_half;
    } cases[] = {{3.5, 4, true}, {3.4, 3, false}, {3.6, 4, true}, {0.5, 1, true}, {0.4, 0, false}, {7, 7, false}};
    for (const auto& c : cases) {
        STAR_PANEL panel(true, styles.label, false, c.stars);
        panel.resize(80, 16, true);
        ASSERT_EQ(panel.background->children.count(), c.drawn) << c.stars;
        for (int32_t k = 0; k < c.drawn; ++k)
            EXPECT_EQ(is_half(panel, k), c.last_half && k == c.drawn - 1) << c.stars << " " << k;
    }
    // One pixel wide or high: no stars.
    STAR_PANEL thin(true, styles.label, false, 5);
    thin.resize(1, 16, true);
    EXPECT_TRUE(star_lefts(thin).empty());
}

// Goes through free agency, contract years and draft demand on one player. Each part resets what
// would mask the next, which is why free_agent goes back to 0 before the years are read.
TEST_F(PlayerListCells, ContractCellsTellFreeAgentsArbitrationAndSlots)
{
    PLAYER* p = add_player();
    EXPECT_EQ(text(p, 801), "-");
    p->free_agent = 1;
    // One class feeds two columns: 3 adds "(Type A)" to 801 and gives "A" in 814. Class 4 shows
    // only in 814, and 7 in neither.
    p->fa_compensation_class = 3;
    EXPECT_EQ(text(p, 801), "Free agent (Type A)");
    EXPECT_EQ(text(p, 814), "A");
    p->fa_compensation_class = 4;
    EXPECT_EQ(text(p, 801), "Free agent");
    EXPECT_EQ(text(p, 814), "Comp");
    p->fa_compensation_class = 7;
    EXPECT_EQ(text(p, 814), "");
    p->free_agent = 0;

    // The last year: by his service in his league (3 years to arbitration,
    // 6 to free agency).
    p->league_id = 1;
    // The years left are years less current_year: 3 - 2 = 1, the last year, which is the one that
    // gets a suffix.
    p->contract.years = 3;
    p->contract.current_year = 2;
    p->mlb_service_years = 1;
    EXPECT_EQ(text(p, 802), "1 (auto.)");
    p->mlb_service_years = 4;
    EXPECT_EQ(text(p, 802), "1 (arbitr.)");
    p->mlb_service_years = 7;
    EXPECT_EQ(text(p, 802), "1");
    // 3 - 1 = 2 years left: no suffix, though one year of service would give "(auto.)" in the last
    // year. With current_year at 4 the contract is over and "-" shows.
    p->contract.current_year = 1;
    p->mlb_service_years = 1;
    EXPECT_EQ(text(p, 802), "2");
    p->contract.current_year = 4;
    EXPECT_EQ(text(p, 802), "-");
    p->league_id = 99;  // no such league: no suffix
    p->contract.current_year = 2;
    EXPECT_EQ(text(p, 802), "1");

    // "Slot": a draft-eligible amateur of a league whose next draft is of
    // type 0, whom the user's team may draft.
    p->college = 1;
    p->draft_class_flag = 3;
    p->draft_league_id = 1;
    p->draft_eligible = 1;
    p->draft_demand = 0;
    league->next_draft_type = 0;
    // From this state each step below breaks one condition and puts it back before the next, so
    // every "-" has a single cause.
    EXPECT_EQ(text(p, 813), "Slot");
    league->next_draft_type = 1;
    EXPECT_EQ(text(p, 813), "-");
    league->next_draft_type = 0;
    p->draft_eligible = 0;
    EXPECT_EQ(text(p, 813), "-");
    p->draft_eligible = 1;
    p->draft_class_flag = 1;  // not draftable by the user's team
    EXPECT_EQ(text(p, 813), "-");
    p->draft_league_id = 0;
    p->draft_class_flag = 3;
    EXPECT_EQ(text(p, 813), "-");
}

// 0 and 1029 lie outside the ranges and 815 just past the contract columns; 215, 310, 523, 621 and
// 718 fall inside a range, where the group itself has to refuse them. known starts as true, so a
// call that forgets to clear it fails.
TEST_F(PlayerListCells, AnIdWithoutARuleIsUnknown)
{
    PLAYER* p = add_player();
    for (int16_t id : {0, 29 + 1000, 215, 310, 523, 621, 718, 815}) {
        bool known = true;
        EXPECT_EQ(make_player_list_cell(nullptr, p, id, styles, false, &known), nullptr) << id;
        EXPECT_FALSE(known) << id;
    }
}

}  // namespace
namespace {
// Ties the column catalogue to the cell rules: a row added to player_master_columns without a rule
// fails here with its id. Only known is checked, because a rule may rightly make no object.
TEST_F(PlayerListCells, EveryMasterColumnHasARule)
{
    PLAYER* p = add_player();
    for (const CATALOGUE_ROW& row : player_master_columns) {
        bool known = false;
        std::unique_ptr<WM_SCREEN_OBJECT> made(make_player_list_cell(nullptr, p, row.id, styles, false, &known));
        EXPECT_TRUE(known) << row.id;
    }
}
}  // namespace

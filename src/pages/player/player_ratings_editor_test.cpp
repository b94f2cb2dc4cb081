// The ratings editor on the player page's Editor tab: each typed rating
// reaches the player through its checked write and the shown values follow
// in place; the resulting statistics follow a typed line at once and turn
// into ratings, keeping the typed lines and the grid's place across the
// rebuild.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/player/neutral_season.h"
#include "model/player/pitching_stats.h"
#include "model/player/test_player.h"
#include "platform/number_texts.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_page.h"
#include "pages/player/player_ratings_editor_parts.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// The helpers find widgets by the command code they send, not by row and column, so a test stays
// valid when rows move. Input takes one of two routes: enter() runs a field's callback directly,
// while type() goes through focus and real text events.
class RatingsEditor : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        database->world->settings.complete_scouting = 0;
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        manager->set_commissioner_mode(true);
        database->active_human_manager = manager;
        // The id is one past the current player count, read before the player is added, so the
        // pitcher and the hitter get different ids.
        pitcher = add_player(int32_t(database->players.count) + 1, "Abe", "Rowan", montreal, 1);
        make_test_player(*pitcher, hitter_or_starter_profile(true, 90));
        // The neutral pitcher of the estimates: 183 cm, ground-ball
        // percentage 54, right-handed, with a fastball.
        pitcher->height = 183;
        // These fields are set after make_test_player so that they stand whatever the profile
        // fills in. The expected hits, innings and ERA of the statistics tests depend on them.
        pitcher->throws = 1;
        pitcher->internal_pitching_ratings_misc.ground_fly = 54;
        hitter = add_player(int32_t(database->players.count) + 1, "Cal", "Mercer", montreal, 6);
        make_test_player(*hitter, TEST_PLAYER_PROFILE{});
        register_player_pages();
        // This state lives outside the page and outlasts it, so it is cleared before and after
        // each test. Otherwise a scroll place or typed lines kept by one test could show up in the
        // next page opened.
        player_editor_keep() = PLAYER_EDITOR_KEEP{};
    }
    void TearDown() override
    {
        player_editor_keep() = PLAYER_EDITOR_KEEP{};
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Each call makes a new page and moves the page pointer to it, so the other helpers read the
    // page opened last. A widget pointer taken before a second open() belongs to the earlier page.
    PLAYER_PAGE* open(PLAYER* player) { return page = show(new PLAYER_PAGE(player->id, PLAYER_TAB_EDITOR)); }
    WM_GRID* grid() const { return page->editor.right_grid; }

    // The right grid's widget that sends the code, and its row.
    template <class T>
    T* widget(int32_t code, int32_t* row = nullptr) const
    {
        // A null grid ends the loop at once, so a page without an editor gives null here and does
        // not crash. The first widget in row order with both the wanted type and the code wins.
        for (int32_t r = 0; grid() && r < grid()->row_count; ++r)
            for (int32_t c = 0; c < grid()->rows[r]->cell_count; ++c)
                if (auto* found = dynamic_cast<T*>(grid()->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})))
                    if (found->user_data == widget_code(code)) {
                        if (row)
                            *row = r;
                        return found;
                    }
        return nullptr;
    }
    WM_TEXT_EDIT* field(int32_t code) const { return widget<WM_TEXT_EDIT>(code); }
    // A whole row at the grid's top: no row cut by its edge.
    void scroll_row_to_top(int32_t row)
    {
        int32_t top = 0, bottom = 0;
        ASSERT_TRUE(grid()->get_row_span(row, &top, &bottom));
        grid()->set_scroll_position(top - grid()->y - grid()->style.border_top_gap + grid()->scroll_position());
        wm_test::WM_TEST_BENCH::frame();
    }

    // The whole text at once, as a paste reaches the field: its callback
    // runs once with it.
    void enter(int32_t code, const char* text)
    {
        // The field is looked up again on each call because a rebuild of the grid replaces its
        // widgets.
        WM_TEXT_EDIT* edit = field(code);
        ASSERT_NE(edit, nullptr) << code;
        edit->set_text(text);
        // The callback runs as the content area's events do.
        wm_current_area = WM_AREA_CONTENT;
        // Calling the callback directly needs neither focus nor a row in view, so this also works
        // for rows scrolled out of sight, unlike type().
        edit->event_callback(edit, edit->user_data, edit->callback_code);
        wm_test::WM_TEST_BENCH::frame();
    }
    // Typed key by key, every change told.
    void type(int32_t code, const char* text)
    {
        int32_t row = 0;
        WM_TEXT_EDIT* edit = widget<WM_TEXT_EDIT>(code, &row);
        ASSERT_NE(edit, nullptr) << code;
        // Only the rows in view take input.
        grid()->scroll_to_row(row);
        wm_test::WM_TEST_BENCH::frame();
        edit->take_focus();
        // The old text is cleared first so that the typed characters are the whole value and do
        // not extend what was shown.
        edit->set_text("");
        // Each character is its own event and frame, so the page also handles the partial values:
        // "600" arrives as "6", "60" and "600". An empty text sends no event at all.
        for (const char* p = text; *p; ++p) {
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            wm_test::WM_TEST_BENCH::send(event);
            wm_test::WM_TEST_BENCH::frame();
        }
    }
    void press(int32_t code)
    {
        auto* button = widget<WM_BUTTON>(code);
        ASSERT_NE(button, nullptr) << code;
        wm_current_area = WM_AREA_CONTENT;
        button->event_callback(button, button->user_data, button->callback_code);
        // The rebuild it asks for comes with the next frames.
        wm_test::WM_TEST_BENCH::frame();
        wm_test::WM_TEST_BENCH::frame();
    }
    std::string label(RATINGS_EDITOR_LABEL slot) const
    {
        // A missing label gives "(none)", so a comparison fails with readable text and no null
        // pointer is followed.
        const WM_SCRIPT* shown = page->editor.derived_labels[slot];
        return shown ? shown->get_text() : "(none)";
    }
    std::string text_of(int32_t code) const
    {
        const WM_TEXT_EDIT* edit = field(code);
        return edit ? edit->get_text() : "(none)";
    }
    // At-bats come first and the innings are left out, because typed innings work back to the
    // at-bats. Hits, batters faced and ERA are not typed either; the page derives them.
    void type_pitching_line(const char* ab, const char* k, const char* hra, const char* bb, const char* hp)
    {
        type(PLAYER_EDITOR_PITCHING_AB, ab);
        type(PLAYER_EDITOR_PITCHING_K, k);
        type(PLAYER_EDITOR_PITCHING_HRA, hra);
        type(PLAYER_EDITOR_PITCHING_BB, bb);
        type(PLAYER_EDITOR_PITCHING_HP, hp);
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* pitcher = nullptr;
    PLAYER* hitter = nullptr;
    // Null until open() runs. The helpers follow it without a check, so each test has to open a
    // page before it looks for a widget or a label.
    PLAYER_PAGE* page = nullptr;
};

// ---- Who may edit ---------------------------------------------------------------------------

TEST_F(RatingsEditor, WithoutCommissionerRightsNothingIsBuiltOrChanged)
{
    manager->set_commissioner_mode(false);
    open(pitcher);
    EXPECT_EQ(grid(), nullptr);
    const uint8_t stamina = pitcher->internal_pitching_ratings_misc.stamina;
    const BATTING_RATINGS overall = pitcher->internal_batting_ratings_overall;
    // Commands sent anyway: a rating and a create button.
    page->editor_batting.ab = 550;
    page->editor_batting.h = 200;
    // With no grid there is no widget to press, so the commands go straight to the page's handler.
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_EDITOR_STAMINA, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, PLAYER_EDITOR_CREATE_BATTING_CURRENT, 0), WM_RESULT_NONE);
    EXPECT_EQ(pitcher->internal_pitching_ratings_misc.stamina, stamina);
    EXPECT_EQ(pitcher->internal_batting_ratings_overall.contact, overall.contact);
    // -1 means that no scroll place is kept, so the refused create command did not get as far as
    // preparing a rebuild.
    EXPECT_EQ(player_editor_keep().right_scroll, -1);
}

// ---- Ratings --------------------------------------------------------------------------------

TEST_F(RatingsEditor, RatingOutOfRangeIsIgnoredButTheShownValuesAreRederived)
{
    open(hitter);
    // A vs-left gap changed behind the editor's back: the overall gap
    // shown is stale until a recomputation.
    hitter->internal_batting_ratings_vsl.gap = 40;
    const uint8_t vsr_babip = hitter->internal_batting_ratings_vsr.babip;
    const std::string stale = label(RATINGS_LABEL_GAP);
    // 256 is the first value that does not fit in a byte; stored unchecked it would wrap to 0. The
    // rejected entry must still trigger the recomputation that replaces the stale gap label.
    enter(PLAYER_EDITOR_VS_RHP_BABIP, "256");
    EXPECT_EQ(hitter->internal_batting_ratings_vsr.babip, vsr_babip);
    EXPECT_NE(label(RATINGS_LABEL_GAP), stale);
    EXPECT_EQ(label(RATINGS_LABEL_GAP), std::to_string(hitter->internal_batting_ratings_overall.gap));

    enter(PLAYER_EDITOR_VS_RHP_BABIP, "120");
    EXPECT_EQ(hitter->internal_batting_ratings_vsr.babip, 120);
}

struct TYPED_CASE {
    int32_t code;
    const char* typed;
    // 0 is a valid stored rating, so "unchanged" needs a marker outside the range of the stored
    // values.
    int32_t expected;  // the stored value afterwards; -1 unchanged
    const char* why;
};

TEST_F(RatingsEditor, TypedRatingsLandInTheirPlacesWithinTheirRanges)
{
    // The cases run in order on one page and one player, so each starts from what the earlier ones
    // stored. Stamina is 0 after its first case, so "12abc" must leave 0 and not store 12.
    const TYPED_CASE cases[] = {
        {PLAYER_EDITOR_GROUND_BALL_PERCENT, "0", -1, "a percentage from 1"},
        {PLAYER_EDITOR_GROUND_BALL_PERCENT, "61", 61, "within"},
        {PLAYER_EDITOR_HOLDING_RUNNERS, "0", -1, "holding runners from 1"},
        {PLAYER_EDITOR_STAMINA, "0", 0, "0 is accepted for the other ratings"},
        {PLAYER_EDITOR_INFIELD_ARM, "251", -1, "fielding to 250"},
        {PLAYER_EDITOR_EXPERIENCE_FIRST + 1, "200", 200, "full experience as a catcher"},
        {PLAYER_EDITOR_EXPERIENCE_FIRST + 1, "201", -1, "beyond full experience"},
        {PLAYER_EDITOR_STAMINA, "99999999999999999999999999999999999999999999999999", -1,
         "fifty digits do not wrap into range"},
        {PLAYER_EDITOR_STAMINA, "12abc", -1, "not a number"},
        {PLAYER_EDITOR_STAMINA, "", -1, "an empty text"},
        {PLAYER_EDITOR_HIT_BATSMEN, "7", 7, "a count per 550"},
    };
    open(pitcher);
    for (const TYPED_CASE& c : cases) {
        // Reads the player afresh on each call, before and after the entry. The default branch
        // serves the experience codes: offset 1 from the first code is index 2, the catcher. A
        // case with a new code needs its own branch, or it would be checked against catcher
        // experience.
        auto stored = [&]() -> int32_t {
            switch (c.code) {
            case PLAYER_EDITOR_GROUND_BALL_PERCENT: return pitcher->internal_pitching_ratings_misc.ground_fly;
            case PLAYER_EDITOR_HOLDING_RUNNERS: return pitcher->internal_pitching_ratings_misc.hold;
            case PLAYER_EDITOR_STAMINA: return pitcher->internal_pitching_ratings_misc.stamina;
            case PLAYER_EDITOR_INFIELD_ARM: return pitcher->internal_fielding_ratings.infield_arm;
            case PLAYER_EDITOR_HIT_BATSMEN: return pitcher->internal_pitching_ratings_overall.hp;
            default: return pitcher->fielding_experience[2];
            }
        };
        const int32_t before = stored();
        enter(c.code, c.typed);
        EXPECT_EQ(stored(), c.expected == -1 ? before : c.expected) << c.why;
    }
}

TEST_F(RatingsEditor, TripleRatioIsCappedAndTheStuffSplitKeptBelowFive)
{
    open(hitter);
    enter(PLAYER_EDITOR_TRIPLE_RATIO, "0.9");
    // Too large and too small are treated differently: 0.9 is accepted and cut to 0.75, while -0.2
    // is dropped and leaves the 0.75 in place.
    EXPECT_DOUBLE_EQ(hitter->triples_share, 0.75);
    enter(PLAYER_EDITOR_TRIPLE_RATIO, "-0.2");
    EXPECT_DOUBLE_EQ(hitter->triples_share, 0.75) << "a negative ratio is ignored";

    open(pitcher);
    const double split = pitcher->split_stuff;
    enter(PLAYER_EDITOR_STUFF_SPLIT, "5");
    EXPECT_DOUBLE_EQ(pitcher->split_stuff, split);
    // The limit of 5 is itself excluded, so 5 leaves the old split and a value just below it is
    // stored in full.
    enter(PLAYER_EDITOR_STUFF_SPLIT, "4.99999");
    EXPECT_DOUBLE_EQ(pitcher->split_stuff, 4.99999);
    EXPECT_EQ(label(RATINGS_LABEL_STUFF_VS_LHB), std::to_string(pitcher->internal_pitching_ratings_vsl.stuff));
}

TEST_F(RatingsEditor, ANewPitchRewritesTheSplitControlFields)
{
    open(pitcher);
    // A sinker moves the arsenal factor, which the vs-right control follows.
    enter(PLAYER_EDITOR_PITCH_FIRST + 6, "200");
    EXPECT_EQ(pitcher->internal_pitching_ratings_pitches.sinker, 200);
    // The vs-right control is an editable field, not a label, so the page has to rewrite its text
    // after an edit made in another field.
    EXPECT_EQ(text_of(PLAYER_EDITOR_CONTROL_VS_RHB), std::to_string(pitcher->internal_pitching_ratings_vsr.control));
    EXPECT_EQ(label(RATINGS_LABEL_STUFF_OVERALL), std::to_string(pitcher->internal_pitching_ratings_overall.stuff));
}

TEST_F(RatingsEditor, ANewThrowingArmRederivesTheSplitsAndShowsThem)
{
    // Unequal split groups: the overall control weighs them by the arm.
    pitcher->internal_pitching_ratings_vsl.control = 60;
    // The two groups must differ for the arm to matter. As a plain weighted mean, 0.45 x 60 + 0.55
    // x 140 is 104 for a right-hander, and 0.25 x 60 + 0.75 x 140 is 120 for a left-hander.
    pitcher->internal_pitching_ratings_vsr.control = 140;
    // The splits are brought into line before the page opens, so the label saved as right_handed
    // already rests on the 60 and 140.
    pitcher->derive_platoon_splits(false);
    pitcher->apply_platoon_splits();
    open(pitcher);
    const std::string right_handed = label(RATINGS_LABEL_CONTROL);
    wm_current_area = WM_AREA_CONTENT;
    page->handle_page(nullptr, PLAYER_EDITOR_THROWS, 2);
    EXPECT_EQ(pitcher->throws, 2);
    EXPECT_EQ(label(RATINGS_LABEL_CONTROL), std::to_string(pitcher->internal_pitching_ratings_overall.control));
    EXPECT_NE(label(RATINGS_LABEL_CONTROL), right_handed) << "0.75 of the vs-right control instead of 0.55";
}

TEST_F(RatingsEditor, PositionWithoutARatingShowsDashesAndTheRoleIsIndented)
{
    for (uint8_t& experience : hitter->fielding_experience)
        experience = 0;
    // Shortstop is left as the one position with experience. Position labels start at offset 0 for
    // position 1, so the catcher is offset 1 and the shortstop offset 5.
    hitter->fielding_experience[6] = 200;
    open(hitter);
    EXPECT_EQ(label(RATINGS_EDITOR_LABEL(RATINGS_LABEL_POSITION_FIRST + 1)), "---") << "no experience as a catcher";
    EXPECT_NE(label(RATINGS_EDITOR_LABEL(RATINGS_LABEL_POSITION_FIRST + 5)), "---");
    ASSERT_NE(page->role_label, nullptr);
    // rfind with start 0 can match at the very beginning alone, so this tests for a prefix of
    // three spaces.
    EXPECT_EQ(std::string(page->role_label->get_text()).rfind("   ", 0), 0u) << "the Editor tab is not tab 1";
}

TEST_F(RatingsEditor, ScoutingNoteRowMovesTheLaterRows)
{
    open(hitter);
    const int32_t rows = grid()->row_count;
    database->world->settings.complete_scouting = 1;
    // The rows are laid out when the page is built, so the changed setting needs a new page. The
    // old row count was saved first because grid() now refers to the new one.
    open(hitter);
    EXPECT_EQ(grid()->row_count, rows + 1);
    EXPECT_NE(dynamic_cast<const WM_TEXT_EDIT*>(grid()->get_cell_object(GRID_COLUMN{2}, GRID_ROW{3})), nullptr)
        << "the first split row is one row lower";
}

// ---- Resulting statistics -------------------------------------------------------------------

TEST_F(RatingsEditor, TypedPitchingLineShowsItsFigures)
{
    open(pitcher);
    type_pitching_line("600", "150", "20", "50", "5");
    // 600 at-bats + 50 walks + 5 hit batsmen = 655. The hits follow from the 600 - 150 - 20 = 430
    // balls in play plus the 20 home runs, and 148 / 600 gives the .247 below.
    EXPECT_EQ(label(RATINGS_LABEL_BF), "655");
    EXPECT_EQ(label(RATINGS_LABEL_HA), "148");
    EXPECT_EQ(label(RATINGS_LABEL_OAVG), ".247");
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_IP), "155.1");
    EXPECT_EQ(label(RATINGS_LABEL_ERA), "3.90");

    // The same line for a left-hander: B 0.300, 20 + 430 x 0.3 = 149.
    pitcher->throws = 2;
    // The arm was changed directly on the player, which the page does not notice. Retyping the
    // same 5 makes it compute the line again.
    type(PLAYER_EDITOR_PITCHING_HP, "5");
    EXPECT_EQ(label(RATINGS_LABEL_HA), "149");
}

TEST_F(RatingsEditor, TypedInningsGiveTheAtBats)
{
    open(pitcher);
    type_pitching_line("600", "150", "20", "50", "5");
    // 601 outs: 803.99 / 1.0298 at-bats.
    type(PLAYER_EDITOR_PITCHING_IP, "200.1");
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_AB), "781");
    EXPECT_EQ(page->editor_pitching.ab, 781);
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_IP), "200.1") << "the typed innings stay as typed";
    // 200.5 is 201 innings: 603 outs.
    int32_t at_bats = 0;
    // A copy, so the call below cannot change the page's own line before the innings are typed.
    PITCHING_STATS line = page->editor_pitching;
    ASSERT_TRUE(at_bats_for_typed_innings(*pitcher, line, 201.0, &at_bats));
    type(PLAYER_EDITOR_PITCHING_IP, "200.5");
    EXPECT_EQ(page->editor_pitching.ab, at_bats);
}

TEST_F(RatingsEditor, EraWithoutInningsShowsADash)
{
    open(pitcher);
    // Minus 100 strikeouts turn 10 at-bats into 110 balls in play. At roughly 0.3 hits each that
    // is some 33 hits, more than the at-bats, so no outs are left and there are no innings to
    // divide by.
    type_pitching_line("10", "-100", "0", "0", "0");
    EXPECT_EQ(label(RATINGS_LABEL_ERA), "-");
}

TEST_F(RatingsEditor, BattingLineCountsPlateAppearances)
{
    open(hitter);
    type(PLAYER_EDITOR_BATTING_AB, "550");
    type(PLAYER_EDITOR_BATTING_BB, "50");
    type(PLAYER_EDITOR_BATTING_HP, "5");
    EXPECT_EQ(label(RATINGS_LABEL_PA), "605");
}

TEST_F(RatingsEditor, CreateKeepsTheTypedLinesAndThePlaceUntilTheNextRatingEdit)
{
    open(pitcher);
    type_pitching_line("600", "150", "20", "50", "5");
    grid()->set_scroll_position(400);
    // The place is read back because the grid need not accept 400 exactly. It must be above 0, or
    // a rebuilt grid starting at the top would pass as one that kept its place.
    const int32_t place = grid()->scroll_position();
    ASSERT_GT(place, 0);
    const uint8_t control = pitcher->internal_pitching_ratings_overall.control;
    press(PLAYER_EDITOR_CREATE_PITCHING_CURRENT);

    EXPECT_NE(pitcher->internal_pitching_ratings_overall.control, control) << "50 walks make his control";
    // The press has rebuilt the grid, so it is checked again before the scroll position is read
    // through it.
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->scroll_position(), place);
    EXPECT_EQ(player_editor_keep().right_scroll, -1) << "the slot is used once";
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_K), "150");
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_HRA), "20");
    EXPECT_EQ(label(RATINGS_LABEL_BF), "655");
    EXPECT_EQ(label(RATINGS_LABEL_ERA), "3.90");

    // A later rating edit shows the line his ratings now give.
    enter(PLAYER_EDITOR_STAMINA, "81");
    PITCHING_STATS expected;
    // The at-bats alone are given; the rest of the line is filled from the pitcher's ratings. The
    // typed 150 strikeouts thus give way to what his new ratings yield over the same 600 at-bats.
    expected.ab = 600;
    fill_neutral_pitching_line(*pitcher, expected);
    EXPECT_EQ(text_of(PLAYER_EDITOR_PITCHING_K), std::to_string(expected.k));
    EXPECT_EQ(label(RATINGS_LABEL_HA), std::to_string(expected.ha));
    EXPECT_EQ(label(RATINGS_LABEL_ERA), decimal_to_text(2, expected.era));
}

TEST_F(RatingsEditor, APageFromItsLinkStartsTheLinesAsAFreshOne)
{
    PLAYER* reliever = add_player(int32_t(database->players.count) + 1, "Dan", "Ober", montreal, 1);
    // Set before the page is made, since the constructor already picks the starting at-bats: 300
    // for this role against 900 for the other pitcher.
    reliever->role = 12;
    // Pages belong to the page manager once made, as in the program.
    const struct {
        PLAYER* player;
        int32_t at_bats_against;
    } cases[] = {{pitcher, 900}, {reliever, 300}};
    for (const auto& c : cases) {
        auto* fresh = new PLAYER_PAGE(c.player->id, PLAYER_TAB_EDITOR);
        EXPECT_EQ(fresh->editor_pitching.ab, c.at_bats_against);
        PAGE_LINK link;
        ASSERT_TRUE(fresh->write_to_page_link(&link));
        // Writing leaves the link at its end, so it is rewound for the second page to read from
        // the start.
        link.seek(0, false);
        auto* linked = new PLAYER_PAGE(&link);
        EXPECT_EQ(linked->editor_batting.ab, 550);
        // Plate appearances equal the 550 at-bats, so the starting line holds no walks or hit
        // batsmen.
        EXPECT_EQ(linked->editor_batting.pa, 550);
        EXPECT_EQ(linked->editor_pitching.ab, c.at_bats_against);
    }
}

TEST_F(RatingsEditor, CreateWithoutAtBatsDoesNothing)
{
    open(hitter);
    const BATTING_RATINGS overall = hitter->internal_batting_ratings_overall;
    type(PLAYER_EDITOR_BATTING_AB, "0");
    press(PLAYER_EDITOR_CREATE_BATTING_CURRENT);
    EXPECT_EQ(hitter->internal_batting_ratings_overall.contact, overall.contact);
    EXPECT_EQ(hitter->internal_batting_ratings_overall.power, overall.power);
    // No scroll place was kept, so the press stopped before the step that prepares a rebuild.
    EXPECT_EQ(player_editor_keep().right_scroll, -1);
}

}  // namespace

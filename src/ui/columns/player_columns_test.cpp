/*
 * Pins down the player column catalogues and how a table view behaves when built on them. The
 * tests start from hand-kept tables of expected ids, build a TABLE_VIEW from a catalogue, and read
 * it back through small helpers that turn its shown and sort orders into plain id lists. Later
 * tests make a view that looks loaded from a file, call normalise with a base view, and check what
 * survives. The expected ids are written out rather than computed, so a change to a catalogue's
 * order, shown set or column count has to be repeated here.
 */
#include "ui/columns/player_columns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/columns/message_columns.h"
#include "ui/tables/table.h"

namespace {

// One row of expectations for a catalogue. The catalogue is held as a function pointer, so listing
// it here does not build it; that happens when a test calls columns().
struct NAMED_CATALOGUE {
    // Used to label failures, and also compared with "hs_college" to pick out the one view without
    // the tag column, so renaming that row breaks a check.
    const char* name;
    const TABLE_VIEW_COLUMN* (*columns)();
    // Number of real columns, not counting the closing entry with the empty title.
    int32_t count;
    std::vector<int16_t> shown;  // in display order
};

// Every player catalogue with its column count and shown set as the game
// defines them.
const std::vector<NAMED_CATALOGUE>& all_catalogues()
{
    static const std::vector<NAMED_CATALOGUE> list = {
        {"general", general_player_columns, 258, {39, 16, 31, 4, 25, 19, 22, 24, 7, 9, 10, 11, 12, 13, 29, 30}},
        {"team", team_player_columns, 257, {39, 16, 31, 4, 25, 26, 7, 9, 10, 11, 12, 13, 29, 30}},
        {"draft", draft_player_columns, 258, {39, 16, 31, 4, 25, 7, 9, 10, 11, 12, 13, 29, 30, 813, 814}},
        {"team_ml", team_ml_player_columns, 258, {39, 16, 5, 20, 24, 7, 29, 30, 101, 103, 104, 201, 202, 203}},
        {"international", international_player_columns, 258,
         {39, 16, 4, 7, 9, 14, 15, 30, 116, 118, 119, 401, 402, 210, 211, 212, 214, 813}},
        {"potential", potential_ratings_player_columns, 258,
         {39, 16, 5, 20, 24, 7, 29, 30, 116, 118, 119, 210, 211, 212}},
        {"hs_college", hs_college_stats_player_columns, 258,
         {16, 31, 4, 25, 7, 14, 15, 38, 504, 505, 511, 514, 526, 527, 528, 601, 602, 603, 604, 607, 612, 615, 624,
          625, 634}},
        {"batting_ratings", batting_ratings_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 29, 101, 102, 103, 104, 105, 106, 108, 111, 113, 121, 122, 401, 402}},
        {"batting_potential", batting_potential_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 30, 116, 117, 118, 119, 120, 401, 402, 403}},
        {"batting_stats_1", batting_stats_1_player_columns, 258,
         {39, 16, 31, 4, 25, 14, 15, 501, 504, 505, 509, 510, 511, 514, 515, 516, 506, 526, 527, 528, 533, 512, 513}},
        {"batting_stats_2", batting_stats_2_player_columns, 258,
         {39, 16, 31, 4, 25, 14, 15, 502, 516, 517, 518, 519, 520, 524, 507, 531, 532, 533, 536, 538}},
        {"pitching_ratings", pitching_ratings_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 29, 201, 202, 203, 204, 207, 213, 214, 216, 217}},
        {"pitching_potential", pitching_potential_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 30, 210, 211, 212, 213, 214, 216, 217}},
        {"pitch_ratings", individual_pitch_ratings_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 15, 218, 223, 220, 219, 224, 225, 227, 222, 228, 221, 229, 226, 213, 214}},
        {"pitch_potential", individual_pitch_potential_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 15, 230, 235, 232, 231, 236, 237, 239, 234, 240, 233, 241, 238, 213, 214}},
        {"pitching_stats_1", pitching_stats_1_player_columns, 258,
         {39, 16, 31, 4, 25, 14, 15, 601, 602, 603, 604, 607, 612, 615, 619, 622, 623, 624, 625, 634, 637, 657, 659}},
        {"pitching_stats_2", pitching_stats_2_player_columns, 258,
         {39, 16, 31, 4, 25, 14, 15, 611, 640, 642, 645, 646, 647, 648, 643, 649, 651, 670, 655, 656, 666}},
        {"fielding_stats", fielding_stats_player_columns, 258,
         {39, 16, 31, 4, 25, 14, 15, 701, 702, 703, 704, 705, 706, 707, 709, 710, 720, 719, 711, 712, 713, 714, 715,
          717}},
        {"fielding_ratings", fielding_ratings_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 301, 302, 303, 304, 305, 306, 307, 308, 309}},
        {"position_ratings", position_ratings_player_columns, 258,
         {39, 16, 31, 4, 25, 7, 14, 15, 311, 312, 313, 314, 315, 316, 317, 318, 319}},
        {"financial", financial_player_columns, 258, {39, 16, 31, 4, 26, 7, 801, 802, 803, 804, 805, 806}},
        {"popularity", popularity_info_player_columns, 258, {39, 16, 31, 4, 7, 27, 28, 29, 30}},
    };
    return list;
}

// Walks the view's shown order, not its column order, so the result can be compared directly with
// an expected list and a wrong order fails as well as a wrong set.
std::vector<int16_t> shown_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.shown_count(); ++n)
        ids.push_back(view.get_shown_column(n)->id);
    return ids;
}

// Returns the sort keys from first to last; {16, 31, 5} means 16 decides first and 5 last.
std::vector<int16_t> sort_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.sort_count(); ++n)
        ids.push_back(view.get_sort_column(n)->id);
    return ids;
}

// Gives the place in catalogue order, whether or not the column is shown. A missing id gives -1,
// so a neighbour check such as index_of(38) == index_of(40) + 1 still fails when both are missing:
// -1 against 0.
int32_t index_of(const TABLE_VIEW& view, int16_t id)
{
    for (int32_t i = 0; i < view.column_count(); ++i)
        if (view.get_column(i)->id == id)
            return i;
    return -1;
}

// A stored view as the table files give it back: the base's columns with
// only the listed ones shown and the listed ones as sort keys.
void make_stored_view(TABLE_VIEW* view, const TABLE_VIEW_COLUMN* catalogue, std::vector<int16_t> shown,
                      std::vector<int16_t> keys)
{
    TABLE_VIEW made("Stored", catalogue, player_view_categories());
    // The flags are edited on the view's own columns after this copy; the catalogue is shared by
    // all tests and must keep its values.
    view->copy_from(made);
    for (int32_t i = 0; i < view->column_count(); ++i) {
        TABLE_VIEW_COLUMN* column = view->get_column(i);
        // Both settings are cleared first because the catalogue brings its own shown set and its
        // three sort keys, which would otherwise mix with the listed ones.
        column->shown = 0;
        column->sort_priority = -1;
        for (int16_t id : shown)
            column->shown = column->shown || column->id == id;
        // Each listed key gets priority 0, so two keys would tie and their order would not be
        // defined here. The callers pass one key or none.
        for (int16_t id : keys)
            if (column->id == id)
                column->sort_priority = 0;
    }
    // The loop changed shown and sort_priority directly on the columns, so the orders derived from
    // them have to be worked out again before the view is read.
    view->rebuild_orders();
}

}  // namespace

TEST(PlayerColumns, EveryCatalogueKeepsTheLayoutRulesAndShowsItsSet)
{
    for (const NAMED_CATALOGUE& entry : all_catalogues()) {
        SCOPED_TRACE(entry.name);
        const TABLE_VIEW_COLUMN* columns = entry.columns();
        int32_t count = 0;
        std::set<int16_t> ids;
        // The empty title is the end mark. A real column with an empty title would stop the walk
        // early and show up as a wrong count.
        while (!columns[count].title.is_empty()) {
            const TABLE_VIEW_COLUMN& column = columns[count];
            // insert().second is false for an id already in the set, so a duplicate is reported
            // with its id.
            EXPECT_TRUE(ids.insert(column.id).second) << column.id;
            // A raw catalogue holds no display position; -1 stays until a view works out its own
            // order.
            EXPECT_EQ(column.shown_order, -1);
            // The whole flags value is compared, so any extra flag on any column fails too. The
            // tag column's flag is what makes a stored sort on it be refused further down.
            EXPECT_EQ(column.flags, column.id == PLAYER_COLUMN_TAG_CONTROLS ? TABLE_COLUMN_NOT_SORTABLE : 0);
            EXPECT_EQ(column.heading_button, nullptr);
            ++count;
        }
        EXPECT_EQ(count, entry.count);
        const TABLE_VIEW_COLUMN& end = columns[count];
        EXPECT_EQ(end.id, 0);
        EXPECT_EQ(end.width, 0);
        EXPECT_EQ(end.sort_priority, 0);

        TABLE_VIEW view("Default", columns, player_view_categories());
        EXPECT_EQ(view.column_count(), entry.count);
        EXPECT_EQ(view.categories.count, 8);
        // Display order comes from the catalogue, not from id values: the pitch ratings view shows
        // 218, 223, 220 because the master list runs 218, 230, 223, 235, 220, 232 and the
        // potential columns between them are hidden there.
        EXPECT_EQ(shown_ids(view), entry.shown);
        // The sort keys are the same in all catalogues and do not depend on what is shown: the
        // general list sorts by 5 while showing 4 instead.
        EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{16, 31, 5}));
        EXPECT_EQ(view.find_column(16)->direction, 1);
        EXPECT_EQ(view.find_column(31)->direction, 0);
        EXPECT_EQ(view.find_column(5)->direction, 0);
        // Only the standard college view goes without the tag column.
        EXPECT_EQ(view.find_column(PLAYER_COLUMN_TAG_CONTROLS)->shown, std::string(entry.name) != "hs_college");
    }
}

TEST(PlayerColumns, MasterListOrderIsNotIdOrder)
{
    const TABLE_VIEW view("Default", draft_player_columns(), player_view_categories());
    ASSERT_EQ(view.column_count(), 258);
    const TABLE_VIEW_COLUMN* tag = view.get_column(0);
    EXPECT_EQ(tag->title.c_str(), std::string("Tag Controls"));
    EXPECT_EQ(tag->short_title.c_str(), std::string(" "));
    // A negative width is a fixed one that scales with the font; a positive width is a weight.
    EXPECT_EQ(tag->width, -18);
    // Competition (38) after injury history (40); pitches alternate quality
    // and potential; running ratings follow the fielding ones in the batting
    // tab; fielding games, starts and chances sit on the pitching tab.
    EXPECT_EQ(index_of(view, 38), index_of(view, 40) + 1);
    // Ratings sit at even offsets from index 74 and potentials at odd ones: 74 is 218, 75 is 230,
    // 76 is 223.
    const int16_t pitches[] = {218, 230, 223, 235, 220, 232};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(view.get_column(74 + i)->id, pitches[i]);
    EXPECT_EQ(index_of(view, 401), index_of(view, 319) + 1);
    // A category is an index into the chooser tabs, so 1 is "Batting Ratings", although the column
    // is placed after the fielding ratings. Tab and catalogue position are independent.
    EXPECT_EQ(view.find_column(401)->category, 1);
    for (int16_t id : {701, 702, 703})
        EXPECT_EQ(view.find_column(id)->category, 5);
    EXPECT_EQ(view.find_column(704)->category, 6);
    // Player ids start at 1, which leaves 0 to the closing entry.
    for (int32_t i = 0; i < view.column_count(); ++i) {
        EXPECT_GE(view.get_column(i)->id, 1);
        EXPECT_LE(view.get_column(i)->id, 814);
    }
    const TABLE_VIEW_COLUMN* name_short = view.find_column(5);
    EXPECT_EQ(name_short->short_title.c_str(), std::string("Name"));
    EXPECT_TRUE(name_short->tooltip.is_empty());
    EXPECT_TRUE(view.find_column(4)->short_title.is_empty());
    // Statistics share short codes; only the id tells them apart.
    EXPECT_EQ(view.find_column(501)->title.c_str(), std::string("G"));
    EXPECT_EQ(view.find_column(601)->title.c_str(), std::string("G"));
}

TEST(PlayerColumns, ChooserTabsCountTheirColumns)
{
    const TABLE_VIEW draft("Default", draft_player_columns(), player_view_categories());
    // The counts add up to 258, the full column count, so no column falls outside the eight tabs.
    const int32_t expected[8] = {40, 25, 40, 18, 36, 69, 16, 14};
    for (int16_t category = 0; category < 8; ++category)
        EXPECT_EQ(draft.count_in_category(category), expected[category]) << category;
    const TABLE_VIEW team("Default", team_player_columns(), player_view_categories());
    // One fewer than the draft list's 14, because 814 is absent; this is also why the team
    // catalogue has 257 columns.
    EXPECT_EQ(team.count_in_category(7), 13);
    EXPECT_EQ(team.find_column(PLAYER_COLUMN_FA_TYPE), nullptr);
    const char* tabs[] = {"General",       "Batting Ratings", "Pitching Ratings", "Fielding Ratings",
                          "Batting Stats", "Pitching Stats",  "Fielding Stats",   "Financial Info"};
    // The position of a name here is the category number stored in the columns, so reordering the
    // tabs would move columns to the wrong tab.
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(player_view_categories()[i].name.c_str(), std::string(tabs[i]));
    EXPECT_TRUE(player_view_categories()[8].name.is_empty());
}

TEST(PlayerColumns, BaseCataloguesDifferOnlyWhereTheyShould)
{
    struct WIDTH_CASE {
        const TABLE_VIEW_COLUMN* (*catalogue)();
        int16_t id;
        int16_t width;
    };
    // The same id may have a different width in each base: 7 is -36 on the team_ml and
    // international lists but -32 on the team list, and 29 is a weight of 3 or 2.
    const WIDTH_CASE cases[] = {
        {draft_player_columns, 20, -40},         {general_player_columns, 20, -44},
        {general_player_columns, 22, -44},       {general_player_columns, 24, -44},
        {team_ml_player_columns, 17, -36},       {team_ml_player_columns, 22, -36},
        {team_ml_player_columns, 7, -36},        {team_ml_player_columns, 29, 3},
        {team_ml_player_columns, 30, 3},         {team_ml_player_columns, 24, -40},
        {international_player_columns, 7, -36},  {international_player_columns, 30, 3},
        {team_player_columns, 7, -32},           {draft_player_columns, 29, 2},
    };
    for (const WIDTH_CASE& c : cases) {
        const TABLE_VIEW view("Default", c.catalogue(), nullptr);
        EXPECT_EQ(view.find_column(c.id)->width, c.width) << c.id;
    }
    const TABLE_VIEW international("Default", international_player_columns(), nullptr);
    EXPECT_EQ(international.find_column(813)->tooltip.c_str(), std::string("Bonus Demand"));
    // Here the running ratings sit between 122 and 201, while the draft list has them after 319.
    // The last test relies on this difference.
    EXPECT_EQ(index_of(international, 401), index_of(international, 122) + 1);
    EXPECT_EQ(index_of(international, 201), index_of(international, 403) + 1);
    const TABLE_VIEW draft("Default", draft_player_columns(), nullptr);
    EXPECT_EQ(draft.find_column(813)->tooltip.c_str(), std::string("Salary Demand in Draft"));
}

TEST(PlayerColumns, ShownOrderFollowsTheCatalogue)
{
    const TABLE_VIEW team_ml("Default", team_ml_player_columns(), player_view_categories());
    const char* first[] = {"Tag Controls", "Position", "Name (Short)", "Team (Short)", "League Level (Short)", "Age"};
    for (int32_t n = 0; n < 6; ++n)
        EXPECT_EQ(team_ml.get_shown_column(n)->title.c_str(), std::string(first[n]));
    // The message catalogue has a real column with id 0, so an id of 0 cannot mark the end of a
    // catalogue; the empty title has to.
    const TABLE_VIEW messages("Default", message_columns(), nullptr);
    EXPECT_EQ(messages.column_count(), 3);
    EXPECT_EQ(messages.get_column(0)->id, 0);
    const TABLE_VIEW league_messages("Default", league_message_columns(), nullptr);
    EXPECT_EQ(league_messages.column_count(), 2);
}

// The second argument is the font step: step 1 multiplies a fixed width by one and a half (-54
// becomes -81) and step 2 doubles it (-108). Positive weights come back unchanged, since they are
// shares rather than sizes.
TEST(PlayerColumns, FixedWidthsGrowWithTheFontWeightsDoNot)
{
    EXPECT_EQ(scale_table_column_width(-18, 0), -18);
    EXPECT_EQ(scale_table_column_width(-18, 1), -27);
    EXPECT_EQ(scale_table_column_width(-54, 1), -81);
    EXPECT_EQ(scale_table_column_width(-18, 2), -36);
    EXPECT_EQ(scale_table_column_width(-54, 2), -108);
    EXPECT_EQ(scale_table_column_width(3, 1), 3);
    EXPECT_EQ(scale_table_column_width(10, 2), 10);
}

TEST(PlayerColumns, AppliedViewsKeepTheBaseTextsAndIds)
{
    // 814 is not a team list column: dropped, the rest shown.
    {
        TABLE_VIEW stored;
        make_stored_view(&stored, draft_player_columns(), {39, 4, 814, 29}, {});
        const TABLE_VIEW base("Default", team_player_columns(), player_view_categories());
        // normalise changes the stored view in place to fit the base. The stored view had no sort
        // keys, so it takes over the base's three.
        stored.normalise(base);
        EXPECT_EQ(shown_ids(stored), (std::vector<int16_t>{39, 4, 29}));
        EXPECT_EQ(sort_ids(stored), (std::vector<int16_t>{16, 31, 5}));
    }
    // A sort on the tag column is refused: the base keys stay.
    {
        TABLE_VIEW stored;
        // The tag column is the sole key given, so once it is refused nothing is left and the base
        // keys apply. The shown set is unaffected.
        make_stored_view(&stored, draft_player_columns(), {39, 4}, {PLAYER_COLUMN_TAG_CONTROLS});
        const TABLE_VIEW base("Default", general_player_columns(), player_view_categories());
        stored.normalise(base);
        EXPECT_EQ(sort_ids(stored), (std::vector<int16_t>{16, 31, 5}));
        EXPECT_EQ(shown_ids(stored), (std::vector<int16_t>{39, 4}));
    }
    // A sortable key replaces the base keys.
    {
        TABLE_VIEW stored;
        make_stored_view(&stored, draft_player_columns(), {7}, {7});
        const TABLE_VIEW base("Default", general_player_columns(), player_view_categories());
        stored.normalise(base);
        // One usable key displaces all three base keys; they are not kept behind it as
        // tie-breakers.
        EXPECT_EQ(sort_ids(stored), (std::vector<int16_t>{7}));
    }
    // The base decides the order: speed before stuff only on the
    // international list.
    for (bool international : {true, false}) {
        TABLE_VIEW stored;
        // The order of ids in this list has no effect, since the helper just sets flags; the
        // result's order can come from the base alone.
        make_stored_view(&stored, draft_player_columns(), {201, 401}, {});
        const TABLE_VIEW base("Default", international ? international_player_columns() : team_ml_player_columns(),
                              player_view_categories());
        stored.normalise(base);
        EXPECT_EQ(shown_ids(stored),
                  international ? (std::vector<int16_t>{401, 201}) : (std::vector<int16_t>{201, 401}));
        // Both bases give column 7 a width of -36, so one expectation serves both rounds. The
        // column is hidden here but still present in the view.
        EXPECT_EQ(stored.find_column(7)->width, -36);
    }
    // No standard view can show the free-agent type on a team list.
    const TABLE_VIEW team("Default", team_player_columns(), player_view_categories());
    // Covers catalogues that show 814, such as the draft one, and those that merely contain it.
    // After normalise the column must be gone from the view, not just hidden, so the chooser
    // cannot offer it.
    for (const NAMED_CATALOGUE& entry : all_catalogues()) {
        TABLE_VIEW applied("View", entry.columns(), player_view_categories());
        applied.normalise(team);
        EXPECT_EQ(applied.find_column(PLAYER_COLUMN_FA_TYPE), nullptr) << entry.name;
    }
}

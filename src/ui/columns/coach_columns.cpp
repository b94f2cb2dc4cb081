// The coach master list and the catalogues made from it.

#include "ui/columns/coach_columns.h"

#include <initializer_list>

// Categories: 0 general, 1 scouting, 2 coaching, 3 training
// (coach_view_categories).
const CATALOGUE_ROW coach_master_columns[COACH_MASTER_COLUMN_COUNT] = {
    {1001, "Position", "Job", "Position", 0, 4},
    {1002, "Position (Short)", "Job", "Position (Short)", 0, -28},
    {1004, "Name", "", "", 0, -150},
    {1003, "Name (Short)", "Name", "", 0, -110},
    {1007, "First Name", "", "", 0, 4},
    {1006, "Last Name", "", "", 0, 4},
    {1005, "Nickname", "", "", 0, 4},
    {1012, "Team", "TM", "Team", 0, 4},
    {1013, "Team (Short)", "TM", "Team Abbreviation", 0, -40},
    {1014, "League", "LG", "League", 0, 5},
    {1015, "League (Short)", "LG", "League Abbreviation", 0, -60},
    {1016, "League Level", "Lev", "League Level", 0, 4},
    {1017, "League Level (Short)", "Lev", "League Level Abbreviation", 0, -40},
    {1008, "Date of Birth", "DOB", "Date of Birth", 0, 4},
    {1009, "Age", "", "Coach Age", 0, -40},
    {1010, "City of Birth", "COB", "City of Birth", 0, 4},
    {1011, "Nationality", "NAT", "Nationality", 0, 4},
    {1101, "Experience", "EXP", "Experience", 0, 3},
    {1201, "Scout Majors", "S MAJ", "Scout Majors", 1, 4},
    {1202, "Scout Minors", "S MIN", "Scout Minors", 1, 4},
    {1203, "Scout International", "S INT", "Scout International", 1, 4},
    {1204, "Scout Amateurs", "S AMA", "Scout Amateurs", 1, 4},
    {1205, "Amateur Preference", "AMA PR", "Amateur Preference", 1, 6},
    {1301, "Teach Hitting", "T HI", "Teach Hitting", 2, 4},
    {1302, "Teach Pitching", "T PI", "Teach Pitching", 2, 4},
    {1303, "Teach Fielding", "T FI", "Teach Fielding", 2, 4},
    {1304, "Handle Veterans", "H VET", "Handle Veterans", 2, 4},
    {1305, "Handle Rookies", "H ROO", "Handle Rookies", 2, 4},
    {1306, "Handle Players", "H PLA", "Handle Players", 2, 4},
    {1401, "Heal Legs", "", "Heal Legs", 3, 4},
    {1402, "Heal Arms", "", "Heal Arms", 3, 4},
    {1403, "Heal Back", "", "Heal Back", 3, 4},
    {1404, "Heal Other", "", "Heal Other", 3, 4},
    {1405, "Fatigue Recovery", "", "Fatigue Recovery", 3, 4},
};

namespace {

// What every coach catalogue shows before its own ratings.
constexpr int16_t base_shown[] = {1002, 1004, 1013, 1015, 1017, 1008, 1009, 1011, 1101};

// Lays the whole master list out in its own order, with columns[n] made from master row n, so the
// four catalogues differ only in their shown flags. The array has 35 entries: 34 columns and the
// end marker that closes them.
struct COACH_CATALOGUE {
    TABLE_VIEW_COLUMN columns[COACH_MASTER_COLUMN_COUNT + 1];  // and the end marker

    explicit COACH_CATALOGUE(std::initializer_list<int16_t> rating_ids)
    {
        for (int32_t n = 0; n < COACH_MASTER_COLUMN_COUNT; ++n) {
            const CATALOGUE_ROW& row = coach_master_columns[n];
            bool shown = false;
            // A column is shown if either list names its id, so an id in both lists does no harm
            // and an id missing from the master list is silently ignored. The order of ids in a
            // list has no effect.
            for (int16_t id : base_shown)
                shown = shown || id == row.id;
            for (int16_t id : rating_ids)
                shown = shown || id == row.id;
            // The sort key need not be visible: base_shown holds 1004, the full name, and not
            // 1003, yet 1003 still gets rank 0. The value -1 means the column is no sort key.
            const int16_t rank = row.id == COACH_COLUMN_NAME_SHORT ? 0 : -1;
            columns[n].init(row.short_title, row.tooltip, row.title, row.id, row.category, row.width, 0,
                            shown ? 1 : 0, -1, rank, 0);
        }
        // The marker sits at index 34, right behind the last column. Readers stop at its empty
        // title, so it must stay last and no master row may have an empty title.
        columns[COACH_MASTER_COLUMN_COUNT].init(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    }
};

}  // namespace

const TABLE_VIEW_CATEGORY* coach_view_categories()
{
    // The closing entry repeats the value 0 of "General Info", so only its empty name can end the
    // list.
    static const TABLE_VIEW_CATEGORY categories[] = {
        {"General Info", 0}, {"Scout Ratings", 1}, {"Coach Ratings", 2}, {"Trainer Ratings", 3}, {"", 0},
    };
    return categories;
}

const TABLE_VIEW_COLUMN* coach_columns()
{
    // With no rating ids only base_shown counts, which gives nine visible columns. The catalogue
    // is a function-local static, so the returned pointer stays good after the call.
    static const COACH_CATALOGUE catalogue({});
    return catalogue.columns;
}

const TABLE_VIEW_COLUMN* scout_ratings_coach_columns()
{
    static const COACH_CATALOGUE catalogue({1201, 1202, 1203, 1204, 1205});
    return catalogue.columns;
}

const TABLE_VIEW_COLUMN* coach_ratings_coach_columns()
{
    static const COACH_CATALOGUE catalogue({1301, 1302, 1303, 1304, 1305, 1306});
    return catalogue.columns;
}

const TABLE_VIEW_COLUMN* trainer_ratings_coach_columns()
{
    static const COACH_CATALOGUE catalogue({1401, 1402, 1403, 1404, 1405});
    return catalogue.columns;
}

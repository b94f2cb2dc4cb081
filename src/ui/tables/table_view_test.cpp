/*
 * Checks how views are stored, normalised against a catalogue, sorted and compared. The record
 * tests set hand-written bytes beside the fields they hold, so a changed layout shows up even when
 * writing and reading still agree with each other. The other tests start from the small CATALOGUE,
 * change a view and read the outcome mostly as id lists. Each CATALOGUE is local to its test or
 * case, so no state passes between them.
 */
#include "ui/tables/table_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tables/table_filter.h"

namespace {

using BYTES = std::vector<uint8_t>;

BYTES bytes_of(const MEMORY_DEVICE& device)
{
    return BYTES(device.data(), device.data() + device.size());
}

// A small catalogue: Status (not sortable, fixed, shown, sorted), Position,
// Name (shown), Age, Team (fixed, hidden).
struct CATALOGUE {
    // Member order matters: the initialiser of view runs fill on columns and reads categories, so
    // both arrays must be declared, and so constructed, before it. Fill sets five of the six
    // entries; the sixth keeps its empty title, which ends the column array.
    TABLE_VIEW_COLUMN columns[6];
    TABLE_VIEW_CATEGORY categories[3] = {{"General", 0}, {"Ratings", 1}, {"", -1}};
    TABLE_VIEW view{"General", fill(columns), categories};

    static const TABLE_VIEW_COLUMN* fill(TABLE_VIEW_COLUMN* c)
    {
        // Status has sort priority 0 although it is flagged not sortable: the catalogue's own
        // default sort may use such a column, while a sort set in a view may not.
        c[0].init("ST", "Status", "Status", 0, 0, -18, TABLE_COLUMN_NOT_SORTABLE | TABLE_COLUMN_FIXED_VISIBILITY, 1,
                  -1, 0, 1);
        c[1].init("Job", "Position", "Position", 1001, 0, 4, 0, 0, -1, -1, 0);
        c[2].init("", "", "Name", 1004, 0, -150, 0, 1, -1, -1, 0);
        c[3].init("Age", "", "Age", 1010, 1, 2, 0, 0, -1, -1, 0);
        c[4].init("Tm", "", "Team", 1020, 1, 3, TABLE_COLUMN_FIXED_VISIBILITY, 0, -1, -1, 0);
        return c;
    }
};

TABLE_VIEW_COLUMN* column_of(const TABLE_VIEW& view, int16_t id)
{
    return view.find_column(id);
}

std::vector<int16_t> shown_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.shown_count(); ++n)
        ids.push_back(view.get_shown_column(n)->id);
    return ids;
}

std::vector<int16_t> sort_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.sort_count(); ++n)
        ids.push_back(view.get_sort_column(n)->id);
    return ids;
}

TEST(TableViewRecords, ColumnAndCategoryAreWrittenInTheirShortVersion)
{
    TABLE_VIEW_COLUMN column;
    // 1001 is 0x03e9, stored low byte first as e9 03. After the version byte 02 come id, shown,
    // shown order -1 as ff ff, priority 0 and direction: 9 bytes, with no texts, category, width
    // or flags.
    column.init("Job", "Position", "Position", 1001, 3, -40, 8, 1, -1, 0, 1);
    MEMORY_DEVICE device;
    ASSERT_TRUE(column.put_to_data_device(&device));
    EXPECT_EQ(bytes_of(device), (BYTES{0x02, 0xe9, 0x03, 0x01, 0xff, 0xff, 0x00, 0x00, 0x01}));

    TABLE_VIEW_CATEGORY category("Ratings", 1);
    MEMORY_DEVICE category_device;
    ASSERT_TRUE(category.put_to_data_device(&category_device));
    EXPECT_EQ(bytes_of(category_device), BYTES{0x02});
}

TEST(TableViewRecords, ReadingAShortColumnLeavesTheRestToTheCatalogue)
{
    const BYTES stored{0x02, 0xe9, 0x03, 0x01, 0x05, 0x00, 0x02, 0x00, 0x01};
    MEMORY_DEVICE device(stored.data(), int32_t(stored.size()));
    TABLE_VIEW_COLUMN column;
    // Values unlike the stored ones are set first, so the checks show that the read overwrites the
    // stored fields and puts the others back to their defaults: empty title, flags 0, width 0,
    // category -1.
    column.init("Job", "Position", "Position", 7, 3, -40, 8, 0, -1, -1, 0);
    ASSERT_TRUE(column.get_from_data_device(&device));
    EXPECT_EQ(column.id, 1001);
    EXPECT_EQ(column.shown, 1);
    EXPECT_EQ(column.shown_order, 5);
    EXPECT_EQ(column.sort_priority, 2);
    EXPECT_EQ(column.direction, 1);
    EXPECT_STREQ(column.title.c_str(), "");
    EXPECT_EQ(column.flags, 0);
    EXPECT_EQ(column.width, 0);
    EXPECT_EQ(column.category, -1);
}

TEST(TableViewRecords, OldVersionsReadBack)
{
    // Version 1 column: texts, 32-bit id, category, order and priority.
    const BYTES column_bytes{0x01, 0x03, 0, 0, 0, 'A', 'g', 'e', 0x02, 0, 0, 0, 'A', 'G', 0, 0, 0, 0,
                             0xf2, 0x03, 0, 0,  // id 1010
                             0x01, 0, 0, 0,     // category 1
                             0xe0, 0xff,        // width -32
                             0x04, 0x01,        // flags, shown
                             0x03, 0, 0, 0,     // order 3
                             0xff, 0xff, 0xff, 0xff, 0x00};
    // The third text length, 0, is the empty tooltip. Nothing may remain at the end, as a field
    // read with the wrong size would shift whatever follows it.
    MEMORY_DEVICE column_device(column_bytes.data(), int32_t(column_bytes.size()));
    TABLE_VIEW_COLUMN column;
    ASSERT_TRUE(column.get_from_data_device(&column_device));
    EXPECT_STREQ(column.title.c_str(), "Age");
    EXPECT_STREQ(column.short_title.c_str(), "AG");
    EXPECT_EQ(column.id, 1010);
    EXPECT_EQ(column.category, 1);
    EXPECT_EQ(column.width, -32);
    EXPECT_EQ(column.flags, 4);
    EXPECT_EQ(column.shown_order, 3);
    EXPECT_EQ(column.sort_priority, -1);
    EXPECT_EQ(column_device.remaining(), 0);

    const BYTES category_bytes{0x01, 0x07, 0, 0, 0, 'R', 'a', 't', 'i', 'n', 'g', 's', 0x02, 0, 0, 0};
    MEMORY_DEVICE category_device(category_bytes.data(), int32_t(category_bytes.size()));
    TABLE_VIEW_CATEGORY category;
    ASSERT_TRUE(category.get_from_data_device(&category_device));
    EXPECT_STREQ(category.name.c_str(), "Ratings");
    EXPECT_EQ(category.value, 2);

    // The same category object is read into again, so the one-byte record has to clear the name
    // and set the value back from 2 to -1.
    const BYTES short_category{0x02};
    MEMORY_DEVICE short_device(short_category.data(), 1);
    ASSERT_TRUE(category.get_from_data_device(&short_device));
    EXPECT_STREQ(category.name.c_str(), "");
    EXPECT_EQ(category.value, -1);
}

TEST(TableViewRecords, DamagedRecordsAreRefused)
{
    // Text lengths are four bytes, low byte first: 00 01 00 00 is 256, and 10 00 00 00 claims 16
    // characters where one follows. The short column stops after its shown byte, at 4 of 9 bytes.
    const std::vector<std::pair<const char*, BYTES>> cases = {
        {"unknown column version", {0x03, 0xe9, 0x03, 0x01, 0xff, 0xff, 0x00, 0x00, 0x01}},
        {"short column", {0x02, 0xe9, 0x03, 0x01}},
        {"title of 256 bytes", {0x01, 0x00, 0x01, 0x00, 0x00}},
        {"negative title length", {0x01, 0xff, 0xff, 0xff, 0xff}},
        {"title longer than the file", {0x01, 0x10, 0x00, 0x00, 0x00, 'a'}},
    };
    for (const auto& [why, bytes] : cases) {
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        TABLE_VIEW_COLUMN column;
        EXPECT_FALSE(column.get_from_data_device(&device)) << why;
    }
    const BYTES bad_category{0x01, 0x00, 0x01, 0x00, 0x00};
    MEMORY_DEVICE category_device(bad_category.data(), int32_t(bad_category.size()));
    TABLE_VIEW_CATEGORY category;
    EXPECT_FALSE(category.get_from_data_device(&category_device));
}

TEST(TableViewRecords, AViewStoresOnlyItsShownOrSortedColumnsAndReadsBack)
{
    // Status is shown and sorted and Name is shown; Position, Age and Team are neither, so two of
    // the five columns are written.
    CATALOGUE catalogue;
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    view.name.set("Mine");
    view.repeat = 3;
    view.reserved[2] = 77;
    MEMORY_DEVICE device;
    ASSERT_TRUE(view.put_to_data_device(&device));
    // version, name, count 2 (Status and Name), two columns, repeat, two
    // categories of one byte, four reserved integers.
    EXPECT_EQ(device.size(), 1 + 4 + 4 + 4 + 2 * 9 + 2 + 4 + 2 + 16);

    device.seek(0, false);
    TABLE_VIEW read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_STREQ(read.name.c_str(), "Mine");
    EXPECT_EQ(read.column_count(), 2);
    EXPECT_EQ(read.repeat, 3);
    EXPECT_EQ(read.reserved[2], 77);
    // The stored columns lack width and flags, which equals compares, so the match holds only
    // after normalise has taken them from the catalogue and brought back the three unsaved
    // columns.
    read.normalise(catalogue.view);
    EXPECT_TRUE(read.equals(view));
    EXPECT_EQ(column_of(read, 0)->width, -18) << "the width comes back from the catalogue";
}

TEST(TableViewRecords, AColumnCountPastTheEndFailsBeforeAnythingIsMade)
{
    // version 1, empty name, 0x7fffffff columns, nothing else.
    const BYTES bytes{0x01, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0x02};
    // One byte is left after the count, too little for even one column, so the read has to fail
    // before the old columns are replaced.
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    CATALOGUE catalogue;
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    EXPECT_FALSE(view.get_from_data_device(&device));
    EXPECT_EQ(view.column_count(), 5) << "the view keeps its columns";
}

TEST(TableViewNormalise, TakesTheCatalogueWithTheViewsSettings)
{
    struct CASE {
        const char* why;
        std::vector<std::pair<int16_t, int16_t>> shown;  // id, order
        std::vector<std::pair<int16_t, int16_t>> sorted;  // id, priority
        std::vector<int16_t> expected_shown;
        std::vector<int16_t> expected_sort;
    };
    // No case shows Status, yet each expects it, since its fixed visibility comes from the
    // catalogue. A view without a usable sort key gets the catalogue's, which is why Status is the
    // key in five cases. In the fourth, Position and Age sort although they are hidden.
    const std::vector<CASE> cases = {
        {"an unknown id is dropped", {{1010, 1}, {3333, 0}}, {}, {0, 1010}, {0}},
        {"all hidden gives the catalogue's defaults", {}, {}, {0, 1004}, {0}},
        {"a sort on a not-sortable column is ignored", {{1004, 0}}, {{0, 0}}, {0, 1004}, {0}},
        {"a sort on a sortable column replaces the catalogue's", {{1004, 0}}, {{1001, 0}, {1010, 1}}, {0, 1004},
         {1001, 1010}},
        {"shown orders decide the order", {{1004, 2}, {1001, 1}}, {}, {0, 1001, 1004}, {0}},
        {"a fixed column keeps the catalogue's visibility", {{1001, 0}}, {}, {0, 1001}, {0}},
    };
    for (const CASE& c : cases) {
        CATALOGUE catalogue;
        TABLE_VIEW view;
        for (auto [id, order] : c.shown) {
            // The list owns the column once it is added. The title x and width 0 do not matter, as
            // normalise takes both from the catalogue.
            auto* column = new TABLE_VIEW_COLUMN;
            column->init("", "", "x", id, 0, 0, 0, 1, order, -1, 0);
            view.columns.add(column);
        }
        for (auto [id, priority] : c.sorted) {
            auto* column = new TABLE_VIEW_COLUMN;
            column->init("", "", "x", id, 0, 0, 0, 0, -1, priority, 1);
            view.columns.add(column);
        }
        // Columns added straight to the list do not enter shown_order and sort_order until this
        // rebuilds them.
        view.rebuild_orders();
        view.normalise(catalogue.view);
        EXPECT_EQ(view.column_count(), 5) << c.why;
        EXPECT_EQ(shown_ids(view), c.expected_shown) << c.why;
        EXPECT_EQ(sort_ids(view), c.expected_sort) << c.why;
    }
}

TEST(TableViewSort, HeadingClicksWithAndWithoutTheAddKey)
{
    CATALOGUE catalogue;
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    for (int16_t id : {1001, 1010})
        view.set_column_shown(id, true);
    // Shown: Status 0, Position 1, Name 2, Age 3; Status is the only key.
    ASSERT_EQ(shown_ids(view), (std::vector<int16_t>{0, 1001, 1004, 1010}));
    // The value 1 tells a kept direction from one that was flipped or reset, as either of those
    // would give 0.
    column_of(view, 1004)->direction = 1;

    view.toggle_sort(2, false);  // Name, not a key: the only key, its byte kept
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1004}));
    EXPECT_EQ(column_of(view, 1004)->direction, 1);
    EXPECT_EQ(column_of(view, 0)->direction, 1) << "directions of dropped keys stay";

    view.toggle_sort(1, true);  // Shift A
    view.toggle_sort(3, true);  // Shift B
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1004, 1001, 1010}));
    view.toggle_sort(1, true);  // Shift A again: flipped, still second
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1004, 1001, 1010}));
    EXPECT_EQ(column_of(view, 1001)->direction, 1);

    view.toggle_sort(3, false);  // B without Shift: the only key, flipped
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1010}));
    EXPECT_EQ(column_of(view, 1010)->direction, 1);

    // Four columns are shown, numbered 0 to 3, so 4 and -1 are both out of range and must leave
    // the keys alone.
    view.toggle_sort(4, false);  // no such shown column
    view.toggle_sort(-1, true);
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1010}));
}

TEST(TableViewSort, ShiftClicksBuildKeysInClickOrder)
{
    CATALOGUE catalogue;
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    view.set_column_shown(1001, true);
    // Shown: Status 0, Position 1, Name 2. Clear the keys by a plain click.
    view.toggle_sort(1, false);  // A alone: priority 0
    view.toggle_sort(2, true);   // B: priority 1
    EXPECT_EQ(column_of(view, 1001)->sort_priority, 0);
    EXPECT_EQ(column_of(view, 1004)->sort_priority, 1);
    view.toggle_sort(1, true);  // A flipped, keeps first place
    EXPECT_EQ(column_of(view, 1001)->sort_priority, 0);
    EXPECT_EQ(column_of(view, 1001)->direction, 1);
    // Name is still a key at this point, so the click flips its direction from 0 to 1; for a
    // column that is no key the byte would be kept.
    view.toggle_sort(2, false);  // B alone, flipped
    EXPECT_EQ(sort_ids(view), (std::vector<int16_t>{1004}));
    EXPECT_EQ(column_of(view, 1004)->direction, 1);
}

TEST(TableViewEquality, SortsAndNamesAsideWidthsCount)
{
    CATALOGUE catalogue;
    TABLE_VIEW a, b;
    a.copy_from(catalogue.view);
    b.copy_from(catalogue.view);
    b.name.set("Other");
    // Shown column 1 is Name, not Position: Position is hidden, and the number counts shown
    // columns only.
    b.toggle_sort(1, false);
    EXPECT_TRUE(a.equals(b)) << "views differing only in sort keys and name are equal";
    column_of(b, 1004)->width = -151;
    EXPECT_FALSE(a.equals(b));
    // Copying again restores the width, so the repeat count is the one difference left that equals
    // looks at.
    b.copy_from(catalogue.view);
    b.repeat = 2;
    EXPECT_FALSE(a.equals(b));
}

TEST(TableViewColumns, FilterColumnsAreShown)
{
    CATALOGUE catalogue;
    TABLE_VIEW view;
    view.copy_from(catalogue.view);
    TABLE_FILTER filter;
    // Only the condition on Age is enabled, so Position has to stay hidden.
    for (auto [id, enabled] : {std::pair<int16_t, uint8_t>{1010, 1}, {1001, 0}}) {
        TABLE_FILTER_CONDITION condition;
        condition.field_id = id;
        condition.enabled = enabled;
        filter.add_condition(condition);
    }
    view.show_filter_columns(filter);
    EXPECT_EQ(shown_ids(view), (std::vector<int16_t>{0, 1004, 1010}));
    // These are Age and Team; Team counts although it is hidden.
    EXPECT_EQ(view.count_in_category(1), 2);
}

}  // namespace

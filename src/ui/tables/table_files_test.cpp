/*
 * Round-trips a table's state, views and filters through real files and checks what is left when
 * those files are damaged or cannot be written. A table reads its files when it is made and writes
 * them when it is destroyed, so tests plant bytes before make and inspect files after destroy.
 * Other checks call the read and put functions directly, patching a few bytes of a well-formed
 * image to reach one particular failure. BOX_RECORDER catches the message boxes where their number
 * or text matters; its boxes list is static.
 */
#include "ui/tables/table_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_size_limit_test_support.h"
#include "platform/locked_folder_test_support.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/page_selector.h"
#include "ui/tables/table_test_support.h"

namespace {

namespace fs = std::filesystem;
using table_test::CATALOGUE;
using table_test::TEST_OWNER;
using BYTES = std::vector<uint8_t>;

// The tables made here share the file names list (state), list_views and list_filters, so a second
// table reads what the first one wrote.
class TableFiles : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        gs_grid_row_height = 20;
        folder.set_path("$MYCUSTDATA/tables", true);
    }
    fs::path path_of(const char* name) const { return fs::path(folder.path) / name; }
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    BYTES file_bytes(const char* name) const
    {
        std::ifstream in(path_of(name), std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write_file(const char* name, const BYTES& bytes) const
    {
        std::ofstream out(path_of(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The owner travels as the callback's integer argument and must outlive the table, whose
    // destructor still calls it to write the owner's part of the state.
    TABLE* make(TEST_OWNER* owner, const TABLE_VIEW& catalogue, uint32_t flags = TABLE_PAGE_SELECTOR)
    {
        auto* table = new TABLE(20, 20, 620, 320, catalogue, &TEST_OWNER::callback, reinterpret_cast<intptr_t>(owner),
                                flags, "list", "list_views", "list_filters");
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        return table;
    }
    // Removing the child also deletes the table, and its destructor writes the files. The pointer
    // is dead afterwards, so values to compare are copied out first.
    static void destroy(TABLE* table) { wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false); }

    FOLDER folder;
};

TABLE_VIEW* named_view(const TABLE_VIEW& from, const char* name, int16_t hidden_id)
{
    auto* view = new TABLE_VIEW;
    view->copy_from(from);
    view->name.set(name);
    view->set_column_shown(hidden_id, false);
    return view;
}

TABLE_FILTER* named_filter(const char* name, int16_t field, const char* text)
{
    auto* filter = new TABLE_FILTER;
    filter->name.set(name);
    TABLE_FILTER_CONDITION condition;
    condition.field_id = field;
    condition.type = TABLE_OPERATOR_CONTAINS;
    condition.text.set(text);
    condition.enabled = 1;
    filter->add_condition(condition);
    return filter;
}

TEST_F(TableFiles, TheDestructorsFilesReadBackEqual)
{
    CATALOGUE catalogue(3);
    TEST_OWNER owner;
    owner.records = 100;
    owner.own_data = 4242;
    TABLE* table = make(&owner, catalogue.view);
    // Toggled twice, the sort ends in direction 1. The argument is the column's place from 0 while
    // the check below uses its id, so place 2 comes back as id 3.
    table->current_view.toggle_sort(2, false);
    table->current_view.toggle_sort(2, false);
    table->set_filter(*std::unique_ptr<TABLE_FILTER>(named_filter("", 2, "b")));
    table->saved_views.add(named_view(catalogue.view, "Two", 3));
    // A name holding format directives survives only if no step on the way uses it as a printf
    // format.
    table->saved_views.add(named_view(catalogue.view, "%s%n", 2));
    table->saved_filters.add(named_filter("Smiths", 1, "smith"));
    table->page_selector->set_current_page(2);
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    destroy(table);

    TEST_OWNER second;
    second.records = 100;
    table = make(&second, catalogue.view);
    EXPECT_TRUE(table->current_view.equals(view));
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 3);
    EXPECT_EQ(table->current_view.get_sort_column(0)->direction, 1);
    EXPECT_TRUE(table->current_filter.equals(filter));
    ASSERT_EQ(table->saved_views.count, 2);
    EXPECT_STREQ(static_cast<TABLE_VIEW*>(table->saved_views.get(1))->name.c_str(), "%s%n");
    ASSERT_EQ(table->saved_filters.count, 1);
    EXPECT_STREQ(static_cast<TABLE_FILTER*>(table->saved_filters.get(0))->name.c_str(), "Smiths");
    EXPECT_EQ(table->page_selector->get_current_page(), 2);
    EXPECT_EQ(second.own_data_read, 4242) << "the owner reads its part after the table's";
    ASSERT_FALSE(second.events.empty());
    EXPECT_EQ(second.events.front().event, TABLE_EVENT_READ_STATE);
    destroy(table);
}

// A refused count must leave the list as it was; a bad record must leave the good ones before it.
// The cases use separate file names because a file that did not read whole is moved aside.
TEST_F(TableFiles, AbsurdCountsLeaveTheListsAsTheyWere)
{
    CATALOGUE catalogue(3);
    PTRARRAY views;
    views.delete_callback = delete_client;
    views.add(named_view(catalogue.view, "Kept", 2));

    write_file("claims", {0xff, 0xff, 0xff, 0x7f, 0x01});  // 2^31 - 1 views
    EXPECT_FALSE(read_saved_views(&folder, "claims", &views));
    write_file("negative", {0xff, 0xff, 0xff, 0xff});
    EXPECT_FALSE(read_saved_views(&folder, "negative", &views));
    EXPECT_FALSE(read_saved_views(&folder, "missing", &views));
    ASSERT_EQ(views.count, 1);
    EXPECT_STREQ(static_cast<TABLE_VIEW*>(views.get(0))->name.c_str(), "Kept");

    // Two good views, then one whose column count runs past the end of the
    // file: the two stay.
    MEMORY_DEVICE device;
    PTRARRAY good;
    good.delete_callback = delete_client;
    good.add(named_view(catalogue.view, "A", 2));
    good.add(named_view(catalogue.view, "B", 3));
    good.add(named_view(catalogue.view, "C", 2));
    put_saved_views(&device, good);
    BYTES bytes(device.data(), device.data() + device.size());
    // Counts back over the third view's 50 bytes: version 1, name length 4, the name "C" 1, column
    // count 4, two columns of 9 (one of three is hidden), then 2, 4 and 16. A change to the stored
    // layout changes this sum.
    const size_t third = bytes.size() - (1 + 4 + 1 + 4 + 2 * 9 + 2 + 4 + 16);
    ASSERT_EQ(bytes[third], 1) << "the third view's version";
    // The column count follows 1 version byte, 4 length bytes and 1 name byte, so its low byte is
    // at offset 6.
    bytes[third + 6] = 0xff;  // its column count: 255
    write_file("past_end", bytes);
    EXPECT_FALSE(read_saved_views(&folder, "past_end", &views));
    // "Kept" is gone: once the count is accepted, the records read replace the list, here A and B.
    ASSERT_EQ(views.count, 2);
    EXPECT_STREQ(static_cast<TABLE_VIEW*>(views.get(1))->name.c_str(), "B");

    // A name of 256 characters is refused; the filters before it stay.
    PTRARRAY filters;
    filters.delete_callback = delete_client;
    filters.add(named_filter("ok", 1, "a"));
    filters.add(named_filter(std::string(255, 'x').c_str(), 1, "a"));
    MEMORY_DEVICE filter_device;
    put_saved_filters(&filter_device, filters);
    BYTES filter_bytes(filter_device.data(), filter_device.data() + filter_device.size());
    // Skips the list's count (4), the first filter's version, name length and condition count (9),
    // its name "ok" (2), its condition with a one-letter text (27) and the second filter's version
    // (1): offset 43, the low byte of the second name's length.
    const size_t second_name = 4 + 9 + 2 + 27 + 1;
    ASSERT_EQ(filter_bytes[second_name], 255);
    // The length is stored low byte first, so 0 and 1 read as 0 + 1 * 256.
    filter_bytes[second_name] = 0;
    filter_bytes[second_name + 1] = 1;  // 256
    write_file("long_name", filter_bytes);
    PTRARRAY read;
    read.delete_callback = delete_client;
    EXPECT_FALSE(read_saved_filters(&folder, "long_name", &read));
    ASSERT_EQ(read.count, 1);
    EXPECT_STREQ(static_cast<TABLE_FILTER*>(read.get(0))->name.c_str(), "ok");
}

// The views past the damage are the user's: a table that read its views
// file only in part never writes the shorter list over it.
TEST_F(TableFiles, ADamagedViewsFileIsKeptAsideBeforeTheTableSaves)
{
    CATALOGUE catalogue(3);
    MEMORY_DEVICE device;
    PTRARRAY views;
    views.delete_callback = delete_client;
    for (const char* name : {"A", "B", "C"})
        views.add(named_view(catalogue.view, name, 2));
    put_saved_views(&device, views);
    // Cut to 60 %: the first view is not whole, so none is read.
    BYTES damaged(device.data(), device.data() + device.size() * 6 / 10);
    write_file("list_views", damaged);
    framework_test::BOX_RECORDER recorder;
    TEST_OWNER owner;
    TABLE* table = make(&owner, catalogue.view);
    EXPECT_EQ(table->saved_views.count, 0);
    destroy(table);
    EXPECT_EQ(file_bytes("list_views.damaged"), damaged);
    EXPECT_FALSE(file_bytes("list_views").empty()) << "the table's list is saved under the free name";
    ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u) << "the damage is told once";
    EXPECT_NE(framework_test::BOX_RECORDER::boxes[0].text.find("has been kept as 'list_views.damaged'"),
              std::string::npos)
        << framework_test::BOX_RECORDER::boxes[0].text;

    // Where the damaged file cannot be moved, the table leaves it.
    framework_test::BOX_RECORDER::boxes.clear();
    fs::remove(path_of("list_views.damaged"));
    write_file("list_views", damaged);
    if (!set_folder_locked(folder.path, true))
        GTEST_SKIP() << "no folder here can be made read-only";
    // Made while the folder is locked, because the move aside is tried when the file is read.
    table = make(&owner, catalogue.view);
    // A second table on the same held file is the same damage: told once.
    TEST_OWNER second_owner;
    TABLE* second = make(&second_owner, catalogue.view);
    // Unlocked before the tables go: their destructors could now write, so an unchanged file shows
    // that the tables themselves held back.
    ASSERT_TRUE(set_folder_locked(folder.path, false));
    table->saved_views.add(named_view(catalogue.view, "New", 3));
    destroy(table);
    destroy(second);
    EXPECT_EQ(file_bytes("list_views"), damaged);
    ASSERT_EQ(framework_test::BOX_RECORDER::boxes.size(), 1u);
    EXPECT_NE(framework_test::BOX_RECORDER::boxes[0].text.find("could not keep a copy"), std::string::npos);
}

// A count that reads smaller leaves whole records behind the last one read:
// damage as any other, the file kept aside before the table saves over it.
TEST_F(TableFiles, RecordsPastTheCountAreDamage)
{
    CATALOGUE catalogue(3);
    MEMORY_DEVICE device;
    PTRARRAY views;
    views.delete_callback = delete_client;
    for (const char* name : {"A", "B", "C"})
        views.add(named_view(catalogue.view, name, 2));
    put_saved_views(&device, views);
    BYTES damaged(device.data(), device.data() + device.size());
    damaged[0] ^= 1;  // three views counted as two
    write_file("list_views", damaged);
    TEST_OWNER owner;
    TABLE* table = make(&owner, catalogue.view);
    // The two counted views are good and stay in use; the bytes left behind them are what marks
    // the file as damaged.
    EXPECT_EQ(table->saved_views.count, 2);
    destroy(table);
    EXPECT_EQ(file_bytes("list_views.damaged"), damaged);

    PTRARRAY filters;
    filters.delete_callback = delete_client;
    for (const char* name : {"x", "y", "z"})
        filters.add(named_filter(name, 1, "a"));
    MEMORY_DEVICE filter_device;
    put_saved_filters(&filter_device, filters);
    BYTES filter_bytes(filter_device.data(), filter_device.data() + filter_device.size());
    filter_bytes[0] ^= 1;
    write_file("counted_short", filter_bytes);
    PTRARRAY read;
    read.delete_callback = delete_client;
    EXPECT_FALSE(read_saved_filters(&folder, "counted_short", &read));
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(file_bytes("counted_short.damaged"), filter_bytes);
}

// Whatever the state file holds, the table must come up with the catalogue's three columns and
// with its repeat count and page inside their limits. Bounds are checked here, not exact values.
TEST_F(TableFiles, ADamagedStateFileStillGivesAUsableTable)
{
    CATALOGUE catalogue(3);
    // The second case is a version, the four length bytes of an empty name and a column count of
    // 2^31 - 1. In the third, 0xff 0x7f gives a repeat of 32767 and the closing 0xff 0xff is the
    // page.
    const std::vector<std::pair<const char*, BYTES>> cases = {
        {"garbage", {0x07, 0x01, 0x02}},
        {"a view claiming 2^31 columns", {0x01, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}},
        {"an absurd repeat and page", {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0x7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}},
    };
    for (const auto& [why, bytes] : cases) {
        write_file("list", bytes);
        TEST_OWNER owner;
        owner.records = 50;
        TABLE* table = make(&owner, catalogue.view);
        EXPECT_EQ(table->current_view.shown_count(), 3) << why;
        EXPECT_GE(table->repeat_count(), 1) << why;
        EXPECT_LE(table->repeat_count(), 8) << why;
        ASSERT_NE(table->grid, nullptr) << why;
        // 24 is the catalogue's 3 columns times the largest repeat of 8.
        EXPECT_LE(table->grid->column_count, 24) << why;
        EXPECT_GE(table->page_selector->get_current_page(), 1) << why;
        EXPECT_LE(table->page_selector->get_current_page(), table->page_selector->get_page_count()) << why;
        destroy(table);
    }
}

TEST_F(TableFiles, AFailedWriteKeepsTheEarlierFiles)
{
    CATALOGUE catalogue(3);
    TEST_OWNER owner;
    TABLE* table = make(&owner, catalogue.view);
    table->saved_views.add(named_view(catalogue.view, "Before", 2));
    destroy(table);
    const char* names[] = {"list", "list_views", "list_filters"};
    std::vector<BYTES> before;
    for (const char* name : names)
        before.push_back(file_bytes(name));
    // Without this, a file that was never written would compare equal to itself below, since both
    // reads would be empty.
    ASSERT_FALSE(before[0].empty());

    // On a disk that takes no file beyond 64 bytes every new file is longer.
    const int boxes = run_with_file_size_limit(64, [&] {
        framework_test::BOX_RECORDER recorder;
        TEST_OWNER changed;
        TABLE* again = make(&changed, catalogue.view);
        again->current_view.set_column_shown(2, false);
        // The filters file alone passes the limit: 4 bytes of count, then 44, 44 and 46 bytes for
        // the three filters, 138 in all.
        for (const char* name : {"One", "Two", "Three"}) {
            again->saved_views.add(named_view(catalogue.view, name, 3));
            again->saved_filters.add(named_filter(name, 1, "abcdef"));
        }
        destroy(again);
        return int(framework_test::BOX_RECORDER::boxes.size());
    });
    EXPECT_EQ(boxes, 3) << "each failed file is reported";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(file_bytes(names[i]), before[i]) << names[i];
    for (const auto& entry : fs::directory_iterator(folder.path))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace

/*
 * Checks which records a table filter lets through, how its list of conditions changes under
 * editing, and how it is written to and read back from a device. Evaluation goes through a
 * callback reader: reader_for ties read_field and record_error to a READER_LOG, so a test can see
 * the verdict, the reported messages and the number of field reads. The editing and device tests
 * work on the filter directly and compare its ids and Or flags as plain vectors. Throughout, a
 * condition flagged And starts a group and one flagged Or joins the group before it.
 */
#include "ui/tables/table_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tables/table_filter_evaluate.h"
#include "ui/tables/table_view.h"

namespace {

using BYTES = std::vector<uint8_t>;

// The test owner's record: a name (field 1) and a number (field 2).
struct RECORD {
    const char* name;
    double number;
};

// Reaches both callbacks through the reader's user pointer, so one object gathers the messages and
// the read count of an evaluation.
struct READER_LOG {
    std::vector<std::string> errors;
    int32_t reads = 0;
};

// The return value tells the evaluator which output was filled: the text for field 1, the number
// for field 2. For another id neither output is written, so the caller must look at the kind
// first.
int32_t read_field(const void* record, int16_t field_id, uint8_t, const char** text, double* number, void* user)
{
    auto* log = static_cast<READER_LOG*>(user);
    // Counted before the id is looked at, so a read of an unknown field counts too.
    ++log->reads;
    const auto* r = static_cast<const RECORD*>(record);
    if (field_id == 1) {
        *text = r->name;
        return TABLE_FIELD_TEXT;
    }
    if (field_id == 2) {
        *number = r->number;
        return TABLE_FIELD_NUMBER;
    }
    return TABLE_FIELD_UNKNOWN;
}

void record_error(const char* message, void* user)
{
    static_cast<READER_LOG*>(user)->errors.push_back(message);
}

// The reader keeps the bare pointer to the log, so the log must outlive the evaluation. The
// messages are repeated word for word in the error test below; the unknown-field one ends in a
// space because the id is appended to it, giving "get_id() 77".
TABLE_FIELD_READER reader_for(READER_LOG* log)
{
    TABLE_FIELD_READER reader;
    reader.read = &read_field;
    reader.user = log;
    reader.unknown_field = "LIST::filter - unknown condition.get_id() ";
    reader.no_kind = "LIST::filter - is_string/is_numeric flags not set";
    reader.wrong_number_operator = "LIST::filter - unknown condition.get_type() for is_numeric";
    reader.wrong_text_operator = "LIST::filter - unknown condition.get_type() for is_string";
    reader.report = &record_error;
    return reader;
}

// Both flags are stored as exactly 0 or 1, which the vector comparisons of or_flags and the byte
// checks of the written record count on.
TABLE_FILTER_CONDITION make(int16_t field, uint8_t type, const char* text, double first, double second,
                            bool enabled, bool logical_or)
{
    TABLE_FILTER_CONDITION c;
    c.field_id = field;
    c.type = type;
    c.text.set(text);
    c.first_value = first;
    c.second_value = second;
    c.enabled = enabled ? 1 : 0;
    c.logical_or = logical_or ? 1 : 0;
    return c;
}

// The filter sees the record as an untyped pointer; read_field casts it back to RECORD, so nothing
// but a RECORD may be passed with this reader.
bool passes_one(const TABLE_FILTER_CONDITION& condition, const RECORD& record, READER_LOG* log)
{
    TABLE_FILTER filter;
    filter.add_condition(condition);
    return table_filter_passes(filter, &record, reader_for(log));
}

TEST(TableFilterConditions, OperatorsOnTextsAndNumbers)
{
    // Some rows guard against a near miss. "abab" holds "ab" at 0 as well as at 2, so a search
    // that stops at the first hit would wrongly refuse it. "bc" is shorter than "abc", so an end
    // position worked out by subtraction would be negative. The bounds 80, 60 come in falling
    // order and must still accept 60 to 80 inclusive.
    const struct {
        const char* why;
        int16_t field;
        uint8_t type;
        const char* text;
        double first, second;
        RECORD record;
        bool passes;
    } cases[] = {
        {"Is ignores case", 1, TABLE_OPERATOR_IS, "SMITH", 0, 0, {"smith", 0}, true},
        {"Is needs the whole text", 1, TABLE_OPERATOR_IS, "smit", 0, 0, {"smith", 0}, false},
        {"Is Not ignores case", 1, TABLE_OPERATOR_IS_NOT, "Smith", 0, 0, {"SMITH", 0}, false},
        {"Contains", 1, TABLE_OPERATOR_CONTAINS, "MIT", 0, 0, {"Smith", 0}, true},
        {"Contains misses", 1, TABLE_OPERATOR_CONTAINS, "mitt", 0, 0, {"Smith", 0}, false},
        {"Begins With", 1, TABLE_OPERATOR_BEGINS_WITH, "sm", 0, 0, {"Smith", 0}, true},
        {"Begins With is not Ends With", 1, TABLE_OPERATOR_BEGINS_WITH, "th", 0, 0, {"Smith", 0}, false},
        {"Ends With ab accepts abab", 1, TABLE_OPERATOR_ENDS_WITH, "ab", 0, 0, {"abab", 0}, true},
        {"Ends With abc never accepts bc", 1, TABLE_OPERATOR_ENDS_WITH, "abc", 0, 0, {"bc", 0}, false},
        {"Ends With abc accepts xABC", 1, TABLE_OPERATOR_ENDS_WITH, "abc", 0, 0, {"xABC", 0}, true},
        {"Is on a number", 2, TABLE_OPERATOR_IS, "", 70, 0, {"", 70}, true},
        {"Is Not on a number", 2, TABLE_OPERATOR_IS_NOT, "", 70, 0, {"", 70}, false},
        {"Between 80, 60 accepts 60", 2, TABLE_OPERATOR_IS_BETWEEN, "", 80, 60, {"", 60}, true},
        {"Between 80, 60 accepts 70", 2, TABLE_OPERATOR_IS_BETWEEN, "", 80, 60, {"", 70}, true},
        {"Between 80, 60 accepts 80", 2, TABLE_OPERATOR_IS_BETWEEN, "", 80, 60, {"", 80}, true},
        {"Between 80, 60 refuses 81", 2, TABLE_OPERATOR_IS_BETWEEN, "", 80, 60, {"", 81}, false},
        {"Between 60, 80 refuses 59", 2, TABLE_OPERATOR_IS_BETWEEN, "", 60, 80, {"", 59}, false},
        {"Between equal bounds is equality", 2, TABLE_OPERATOR_IS_BETWEEN, "", 70, 70, {"", 70}, true},
        {"Is At Least includes the bound", 2, TABLE_OPERATOR_IS_AT_LEAST, "", 70, 0, {"", 70}, true},
        {"Is Below excludes the bound", 2, TABLE_OPERATOR_IS_BELOW, "", 70, 0, {"", 70}, false},
        {"Is Below", 2, TABLE_OPERATOR_IS_BELOW, "", 70, 0, {"", 69.5}, true},
    };
    for (const auto& c : cases) {
        // A fresh log for each row keeps a message from one row from failing the next.
        READER_LOG log;
        EXPECT_EQ(passes_one(make(c.field, c.type, c.text, c.first, c.second, true, false), c.record, &log), c.passes)
            << c.why;
        // An operator that fits its field must stay silent even when the record fails the
        // condition.
        EXPECT_TRUE(log.errors.empty()) << c.why;
    }
}

TEST(TableFilterConditions, UnfittingOperatorsAndUnknownFieldsAreReportedAndFail)
{
    // A condition that cannot be evaluated counts as failed, and the evaluation goes on to return
    // a verdict. The unknown field gives two messages in this order: first the id, then the
    // missing kind.
    const struct {
        const char* why;
        int16_t field;
        uint8_t type;
        std::vector<std::string> errors;
    } cases[] = {
        {"Between on a text", 1, TABLE_OPERATOR_IS_BETWEEN,
         {"LIST::filter - unknown condition.get_type() for is_string"}},
        {"Contains on a number", 2, TABLE_OPERATOR_CONTAINS,
         {"LIST::filter - unknown condition.get_type() for is_numeric"}},
        {"no operator chosen", 2, TABLE_OPERATOR_NOT_CHOSEN,
         {"LIST::filter - unknown condition.get_type() for is_numeric"}},
        {"an unknown field", 77, TABLE_OPERATOR_IS,
         {"LIST::filter - unknown condition.get_id() 77", "LIST::filter - is_string/is_numeric flags not set"}},
    };
    for (const auto& c : cases) {
        READER_LOG log;
        // The values are chosen to fit: 1.5 lies between 1 and 2, and "x" contains "x". A false
        // result therefore comes from the operator not suiting the field's kind, not from the
        // values.
        EXPECT_FALSE(passes_one(make(c.field, c.type, "x", 1, 2, true, false), RECORD{"x", 1.5}, &log)) << c.why;
        // The whole list is compared, so an extra, missing or reordered message fails as well.
        EXPECT_EQ(log.errors, c.errors) << c.why;
    }
}

TEST(TableFilterGroups, AndOfOrGroupsWithEarlyStops)
{
    // A: name is "a"; B: number at least 5 (Or); C: name contains "c" (And).
    TABLE_FILTER filter;
    // This accepts names that start with "a", so "ac" and "ab" satisfy it while "bc" and "xc" do
    // not.
    filter.add_condition(make(1, TABLE_OPERATOR_BEGINS_WITH, "a", 0, 0, true, false));
    // The Or joins this condition to the one before, and the And on the next one closes the group:
    // the filter reads (A or B) and C.
    filter.add_condition(make(2, TABLE_OPERATOR_IS_AT_LEAST, "", 5, 0, true, true));
    filter.add_condition(make(1, TABLE_OPERATOR_CONTAINS, "c", 0, 0, true, false));
    // Traced: "ac" passes A, skips B and passes C, 2 reads. "bc" with 9 fails A, passes B and then
    // C, 3 reads. "bc" with 1 fails A and B, so C is not read. "ab" passes A, skips B and fails C,
    // again 2 reads.
    const struct {
        RECORD record;
        bool passes;
        int32_t reads;  // early stops: a satisfied group skips its rest, a failed group ends
    } cases[] = {
        {{"ac", 0}, true, 2},  {{"bc", 9}, true, 3}, {{"bc", 1}, false, 2},
        {{"ab", 9}, false, 2}, {{"xc", 5}, true, 3},
    };
    for (const auto& c : cases) {
        READER_LOG log;
        EXPECT_EQ(table_filter_passes(filter, &c.record, reader_for(&log)), c.passes) << c.record.name;
        // The verdict alone would not show a lost shortcut; the read count does.
        EXPECT_EQ(log.reads, c.reads) << c.record.name;
    }
}

TEST(TableFilterGroups, DisabledConditionsAreSkippedWithTheirConnective)
{
    READER_LOG log;
    TABLE_FILTER filter;
    filter.add_condition(make(1, TABLE_OPERATOR_IS, "nobody", 0, 0, false, false));  // A, disabled
    // With A left out, B stands alone although it is flagged Or. If the disabled A counted as
    // passed, the group would be satisfied before B and the record with 30 would get through.
    filter.add_condition(make(2, TABLE_OPERATOR_IS_BELOW, "", 10, 0, true, true));    // B, "Or"
    const RECORD small{"x", 3}, large{"x", 30};
    EXPECT_TRUE(table_filter_passes(filter, &small, reader_for(&log)));
    EXPECT_FALSE(table_filter_passes(filter, &large, reader_for(&log)));

    // With no enabled condition the filter lets the record pass. The second condition names the
    // unknown field 77, so the empty error list also proves that a disabled condition's field is
    // not read.
    TABLE_FILTER all_off;
    all_off.add_condition(make(1, TABLE_OPERATOR_IS, "nobody", 0, 0, false, false));
    all_off.add_condition(make(77, TABLE_OPERATOR_IS, "nobody", 0, 0, false, true));
    EXPECT_TRUE(table_filter_passes(all_off, &large, reader_for(&log)));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(all_off.count_enabled(), 0);
    EXPECT_EQ(filter.count_enabled(), 1);
}

// Turns the grouping into a plain vector: {0, 0, 1} means condition 1 and (condition 2 or
// condition 3).
std::vector<uint8_t> or_flags(const TABLE_FILTER& filter)
{
    std::vector<uint8_t> flags;
    for (int32_t i = 0; i < filter.condition_count(); ++i)
        flags.push_back(filter.get_condition(i)->logical_or);
    return flags;
}

// Gives the order of the conditions, which the editing tests compare in one step.
std::vector<int16_t> ids(const TABLE_FILTER& filter)
{
    std::vector<int16_t> result;
    for (int32_t i = 0; i < filter.condition_count(); ++i)
        result.push_back(filter.get_condition(i)->field_id);
    return result;
}

// An inserted condition does not keep the flag it came with. At index 0 it takes the flag of the
// condition that was first until then; further on it takes that of the condition before it.
TEST(TableFilterEditing, InsertTakesItsConnectiveFromItsNeighbours)
{
    // In each row the given flag is the opposite of the expected one, so an insert that simply
    // kept it would fail. Third row: the new condition lands between flags 1 and 0 and takes the 1
    // before it.
    const struct {
        const char* why;
        std::vector<uint8_t> before;  // the or flags of conditions 1, 2, ...
        int32_t index;
        uint8_t given;
        std::vector<uint8_t> after;
    } cases[] = {
        {"at 0 before an Or: Or", {1, 0}, 0, 0, {1, 1, 0}},
        {"at 0 before an And: And", {0, 1}, 0, 1, {0, 0, 1}},
        {"in the middle before an And: the one before's", {0, 1, 0}, 2, 0, {0, 1, 1, 0}},
        {"at the end: the last one's", {0, 0}, 2, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TABLE_FILTER filter;
        // Ids count from 1, so 99 cannot be mistaken for one of the conditions already there.
        for (size_t i = 0; i < c.before.size(); ++i)
            filter.add_condition(make(int16_t(i + 1), TABLE_OPERATOR_IS, "", 0, 0, true, c.before[i] != 0));
        TABLE_FILTER_CONDITION inserted = make(99, TABLE_OPERATOR_IS, "", 0, 0, true, c.given != 0);
        TABLE_FILTER_CONDITION* made = filter.insert_condition(&inserted, c.index);
        ASSERT_NE(made, nullptr) << c.why;
        // The returned pointer is the filter's own entry, so a caller can go on editing the
        // condition through it.
        EXPECT_EQ(filter.get_condition(c.index), made) << c.why;
        EXPECT_EQ(made->field_id, 99) << c.why;
        EXPECT_EQ(or_flags(filter), c.after) << c.why;
    }
    TABLE_FILTER filter;
    filter.add_condition(make(1, TABLE_OPERATOR_IS, "", 0, 0, true, false));
    TABLE_FILTER_CONDITION extra = make(2, TABLE_OPERATOR_IS, "", 0, 0, true, false);
    // One condition makes 0 and 1 the valid places. Index 2 gives null, while -1 gives back the
    // caller's own pointer; neither changes the list, as the count shows.
    EXPECT_EQ(filter.insert_condition(&extra, 2), nullptr);
    EXPECT_EQ(filter.insert_condition(&extra, -1), &extra);
    EXPECT_EQ(filter.condition_count(), 1);
}

// The start reads 1 and (2 or 3 or 4). Taking out 2 must leave 1 and (3 or 4). If condition 3 kept
// its Or, it would join the first group and the filter would become 1 or 3 or 4, letting more
// records through.
TEST(TableFilterEditing, RemovingAnAndHandsTheGroupStartOn)
{
    TABLE_FILTER filter;
    filter.add_condition(make(1, TABLE_OPERATOR_IS, "", 0, 0, true, false));
    filter.add_condition(make(2, TABLE_OPERATOR_IS, "", 0, 0, true, false));
    filter.add_condition(make(3, TABLE_OPERATOR_IS, "", 0, 0, true, true));
    filter.add_condition(make(4, TABLE_OPERATOR_IS, "", 0, 0, true, true));
    filter.remove_condition(1);  // an And followed by an Or: the follower becomes And
    EXPECT_EQ(ids(filter), (std::vector<int16_t>{1, 3, 4}));
    EXPECT_EQ(or_flags(filter), (std::vector<uint8_t>{0, 0, 1}));
    filter.remove_condition(2);  // an Or: nothing moves
    EXPECT_EQ(or_flags(filter), (std::vector<uint8_t>{0, 0}));
    // An index past the end is ignored; two conditions are left and stay.
    filter.remove_condition(5);
    EXPECT_EQ(filter.condition_count(), 2);
}

TEST(TableFilterEditing, AddFillsATrailingUnsetConditionAndPruneDropsUnknownFields)
{
    TABLE_FILTER filter;
    filter.add_condition(make(1, TABLE_OPERATOR_IS, "", 0, 0, true, false));
    // A default condition is appended as a placeholder, and the next add overwrites it instead of
    // growing the list. That is why three adds leave the ids 1 and 2.
    filter.add_condition(TABLE_FILTER_CONDITION{});  // unset
    filter.add_condition(make(2, TABLE_OPERATOR_IS, "", 0, 0, true, false));
    EXPECT_EQ(ids(filter), (std::vector<int16_t>{1, 2}));
    TABLE_FILTER_CONDITION found;
    // Returns the index and copies the condition out; a field without a condition gives -1 below.
    EXPECT_EQ(filter.find_condition(2, &found), 1);
    EXPECT_EQ(found.field_id, 2);
    EXPECT_EQ(filter.find_condition_index(9), -1);

    // The view is given no count, so the second column stays at its defaults to end the list.
    TABLE_VIEW_COLUMN columns[2];
    columns[0].init("", "", "Two", 2, 0, 0, 0, 1, -1, -1, 0);
    TABLE_VIEW catalogue("c", columns, nullptr);
    // The catalogue knows only id 2, so the condition on field 1 goes.
    filter.prune_to_view(catalogue);
    EXPECT_EQ(ids(filter), (std::vector<int16_t>{2}));
}

// Two filters can select the same records and still be unequal: equals respects letter case, so a
// change from "Smith" to "smith" counts as an edit, although evaluation ignores case.
TEST(TableFilterEditing, ConditionsDifferingInLetterCaseAreUnequal)
{
    TABLE_FILTER a, b;
    a.add_condition(make(1, TABLE_OPERATOR_IS, "Smith", 0, 0, true, false));
    b.add_condition(make(1, TABLE_OPERATOR_IS, "smith", 0, 0, true, false));
    EXPECT_FALSE(a.equals(b));
    b.get_condition(0)->text.set("Smith");
    // The name takes no part in equals; only the conditions are compared here.
    b.name.set("named differently");
    EXPECT_TRUE(a.equals(b));
    READER_LOG log;
    const RECORD smith{"SMITH", 0};
    EXPECT_TRUE(table_filter_passes(a, &smith, reader_for(&log)));
}

TEST(TableFilterRecords, WrittenAsVersionTwoAndOldConditionsReadBack)
{
    TABLE_FILTER filter;
    filter.name.set("F");
    filter.add_condition(make(1001, TABLE_OPERATOR_CONTAINS, "ab", 1.5, -1, true, true));
    MEMORY_DEVICE device;
    // Asserted, because what follows reads the device's bytes.
    ASSERT_TRUE(filter.put_to_data_device(&device));
    const BYTES written(device.data(), device.data() + device.size());
    const BYTES head{0x01, 0x01, 0, 0, 0, 'F', 0x01, 0, 0, 0, 0x02, 0xe9, 0x03, 0x05, 0x02, 0, 0, 0, 'a', 'b'};
    // After the head come the two values as 8-byte doubles, 16 bytes, and one byte each for the
    // enabled and Or flags. The size is asserted first so that the comparison and the indexes from
    // the end stay within the buffer.
    ASSERT_EQ(written.size(), head.size() + 16 + 2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), written.begin()));
    EXPECT_EQ(written[written.size() - 2], 1);
    EXPECT_EQ(written[written.size() - 1], 1);
    // Writing has moved the position on, so reading needs it back at the start.
    device.seek(0, false);
    TABLE_FILTER read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_TRUE(read.equals(filter));
    // Checked apart, since equals does not look at the name.
    EXPECT_STREQ(read.name.c_str(), "F");

    // A version 1 condition: a 32-bit field id.
    BYTES old{0x01, 0xf2, 0x03, 0, 0, TABLE_OPERATOR_IS_AT_LEAST, 0, 0, 0, 0};
    const double first = 27.5, second = -1.0;
    // The doubles are appended in the machine's own byte order, 8 bytes each, followed by the
    // enabled flag and then the Or flag.
    old.insert(old.end(), reinterpret_cast<const uint8_t*>(&first), reinterpret_cast<const uint8_t*>(&first) + 8);
    old.insert(old.end(), reinterpret_cast<const uint8_t*>(&second), reinterpret_cast<const uint8_t*>(&second) + 8);
    old.push_back(1);
    old.push_back(0);
    MEMORY_DEVICE old_device(old.data(), int32_t(old.size()));
    TABLE_FILTER_CONDITION condition;
    // A condition can be read by itself, without a filter around it. The old id must arrive
    // unchanged in the narrower 16-bit field.
    ASSERT_TRUE(condition.get_from_data_device(&old_device));
    EXPECT_EQ(condition.field_id, 1010);
    EXPECT_EQ(condition.type, TABLE_OPERATOR_IS_AT_LEAST);
    EXPECT_EQ(condition.first_value, 27.5);
    EXPECT_EQ(condition.enabled, 1);
}

TEST(TableFilterRecords, DamagedFiltersKeepTheConditionsReadBeforeTheFault)
{
    TABLE_FILTER filter;
    filter.add_condition(make(1, TABLE_OPERATOR_IS, "a", 0, 0, true, false));
    filter.add_condition(make(2, TABLE_OPERATOR_IS, "b", 0, 0, true, false));
    MEMORY_DEVICE device;
    filter.put_to_data_device(&device);
    BYTES bytes(device.data(), device.data() + device.size());
    // Counted from the end: version 1, id 2, operator 1, text length 4, the text "b" 1, doubles
    // 16, flags 2, together 27 bytes. A longer text in the last condition would move this place.
    bytes[bytes.size() - 27] = 7;  // the second condition's version
    MEMORY_DEVICE damaged(bytes.data(), int32_t(bytes.size()));
    TABLE_FILTER read;
    // The read reports failure yet leaves the first condition in the filter, so a caller that
    // ignores the result still has a usable part.
    EXPECT_FALSE(read.get_from_data_device(&damaged));
    EXPECT_EQ(ids(read), (std::vector<int16_t>{1}));

    const BYTES absurd{0x01, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
    MEMORY_DEVICE absurd_device(absurd.data(), int32_t(absurd.size()));
    // Read into the filter that already holds two conditions, to show that an impossible count is
    // refused before they are dropped.
    EXPECT_FALSE(filter.get_from_data_device(&absurd_device));
    EXPECT_EQ(filter.condition_count(), 2) << "a count past the end allocates nothing and keeps the filter";
}

}  // namespace

namespace {

// The filter dialogs read a table's two filter lists and a filter's
// conditions by index: outside 0 .. count - 1, and in an empty list, they
// find nothing rather than a stray entry.
TEST(TableFilterLookups, IndexesOutsideTheListsFindNothing)
{
    // Both lists get two entries below, so one table of indexes serves for the array of filters
    // and for the conditions of a filter.
    PTRARRAY filters;  // as TABLE::default_filters and saved_filters hold them
    TABLE_FILTER empty_filter;
    struct CASE {
        const char* why;
        int32_t index;
        bool found;
    };
    const CASE cases[] = {{"before the first", -1, false}, {"the first", 0, true}, {"the last", 1, true},
                          {"the count", 2, false},         {"far beyond", 1000, false}};
    EXPECT_EQ(filters.get(0), nullptr) << "an empty list";
    EXPECT_EQ(empty_filter.get_condition(0), nullptr) << "a filter without conditions";
    for (int32_t i = 0; i < 2; ++i) {
        auto* filter = new TABLE_FILTER;
        TABLE_FILTER_CONDITION set;
        // A condition left at its defaults would count as unset, and the second add would fill the
        // first one instead of appending.
        set.field_id = 7;  // set conditions: each one adds
        filter->add_condition(set);
        filter->add_condition(set);
        filters.add(filter);
    }
    const auto* first = static_cast<const TABLE_FILTER*>(filters.get(0));
    for (const CASE& c : cases) {
        EXPECT_EQ(filters.get(c.index) != nullptr, c.found) << c.why;
        // The count is part of the expectation, so a row marked as found needs a condition at that
        // index as well as a filter.
        EXPECT_EQ(first->get_condition(c.index) != nullptr, c.found && first->condition_count() > c.index) << c.why;
    }
    // The test made these filters with new and passes them to nobody else, so it deletes them
    // itself.
    for (int32_t i = 0; i < filters.count; ++i)
        delete static_cast<TABLE_FILTER*>(filters.get(i));

    // A value text set from nothing is empty, not the text before it.
    TABLE_FILTER_CONDITION condition;
    condition.text.set("Veteran");
    condition.text.set(nullptr);
    EXPECT_STREQ(condition.text.c_str(), "");
}

}  // namespace

/*
 * Checks the record book from two sides: what it stores and reads back, and how it enters single
 * performances and reports them. Storage tests write a byte layout by hand or through the book,
 * read it into another book and look at order, counts and bytes consumed. Entry tests go through a
 * fixture that holds one book and the two result flags of the last call. A deliberately simple
 * model, which sorts its whole list after an entry, serves as the reference for hand-picked cases
 * and for long pseudo-random sequences. Equal values and equal days are the recurring theme, since
 * there the order depends on which entry came first.
 */
#include "model/team/record_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/exchange/id_change_map.h"

namespace {

// Takes year, month, day, while set_date_time wants the month before the year; the swap happens
// here, so callers must not reorder their arguments. Minutes and seconds are 0.
CALENDAR_DATE make_date(int year, int month, int day, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_time(month, year, day, hour, 0, 0);
    return date;
}

// A game of 0 means "not given" and becomes person * 100, so person 2 gets game 200. Entries made
// for different persons thus differ in game as well, and two made for the same person without a
// game count as the same performance.
RECORD_ENTRY make_entry(int32_t person, int32_t value, const CALENDAR_DATE& date, int32_t game = 0,
                        int32_t team = 0)
{
    RECORD_ENTRY entry;
    entry.person_id = person;
    entry.team_id = team;
    entry.game_id = game ? game : person * 100;
    entry.value = static_cast<int16_t>(value);
    entry.date = date;
    return entry;
}

// Adds a heap copy that the list then owns. This goes past add_single_game_record, so nothing is
// sorted, merged or cut to 25: the caller must add in the book's order wherever a test relies on
// it.
void put_entry(PTRARRAY* list, const RECORD_ENTRY& entry) { list->add(new RECORD_ENTRY(entry)); }

// Takes a non-const book because put_to_data_device is not const. A failed write is reported, but
// whatever bytes were written are still returned for comparison.
std::vector<uint8_t> bytes_of(RECORD_BOOK& book)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(book.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// The persons in list order, which lets a test state a whole ordering as one vector. Category and
// variant must be in range, since get_list gives null otherwise and the result is used unchecked.
std::vector<int32_t> persons_of(const RECORD_BOOK& book, int category, int variant)
{
    std::vector<int32_t> persons;
    const PTRARRAY* list = book.get_list(category, variant);
    for (int32_t i = 0; i < list->count; ++i)
        persons.push_back(static_cast<const RECORD_ENTRY*>(list->get(i))->person_id);
    return persons;
}

// Builds a stored book by hand: book_ref, then 204 lists, with the given
// entries in the given list slots (group * 6 + slot).
struct STORED_LIST {
    // 0..203; groups 12 and up lie beyond the book's own categories. An index outside the range is
    // never matched, so its entries would not be written.
    int index;
    std::vector<RECORD_ENTRY> entries;
};

// The caller owns the returned device. Slots not named in filled still get a count of 0, because
// the layout has no list numbers and a reader finds a list only by its position.
MEMORY_DEVICE* stored_book(int32_t book_ref, const std::vector<STORED_LIST>& filled)
{
    MEMORY_DEVICE* device = new MEMORY_DEVICE;
    write_long(device, book_ref);
    for (int index = 0; index < 34 * 6; ++index) {
        const STORED_LIST* found = nullptr;
        // The search runs to the end, so of two items with the same index the last one is written.
        for (const STORED_LIST& list : filled)
            if (list.index == index)
                found = &list;
        write_long(device, found ? static_cast<int32_t>(found->entries.size()) : 0);
        if (!found)
            continue;
        for (RECORD_ENTRY entry : found->entries) {
            // The date goes first although it is the last field of the struct. With three longs
            // and a short after it, an entry of 21 bytes leaves 7 for the date.
            entry.date.put_to_data_device(device);
            write_long(device, entry.person_id);
            write_long(device, entry.team_id);
            write_long(device, entry.game_id);
            write_short(device, entry.value);
        }
    }
    // Back to the start, so that a reader begins at book_ref.
    device->seek(0, false);
    return device;
}

TEST(RecordBook, StoredFormRoundTripsAndKeepsOnlyTheBooksLists)
{
    RECORD_BOOK book;
    book.book_ref = 17;
    // The two hits entries go in as 5, then 4, already in the book's order. Reading sorts, so
    // entries added out of order would come back in different places and the byte comparison below
    // would fail.
    put_entry(book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON), make_entry(4, 5, make_date(2014, 6, 2, 19), 77, 3));
    put_entry(book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON), make_entry(9, 4, make_date(2013, 5, 1, 13), 78, 3));
    put_entry(book.get_list(RECORD_PITCHER_STRIKEOUTS, RECORD_PLAYOFFS_EXTRA_INNINGS),
              make_entry(12, 15, make_date(2015, 10, 20, 21), 5, 8));
    std::vector<uint8_t> bytes = bytes_of(book);
    // book_ref, 204 counts, three entries of 21 bytes.
    EXPECT_EQ(bytes.size(), 4u + 204u * 4u + 3u * 21u);

    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    RECORD_BOOK copy;
    put_entry(copy.get_list(RECORD_RUNS, 0), make_entry(1, 1, make_date(2000, 1, 1)));  // replaced by the read
    ASSERT_TRUE(copy.get_from_data_device(&device, 73));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(copy.book_ref, 17);
    // Writing the copy again compares the contents of the 72 lists at once, including those the
    // single checks below do not look at.
    EXPECT_EQ(bytes_of(copy), bytes);
    EXPECT_EQ(copy.get_list(RECORD_RUNS, 0)->count, 0);
    const RECORD_ENTRY* entry = copy.get_entry(RECORD_PITCHER_STRIKEOUTS, RECORD_PLAYOFFS_EXTRA_INNINGS, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->person_id, 12);
    EXPECT_EQ(entry->team_id, 8);
    EXPECT_EQ(entry->game_id, 5);
    EXPECT_EQ(entry->value, 15);
    EXPECT_EQ(entry->date.hour, 21);
}

// The stored doubles list is out of order, and two other lists sit in groups 20 and 33, which the
// book has no place for. Their entries must be read past, or the counts after them would be taken
// from the wrong bytes.
TEST(RecordBook, ReadingSortsListsAndDropsTheUnusedGroups)
{
    CALENDAR_DATE day = make_date(2014, 7, 4, 13);
    std::unique_ptr<MEMORY_DEVICE> device(stored_book(
        3, {{RECORD_DOUBLES * 6 + 1,
             {make_entry(1, 2, make_date(2012, 5, 1)), make_entry(2, 3, make_date(2011, 5, 1)),
              make_entry(3, 2, make_date(2013, 5, 1)), make_entry(4, 2, day), make_entry(5, 2, make_date(2014, 7, 4, 20))}},
            {20 * 6 + 3, {make_entry(6, 9, day)}},
            {33 * 6 + 5, {make_entry(7, 9, day)}},
            // The highest stored last, behind lower ones already in order.
            {RECORD_HITS * 6 + 0,
             {make_entry(11, 5, day), make_entry(12, 4, day), make_entry(13, 3, day), make_entry(14, 1, day),
              make_entry(15, 9, day)}}}));
    RECORD_BOOK book;
    ASSERT_TRUE(book.get_from_data_device(device.get(), 30));
    // Nothing left over shows that the entries of the dropped groups were consumed too.
    EXPECT_EQ(device->remaining(), 0);
    // Highest first; later day first; the same day keeps the stored order.
    EXPECT_EQ(persons_of(book, RECORD_DOUBLES, 1), (std::vector<int32_t>{2, 4, 5, 3, 1}));
    EXPECT_EQ(persons_of(book, RECORD_HITS, 0), (std::vector<int32_t>{15, 11, 12, 13, 14}));
    int32_t total = 0;
    for (const PTRARRAY& list : book.lists)
        total += list.count;
    // Five doubles and five hits; the two entries of groups 20 and 33 are gone.
    EXPECT_EQ(total, 10);
    // Writing gives the unused groups back empty.
    EXPECT_EQ(bytes_of(book).size(), 4u + 204u * 4u + 10u * 21u);
}

// Version 29 is the last one before the lists. The device holds an entry all the same, so stopping
// at byte 4 shows that the version decides and not the data.
TEST(RecordBook, OldVersionReadsOnlyTheReference)
{
    std::unique_ptr<MEMORY_DEVICE> device(
        stored_book(42, {{0, {make_entry(1, 9, make_date(2010, 1, 1))}}}));
    RECORD_BOOK book;
    ASSERT_TRUE(book.get_from_data_device(device.get(), 29));
    EXPECT_EQ(book.book_ref, 42);
    EXPECT_EQ(device->tell(), 4);
    for (const PTRARRAY& list : book.lists)
        EXPECT_EQ(list.count, 0);
}

// The intact layout is book_ref (4 bytes), a count and one entry (25), a second count with its
// entries, then 202 zero counts (808). In the cases that damage something behind the first entry,
// that entry has already been read correctly and must still be discarded.
TEST(RecordBook, DamagedDataFailsAndKeepsNoEntries)
{
    struct CASE {
        const char* what;
        // Count written for the second list.
        int32_t count;
        int32_t cut;  // bytes removed from the end
    };
    const CASE cases[] = {
        {"absurd count", 0x7FFFFFF0, 0},
        {"negative count", -5, 0},
        {"end inside the last count", 2, 2},
        {"end after the second list", 0, 202 * 4},
        {"end inside the first entry", 0, 202 * 4 + 4 + 10},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        MEMORY_DEVICE device;
        write_long(&device, 1);
        write_long(&device, 1);  // first list: one good entry
        RECORD_ENTRY good = make_entry(3, 4, make_date(2012, 4, 4));
        good.date.put_to_data_device(&device);
        write_long(&device, 3);
        write_long(&device, 0);
        write_long(&device, 300);
        write_short(&device, 4);
        write_long(&device, c.count);
        // Entries follow only a plausible count. Behind the absurd and the negative one come just
        // the zero counts, so the reader has to reject the count itself.
        for (int32_t i = 0; i < 2 && c.count > 0 && c.count < 1000; ++i) {
            good.date.put_to_data_device(&device);
            write_long(&device, 5);
            write_long(&device, 0);
            write_long(&device, 500);
            write_short(&device, 2);
        }
        for (int index = 2; index < 204; ++index)
            write_long(&device, 0);
        MEMORY_DEVICE cut(device.data(), device.size() - c.cut);
        RECORD_BOOK book;
        EXPECT_FALSE(book.get_from_data_device(&cut, 73));
        for (const PTRARRAY& list : book.lists)
            EXPECT_EQ(list.count, 0);
    }
}

// The test framework builds a new fixture for each test, so every test starts with an empty book.
class SingleGameRecords : public ::testing::Test {
protected:
    // Performances are set today, for team 11. Without a game the id is derived from the person,
    // so a second call for the same person in the same list replaces the first entry; pass a game
    // to get a separate one.
    bool add(int category, int32_t person, int32_t value, int game_type = RECORD_GAME_TYPE_REGULAR_SEASON,
             int32_t innings = 9, int32_t game = 0)
    {
        RECORD_ENTRY performance = make_entry(person, 0, today, game, 11);
        performance.value = static_cast<int16_t>(value);
        return book.add_single_game_record(category, performance, game_type, innings, &is_record, &is_tie);
    }

    RECORD_BOOK book;
    // Later than the days used to fill lists by hand, so a new entry goes ahead of such entries of
    // equal value.
    CALENDAR_DATE today = make_date(2016, 8, 10, 19);
    // Overwritten by each call of add; check them before the next one.
    bool is_record = false;
    bool is_tie = false;
};

TEST_F(SingleGameRecords, FiveHitsAreAnnouncedFourAreOnlyRecorded)
{
    // Being first in the list and being announced are separate answers: 4 hits lead an empty list,
    // so is_record is true, but they stay below the threshold of 5.
    EXPECT_FALSE(add(RECORD_HITS, 1, 4));
    EXPECT_TRUE(is_record);
    EXPECT_FALSE(is_tie);
    ASSERT_EQ(book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 1);

    EXPECT_TRUE(add(RECORD_HITS, 2, 5));
    EXPECT_TRUE(is_record);
    EXPECT_FALSE(is_tie);
    const RECORD_ENTRY* first = book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0);
    EXPECT_EQ(first->person_id, 2);
    EXPECT_EQ(first->team_id, 11);
    // From make_entry: person 2 * 100.
    EXPECT_EQ(first->game_id, 200);
    EXPECT_EQ(first->date.hour, 19);

    // Third in the list: entered, no record.
    EXPECT_FALSE(add(RECORD_HITS, 3, 3));
    EXPECT_FALSE(is_record);
    EXPECT_EQ(persons_of(book, RECORD_HITS, RECORD_REGULAR_SEASON), (std::vector<int32_t>{2, 1, 3}));
}

TEST_F(SingleGameRecords, GameTypeAndInningsChooseTheList)
{
    struct CASE {
        int game_type;
        int32_t innings;
        int variant;
    };
    // The tenth inning is enough for the extra-innings list. The types 1, 2 and 4 have no list,
    // whatever the innings.
    const CASE cases[] = {{0, 9, 0}, {0, 10, 1}, {3, 9, 2}, {3, 14, 3}, {1, 9, -1}, {2, 12, -1}, {4, 9, -1}};
    int32_t person = 1;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.game_type * 100 + c.innings);
        EXPECT_EQ(get_record_variant(c.game_type, c.innings), c.variant);
        add(RECORD_RUNS, person, 5, c.game_type, c.innings);
        if (c.variant >= 0) {
            EXPECT_EQ(book.get_entry(RECORD_RUNS, c.variant, 0)->person_id, person);
        } else {
            // The case before the first one without a list left is_record true, so false here
            // means the call cleared it rather than left it alone.
            EXPECT_FALSE(is_record);
        }
        ++person;
    }
    int32_t total = 0;
    for (const PTRARRAY& list : book.lists)
        total += list.count;
    EXPECT_EQ(total, 4);  // an exhibition or other game adds nothing
}

// Person and game together identify an entry. Raising 3 to 8 in game 555 leaves one entry, while
// the same 8 in game 556 adds a second.
TEST_F(SingleGameRecords, SamePlayerAndGameUpdatesOneEntry)
{
    add(RECORD_RBI, 7, 3, 0, 9, 555);
    add(RECORD_RBI, 7, 8, 0, 9, 555);
    ASSERT_EQ(book.get_list(RECORD_RBI, 0)->count, 1);
    EXPECT_EQ(book.get_entry(RECORD_RBI, 0, 0)->value, 8);
    add(RECORD_RBI, 7, 8, 0, 9, 556);  // another game is another entry
    EXPECT_EQ(book.get_list(RECORD_RBI, 0)->count, 2);
}

TEST_F(SingleGameRecords, FullListKeepsTwentyFiveBest)
{
    PTRARRAY* list = book.get_list(RECORD_HOME_RUNS, 0);
    for (int32_t i = 0; i < 25; ++i) {
        // 15 entries above 3, then ten 3s from older to newer days.
        int32_t value = i < 15 ? 10 - i / 3 : 3;
        // Persons 1 to 15 get the values 10 down to 6, three of each. Persons 16 to 25 get 3 on 13
        // May back to 4 May, so the list is in the book's order and person 25 is last.
        put_entry(list, make_entry(i + 1, value, make_date(2010, 5, 28 - i)));
    }
    // Below the last value of a full list: not entered at all.
    EXPECT_FALSE(add(RECORD_HOME_RUNS, 90, 2));
    EXPECT_EQ(list->count, 25);
    EXPECT_EQ(persons_of(book, RECORD_HOME_RUNS, 0).back(), 25);

    // Equal to the last value but on a later day, so it enters at place 15, behind the fifteen
    // higher values, and the list is cut back to 25 from the end.
    EXPECT_FALSE(add(RECORD_HOME_RUNS, 91, 3));
    EXPECT_FALSE(is_record);
    ASSERT_EQ(list->count, 25);
    std::vector<int32_t> persons = persons_of(book, RECORD_HOME_RUNS, 0);
    // The new 3 (today) leads the 3s; the oldest 3 (person 25, 4 May) is gone.
    EXPECT_EQ(persons[15], 91);
    EXPECT_EQ(persons[16], 16);
    EXPECT_EQ(std::count(persons.begin(), persons.end(), 25), 0);
    EXPECT_EQ(persons.back(), 24);
}

TEST_F(SingleGameRecords, TiesAndThresholds)
{
    // A tie of the first value is a record and a tie, also when entered
    // behind it; at bats are not announced when tied.
    EXPECT_TRUE(add(RECORD_AT_BATS, 1, 8));
    // Same value and same day as person 1, so it stands second in the list and still counts as a
    // record.
    EXPECT_FALSE(add(RECORD_AT_BATS, 2, 8));
    EXPECT_TRUE(is_record);
    EXPECT_TRUE(is_tie);
    EXPECT_TRUE(add(RECORD_TRIPLES, 1, 2));
    EXPECT_TRUE(add(RECORD_TRIPLES, 2, 2));
    EXPECT_TRUE(is_record);
    EXPECT_TRUE(is_tie);

    // Indexed by RECORD_CATEGORY; the 0 at place 7 is stolen bases.
    const int thresholds[RECORD_BOOK_CATEGORIES] = {8, 5, 4, 3, 2, 3, 7, 0, 4, 5, 8, 12};
    for (int category = 0; category < RECORD_BOOK_CATEGORIES; ++category) {
        SCOPED_TRACE(category);
        EXPECT_EQ(get_record_announce_threshold(category), thresholds[category]);
        if (thresholds[category] == 0) {
            // Even 200 stolen bases are not announced, though they are first in their list.
            EXPECT_FALSE(add(category, 10, 200, 3));
            EXPECT_TRUE(is_record);
            continue;
        }
        // Playoff lists are still empty: the first entry is always a record.
        EXPECT_FALSE(add(category, 10, thresholds[category] - 1, 3));
        EXPECT_TRUE(is_record);
        // One more than the entry before it, so this is a clear new first and not a tie.
        EXPECT_TRUE(add(category, 11, thresholds[category], 3));
    }
    EXPECT_EQ(get_record_announce_threshold(12), 0);
}

// The book as a full stable sort after every entry keeps it: highest value
// first, on equal values the later day first, entries of one day in the
// order they came; the entry of the same player and game is raised in
// place; beyond 25 entries the last go.
struct SORTED_BOOK_LIST {
    // Best first, at most 25 after add returns.
    std::vector<RECORD_ENTRY> entries;
    // Answers for the last add, matching is_record and is_tie of the book.
    bool record = false;
    bool tie = false;

    // A strict order, as stable_sort requires: two entries with the same value and equal dates are
    // neither before the other, so the sort leaves them in their order of arrival.
    static bool before(const RECORD_ENTRY& x, const RECORD_ENTRY& y)
    {
        if (x.value != y.value)
            return x.value > y.value;
        return x.date.is_later_than(y.date) && !x.date.equals(y.date);
    }

    void add(const RECORD_ENTRY& performance)
    {
        record = tie = false;
        // Only a strictly lower value is turned away early. An equal one has to be sorted in,
        // since its day decides whether it stays. The test comes before the search, so a player's
        // existing entry also remains as it was when the new value is too low.
        if (entries.size() >= RECORD_BOOK_LIST_LENGTH && performance.value < entries.back().value)
            return;
        size_t at = entries.size();
        // Stops at the first match, because at then no longer equals the size.
        for (size_t i = 0; i < entries.size() && at == entries.size(); ++i)
            if (entries[i].person_id == performance.person_id && entries[i].game_id == performance.game_id)
                at = i;
        if (at == entries.size())
            entries.push_back(performance);
        else
            entries[at] = performance;
        // Told apart by a mark no entry of the test carries.
        const int32_t mark = entries[at].team_id;
        // The sort moves the entry, so the mark is what finds it again. This needs performances
        // whose team_id is never -1.
        entries[at].team_id = -1;
        std::stable_sort(entries.begin(), entries.end(), before);
        if (entries[0].team_id == -1) {
            record = true;
            // First and followed by the same value: the entry overtook the former leader by its
            // later day.
            tie = entries.size() > 1 && entries[1].value == performance.value;
        } else if (entries[0].value == performance.value) {
            record = tie = true;
        }
        for (RECORD_ENTRY& entry : entries)
            if (entry.team_id == -1)
                entry.team_id = mark;
        // Cut only after the flags are set. A performance that equals the first value but lands in
        // place 26 is therefore still a record and a tie.
        if (entries.size() > RECORD_BOOK_LIST_LENGTH)
            entries.resize(RECORD_BOOK_LIST_LENGTH);
    }
};

void expect_same_list(const PTRARRAY* list, const std::vector<RECORD_ENTRY>& expected)
{
    // A differing count ends this helper at once, which keeps the loop from indexing past
    // expected. It does not end the calling test.
    ASSERT_EQ(list->count, static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < list->count; ++i) {
        SCOPED_TRACE(i);
        const auto* entry = static_cast<const RECORD_ENTRY*>(list->get(i));
        EXPECT_EQ(entry->person_id, expected[size_t(i)].person_id);
        EXPECT_EQ(entry->game_id, expected[size_t(i)].game_id);
        EXPECT_EQ(entry->team_id, expected[size_t(i)].team_id);
        EXPECT_EQ(entry->value, expected[size_t(i)].value);
        EXPECT_TRUE(entry->date.equals(expected[size_t(i)].date));
        // Checked apart from the date, since two entries of one day may differ only in the hour.
        EXPECT_EQ(entry->date.hour, expected[size_t(i)].date.hour);
    }
}

TEST(RecordBook, EntersAsAFullSortWouldKeepTheList)
{
    // A full list of 25: values 9 down to 5, five of each, the later day
    // first within a value, two of them on one day at different hours.
    auto full_list = [] {
        std::vector<RECORD_ENTRY> entries;
        for (int32_t i = 0; i < 25; ++i)
            entries.push_back(make_entry(i + 1, 9 - i / 5, make_date(2015, 6, 28 - i % 5, i % 5 == 4 ? 20 : 12),
                                         1000 + i, 7));
        // Persons 24 and 25 now both have a 5 on 25 June, at 12 and 13 hours.
        entries[24].date = entries[23].date;  // the last two share a day
        entries[24].date.hour = 13;
        return entries;
    };
    struct CASE {
        const char* name;
        bool full;
        RECORD_ENTRY performance;
    };
    const CALENDAR_DATE later = make_date(2016, 5, 1, 19);
    const CASE cases[] = {
        {"empty list", false, make_entry(50, 3, later, 1, 4)},
        {"below the last of a full list", true, make_entry(50, 4, later, 1, 4)},
        {"the last value on a later day", true, make_entry(50, 5, later, 1, 4)},
        {"the last value on the last entry's day", true, make_entry(50, 5, make_date(2015, 6, 25, 21), 1, 4)},
        {"the last value on an earlier day", true, make_entry(50, 5, make_date(2015, 6, 1, 21), 1, 4)},
        {"between two values", true, make_entry(50, 7, later, 1, 4)},
        {"a tie of the first", true, make_entry(50, 9, later, 1, 4)},
        {"a tie of the first on an earlier day", true, make_entry(50, 9, make_date(2014, 1, 1), 1, 4)},
        {"a new first", true, make_entry(50, 12, later, 1, 4)},
        {"the last entry raised to a tie of the first", true, make_entry(25, 9, make_date(2015, 6, 25, 13), 1024, 7)},
        {"a middle entry raised by one", true, make_entry(12, 8, make_date(2015, 6, 27, 12), 1011, 7)},
        {"the first entry raised", true, make_entry(1, 10, make_date(2015, 6, 28, 12), 1000, 7)},
        {"the same player in another game", true, make_entry(12, 7, later, 1, 7)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        RECORD_BOOK book;
        SORTED_BOOK_LIST sorted;
        if (c.full) {
            for (const RECORD_ENTRY& entry : full_list())
                put_entry(book.get_list(RECORD_RBI, 0), entry);
            sorted.entries = full_list();
        }
        // Both start true, so an expected false has to come from the call.
        bool is_record = true, is_tie = true;
        book.add_single_game_record(RECORD_RBI, c.performance, RECORD_GAME_TYPE_REGULAR_SEASON, 9, &is_record,
                                    &is_tie);
        sorted.add(c.performance);
        EXPECT_EQ(is_record, sorted.record);
        EXPECT_EQ(is_tie, sorted.tie);
        expect_same_list(book.get_list(RECORD_RBI, 0), sorted.entries);
    }
}

TEST(RecordBook, ReadingPutsAnyStoredOrderAsAStableSortWould)
{
    // Lists stored in any order, with ties of value and of day at every
    // place: read back, each is in the order a stable sort of the stored
    // order gives.
    uint32_t state = 4242;
    // A fixed seed makes the sequence the same on each run, so a failing round can be repeated.
    // The unsigned product wraps by definition, and the shift drops the low bits, which repeat
    // after short periods in such a generator.
    auto draw = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<RECORD_ENTRY> stored;
        const int length = 1 + int(draw(25));
        // Persons are numbered by stored position, which makes any swap of two equal entries
        // visible.
        for (int i = 0; i < length; ++i)
            stored.push_back(make_entry(i + 1, int32_t(draw(4)),
                                        make_date(2015, 5, 1 + int(draw(3)), 12 + int(draw(3))), 100 + i, i % 3));
        std::unique_ptr<MEMORY_DEVICE> device(stored_book(1, {{RECORD_HITS * 6, stored}}));
        RECORD_BOOK book;
        ASSERT_TRUE(book.get_from_data_device(device.get(), RECORD_BOOK_LISTS_VERSION));
        std::vector<RECORD_ENTRY> sorted = stored;
        std::stable_sort(sorted.begin(), sorted.end(), SORTED_BOOK_LIST::before);
        expect_same_list(book.get_list(RECORD_HITS, 0), sorted);
        // Ends at the first bad round instead of reporting the same trouble up to 200 times.
        if (HasFailure())
            return;
    }
}

TEST(RecordBook, ASeasonOfEntriesKeepsTheListAsAFullSortWould)
{
    // Few values, days and players: ties of value and day at every place,
    // players raising their entry of a game, and a list full most of the way.
    RECORD_BOOK book;
    SORTED_BOOK_LIST sorted;
    uint32_t state = 12345;
    auto draw = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        // 30 persons and 8 games give 240 pairs over 4000 steps, so pairs recur, and a new value
        // may be higher or lower than the one in the list.
        const int32_t person = int32_t(draw(30)) + 1;
        const int32_t game = int32_t(draw(8)) + 1;
        RECORD_ENTRY performance =
            make_entry(person, int32_t(draw(7)), make_date(2015, 4 + int(draw(3)), 1 + int(draw(3)), 12 + int(draw(3))),
                       game, person % 3);
        bool is_record = false, is_tie = false;
        const bool announced = book.add_single_game_record(RECORD_RUNS, performance, RECORD_GAME_TYPE_REGULAR_SEASON,
                                                           9, &is_record, &is_tie);
        sorted.add(performance);
        ASSERT_EQ(is_record, sorted.record);
        ASSERT_EQ(is_tie, sorted.tie);
        // 4 is the threshold of runs. Ties are announced here as well, unlike at bats.
        ASSERT_EQ(announced, sorted.record && performance.value >= 4);
        expect_same_list(book.get_list(RECORD_RUNS, 0), sorted.entries);
        // Needed because a failed ASSERT inside expect_same_list returns only from that helper;
        // without this the later steps would run on lists that already differ.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TEST(RecordBook, RemapIdsRenumbersPersonsAndTeams)
{
    RECORD_BOOK book;
    put_entry(book.get_list(RECORD_HITS, 0), make_entry(5, 3, make_date(2011, 1, 1), 1, 2));
    put_entry(book.get_list(RECORD_BATTER_WALKS, 3), make_entry(6, 2, make_date(2011, 1, 1), 1, 0));
    put_entry(book.get_list(RECORD_BATTER_WALKS, 3), make_entry(9, 1, make_date(2011, 1, 1), 1, 4));
    ID_CHANGE_MAP map;
    // The new id comes first, then the old one: person 5 becomes 1.
    map.add_pair(ID_KIND_PLAYER, 1, 5);
    map.add_pair(ID_KIND_PLAYER, 7, 5);  // the first pair decides
    map.add_pair(ID_KIND_PLAYER, 2, 6);
    // Players and teams are looked up separately, so team 2 becomes 20 although 2 is also a new
    // player id.
    map.add_pair(ID_KIND_TEAM, 20, 2);
    map.add_pair(ID_KIND_TEAM, 30, 0);  // 0 stays 0
    book.remap_ids(&map);
    const RECORD_ENTRY* a = book.get_entry(RECORD_HITS, 0, 0);
    const RECORD_ENTRY* b = book.get_entry(RECORD_BATTER_WALKS, 3, 0);
    const RECORD_ENTRY* c = book.get_entry(RECORD_BATTER_WALKS, 3, 1);
    EXPECT_EQ(a->person_id, 1);
    EXPECT_EQ(a->team_id, 20);
    EXPECT_EQ(b->person_id, 2);
    EXPECT_EQ(b->team_id, 0);
    EXPECT_EQ(c->person_id, 9);  // unknown ids keep their values
    EXPECT_EQ(c->team_id, 4);
    // Game ids are not renumbered.
    EXPECT_EQ(a->game_id, 1);

    // Deletes the entries that a, b and c point to, so they must not be used from here on.
    book.clear();
    for (const PTRARRAY& list : book.lists)
        EXPECT_EQ(list.count, 0);
}

}  // namespace

namespace {

TEST(RecordBook, TheEntryOrderIsAListComparatorOfValueThenDay)
{
    const RECORD_ENTRY high = make_entry(1, 9, make_date(2015, 6, 1, 12), 1, 4);
    // Later than high but with a lower value, so the first case shows that the value outranks the
    // day.
    const RECORD_ENTRY low_late = make_entry(2, 8, make_date(2015, 6, 20, 12), 2, 4);
    const RECORD_ENTRY low_early = make_entry(3, 8, make_date(2015, 6, 3, 20), 3, 4);
    const RECORD_ENTRY low_early_morning = make_entry(4, 8, make_date(2015, 6, 3, 9), 4, 4);
    // The flag is passed by address; null gives the plain order.
    int32_t reversed = 1;
    struct CASE {
        const RECORD_ENTRY* a;
        const RECORD_ENTRY* b;
        // Expected result without a flag. The exact -1, 0 or 1 is compared, not just the sign.
        int flag0;
    };
    const CASE cases[] = {
        {&high, &low_late, -1},
        {&low_late, &low_early, -1},
        {&low_early, &low_early_morning, 0},  // the hour is no key
        {&low_early, &high, 1},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(compare_record_entries(c.a, c.b, nullptr), c.flag0);
        // Swapping the arguments must negate the result, or sorts could give an order that depends
        // on which entry is compared first. A 0 stays 0 here and with the reversing flag.
        EXPECT_EQ(compare_record_entries(c.b, c.a, nullptr), -c.flag0);
        EXPECT_EQ(compare_record_entries(c.a, c.b, &reversed), -c.flag0);
    }
}

}  // namespace

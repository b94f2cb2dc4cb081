#include "platform/counted_ptrarray.h"

#include <gtest/gtest.h>

#include <new>

namespace {

int a = 1, b = 2;

// Every read leaves the stamp and the count of changes alone.
TEST(CountedPtrarray, ReadsAreNotCounted)
{
    COUNTED_PTRARRAY list(10);
    list.edit().add(&a);
    list.edit().add(&b);
    const uint64_t stamp = list.stamp();
    const uint64_t changes = COUNTED_PTRARRAY::changes();
    const COUNTED_PTRARRAY& read = list;
    const PTRARRAY& as_list = read;
    EXPECT_EQ(read.count(), 2);
    EXPECT_EQ(read.get(0), &a);
    EXPECT_EQ(read.get(2), nullptr);
    EXPECT_EQ(read.data()[1], &b);
    EXPECT_EQ(as_list.count, 2);
    EXPECT_EQ(&read.list(), &as_list);
    EXPECT_EQ(list.stamp(), stamp);
    EXPECT_EQ(COUNTED_PTRARRAY::changes(), changes);
}

// Each kind of write gives the list a stamp no list held before; a change
// whose writer reports nothing changed keeps the stamp.
TEST(CountedPtrarray, EachWriteTakesANewStamp)
{
    COUNTED_PTRARRAY list(10);
    COUNTED_PTRARRAY other(10);
    EXPECT_NE(list.stamp(), other.stamp());
    struct CASE {
        const char* what;
        void (*write)(COUNTED_PTRARRAY&);
        bool counted;
    };
    const CASE cases[] = {
        {"an add", [](COUNTED_PTRARRAY& l) { l.edit().add(&a); }, true},
        {"a removal", [](COUNTED_PTRARRAY& l) { l.edit().remove_at(0); }, true},
        {"an emptying", [](COUNTED_PTRARRAY& l) { l.edit().remove_all(); }, true},
        {"a place written", [](COUNTED_PTRARRAY& l) { l.edit().data[0] = &b; }, true},
        {"a change that changed something",
         [](COUNTED_PTRARRAY& l) { l.change([](PTRARRAY& p) { return p.add(&b); }); }, true},
        {"a change that changed nothing", [](COUNTED_PTRARRAY& l) { l.change([](PTRARRAY&) { return false; }); },
         false},
    };
    list.edit().add(&a);
    for (const CASE& c : cases) {
        const uint64_t before = list.stamp();
        const uint64_t changes = COUNTED_PTRARRAY::changes();
        c.write(list);
        if (c.counted) {
            EXPECT_GT(list.stamp(), changes) << c.what << ": a stamp no list held";
            EXPECT_EQ(COUNTED_PTRARRAY::changes(), changes + 1) << c.what;
        } else {
            EXPECT_EQ(list.stamp(), before) << c.what;
            EXPECT_EQ(COUNTED_PTRARRAY::changes(), changes) << c.what;
        }
        if (list.count() == 0)
            list.edit().add(&a);
    }
}

// A list made where a destroyed one lay does not take its stamp, so an
// answer kept for the old list is not served for the new one.
TEST(CountedPtrarray, AListMadeInPlaceOfAnotherHasItsOwnStamp)
{
    alignas(COUNTED_PTRARRAY) unsigned char place[sizeof(COUNTED_PTRARRAY)];
    auto* first = new (place) COUNTED_PTRARRAY(10);
    first->edit().add(&a);
    const uint64_t kept = first->stamp();
    first->~COUNTED_PTRARRAY();
    auto* second = new (place) COUNTED_PTRARRAY(10);
    second->edit().add(&a);
    EXPECT_NE(second->stamp(), kept);
    second->~COUNTED_PTRARRAY();
}

}  // namespace

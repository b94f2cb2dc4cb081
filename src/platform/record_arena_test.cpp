#include "platform/record_arena.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

uintptr_t address(const void* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

TEST(RecordArena, SlotsAreWholeCacheLinesApartInAlignedChunksAndNeverOverlap)
{
    if (!RECORD_ARENA::MAPS_CHUNKS)
        GTEST_SKIP() << "records stay on the ordinary heap in this build";
    // 100-byte records take two cache lines each; 2 MB chunks of 100 KB
    // slots hold twenty, so thirty slots need a second chunk.
    struct CASE {
        size_t record;
        size_t slot;
        int32_t count;
        int32_t chunks;
    };
    for (const CASE c : {CASE{100, 128, 30, 1}, CASE{4984, 4992, 500, 2}, CASE{100 * 1024, 100 * 1024, 30, 2}}) {
        SCOPED_TRACE(c.record);
        RECORD_ARENA arena(c.record, RECORD_ARENA::LARGE_PAGE);
        EXPECT_EQ(arena.slot_size(), c.slot);
        std::vector<char*> slots;
        for (int32_t i = 0; i < c.count; ++i) {
            auto* slot = static_cast<char*>(arena.take(c.record));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(address(slot) % 64, 0u);
            EXPECT_TRUE(arena.holds(slot));
            std::memset(slot, i & 0xff, c.record);
            slots.push_back(slot);
            if (i == 0) {
                EXPECT_EQ(address(slot) % RECORD_ARENA::LARGE_PAGE, 0u);  // the first slot starts its chunk
            }
        }
        EXPECT_EQ(arena.chunk_count(), c.chunks);
        // Every record still holds what was written to it: no slot overlaps
        // another.
        for (int32_t i = 0; i < c.count; ++i)
            EXPECT_TRUE(std::all_of(slots[size_t(i)], slots[size_t(i)] + c.record,
                                    [&](char b) { return b == char(i & 0xff); }))
                << i;
        std::sort(slots.begin(), slots.end());
        for (size_t i = 1; i < slots.size(); ++i)
            EXPECT_GE(size_t(slots[i] - slots[i - 1]), c.slot);
        for (char* slot : slots)
            arena.give_back(slot);
    }
}

TEST(RecordArena, GivenBackSlotsAreTakenAgainBeforeNewOnes)
{
    if (!RECORD_ARENA::MAPS_CHUNKS)
        GTEST_SKIP() << "records stay on the ordinary heap in this build";
    RECORD_ARENA arena(200, RECORD_ARENA::LARGE_PAGE);
    void* a = arena.take(200);
    void* b = arena.take(200);
    void* c = arena.take(200);
    arena.give_back(b);
    arena.give_back(a);
    EXPECT_EQ(arena.take(200), a);
    EXPECT_EQ(arena.take(200), b);
    void* fresh = arena.take(200);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
    arena.give_back(nullptr);  // nothing
    EXPECT_EQ(arena.chunk_count(), 1);
}

TEST(RecordArena, AskLargerThanTheSlotGoesToTheOrdinaryHeap)
{
    if (!RECORD_ARENA::MAPS_CHUNKS)
        GTEST_SKIP() << "records stay on the ordinary heap in this build";
    // A record of a class derived from the arena's kind is larger than its
    // slot: it must neither overrun the slot nor be taken for one when given
    // back.
    RECORD_ARENA arena(256, RECORD_ARENA::LARGE_PAGE);
    auto* large = static_cast<char*>(arena.take(1000));
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(arena.holds(large));
    std::memset(large, 7, 1000);
    arena.give_back(large);
    void* slot = arena.take(256);
    EXPECT_TRUE(arena.holds(slot));
    void* next = arena.take(256);
    EXPECT_NE(next, large);
    EXPECT_EQ(address(next) - address(slot), 256u);
}

// The address space the process uses now, in bytes.
size_t mapped_bytes()
{
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return size_t(pages) * size_t(sysconf(_SC_PAGESIZE));
}

TEST(RecordArena, RecordsComeFromTheOrdinaryHeapWhenNoChunkCanBeMapped)
{
    // In a child whose address space is capped just above what it uses, the
    // chunk cannot be mapped; the records still come, from the heap, and go
    // back to it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RECORD_ARENA arena(1000, 64 * RECORD_ARENA::LARGE_PAGE);
        const rlim_t cap = rlim_t(mapped_bytes() + (size_t(4) << 20));
        const rlimit limit{cap, cap};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(10);
        std::vector<void*> records;
        for (int i = 0; i < 20; ++i) {
            void* record = arena.take_or_null(1000);
            if (!record)
                _exit(11);
            if (arena.holds(record))
                _exit(12);
            std::memset(record, 1, 1000);
            records.push_back(record);
        }
        if (arena.chunk_count() != 0)
            _exit(13);
        for (void* record : records)
            arena.give_back(record);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

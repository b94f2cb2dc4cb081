#pragma once
// A club's roster lists, read as the table of player ids they always were,
// whose every write is counted. Kept answers drawn from a list (the places
// of its players, the payroll's reads) check a stamp instead of comparing
// the whole list with a copy of it.
//
// A write that changes a slot, or may (a list handed out for writing, a
// record stream, a record made), gives the list and the club a new stamp
// from one serial shared by every club, so a stamp names one content of one
// list for good: a club made where a destroyed one lay starts from a stamp
// no kept answer holds. A slot written as it stood is not counted, nor is a
// change() whose writer reports it changed nothing.
//
// A list handed out by edit() is counted as it is handed out: keep the
// reference to the write itself, never across a kept answer's check.
//
// A list cleared and filled again, or walked and changed slot by slot, is
// written under a REWRITE: left as it stood when the rewrite began, it gets
// its stamp back, and the answers kept for that content stand again (the
// stamps handed out meanwhile are never seen again).

#include <cstdint>
#include <cstring>

template <int LISTS, int SLOTS>
class ROSTER_LIST_TABLE {
public:
    using ROW = int32_t[SLOTS];

    ROSTER_LIST_TABLE() { stamp_all(); }
    // A copy would be a second record with the same stamps: none is made.
    ROSTER_LIST_TABLE(const ROSTER_LIST_TABLE&) = delete;
    ROSTER_LIST_TABLE& operator=(const ROSTER_LIST_TABLE&) = delete;

    // ---- Reads, as of the table ---------------------------------------------
    const ROW& operator[](int list) const { return lists_[list]; }
    const ROW* begin() const { return lists_; }
    const ROW* end() const { return lists_ + LISTS; }
    static constexpr int size() { return LISTS; }

    // ---- Writes --------------------------------------------------------------
    // One slot; counted only when the id differs from the one there.
    void set(int list, int slot, int32_t id)
    {
        if (lists_[list][slot] != id) {
            lists_[list][slot] = id;
            stamp(list);
        }
    }
    // The list for writing, counted as changed.
    ROW& edit(int list)
    {
        stamp(list);
        return lists_[list];
    }
    // Every list for writing (a record stream, a renumbering), counted.
    ROW (&edit_all())[LISTS]
    {
        stamp_all();
        return lists_;
    }
    // write(row) changes the list and returns whether it changed anything;
    // counted only when it did.
    template <typename WRITE>
    bool change(int list, WRITE write)
    {
        const bool changed = write(lists_[list]);
        if (changed)
            stamp(list);
        return changed;
    }

    class REWRITE {
    public:
        REWRITE(ROSTER_LIST_TABLE& table, int list) : table_(table), list_(list), stamp_(table.stamps_[list])
        {
            std::memcpy(was_, table.lists_[list], sizeof was_);
        }
        ~REWRITE()
        {
            if (std::memcmp(was_, table_.lists_[list_], sizeof was_) == 0)
                table_.stamps_[list_] = stamp_;
        }
        REWRITE(const REWRITE&) = delete;
        REWRITE& operator=(const REWRITE&) = delete;

    private:
        ROSTER_LIST_TABLE& table_;
        const int list_;
        const uint64_t stamp_;
        int32_t was_[SLOTS];
    };

    // ---- Stamps ----------------------------------------------------------------
    // The same stamp, the same content.
    uint64_t list_stamp(int list) const { return stamps_[list]; }
    // The stamp of the club's last written list.
    uint64_t club_stamp() const { return club_stamp_; }
    // How many writes there have been to any club's lists.
    static uint64_t changes() { return serial_; }

private:
    void stamp(int list) { stamps_[list] = club_stamp_ = ++serial_; }
    void stamp_all()
    {
        for (int list = 0; list < LISTS; ++list)
            stamp(list);
    }

    int32_t lists_[LISTS][SLOTS] = {};
    uint64_t stamps_[LISTS] = {};
    uint64_t club_stamp_ = 0;
    inline static uint64_t serial_ = 0;
};

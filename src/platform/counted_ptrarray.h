#pragma once
// A list of pointers read as the PTRARRAY it holds, whose every write is
// counted, so that an answer kept from the list checks a stamp instead of
// comparing the whole list with a copy of it.
//
// Every write gives the list a new stamp from one serial shared by every
// such list, so a stamp names one content of one list for good: a list made
// where a destroyed one lay starts from a stamp no kept answer holds. The
// same stamp means the same content; a new stamp may still hold the content
// it held before (a writer that may have changed nothing is counted).
//
// The reads hand out the elements as constants; the list handed out by
// edit() is counted as it is handed out: keep the reference to the write
// itself, never across a kept answer's check.

#include <cstdint>

#include "platform/ptrarray.h"

class COUNTED_PTRARRAY {
public:
    explicit COUNTED_PTRARRAY(int16_t grow_step = 10, int32_t initial_size = 0) : list_(grow_step, initial_size)
    {
        stamp_ = ++serial_;
    }
    // A copy would be a second list with the same stamp: none is made.
    COUNTED_PTRARRAY(const COUNTED_PTRARRAY&) = delete;
    COUNTED_PTRARRAY& operator=(const COUNTED_PTRARRAY&) = delete;

    // ---- Reads, as of the list ---------------------------------------------
    const PTRARRAY& list() const { return list_; }
    operator const PTRARRAY&() const { return list_; }
    void* get(int32_t index) const { return list_.get(index); }
    int32_t count() const { return list_.count; }
    void* const* data() const { return list_.data; }

    // ---- Writes --------------------------------------------------------------
    // The list for writing, counted as changed.
    PTRARRAY& edit()
    {
        stamp_ = ++serial_;
        return list_;
    }
    // write(list) changes the list and returns whether it changed anything;
    // counted only when it did.
    template <typename WRITE>
    bool change(WRITE write)
    {
        const bool changed = write(list_);
        if (changed)
            stamp_ = ++serial_;
        return changed;
    }

    // ---- Stamps ----------------------------------------------------------------
    // The same stamp, the same content.
    uint64_t stamp() const { return stamp_; }
    // How many writes there have been to any such list (lists made count).
    static uint64_t changes() { return serial_; }

private:
    PTRARRAY list_;
    uint64_t stamp_ = 0;
    inline static uint64_t serial_ = 0;
};

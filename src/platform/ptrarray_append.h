#pragma once
// Appending to a working list in line: the simulation's daily steps copy
// whole organisations and pools into lists sized for them, one item at a
// time, and a call to PTRARRAY::add for each costs more than the copy itself.

#include "platform/ptrarray.h"

// The item added at the end, as PTRARRAY::add adds it: written in place
// while the list has room, grown by add() otherwise (and false, the list
// unchanged, when it cannot grow).
inline bool append_item(PTRARRAY& list, void* item)
{
    if (list.data && list.count >= 0 && list.count < list.capacity) {
        list.data[list.count++] = item;
        return true;
    }
    return list.add(item);
}

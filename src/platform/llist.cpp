/*
 * Keeps a doubly linked list whose nodes own heap copies of the bytes given to add. One cursor is
 * shared by walking and inserting: get_next and get_previous return the node under it and then
 * step, and add inserts in front of it. PTRLLIST stores a pointer as those bytes and unwraps it on
 * the way out, so the items themselves stay outside the list's ownership.
 */
#include "platform/llist.h"

#include <cstdlib>
#include <cstring>
#include <new>

LLIST::~LLIST() { remove_all(); }

void* LLIST::get_next(LLIST_NODE** node)
{
    LLIST_NODE* at = cursor;
    if (node)
        *node = at;
    if (!at)
        return nullptr;
    cursor = at->next;
    return at->payload;
}

// Returns the node under the cursor before stepping, so turning round does not repeat an item: in
// A, B, get_next gives A and get_previous then gives B.
void* LLIST::get_previous(LLIST_NODE** node)
{
    LLIST_NODE* at = cursor;
    if (node)
        *node = at;
    if (!at)
        return nullptr;
    cursor = at->previous;
    return at->payload;
}

bool LLIST::remove(void* payload)
{
    // Matches the address of the list's own copy, as get_next returns it, not the contents or the
    // pointer once passed to add.
    for (LLIST_NODE* node = first; node; node = node->next) {
        if (node->payload == payload) {
            remove_node(node);
            return true;
        }
    }
    return false;
}

bool LLIST::add(const void* payload, int16_t size)
{
    if (size < 0 || (size > 0 && !payload))
        return false;
    LLIST_NODE* node = new (std::nothrow) LLIST_NODE{nullptr, nullptr, nullptr};
    if (!node)
        return false;
    // An empty payload still gets one byte, so a null here can only mean that the allocation
    // failed.
    node->payload = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    if (!node->payload) {
        delete node;
        return false;
    }
    if (size > 0)
        std::memcpy(node->payload, payload, static_cast<size_t>(size));

    if (!first) {
        first = last = node;
    } else if (cursor) {
        // With A, C and the cursor on C, adding B gives A, B, C; the cursor stays on C, so a
        // forward walk does not meet B.
        node->next = cursor;
        node->previous = cursor->previous;
        if (cursor->previous)
            cursor->previous->next = node;
        else
            first = node;
        cursor->previous = node;
    } else {
        node->previous = last;
        last->next = node;
        last = node;
    }
    ++count;
    return true;
}

void LLIST::on_remove(LLIST_NODE* node)
{
    if (free_callback)
        free_callback(node->payload);
}

void LLIST::remove_node(LLIST_NODE* node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        first = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        last = node->previous;
    // Without this the cursor would point at freed memory; once null, the walk is over and add
    // appends.
    if (cursor == node)
        cursor = nullptr;
    // Must come before the free, because the callback reads the payload.
    on_remove(node);
    --count;
    std::free(node->payload);
    delete node;
}

void LLIST::remove_all()
{
    LLIST_NODE* node = first;
    while (node) {
        LLIST_NODE* next = node->next;
        on_remove(node);
        std::free(node->payload);
        delete node;
        node = next;
    }
    count = 0;
    first = last = cursor = nullptr;
}

namespace {

void* stored_pointer(void* payload) { return payload ? *static_cast<void**>(payload) : nullptr; }

}  // namespace

// The base destructor would call the base on_remove, which hands the
// callback the payload copies instead of the items.
PTRLLIST::~PTRLLIST() { remove_all(); }

// A null result may be a stored null item or the end of the walk; only at the end is the node
// handed back null too.
void* PTRLLIST::get_next(LLIST_NODE** node) { return stored_pointer(LLIST::get_next(node)); }

void* PTRLLIST::get_previous(LLIST_NODE** node) { return stored_pointer(LLIST::get_previous(node)); }

bool PTRLLIST::remove(void* item)
{
    for (LLIST_NODE* node = first; node; node = node->next) {
        if (stored_pointer(node->payload) == item) {
            remove_node(node);
            return true;
        }
    }
    return false;
}

// Copies the pointer's own bytes, so a null item is accepted as well.
bool PTRLLIST::add(void* item) { return LLIST::add(&item, static_cast<int16_t>(sizeof item)); }

void PTRLLIST::on_remove(LLIST_NODE* node)
{
    if (node->payload && free_callback)
        free_callback(stored_pointer(node->payload));
}

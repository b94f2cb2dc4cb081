#pragma once
// A doubly linked list with a built-in cursor whose nodes hold copies of
// fixed-size payloads, and its variant whose payload is one pointer.
//
// Callers iterate: cursor = first, then get_next until it returns null (or
// cursor = last and get_previous). A walk nested inside another walk of the
// same list saves and restores the cursor. An add while the cursor is set
// links the new node just before the cursor node, that is right after the
// item a forward walk has just returned.

#include <cstdint>

struct LLIST_NODE {
    void* payload;  // owned copy of the payload bytes
    LLIST_NODE* next;
    LLIST_NODE* previous;
};

using LLIST_FREE = void (*)(void* payload);

class LLIST {
public:
    LLIST() = default;
    virtual ~LLIST();
    LLIST(const LLIST&) = delete;
    LLIST& operator=(const LLIST&) = delete;

    // The payload of the cursor node (null when the cursor is null), then the
    // cursor moves on. The node itself is given back when asked for.
    virtual void* get_next(LLIST_NODE** node = nullptr);
    virtual void* get_previous(LLIST_NODE** node = nullptr);
    // Removes the first node whose payload copy is at the given address.
    virtual bool remove(void* payload);
    // Copies size bytes into a new node.
    virtual bool add(const void* payload, int16_t size);
    // Called for each node that leaves the list.
    virtual void on_remove(LLIST_NODE* node);

    void remove_all();

    int32_t count = 0;
    LLIST_NODE* first = nullptr;
    LLIST_NODE* last = nullptr;
    LLIST_NODE* cursor = nullptr;
    LLIST_FREE free_callback = nullptr;  // set: the list owns what it holds

protected:
    void remove_node(LLIST_NODE* node);
};

// The payload is one item pointer; the free callback, when set, receives the
// items themselves.
class PTRLLIST : public LLIST {
public:
    PTRLLIST() = default;
    ~PTRLLIST() override;

    void* get_next(LLIST_NODE** node = nullptr) override;
    void* get_previous(LLIST_NODE** node = nullptr) override;
    // Removes the first node that stores the given item.
    bool remove(void* item) override;
    bool add(void* item);
    void on_remove(LLIST_NODE* node) override;

private:
    using LLIST::add;  // payloads of any other size would break the reads
};

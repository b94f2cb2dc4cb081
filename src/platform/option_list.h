#pragma once
// A small named set of numbered switches with display names, kept as a text
// file in the league's settings folder: three header lines "-" plus a text,
// then one line per switch, "id<TAB>state<TAB>name". A switch may exclude
// up to three others: turning it on turns them off. The report set and the
// database dump keep their switches in one each.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

// More switch lines than this make a file no list of ours wrote.
constexpr int32_t OPTION_LIST_MAX_ITEMS = 4096;

class OPTION_LIST_ITEM {
public:
    // An undefined switch without exclusions.
    OPTION_LIST_ITEM(int32_t id, const char* name, uint16_t state);
    KELM_STRING get_name() const { return name; }

    // Declared by add_option since the list was built; false for a switch
    // known only from the file.
    bool defined = false;
    int32_t excluded_ids[3] = {-1, -1, -1};
    int32_t id = 0;
    KELM_STRING name;
    uint16_t state = 0;
};

class OPTION_LIST {
public:
    OPTION_LIST() = default;
    ~OPTION_LIST();
    OPTION_LIST(const OPTION_LIST&) = delete;
    OPTION_LIST& operator=(const OPTION_LIST&) = delete;

    void clear();
    // Copies the folder and sets the file name; whether that file exists.
    bool set_file(const FOLDER* folder, const char* file_name);
    // Empties the list and reads the file; false when it cannot be opened or
    // holds more than OPTION_LIST_MAX_ITEMS switches (logged; the list stays
    // empty). A line longer than 1023 bytes keeps its start.
    bool load();
    // Writes the file (name + ".tmp", renamed over the file once complete);
    // false when that fails, the file as it was.
    bool save();
    // An existing switch keeps its name and state and only becomes defined
    // and takes the two exclusions; a new one is appended with the default.
    void add_option(int32_t id, const char* name, uint16_t default_state, int32_t excluded_1, int32_t excluded_2);
    OPTION_LIST_ITEM* find(int32_t id) const;
    uint16_t get_state(int32_t id) const;
    // State 1 without the no-exclusion flag sets each excluded switch to 0
    // (without cascading). False for a position or id not in the list.
    bool set_state_at(int32_t position, uint16_t state, bool no_exclusion = false);
    bool set_state(int32_t id, uint16_t state, bool no_exclusion = false);

    int32_t count() const { return items.count; }
    OPTION_LIST_ITEM* at(int32_t position) const;

    KELM_STRING header_texts[3];
    FOLDER folder;
    KELM_STRING file_name;
    PTRARRAY items;  // owned OPTION_LIST_ITEM
};

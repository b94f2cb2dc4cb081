#pragma once
// The common part of the two twin dialogs that rename and delete a table's
// saved filters or saved views ("Edit Filters...", "Edit Views..."). The
// dialog edits deep copies of the saved list; nothing reaches the table
// before "OK", and "OK" is enabled only once something was deleted or
// renamed. The twins differ in their words, sizes, button values and the
// record type they copy.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/framework/dialog_base.h"

class ENTER_TEXT_DIALOG;
class TABLE;
class WM_BUTTON;
class WM_GRID;
class WM_LYT_APP_INFO;
class WM_SCRIPT;

// The codes of the rename prompt's buttons.
constexpr int32_t TABLE_RENAME_CANCEL = -1;
constexpr int32_t TABLE_RENAME_OK = -2;

// What tells the twins apart.
struct TABLE_SAVED_LIST_WORDS {
    const char* title;          // "Edit Filters"
    const char* list_label;     // "Filters"
    const char* rename_title;   // "Rename Filter"
    const char* width_name;     // skin constants of the size
    const char* height_name;
    int32_t cancel_value;
    int32_t ok_value;
    int32_t dialog_number;      // for the in-game help
};

class TABLE_SAVED_LIST_DIALOG : public DIALOG_BASE {
public:
    ~TABLE_SAVED_LIST_DIALOG() override;

    // Rebuilds the list when asked, then the dialog's own step.
    int32_t monitor() override;
    // The list entries, "Delete", "Rename" and the rename prompt's buttons.
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // Empties the list and refills it with deep copies of the working list,
    // in order; false (the list untouched) without a change or when a copy
    // cannot be made.
    bool hand_back(PTRARRAY* list) const;

    int32_t entry_count() const { return working.count; }
    // The entry's name; null outside the list.
    const KELM_STRING* entry_name_at(int32_t index) const;
    int32_t selected_index() const;

    WM_LYT_APP_INFO* skin;
    TABLE* table;
    PTRARRAY working;  // deep copies, owned
    void* selected = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* list_grid = nullptr;
    uint8_t refresh = 0;
    uint8_t changed = 0;
    WM_SCRIPT* list_label = nullptr;
    ENTER_TEXT_DIALOG* rename_prompt = nullptr;  // a popup of its own while open

protected:
    TABLE_SAVED_LIST_DIALOG(TABLE* table, WM_LYT_APP_INFO* skin, const TABLE_SAVED_LIST_WORDS& words);
    // The twins' part: a deep copy of an entry (null when none could be
    // made), its name, and how the working list deletes its entries.
    virtual void* copy_entry(const void* entry) const = 0;
    virtual KELM_STRING* name_of(void* entry) const = 0;
    // Copies the saved list, lays the dialog out and builds the list; the
    // twins call it once their part exists.
    void set_up(const PTRARRAY& saved);

private:
    void build_list();
    void select(void* entry);
    void delete_selected();
    void open_rename_prompt();
    ENTER_TEXT_DIALOG* live_prompt();
    const char* rename_title;
    int32_t ok_value;
};

#pragma once
// The top bar's "EDIT BOOKMARKS" dialog: the bookmarks as one button each,
// laid out column by column, with Delete and Rename. It edits a private copy
// of the bookmarks; the top bar answers its OK (code 80) by writing the copy
// back (action_changes) and its Cancel (79) by closing it, so a cancelled
// edit leaves the bookmarks as they were.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/dialog_base.h"

class ENTER_TEXT_DIALOG;
class PAGE_LINK;
class WM_BUTTON;
class WM_GRID;

constexpr int32_t BOOKMARKS_DIALOG_ID = 1002;
// The dialog's own buttons go to the top bar's handler.
constexpr int32_t BOOKMARKS_CODE_OK = 80;
constexpr int32_t BOOKMARKS_CODE_CANCEL = 79;
// The rename box's buttons; the link buttons carry their index from 0.
constexpr int32_t BOOKMARKS_CODE_RENAME_OK = -2;
constexpr int32_t BOOKMARKS_CODE_RENAME_CANCEL = -1;
constexpr int32_t BOOKMARKS_CODE_DELETE = -3;
constexpr int32_t BOOKMARKS_CODE_RENAME = -4;
constexpr int32_t BOOKMARKS_RENAME_MAX_LENGTH = 100;

// Where the link of the index goes among count links shown in columns
// columns of at least rows rows: column by column, each column holding the
// count divided by the columns, rounded up, when that is more than rows.
struct BOOKMARK_CELL {
    int32_t column;
    int32_t row;
};
int32_t bookmark_rows_per_column(int32_t count, int32_t columns, int32_t rows);
BOOKMARK_CELL bookmark_cell(int32_t index, int32_t count, int32_t columns, int32_t rows);

// The copy being edited and its rules, apart from the widgets.
class BOOKMARK_EDITS {
public:
    // Copies the application's bookmarks; false when one cannot be read.
    bool load();
    int32_t count() const { return int32_t(links.size()); }
    const PAGE_LINK* link(int32_t index) const;
    bool select(int32_t index);
    // Each false, changing nothing, without a valid current link.
    bool delete_current();
    bool rename_current(const char* title);
    // Writes the copy back when it changed; false when a link could not be
    // added.
    bool apply();

    int32_t current = -1;
    bool changed = false;

private:
    std::vector<std::unique_ptr<PAGE_LINK>> links;
};

class BOOKMARKS_DIALOG final : public DIALOG_BASE {
public:
    BOOKMARKS_DIALOG();
    ~BOOKMARKS_DIALOG() override;

    int32_t monitor() override;
    bool refresh();
    bool action_changes();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* widget, int32_t code);

    BOOKMARK_EDITS edits;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* grid = nullptr;
    ENTER_TEXT_DIALOG* rename_box = nullptr;
    bool refresh_requested = false;

private:
    bool setup();
    void set_edit_buttons_enabled(bool enabled);
    void close_rename_box();
};

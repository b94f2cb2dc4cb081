/*
 * Gives the saved-list dialog what is particular to filters: its words, how an entry is copied and
 * named, and how a copy is freed.
 */
#include "ui/tables/table_filters_dialog.h"

#include <new>

#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_filter.h"

namespace {

// The list holds untyped pointers; the cast makes the filter's destructor run.
void delete_filter(void* filter) { delete static_cast<TABLE_FILTER*>(filter); }

const TABLE_SAVED_LIST_WORDS filter_words = {
    "Edit Filters",
    "Filters",
    "Rename Filter",
    CONSTANT_TABLE_FILTERS_DIALOG_WIDTH,
    CONSTANT_TABLE_FILTERS_DIALOG_HEIGHT,
    TABLE_EDIT_FILTERS_CANCEL,
    TABLE_EDIT_FILTERS_OK,
    3,
};

}  // namespace

TABLE_FILTERS_DIALOG::TABLE_FILTERS_DIALOG(TABLE* owner, WM_LYT_APP_INFO* skin_records)
    : TABLE_SAVED_LIST_DIALOG(owner, skin_records, filter_words)
{
    // Set before set_up fills the list. That call stands here because a base constructor could not
    // reach this class's copy_entry.
    working.delete_callback = delete_filter;
    if (owner != nullptr)
        set_up(owner->saved_filters);
}

TABLE_FILTERS_DIALOG::~TABLE_FILTERS_DIALOG() = default;

void* TABLE_FILTERS_DIALOG::copy_entry(const void* entry) const
{
    // Null when memory runs out.
    auto* copy = new (std::nothrow) TABLE_FILTER;
    if (copy != nullptr)
        copy->copy_from(*static_cast<const TABLE_FILTER*>(entry));
    return copy;
}

KELM_STRING* TABLE_FILTERS_DIALOG::name_of(void* entry) const { return &static_cast<TABLE_FILTER*>(entry)->name; }

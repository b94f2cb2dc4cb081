/*
 * Supplies the shared saved-list dialog with what is particular to views: the wording, how an
 * entry is copied and freed, and where its name is kept.
 */
#include "ui/tables/table_views_dialog.h"

#include <new>

#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_view.h"

namespace {

void delete_view(void* view) { delete static_cast<TABLE_VIEW*>(view); }

const TABLE_SAVED_LIST_WORDS view_words = {
    "Edit Views",
    "Views",
    "Rename View",
    CONSTANT_TABLE_VIEWS_DIALOG_WIDTH,
    CONSTANT_TABLE_VIEWS_DIALOG_HEIGHT,
    TABLE_EDIT_VIEWS_CANCEL,
    TABLE_EDIT_VIEWS_OK,
    5,
};

}  // namespace

TABLE_VIEWS_DIALOG::TABLE_VIEWS_DIALOG(TABLE* owner, WM_LYT_APP_INFO* skin_records)
    : TABLE_SAVED_LIST_DIALOG(owner, skin_records, view_words)
{
    // Entries are held as void pointers, so the list needs this callback to run the TABLE_VIEW
    // destructor; it is set before set_up receives the saved views.
    working.delete_callback = delete_view;
    if (owner != nullptr)
        set_up(owner->saved_views);
}

TABLE_VIEWS_DIALOG::~TABLE_VIEWS_DIALOG() = default;

void* TABLE_VIEWS_DIALOG::copy_entry(const void* entry) const
{
    auto* copy = new (std::nothrow) TABLE_VIEW;
    if (copy != nullptr)
        copy->copy_from(*static_cast<const TABLE_VIEW*>(entry));
    return copy;
}

KELM_STRING* TABLE_VIEWS_DIALOG::name_of(void* entry) const { return &static_cast<TABLE_VIEW*>(entry)->name; }

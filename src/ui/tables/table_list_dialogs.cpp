/*
 * Makes a table's list dialogs and reads their results, so that the caller handles them as plain
 * DIALOG_BASE pointers. Each reader first checks the dialog's real type.
 */
#include "ui/tables/table_list_dialogs.h"

#include <new>

#include "ui/tables/column_chooser_dialog.h"
#include "ui/tables/table.h"
#include "ui/tables/table_filters_dialog.h"
#include "ui/tables/table_views_dialog.h"

DIALOG_BASE* open_table_view_columns_dialog(TABLE* table, const TABLE_VIEW& view, bool repeat_enabled)
{
    if (table == nullptr)
        return nullptr;
    return new (std::nothrow) TABLE_VIEW_COLUMNS_DIALOG(table, table->skin, view, repeat_enabled);
}

DIALOG_BASE* open_table_views_dialog(TABLE* table)
{
    if (table == nullptr)
        return nullptr;
    return new (std::nothrow) TABLE_VIEWS_DIALOG(table, table->skin);
}

DIALOG_BASE* open_table_filters_dialog(TABLE* table)
{
    if (table == nullptr)
        return nullptr;
    return new (std::nothrow) TABLE_FILTERS_DIALOG(table, table->skin);
}

bool get_column_chooser_view(DIALOG_BASE* dialog, TABLE_VIEW* out)
{
    // The cast gives null for a null dialog as well as for one of another kind, so both end in
    // false.
    auto* chooser = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(dialog);
    if (chooser == nullptr || out == nullptr)
        return false;
    // Copied whether or not the user changed something.
    out->copy_from(chooser->working);
    return true;
}

bool get_edited_views(DIALOG_BASE* dialog, PTRARRAY* out)
{
    auto* views = dynamic_cast<TABLE_VIEWS_DIALOG*>(dialog);
    // hand_back runs only for a dialog of the right type, and its own result is the answer.
    return views != nullptr && views->hand_back(out);
}

bool get_edited_filters(DIALOG_BASE* dialog, PTRARRAY* out)
{
    auto* filters = dynamic_cast<TABLE_FILTERS_DIALOG*>(dialog);
    return filters != nullptr && filters->hand_back(out);
}

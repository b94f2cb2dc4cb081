#include "ui/tables/table_list_dialogs.h"

// Least version: see the header.

DIALOG_BASE* open_table_view_columns_dialog(TABLE*, const TABLE_VIEW&, bool)
{
    return nullptr;
}

DIALOG_BASE* open_table_views_dialog(TABLE*)
{
    return nullptr;
}

DIALOG_BASE* open_table_filters_dialog(TABLE*)
{
    return nullptr;
}

bool get_column_chooser_view(DIALOG_BASE*, TABLE_VIEW*)
{
    return false;
}

bool get_edited_views(DIALOG_BASE*, PTRARRAY*)
{
    return false;
}

bool get_edited_filters(DIALOG_BASE*, PTRARRAY*)
{
    return false;
}

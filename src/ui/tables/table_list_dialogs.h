#pragma once
// The dialogs a table opens from its view and filter menus: the column
// chooser ("Customize..." of the view menu) and the dialogs that rename and
// delete saved views and filters ("Edit Views...", "Edit Filters..."). The
// table keeps the open one in its shared slot and reads it when "OK"
// reports.

class DIALOG_BASE;
class PTRARRAY;
class TABLE;
class TABLE_VIEW;

// The dialogs, to be shown as modal popups of the table; null when none
// could be made.
DIALOG_BASE* open_table_view_columns_dialog(TABLE* table, const TABLE_VIEW& view, bool repeat_enabled);
DIALOG_BASE* open_table_views_dialog(TABLE* table);
DIALOG_BASE* open_table_filters_dialog(TABLE* table);

// What "OK" hands the table: the chooser's edited view, or deep copies of
// the edited saved list (the list emptied and refilled in order) when the
// dialog reports changes. False (out untouched) for no dialog or no change.
bool get_column_chooser_view(DIALOG_BASE* dialog, TABLE_VIEW* out);
bool get_edited_views(DIALOG_BASE* dialog, PTRARRAY* out);
bool get_edited_filters(DIALOG_BASE* dialog, PTRARRAY* out);

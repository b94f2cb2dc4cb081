#pragma once
// Least version: the column chooser ("Customize..." of the view menu) and
// the dialogs that rename and delete saved views and filters ("Edit
// Views...", "Edit Filters...") are not built yet. Each opener opens
// nothing and gives null, which the table takes as a dialog cancelled:
// nothing changes and no stored view or filter is touched.

class DIALOG_BASE;
class PTRARRAY;
class TABLE;
class TABLE_VIEW;

// The dialogs, shown as modal popups of the table; null when none opened.
DIALOG_BASE* open_table_view_columns_dialog(TABLE* table, const TABLE_VIEW& view, bool repeat_enabled);
DIALOG_BASE* open_table_views_dialog(TABLE* table);
DIALOG_BASE* open_table_filters_dialog(TABLE* table);

// What "OK" hands the table: the chooser's edited view, or deep copies of
// the edited saved list when the dialog reports changes. False (out
// untouched) for no dialog or no change.
bool get_column_chooser_view(DIALOG_BASE* dialog, TABLE_VIEW* out);
bool get_edited_views(DIALOG_BASE* dialog, PTRARRAY* out);
bool get_edited_filters(DIALOG_BASE* dialog, PTRARRAY* out);

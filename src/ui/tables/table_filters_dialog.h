#pragma once
// "Edit Filters...": renames and deletes the table's saved filters.

#include "ui/tables/table_saved_list_dialog.h"

class TABLE_FILTERS_DIALOG : public TABLE_SAVED_LIST_DIALOG {
public:
    TABLE_FILTERS_DIALOG(TABLE* table, WM_LYT_APP_INFO* skin);
    ~TABLE_FILTERS_DIALOG() override;

protected:
    void* copy_entry(const void* entry) const override;
    KELM_STRING* name_of(void* entry) const override;
};

#pragma once
// "Edit Views...": renames and deletes the table's saved views.

#include "ui/tables/table_saved_list_dialog.h"

class TABLE_VIEWS_DIALOG : public TABLE_SAVED_LIST_DIALOG {
public:
    TABLE_VIEWS_DIALOG(TABLE* table, WM_LYT_APP_INFO* skin);
    ~TABLE_VIEWS_DIALOG() override;

protected:
    void* copy_entry(const void* entry) const override;
    KELM_STRING* name_of(void* entry) const override;
};

#pragma once
// The prompts, questions and dialogs a table opens from its menus: one of
// each at a time for all tables, kept in shared slots so that their buttons
// (which report to TABLE::handle_callback) find the table and the entered
// name or edited list when they report.

class DIALOG_BASE;
class ENTER_TEXT_DIALOG;
class MESSAGE_BOX;
class TABLE;

struct TABLE_PROMPT_SLOTS {
    TABLE* owner = nullptr;  // the table the open ones report to
    ENTER_TEXT_DIALOG* name_prompt = nullptr;
    MESSAGE_BOX* question = nullptr;
    DIALOG_BASE* column_chooser = nullptr;
    DIALOG_BASE* views_dialog = nullptr;
    DIALOG_BASE* filters_dialog = nullptr;
};
extern TABLE_PROMPT_SLOTS table_prompts;

// Takes the open prompts and dialogs of the table off the screen and
// deletes them: a table going away leaves nothing that reports to it.
void close_table_prompts(TABLE* table);

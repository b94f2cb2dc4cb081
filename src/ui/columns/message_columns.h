#pragma once
// The column catalogues of the mail-message lists: every column is a label
// heading (never a sort key a view could move), always shown, and a sort key
// of its own, so the list keeps its message order whatever view is applied.

#include "ui/tables/table_view.h"

// "all_messages": status, subject, date.
const TABLE_VIEW_COLUMN* message_columns();
// "league_messages": subject, date.
const TABLE_VIEW_COLUMN* league_message_columns();

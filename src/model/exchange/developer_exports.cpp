// Least version: see developer_exports.h.

#include "model/exchange/developer_exports.h"

#include "platform/log_file.h"

namespace {

// Counts over the whole process and is never set back, so tests should compare values before and
// after.
int32_t runs = 0;

}  // namespace

void export_player_history_files()
{
    ++runs;
    add_to_log_file("export_player_history_files", "the developer export is not built yet: nothing was written");
}

int32_t player_history_export_runs()
{
    return runs;
}

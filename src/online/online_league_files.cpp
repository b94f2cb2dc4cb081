#include "online/online_league_files.h"

#include <algorithm>

#include "online/league_file_engine.h"
#include "platform/debug_stream.h"

bool ONLINE_LEAGUE_FILE_ENGINE::download_league_file(WORLD*, const FOLDER*, KELM_STRING* archive_name,
                                                     KELM_STRING* error_text, KELM_STRING* time_text)
{
    platform_debug_printf(DEBUG_PLATFORM, "online league file download asked; the file engine is not built yet\n");
    if (archive_name)
        archive_name->set("");
    if (time_text)
        time_text->set("");
    if (error_text)
        error_text->set("Error: online league file engine not loaded");
    return false;
}

int32_t get_local_league_file_version(const char* league_folder_name)
{
    return std::max(0, get_last_complete_league_file_version(league_folder_name));
}

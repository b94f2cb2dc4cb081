#include "online/online_league_files.h"

#include "platform/debug_stream.h"

ONLINE_LEAGUE_INTERFACE* online_league_interface = nullptr;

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

int32_t get_local_league_file_version(const char*)
{
    return 0;
}

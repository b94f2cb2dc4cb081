#include "model/world/broadcast_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "model/world/real_time_day.h"
#include "model/world/world.h"

int32_t broadcast_interval_from_text(const char* text)
{
    if (text == nullptr)
        return BROADCAST_INTERVAL_MIN;
    errno = 0;
    const long seconds = std::strtol(text, nullptr, 10);
    if (errno != 0)
        return seconds > 0 ? BROADCAST_INTERVAL_MAX : BROADCAST_INTERVAL_MIN;
    return int32_t(std::clamp<long>(seconds, BROADCAST_INTERVAL_MIN, BROADCAST_INTERVAL_MAX));
}

bool box_score_pages_disabled(const WORLD_SETTINGS& settings)
{
    return settings.box_scores_from == SCOPE_NONE;
}

bool game_log_pages_disabled(const WORLD_SETTINGS& settings)
{
    return settings.game_logs_from == SCOPE_NONE;
}

FTP_SETTINGS broadcast_upload_settings(const WORLD& world, const char* sub_folder)
{
    FTP_SETTINGS settings = world.ftp_report_upload;
    const char* target = world.settings.broadcast_target_path.c_str();
    std::string folder = join_remote_path(settings.remote_folder.c_str(), target);
    std::string address = join_remote_path(settings.files_url.c_str(), target);
    if (sub_folder && *sub_folder) {
        folder = join_remote_path(folder.c_str(), sub_folder);
        address = join_remote_path(address.c_str(), sub_folder);
    }
    settings.remote_folder.set(folder.c_str());
    settings.files_url.set(address.c_str());
    return settings;
}

std::string broadcast_report_address(const WORLD& world)
{
    const FTP_SETTINGS settings = broadcast_upload_settings(world, BROADCAST_PAGE_FOLDER);
    return join_remote_path(settings.files_url.c_str(), "index.html");
}

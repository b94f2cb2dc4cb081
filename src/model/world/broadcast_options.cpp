/*
 * Holds the rules for the live broadcast's options: reading a typed interval, storing the
 * commissioner's choices, and working out where pages are uploaded and read. Setters check their
 * input before they write, so a refused call changes nothing. The upload folder and the public
 * address are built side by side from the report upload settings and the target path, which keeps
 * them pointing at the same place.
 */
#include "model/world/broadcast_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "model/league/league.h"
#include "model/world/real_time_day.h"
#include "model/world/world.h"

int32_t broadcast_interval_from_text(const char* text)
{
    if (text == nullptr)
        return BROADCAST_INTERVAL_MIN;
    // strtol sets errno on overflow but does not clear it on success, so an old error would be
    // mistaken for a new one.
    errno = 0;
    const long seconds = std::strtol(text, nullptr, 10);
    // An overflowing number comes back as the largest or smallest long, so its sign picks the
    // limit.
    if (errno != 0)
        return seconds > 0 ? BROADCAST_INTERVAL_MAX : BROADCAST_INTERVAL_MIN;
    // Clamped while still a long, before the narrowing could change the value. Text without a
    // number reads as 0 and is clamped likewise.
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
    // A copy, so the world's own report settings keep their folder and address.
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

bool set_broadcast_options(WORLD_SETTINGS& settings, const BROADCAST_CHOICES& choices)
{
    // Checked before the first assignment, so the four fields change together or not at all.
    if (choices.interval < BROADCAST_INTERVAL_MIN || choices.interval > BROADCAST_INTERVAL_MAX)
        return false;
    settings.broadcast_enabled = choices.enabled ? 1 : 0;
    settings.broadcast_box_scores = choices.box_scores ? 1 : 0;
    settings.broadcast_game_logs = choices.game_logs ? 1 : 0;
    settings.broadcast_interval = uint32_t(choices.interval);
    return true;
}

// Clears a broadcast choice whose pages are switched off, and returns true only if something was
// cleared.
bool drop_broadcast_of_pages_not_made(WORLD_SETTINGS& settings)
{
    bool dropped = false;
    if (box_score_pages_disabled(settings) && settings.broadcast_box_scores) {
        settings.broadcast_box_scores = 0;
        dropped = true;
    }
    if (game_log_pages_disabled(settings) && settings.broadcast_game_logs) {
        settings.broadcast_game_logs = 0;
        dropped = true;
    }
    return dropped;
}

bool set_broadcast_target_path(WORLD_SETTINGS& settings, const char* path)
{
    const char* text = path ? path : "";
    // The limit itself is allowed, and a longer path is refused, not cut short.
    if (std::strlen(text) > size_t(BROADCAST_TARGET_PATH_MAX))
        return false;
    settings.broadcast_target_path.set(text);
    return true;
}

bool set_league_broadcast(WORLD& world, int32_t league_id, bool broadcast)
{
    bool found = false;
    // Deleted leagues are passed over even if their id matches, and the result is false when no
    // live league has the id.
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world.leagues.get(i));
        if (league && !league->deleted && league->league_id == league_id) {
            league->rts_broadcast = broadcast ? 1 : 0;
            found = true;
        }
    }
    return found;
}

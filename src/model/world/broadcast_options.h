#pragma once
// The real-time simulation broadcast's options as the commissioner edits
// them: the interval's bounds, where the report appears, and the copy of
// the report upload settings its test and its engine use.

#include <cstdint>
#include <string>

#include "model/world/transfer_settings.h"

class WORLD;
class WORLD_SETTINGS;

constexpr int32_t BROADCAST_INTERVAL_MIN = 10;
constexpr int32_t BROADCAST_INTERVAL_MAX = 600;
constexpr const char* BROADCAST_PAGE_FOLDER = "real_time_sim";
// The longest target path the world keeps.
constexpr int32_t BROADCAST_TARGET_PATH_MAX = 255;

// The interval field's text in seconds, held to 10..600; text that is no
// number is 10.
int32_t broadcast_interval_from_text(const char* text);

// The game setup makes no box score (game log) pages: broadcasting them
// would upload empty pages.
bool box_score_pages_disabled(const WORLD_SETTINGS& settings);
bool game_log_pages_disabled(const WORLD_SETTINGS& settings);

// The report upload settings with the target path (and then sub_folder,
// when given) appended to the remote folder and the web address.
FTP_SETTINGS broadcast_upload_settings(const WORLD& world, const char* sub_folder);

// The web address of the live report: the reports' address, the target
// path, real_time_sim, index.html.
std::string broadcast_report_address(const WORLD& world);

// The broadcast switched on or off, its pages and its interval, as the
// commissioner chose them.
struct BROADCAST_CHOICES {
    bool enabled = false;
    bool box_scores = false;
    bool game_logs = false;
    int32_t interval = BROADCAST_INTERVAL_MIN;  // seconds
};
// False, changing nothing, for an interval outside its bounds.
bool set_broadcast_options(WORLD_SETTINGS& settings, const BROADCAST_CHOICES& choices);
// Pages the game setup makes none of cannot be broadcast: their option goes
// off. True when one went.
bool drop_broadcast_of_pages_not_made(WORLD_SETTINGS& settings);
// The path below the report upload folder; false, changing nothing, for one
// longer than the world keeps.
bool set_broadcast_target_path(WORLD_SETTINGS& settings, const char* path);
// Whether the league's games are broadcast; false, changing nothing, when
// the world has no such league (or only a deleted one).
bool set_league_broadcast(WORLD& world, int32_t league_id, bool broadcast);

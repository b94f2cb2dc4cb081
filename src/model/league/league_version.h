#pragma once
// The format version of the league records inside world.dat: one entry of
// world.dat's class-version table, shared by the league, its histories,
// its transaction log, its record books, its drafts and the associations.

#include <cstdint>

// Every league-record writer produces this layout.
constexpr int32_t LEAGUE_RECORD_VERSION = 75;

// The version under which the league records are read. The reader of
// world.dat's version table sets it before the leagues are read (and to the
// newest value when it writes); the newest value until then.
extern int32_t loaded_league_version;

#pragma once
// The files a league folder holds, in order: whether each belongs to the
// online league's file versions (copied into each version folder, with its
// checksum and delta file) and whether a version folder is complete only
// with it.

#include <cstdint>

struct LEAGUE_DATA_FILE {
    const char* name;
    uint8_t versioned;
    uint8_t required;
};

constexpr int32_t LEAGUE_DATA_FILE_COUNT = 16;
extern const LEAGUE_DATA_FILE league_data_files[LEAGUE_DATA_FILE_COUNT];

// The entry of that file name, or null.
const LEAGUE_DATA_FILE* find_league_data_file(const char* name);

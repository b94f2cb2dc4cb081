#pragma once
// Process-wide switches of a world load. One world file is read at a time,
// so they are plain globals.

#include <cstdint>

// Set while a world file whose first version value is below 4 is read.
extern uint8_t world_data_age_flag;
// Set while a world template is imported.
extern uint8_t world_template_import;
// Checks of folders named by the loaded data; on by default, off while a
// world template is imported.
extern uint8_t path_check_switch;

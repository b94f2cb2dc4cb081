#include "model/database/load_switches.h"

uint8_t world_data_age_flag = 0;
uint8_t world_template_import = 0;
uint8_t path_check_switch = 1;

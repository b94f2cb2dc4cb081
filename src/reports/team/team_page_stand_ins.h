#pragma once
// Team pages of the report set that later work writes. Each sets out to the
// name its page will have and writes nothing yet (written, when given, is
// false).

#include <cstdint>

#include "platform/kelm_string.h"

void make_team_positional_strength_overview(KELM_STRING* out, int32_t team_id, bool* written = nullptr);
void make_team_minor_league_system_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

#pragma once
// The FTP modes the options dialog offers, each a pair of the settings'
// passive_mode and security, and the mode a connection really uses.

#include <cstdint>

class DATABASE;
class FTP_SETTINGS;

constexpr int32_t FTP_MODE_COUNT = 6;

struct FTP_MODE {
    const char* label;
    int32_t passive_mode;  // 1 active, 2 passive
    int32_t security;      // 0 plain FTP, 1 SSL, 2 TLS
};
// The six modes in the dialog's order.
extern const FTP_MODE ftp_modes[FTP_MODE_COUNT];

// 0 to 5, or -1 for a pair that is no mode.
int32_t get_ftp_mode_index(const FTP_SETTINGS& settings);
// Any index outside 0 to 5 leaves the settings as they are.
void set_ftp_mode_index(FTP_SETTINGS* settings, int32_t index);
// The league's forced mode (1 active, 2 passive) over the requested one,
// except for the commissioner, who always gets what he asks for.
int32_t get_effective_ftp_mode(const DATABASE* database, int32_t requested_passive_mode);

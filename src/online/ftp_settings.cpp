/*
 * Turns a pair of passive_mode and security into its position in a fixed table and back, and
 * decides which mode a connection uses when the league forces one. An index means a table row, so
 * reordering the rows changes what it selects.
 */
#include "online/ftp_settings.h"

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"

const FTP_MODE ftp_modes[FTP_MODE_COUNT] = {
    {"Active; Standard FTP", 1, 0},
    {"Active; Secure FTP (SSL)", 1, 1},
    {"Active; Secure FTP (TLS)", 1, 2},
    {"Passive; Standard FTP", 2, 0},
    {"Passive; Secure FTP (SSL)", 2, 1},
    {"Passive; Secure FTP (TLS)", 2, 2},
};

int32_t get_ftp_mode_index(const FTP_SETTINGS& settings)
{
    for (int32_t i = 0; i < FTP_MODE_COUNT; ++i)
        if (ftp_modes[i].passive_mode == settings.passive_mode && ftp_modes[i].security == settings.security)
            return i;
    return -1;
}

void set_ftp_mode_index(FTP_SETTINGS* settings, int32_t index)
{
    if (!settings || index < 0 || index >= FTP_MODE_COUNT)
        return;
    settings->passive_mode = ftp_modes[index].passive_mode;
    settings->security = ftp_modes[index].security;
}

int32_t get_effective_ftp_mode(const DATABASE* database, int32_t requested_passive_mode)
{
    if (!database || !database->world)
        return requested_passive_mode;
    const int32_t forced = database->world->settings.force_ftp_mode;
    // Only 1 and 2 force a mode; any other value leaves the request as it is.
    if (forced != 1 && forced != 2)
        return requested_passive_mode;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    // Without an active manager the forced mode wins: requested 1 and forced 2 gives 2. With
    // commissioner rights it stays 1.
    return manager && manager->has_commissioner_rights() ? requested_passive_mode : forced;
}

// Least version: see team_file_transfers.h.

#include "online/team_file_transfers.h"

#include "model/database/database.h"
#include "model/world/world.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "platform/message_boxes.h"

int32_t ftp_upload_file(const FOLDER* folder, const char* file_name)
{
    if (!current_database || !current_database->world)
        return FTP_MISSING_LOGIN_DATA;
    const FTP_SETTINGS& settings = current_database->world->ftp_team_file_upload;
    return upload_file_to_server(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                                 static_cast<uint16_t>(settings.port),
                                 get_effective_ftp_mode(current_database, settings.passive_mode), settings.security,
                                 settings.remote_folder.c_str(), file_name, folder);
}

bool import_team_file_from_server(TEAM*)
{
    error_msgbox("Team files cannot be fetched by FTP in this version.");
    return false;
}

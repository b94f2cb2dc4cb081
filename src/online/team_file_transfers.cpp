// Least version: see team_file_transfers.h.

#include "online/team_file_transfers.h"

#include "platform/log_file.h"
#include "platform/message_boxes.h"

int32_t ftp_upload_file(const FOLDER*, const char* file_name)
{
    add_to_log_file("ftp_upload_file", file_name ? file_name : "", true);
    return FTP_NOT_BUILT;
}

const char* ftp_error_text(int32_t code)
{
    return code == FTP_NOT_BUILT ? "File transfers by FTP are not available in this version." : "Unknown error";
}

bool import_team_file_from_server(TEAM*)
{
    error_msgbox("Team files cannot be fetched by FTP in this version.");
    return false;
}

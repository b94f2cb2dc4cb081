/*
 * Tries out an FTP section by using it: connects, enters the remote folder, asks for a listing and
 * uploads one page, with a progress dialog open meanwhile. The result is true only when the upload
 * succeeded, while the details tell how far the attempt came.
 */
#include "online/ftp_test_connection.h"

#include <memory>
#include <new>

#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "online/ftp_client.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"

namespace {

constexpr const char* TEST_PAGE_TEMPLATE = "test_page.tpl";
constexpr const char* COMPLETED = "FTP connection test completed.";

// Sends the test page unchanged as "index.html"; the details say how it went.
bool upload_test_page(FTP_CLIENT* client, KELM_STRING* details)
{
    FOLDER templates;
    // Without the template nothing is sent and the details get no line about it; only the false
    // result tells.
    if (!templates.set_path("$MYCUSTDATA/templates") || !templates.file_exists(TEST_PAGE_TEMPLATE))
        return false;
    if (client->put(&templates, TEST_PAGE_TEMPLATE, "index.html")) {
        details->append("\nSuccessfully uploaded a file.");
        return true;
    }
    details->append("\nAttention - DUVA could not upload a file. Check folder permissions.");
    return false;
}

}  // namespace

bool test_ftp_connection(const FTP_SETTINGS* settings, KELM_STRING* status, KELM_STRING* details)
{
    KELM_STRING scratch_status, scratch_details;
    // Missing outputs are replaced by local strings, so the code below can write without checking.
    // Both are emptied before the settings are checked, so no old text survives an early return.
    status = status ? status : &scratch_status;
    details = details ? details : &scratch_details;
    status->empty();
    details->empty();
    if (!settings)
        return false;
    open_progress_bar_dialog("Please wait...", "Connecting to FTP server", 1, false);
    std::unique_ptr<FTP_CLIENT> client(new (std::nothrow) FTP_CLIENT);
    if (!client) {
        status->set("DUVA could not load the FTP client object.");
        // The dialog is already open here, so this early return has to close it too.
        close_progress_bar_dialog();
        return false;
    }
    client->set_timeout();
    // The league's forced mode may replace the section's own, so the test can connect passively
    // although the section says active.
    const int32_t passive_mode = get_effective_ftp_mode(current_database, settings->passive_mode);
    const bool connected = client->open(settings->host.c_str(), settings->user.c_str(), settings->password.c_str(),
                                        static_cast<uint16_t>(settings->port), passive_mode, settings->security);
    bool result = false;
    if (!connected) {
        details->set((KELM_STRING("DUVA could not connect to ") + settings->host + ".").c_str());
    } else {
        const bool entered = change_remote_dir(client.get(), true, true, settings->remote_folder.c_str());
        set_progress_bar_text("Success!", false);
        details->set((KELM_STRING("DUVA connected successfully to ") + settings->host + ".").c_str());
        KELM_STRING listing;
        client->get_dir_listing("", &listing);  // only asked for, not shown
        details->append("\nDirectory listing received.");
        // The page is uploaded only after the folder was entered, so index.html does not land in
        // some other folder.
        if (entered) {
            details->append((KELM_STRING("\nFolder '") + settings->remote_folder + "' exists").c_str());
            result = upload_test_page(client.get(), details);
        } else {
            details->append(
                (KELM_STRING("\nAttention - DUVA could not open the folder '") + settings->remote_folder + "'").c_str());
        }
        client->close();
    }
    // Set after a failed connection as well: it says that the test ended, not that it succeeded.
    status->set(COMPLETED);
    client.reset();
    close_progress_bar_dialog();
    return result;
}

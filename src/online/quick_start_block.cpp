#include "online/quick_start_block.h"

#include <string>

#include "model/staff/human_manager.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "platform/encoders.h"

namespace {

std::string field(const KELM_STRING& text)
{
    std::string value = text.c_str();
    for (char& c : value)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return value;
}

}  // namespace

std::vector<std::string> quick_start_fields(const WORLD& world, const char* game_name, const HUMAN_MANAGER& manager,
                                            const QUICK_START_SECRETS& secrets)
{
    const FTP_SETTINGS& download = world.ftp_league_file_download;
    const FTP_SETTINGS& team_files = world.ftp_team_file_upload;
    return {
        QUICK_START_START,
        field(download.files_url),
        field(download.league_file_name),
        field(team_files.host),
        field(team_files.user),
        secrets.include_ftp_password ? field(team_files.password) : std::string(),
        field(team_files.remote_folder),
        field(team_files.league_file_name),
        field(team_files.files_url),
        std::to_string(team_files.port),
        std::to_string(team_files.passive_mode),
        team_files.use_ftp ? "1" : "0",
        std::to_string(team_files.security),
        "0",  // the settings' spare number, stored as 0
        std::to_string(manager.id),
        secrets.include_manager_password ? field(secrets.manager_password) : std::string(),
        field(KELM_STRING(game_name ? game_name : "")),
        QUICK_START_END,
    };
}

void build_quick_start_block(const WORLD& world, const char* game_name, const HUMAN_MANAGER& manager,
                             const QUICK_START_SECRETS& secrets, KELM_STRING* out)
{
    std::string joined;
    for (const std::string& one : quick_start_fields(world, game_name, manager, secrets)) {
        if (!joined.empty())
            joined += '\t';
        joined += one;
    }
    KELM_STRING scrambled(joined.c_str());
    scrambled.scramble_to_base64();
    out->set_base64(scrambled.c_str(), scrambled.length());
}

bool read_quick_start_block(const char* encoded, std::vector<std::string>* fields)
{
    fields->clear();
    const int32_t needed = encoded ? base64_decode(encoded, nullptr, 0) : -1;
    if (needed <= 0)
        return false;
    std::string outer(size_t(needed) + 1, '\0');
    const int32_t got = base64_decode(encoded, outer.data(), needed + 1);
    if (got <= 0 || outer.find('\0') < size_t(got))
        return false;
    outer.resize(size_t(got));
    // The inner text must be a scrambled one: a plain text would otherwise
    // pass through the unscrambler unchanged.
    if (base64_decode(outer.c_str(), nullptr, 0) <= 2)
        return false;
    KELM_STRING scrambled(outer.c_str());
    scrambled.unscramble_from_base64();
    const std::string joined = scrambled.c_str();
    std::vector<std::string> split;
    size_t from = 0;
    for (size_t tab = joined.find('\t'); tab != std::string::npos; tab = joined.find('\t', from)) {
        split.push_back(joined.substr(from, tab - from));
        from = tab + 1;
    }
    split.push_back(joined.substr(from));
    // What comes before the start field is skipped, a start field among the
    // values starts the reading anew, and what follows the last value (the
    // end field, a mail program's additions) is ignored; values a cut block
    // lacks stay empty.
    bool started = false;
    std::vector<std::string> values;
    for (const std::string& one : split) {
        if (one == QUICK_START_START) {
            started = true;
            values.clear();
        } else if (started) {
            values.push_back(one);
            if (values.size() == size_t(QUICK_START_VALUE_COUNT))
                break;
        }
    }
    if (!started)
        return false;
    values.resize(size_t(QUICK_START_VALUE_COUNT));
    fields->push_back(QUICK_START_START);
    fields->insert(fields->end(), values.begin(), values.end());
    return true;
}

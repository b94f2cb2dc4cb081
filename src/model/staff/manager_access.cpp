// What a human manager may do: commissioner rights, the teams he controls,
// and the set-up of managers just added with their passwords.

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

// A code that is drawn when commissioner mode goes off: 1..this.
constexpr int32_t PLAIN_CODE_MAX = 100000;

COMMISSIONER_CODE_SETTINGS loaded_settings;
bool settings_loaded = false;

bool parse_whole_number(const char* text, int64_t* value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0')
        return false;
    *value = n;
    return true;
}

// The settings file of the program data folder.
constexpr const char* SETTINGS_FILE = "commissioner.cfg";

void load_settings()
{
    loaded_settings = COMMISSIONER_CODE_SETTINGS{};
    settings_loaded = true;
    FOLDER folder;
    // Without the file the defaults hold: older installations' files were
    // written under them.
    if (!path_macro_exists("$MYAPPDATA") || !folder.set_to_macro("$MYAPPDATA", false, nullptr, true) ||
        !folder.file_exists(SETTINGS_FILE))
        return;
    CONFIG_FILE file(&folder, SETTINGS_FILE, false);
    KELM_STRING modulus;
    KELM_STRING factor;
    KELM_STRING offset;
    file.get_string("commissioner_code_modulus", &modulus);
    file.get_string("commissioner_code_factor_max", &factor);
    file.get_string("commissioner_code_offset", &offset);
    if (!parse_commissioner_code_settings(modulus.c_str(), factor.c_str(), offset.c_str(), &loaded_settings))
        add_to_log_file("commissioner_code_settings",
                        "commissioner.cfg does not name all three commissioner code settings, or names "
                        "settings that cannot keep the test sound; the defaults are used.",
                        true);
}

}  // namespace

bool parse_commissioner_code_settings(const char* modulus, const char* factor_max, const char* offset,
                                      COMMISSIONER_CODE_SETTINGS* out)
{
    int64_t m = 0;
    int64_t f = 0;
    int64_t o = 0;
    if (!out || !parse_whole_number(modulus, &m) || !parse_whole_number(factor_max, &f) ||
        !parse_whole_number(offset, &o))
        return false;
    // Every commissioner code must be a positive 32-bit number, and a plain
    // code moved by the offset must stay positive and off the multiples.
    if (m < 2 || f < 1 || m * f > INT32_MAX || o < 1 || o >= m || PLAIN_CODE_MAX + o > INT32_MAX)
        return false;
    out->modulus = int32_t(m);
    out->factor_max = int32_t(f);
    out->offset = int32_t(o);
    return true;
}

const COMMISSIONER_CODE_SETTINGS& commissioner_code_settings()
{
    if (!settings_loaded)
        load_settings();
    return loaded_settings;
}

void reload_commissioner_code_settings()
{
    settings_loaded = false;
}

// A code of 0 or below is no commissioner's: set_commissioner_mode never
// makes one, and a damaged stored code reads as 0.
bool HUMAN_MANAGER::is_commissioner() const
{
    return access_code > 0 && access_code % commissioner_code_settings().modulus == 0;
}

void HUMAN_MANAGER::set_commissioner_mode(bool on)
{
    const COMMISSIONER_CODE_SETTINGS& settings = commissioner_code_settings();
    if (on) {
        access_code = settings.modulus * random_1_to_n(settings.factor_max);
    } else {
        access_code = random_1_to_n(PLAIN_CODE_MAX);
        if (access_code % settings.modulus == 0)
            access_code += settings.offset;
    }
    if (!current_database)
        return;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(current_database->teams.get(i));
        if (team && team->human_team && team->human_id == id) {
            team_id = team->team_id;
            league_id = team->league_id;
        }
    }
}

bool HUMAN_MANAGER::can_control_team(int32_t team) const
{
    if (is_commissioner())
        return true;
    if (team_id == 0 || team == 0)
        return false;
    if (team == team_id)
        return true;
    const TEAM* other = current_database ? current_database->get_team(team) : nullptr;
    return other && other->parent_team_id == team_id;
}

// ---- New managers

namespace {

HUMAN_MANAGER* manager_at(const DATABASE* database, int32_t index)
{
    return static_cast<HUMAN_MANAGER*>(database->human_managers.get(index));
}

// His team takes him, unless it is run by him already.
void give_team(DATABASE* database, HUMAN_MANAGER* manager)
{
    TEAM* team = database->get_team(manager->team_id);
    if (team && !(team->human_team && team->human_id == manager->id))
        team->set_human_manager(manager);
}

}  // namespace

bool check_new_manager_passwords(const DATABASE* database, KELM_STRING* refusal)
{
    if (refusal)
        refusal->empty();
    if (!database)
        return true;
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        const HUMAN_MANAGER* manager = manager_at(database, i);
        // Only a manager set up in the dialog holds a typed password and
        // its confirmation; the others' passwords are settled hashes.
        if (!manager || !manager->use_password || !manager->new_manager)
            continue;
        const char* problem = nullptr;
        if (manager->password.is_empty())
            problem = "This manager wants to use a password but has not entered one: ";
        else if (!manager->password.equals_string(manager->password_confirmation))
            problem = "This manager wants to use a password but the confirmation password does not match: ";
        if (!problem)
            continue;
        if (refusal) {
            refusal->set(problem);
            refusal->append(manager->get_full_name(false).c_str());
        }
        return false;
    }
    return true;
}

void set_up_new_human_managers(DATABASE* database)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        HUMAN_MANAGER* manager = manager_at(database, i);
        if (!manager || manager->retired || !manager->new_manager)
            continue;
        give_team(database, manager);
        // The typed text is hashed when it is meant and confirmed; any other
        // typed text is dropped here, so no plain password outlives the
        // set-up. A password a file gave him is a hash already and stays.
        if (!manager->password_is_hashed()) {
            KELM_STRING typed(manager->password);
            const bool confirmed = manager->use_password && !typed.is_empty() &&
                                   typed.equals_string(manager->password_confirmation);
            manager->password.empty();
            if (confirmed && !manager->set_password(typed.c_str()))
                add_to_log_file("set_up_new_human_managers",
                                "A manager's password could not be hashed; none is set.", true);
        }
        manager->new_manager = 0;
        manager->password_confirmation.empty();
        manager->reset_daily_values();
    }
    // A manager left without his league is given his team again, also when
    // the team names him already: the takeover sets the league.
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        HUMAN_MANAGER* manager = manager_at(database, i);
        if (!manager || manager->retired || manager->team_id == 0 || manager->league_id != 0)
            continue;
        if (TEAM* team = database->get_team(manager->team_id))
            team->set_human_manager(manager);
    }
}

void set_online_league_mode(DATABASE* database, bool on)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    world->settings.online_league_mode = on ? 1 : 0;
    HUMAN_MANAGER* active = database->active_human_manager;
    if (on && active && !active->is_commissioner())
        active->set_commissioner_mode(true);
}

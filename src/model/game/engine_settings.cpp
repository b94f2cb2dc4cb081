#include "model/game/engine_settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/config_file.h"
#include "platform/folder.h"

ENGINE_SETTINGS engine_settings;

namespace {

constexpr const char* KEYS[ENGINE_SETTING_COUNT] = {
    "GAME_GROUNDBALL_FLYBALL_FACTOR",
    "GAME_DEFENSE_INFLUENCE",
    "GAME_FIELDING_ERROR_FREQUENCY",
    "GAME_THROWING_ERROR_FREQUENCY",
    "GAME_DOUBLE_PLAY_FREQUENCY",
    "GAME_LINE_DOUBLE_PLAY_FREQUENCY",
    "GAME_TRIPLE_PLAY_FREQUENCY",
    "GAME_STEALING_SUCCESS",
    "GAME_BUNTING_SUCCESS",
    "GAME_BUNT_FOR_HIT_SUCCESS",
    "GAME_HIT_RUN_SUCCESS",
    "GAME_TAGUP_FIRST_FREQUENCY",
    "GAME_TAGUP_FIRST_SUCCESS",
    "GAME_TAGUP_SECOND_FREQUENCY",
    "GAME_TAGUP_SECOND_SUCCESS",
    "GAME_TAGUP_THIRD_FREQUENCY",
    "GAME_TAGUP_THIRD_SUCCESS",
    "GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY",
    "GAME_EXTRA_BASE_FROM_SECOND_SUCCESS",
    "GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY",
    "GAME_EXTRA_BASE_FROM_THIRD_SUCCESS",
    "GAME_WILD_PITCH_FREQUENCY",
    "GAME_PASSED_BALL_FREQUENCY",
    "GAME_BALK_FREQUENCY",
    "GAME_PICKOFF_SUCCESS",
    "GAME_PICKOFF_FREQUENCY",
};

}  // namespace

ENGINE_SETTINGS::ENGINE_SETTINGS()
{
    for (int32_t& value : percent)
        value = 100;
}

namespace {

// The whole number of the key: a value that is not one keeps the default,
// a negative one becomes 0.
void read_setting(CONFIG_FILE* file, const char* key, int32_t* setting)
{
    char text[CONFIG_VALUE_SIZE];
    text[0] = '\0';
    if (!file->get_value(key, text))
        return;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t' || *end == '\r'))
        end++;
    if (end == text || !end || *end || errno == ERANGE || value > INT32_MAX)
        return;
    *setting = value < 0 ? 0 : static_cast<int32_t>(value);
}

}  // namespace

void ENGINE_SETTINGS::read(CONFIG_FILE* file)
{
    if (!file)
        return;
    for (int i = 0; i < ENGINE_SETTING_COUNT; i++)
        read_setting(file, KEYS[i], &percent[i]);
    read_setting(file, "HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT", &sp_stamina_ipgs_weight);
    read_setting(file, "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT", &sp_stamina_cgp_weight);
}

const char* engine_setting_key(int setting)
{
    return setting >= 0 && setting < ENGINE_SETTING_COUNT ? KEYS[setting] : nullptr;
}

bool read_engine_settings_file(const FOLDER* folder)
{
    if (!folder)
        return false;
    bool written = true;
    if (!folder->file_exists("engine.cfg")) {
        CONFIG_FILE defaults(folder, "engine.cfg", true);
        for (int i = 0; i < ENGINE_SETTING_COUNT && written; i++)
            written = defaults.set_int(KEYS[i], 100);
    }
    CONFIG_FILE file(folder, "engine.cfg", false);
    engine_settings.read(&file);
    return written;
}

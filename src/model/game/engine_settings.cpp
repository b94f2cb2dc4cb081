/*
 * Holds the engine's tuning percentages in one global object and moves them between engine.cfg and
 * memory. read_engine_settings_file creates the file if it is absent, resets the global to its
 * defaults and then lets ENGINE_SETTINGS::read overlay the values found by key name. A missing or
 * malformed value therefore leaves the default in place.
 */
#include "model/game/engine_settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"

ENGINE_SETTINGS engine_settings;

namespace {

// The position of a key decides which entry of percent it fills, so this order must match the
// setting indexes used elsewhere. Reordering it would silently swap settings, while the order
// inside the file is free.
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
    // strtol sets errno on overflow but doesn't clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // Trailing blanks and a carriage return are skipped, so "120 \r" still reads as 120.
    while (end && (*end == ' ' || *end == '\t' || *end == '\r'))
        end++;
    // Rejects text without digits, leftovers such as the ".5" of "1.5", and numbers too large. The
    // INT32_MAX test matters where long has 64 bits and strtol itself reports no overflow.
    if (end == text || !end || *end || errno == ERANGE || value > INT32_MAX)
        return;
    *setting = value < 0 ? 0 : static_cast<int32_t>(value);
}

}  // namespace

void ENGINE_SETTINGS::read(CONFIG_FILE* file)
{
    if (!file)
        return;
    // Only keys that parse overwrite their entry, so what the object held before the call shows
    // through for the rest.
    for (int i = 0; i < ENGINE_SETTING_COUNT; i++)
        read_setting(file, KEYS[i], &percent[i]);
    read_setting(file, "HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT", &sp_stamina_ipgs_weight);
    read_setting(file, "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT", &sp_stamina_cgp_weight);
}

// Gives null for an index outside the table, so callers must check before using the text.
const char* engine_setting_key(int setting)
{
    return setting >= 0 && setting < ENGINE_SETTING_COUNT ? KEYS[setting] : nullptr;
}

bool create_engine_settings_file(const FOLDER* folder)
{
    // The keys in the order of the file a user edits, which is not the
    // order of the settings; each is read by its name.
    static const char* const file_keys[] = {
        "GAME_GROUNDBALL_FLYBALL_FACTOR",
        "GAME_DEFENSE_INFLUENCE",
        "GAME_FIELDING_ERROR_FREQUENCY",
        "GAME_THROWING_ERROR_FREQUENCY",
        "GAME_DOUBLE_PLAY_FREQUENCY",
        "GAME_TRIPLE_PLAY_FREQUENCY",
        "GAME_LINE_DOUBLE_PLAY_FREQUENCY",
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
        "GAME_STEALING_SUCCESS",
        "GAME_BUNTING_SUCCESS",
        "GAME_BUNT_FOR_HIT_SUCCESS",
        "GAME_HIT_RUN_SUCCESS",
        "GAME_WILD_PITCH_FREQUENCY",
        "GAME_PASSED_BALL_FREQUENCY",
        "GAME_BALK_FREQUENCY",
        "GAME_PICKOFF_FREQUENCY",
        "GAME_PICKOFF_SUCCESS",
        "HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT",
        "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT",
    };
    std::string text =
        "#\tGame Engine configuration file\n"
        "#\tEditing is simple: When you want an event to occur more often, raise the number of the event.\n"
        "#\tDefault is 100.\n"
        "#\tExample: If you want the double-play frequency to be increased by 20%, enter 120 instead of 100 under "
        "GAME_DOUBLE_PLAY_FREQUENCY\n"
        "#\tThe last two keys weigh innings per start and complete games when a historical league's starter "
        "stamina is worked out.\n"
        "\n";
    // Each key takes a line of its own, with its value after a tab on the next line. The
    // complete-games weight starts at 50, the rest at 100.
    for (const char* key : file_keys) {
        const bool complete_games = std::strcmp(key, "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT") == 0;
        text += std::string(key) + "\n\t" + (complete_games ? "50" : "100") + "\n";
    }
    return create_private_file(folder, "engine.cfg", text.c_str());
}

bool read_engine_settings_file(const FOLDER* folder)
{
    if (!folder)
        return false;
    // An existing file is not written again, so a user's edits survive. The result tells whether
    // the file was there or could be created, not whether its values parsed.
    const bool written = folder->file_exists("engine.cfg") || create_engine_settings_file(folder);
    // A key the file lacks gives its default, not what an earlier read left.
    engine_settings = ENGINE_SETTINGS();
    CONFIG_FILE file(folder, "engine.cfg", false);
    engine_settings.read(&file);
    return written;
}

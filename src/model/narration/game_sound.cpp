// The game's sound files sorted into the lists of the sound kinds, played on
// the buffer of each kind so a sound never overlaps itself.

#include "model/narration/game_sound.h"

#include <cstring>
#include <filesystem>

#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/sys/sound.h"

bool sound_disabled = false;
GAME_SOUND* game_sound = nullptr;

namespace {

// Pairs a substring of a file name with the index of the list that receives the file; the same
// index later selects the buffer.
struct SOUND_LIST_TEXT {
    const char* text;
    int32_t kind;
};

// In the order they are tested: "out" comes before "strike_three".
constexpr SOUND_LIST_TEXT LIST_TEXTS[] = {
    {"cheer_light", 3}, {"cheer_heavy", 4}, {"boo_light", 5}, {"boo_heavy", 6}, {"catch_ball", 7},
    {"bunt", 8},        {"hit_normal", 9},  {"hit_hard", 10}, {"ooh", 11},      {"rally", 12},
    {"out", 14},        {"safe", 15},       {"strike_three", 16}, {"slide", 17},
};

constexpr int32_t NAME_VOLUME = 90;

bool has_wav_extension(const std::string& name)
{
    // The size test keeps size() - 4 from wrapping below zero and also refuses a file named just
    // ".wav". The match is case-sensitive, so "a.WAV" is skipped.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0;
}

}  // namespace

// The first match in table order wins wherever the text stands in the name: "strike_three_out.wav"
// goes to 14, not 16. Null and unmatched names go to 13.
int32_t game_sound_list_for(const char* file_name)
{
    if (!file_name)
        return GAME_SOUND_OTHER;
    for (const SOUND_LIST_TEXT& entry : LIST_TEXTS)
        if (std::strstr(file_name, entry.text))
            return entry.kind;
    return GAME_SOUND_OTHER;
}

GAME_SOUND::GAME_SOUND()
{
    if (sound_disabled)
        return;
    // Made before the folder is looked up, so a missing folder leaves a device but a null
    // sound_folder, which playable() then refuses.
    sound_device = new SOUND_MANAGER();
    FOLDER data;
    if (!data.set_path("$MYCUSTDATA") || !data.enter_sub_folder("sounds", false))
        return;
    sound_folder = new FOLDER(data);
    std::error_code error;
    // With the error code, a folder that cannot be opened leaves the lists empty instead of
    // throwing.
    std::filesystem::directory_iterator it(sound_folder->get_file_path(""), error);
    if (error)
        return;
    // Directory order is unspecified, so no list position may be relied on.
    for (const std::filesystem::directory_entry& entry : it) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        if (has_wav_extension(name))
            lists[game_sound_list_for(name.c_str())].push_back(name);
    }
}

GAME_SOUND::~GAME_SOUND()
{
    delete sound_device;
    delete sound_folder;
}

bool GAME_SOUND::get_from_data_device(DATA_DEVICE*)
{
    return true;
}

bool GAME_SOUND::put_to_data_device(DATA_DEVICE*)
{
    return true;
}

bool GAME_SOUND::playable() const
{
    return !sound_disabled && (game_sound_effects_on() || game_speech_on()) && sound_device && sound_device->buffers && sound_folder;
}

bool GAME_SOUND::play_file(int32_t kind, const char* name, int32_t volume, bool loop)
{
    // The kind doubles as the buffer number; it stays below 18, so the narrowing loses nothing.
    return play(static_cast<int8_t>(kind), sound_device, sound_folder, name, volume, loop) != SOUND_PLAY_FAILED;
}

bool GAME_SOUND::play_sound(int32_t kind, int32_t volume, bool loop)
{
    // The range test guards lists[kind] below, and playable() must come before is_playing so that
    // the device is not null.
    if (kind < 1 || kind >= GAME_SOUND_KINDS || !playable() || is_playing(kind, sound_device))
        return false;
    if (kind == GAME_SOUND_CROWD_ONE)
        return play_file(kind, "crowd1.wav", volume, loop);
    if (kind == GAME_SOUND_CROWD_TWO)
        return play_file(kind, "crowd2.wav", volume, loop);
    const std::vector<std::string>& list = lists[kind];
    if (list.empty())
        return false;
    // The draw starts at one: with three files, 1 to 3 becomes index 0 to 2.
    const int32_t pick = rand_1_to_n(static_cast<int32_t>(list.size())) - 1;
    return play_file(kind, list[pick].c_str(), volume, loop);
}

bool GAME_SOUND::play_name_sound(bool random, const char* text)
{
    if (!playable())
        return false;
    const std::vector<std::string>& list = lists[GAME_SOUND_OTHER];
    if (list.empty())
        return false;
    if (random) {
        const int32_t pick = rand_1_to_n(static_cast<int32_t>(list.size())) - 1;
        return play_file(GAME_SOUND_OTHER, list[pick].c_str(), NAME_VOLUME, false);
    }
    // An empty text would be found in every name and play the first file, so it is refused.
    if (!text || !text[0])
        return false;
    for (const std::string& name : list)
        if (name.find(text) != std::string::npos)
            return play_file(GAME_SOUND_OTHER, name.c_str(), NAME_VOLUME, false);
    return false;
}

void GAME_SOUND::stop_all_sounds()
{
    // playable() is not asked here, so running sounds can still be stopped after the user turns
    // both options off.
    if (sound_disabled || !sound_device)
        return;
    for (int32_t kind = 1; kind < GAME_SOUND_KINDS; ++kind)
        stop(kind, sound_device);
}

void GAME_SOUND::set_volume(int32_t kind, int32_t volume)
{
    if (kind < 1 || kind >= GAME_SOUND_KINDS || !playable())
        return;
    ::set_volume(kind, volume, sound_device);
}

int32_t GAME_SOUND::list_size(int32_t kind) const
{
    return kind >= 0 && kind < GAME_SOUND_KINDS ? static_cast<int32_t>(lists[kind].size()) : 0;
}

// The pointer belongs to the list's string and dies with the object. list_size gives 0 for a bad
// kind, so that case ends in null too.
const char* GAME_SOUND::list_name(int32_t kind, int32_t index) const
{
    if (index < 0 || index >= list_size(kind))
        return nullptr;
    return lists[kind][index].c_str();
}

void create_game_sound()
{
    if (game_sound)
        return;
    if (sound_disabled)
        add_to_log_file("GAME_SOUND", "Sound disabled\n");
    // Made even when sound is disabled, so callers still get an object whose plays return false.
    game_sound = new GAME_SOUND();
}

void destroy_game_sound()
{
    delete game_sound;
    // Clearing the pointer lets create_game_sound make a new object later.
    game_sound = nullptr;
}

#pragma once
// The game's sounds: the two looping crowd noises and the short effects the
// narration's sound cues ask for, read from the "sounds" folder of the
// user's custom data. One object is made after the first frame of the
// start-up and kept until shutdown; with sound disabled every play is a
// silent no-op.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/local_user.h"

class FOLDER;
class SOUND_MANAGER;

constexpr int32_t GAME_SOUND_KINDS = 18;
constexpr int32_t GAME_SOUND_CROWD_ONE = 1;
constexpr int32_t GAME_SOUND_CROWD_TWO = 2;
constexpr int32_t GAME_SOUND_OTHER = 13;

// Set at start-up by "nosound" or app.cfg's "disable_sound" 1.
extern bool sound_disabled;
// What the user's profile turns on: the sound effects and the spoken
// play-by-play; sounds play unless both are off.
inline bool game_sound_effects_on() { return local_user.game_sound != 0; }
inline bool game_speech_on() { return local_user.game_speech != 0; }

// The list a sound file's name goes to: the first of the kind texts its name
// contains ("out" is tested before "strike_three"), else the other sounds.
int32_t game_sound_list_for(const char* file_name);

class GAME_SOUND : public DATA_DEVICE_CLIENT {
public:
    GAME_SOUND();
    ~GAME_SOUND() override;
    GAME_SOUND(const GAME_SOUND&) = delete;
    GAME_SOUND& operator=(const GAME_SOUND&) = delete;
    // Never stored: both succeed without touching the device.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // One sound of the kind on the buffer of the same index; false when
    // nothing started (disabled, no file, or that buffer still plays).
    bool play_sound(int32_t kind, int32_t volume, bool loop);
    // A spoken name (the first file of the other sounds naming the player)
    // or, with random, any of the other sounds; on buffer 13 at volume 90.
    bool play_name_sound(bool random, const char* text);
    void stop_all_sounds();
    void set_volume(int32_t kind, int32_t volume);

    int32_t list_size(int32_t kind) const;
    const char* list_name(int32_t kind, int32_t index) const;
    SOUND_MANAGER* device() const { return sound_device; }

private:
    bool playable() const;
    bool play_file(int32_t kind, const char* name, int32_t volume, bool loop);

    SOUND_MANAGER* sound_device = nullptr;
    FOLDER* sound_folder = nullptr;  // null when there is no sounds folder
    std::vector<std::string> lists[GAME_SOUND_KINDS];
};

// The program's one game sound object, null until the start-up makes it.
extern GAME_SOUND* game_sound;
// Made once, after the first frame; reports "Sound disabled\n" to the log
// when sound is off.
void create_game_sound();
void destroy_game_sound();

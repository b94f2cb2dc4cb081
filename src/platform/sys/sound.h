#pragma once
// WAV sound effects. A sound manager owns a fixed pool of buffers; a caller
// plays a WAV file in buffer n (the file is read into that buffer first),
// asks whether buffer n still plays, stops it, or changes its volume. One
// SDL audio device, opened with the first buffer and closed with the last,
// mixes every playing buffer on SDL's audio thread. Every step is traced on
// the "Sound Manager Debug" and "WAV file loading debug" channels.

#include <cstdint>

class DATA_DEVICE;
class FOLDER;

constexpr int16_t SOUND_BUFFER_COUNT = 18;
// What play() returns when nothing plays.
constexpr uint8_t SOUND_PLAY_FAILED = 255;
// Attenuation in hundredths of a decibel that stands for silence.
constexpr int32_t SOUND_ATTENUATION_SILENT = -10000;

// The format of a WAV file as its "fmt " chunk gives it, and where its
// samples lie in the file.
struct WAV_FORMAT {
    uint16_t format_tag = 0;
    uint16_t channels = 0;
    int32_t samples_per_second = 0;
    int32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
    int32_t data_length = 0;
    int32_t data_offset = 0;
};

// The samples of a loaded sound in the device's format and its playing
// state, shared with the audio thread.
struct SOUND_DATA;

class SOUND_BUFFER {
public:
    SOUND_BUFFER();
    virtual ~SOUND_BUFFER();
    SOUND_BUFFER(const SOUND_BUFFER&) = delete;
    SOUND_BUFFER& operator=(const SOUND_BUFFER&) = delete;

    // Reads the WAV file into the buffer, releasing the sound held before.
    bool load(const FOLDER* folder, const char* name);
    // Starts from the current position, looping when loop is set.
    void start();
    void stop_and_rewind();
    bool is_playing() const;
    // Volume 0 to 100 and pan -100 to 100, both clamped.
    void set_volume(int32_t volume);
    void set_pan(int32_t pan);
    // The attenuation the volume was set to, in hundredths of a decibel.
    int32_t get_attenuation() const;

    SOUND_DATA* buffer_holder = nullptr;  // null only when it could not be made
    bool loop = false;
    bool loaded = false;

private:
    void release_sound();
};

class SOUND_MANAGER {
public:
    // init_sound_buffers.
    SOUND_MANAGER();
    ~SOUND_MANAGER();
    SOUND_MANAGER(const SOUND_MANAGER&) = delete;
    SOUND_MANAGER& operator=(const SOUND_MANAGER&) = delete;

    int16_t count = 0;
    SOUND_BUFFER* buffers = nullptr;  // null when they could not be made
};

// Creates the manager's buffers.
void init_sound_buffers(SOUND_MANAGER* manager);

// Loads the file into buffer index and plays it at the volume (0 to 100,
// clamped); the index on success, SOUND_PLAY_FAILED on failure. The file is
// read again on every call.
uint8_t play(int8_t index, SOUND_MANAGER* manager, const FOLDER* folder, const char* name, int32_t volume,
             bool loop);
bool is_playing(int32_t index, SOUND_MANAGER* manager);
// Stops and rewinds buffer index, or every buffer for -1.
void stop(int32_t index, SOUND_MANAGER* manager);
void set_volume(int32_t index, int32_t volume, SOUND_MANAGER* manager);

// Parses the RIFF chunks of a WAV file from the device's position; true when
// both a format and a data chunk were found. Every chunk length is checked
// against what is left of the device.
bool load_wav_file(WAV_FORMAT* format, DATA_DEVICE* file);

// Volume 0 to 100 as attenuation in hundredths of a decibel: v x 50 - 5000,
// with 0 (and anything at or below -5000) silent.
int32_t volume_to_attenuation(int32_t volume);

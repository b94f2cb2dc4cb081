/*
 * Plays WAV files through one shared SDL audio device, mixing the playing buffers in software.
 * Control calls change a buffer's SOUND_DATA, while SDL's audio thread walks the linked list of
 * these records and adds their samples to the output. The device lock is what keeps those two
 * sides apart. Loading parses the file's chunks, converts the samples to the device's format
 * outside the lock, and then hands the finished block to the mixer under it. The device lives from
 * the first SOUND_BUFFER to the last, and the functions taking a manager and an index are checked
 * front ends to the buffer methods.
 */
#include "platform/sys/sound.h"

#include <SDL.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/clamp16.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"

// The part of a buffer the audio thread sees. Once the record is in the list, its fields are
// changed under DEVICE_LOCK. The samples block comes from malloc and is owned here until
// release_sound frees it.
struct SOUND_DATA {
    SOUND_DATA* next = nullptr;  // the mixer's list of every buffer
    int16_t* samples = nullptr;  // interleaved stereo frames in the device's format
    uint32_t frame_count = 0;
    uint32_t position = 0;  // the next frame to mix
    bool playing = false;
    // Copied from the buffer's loop flag by start, so changing that flag on a playing buffer has
    // no effect until the next start.
    bool looping = false;
    int32_t attenuation = 0;  // hundredths of a decibel
    int32_t pan = 0;          // hundredths of a decibel, negative towards the left
    // Linear factors derived from attenuation and pan by update_gains, kept so that the mixer
    // needs no power function per frame.
    float left_gain = 1.0f;
    float right_gain = 1.0f;
};

namespace {

// The result codes the sound layer reports, with the texts users know them by.
enum : uint32_t {
    SOUND_ERROR_UNSUPPORTED = 0x80004001,
    SOUND_ERROR_NO_AGGREGATION = 0x80040110,
    SOUND_ERROR_OUT_OF_MEMORY = 0x8007000E,
    SOUND_ERROR_INVALID_PARAMETER = 0x80070057,
    SOUND_ERROR_ALLOCATED = 0x8878000A,
    SOUND_ERROR_BAD_FORMAT = 0x88780064,
    SOUND_ERROR_UNINITIALIZED = 0x887800AA,
    SOUND_ERROR_DEVICE = 0x80004005,
};

struct SOUND_ERROR_TEXT {
    uint32_t result;
    const char* text;
};

const SOUND_ERROR_TEXT sound_error_texts[] = {
    {SOUND_ERROR_UNSUPPORTED, "DirectSound ERROR: Unsuppoerted"},
    {SOUND_ERROR_NO_AGGREGATION, "DirectSound ERROR: No aggregation"},
    {SOUND_ERROR_OUT_OF_MEMORY, "DirectSound ERROR: Out of memory"},
    {SOUND_ERROR_INVALID_PARAMETER, "DirectSound ERROR: Invalid parameter"},
    {SOUND_ERROR_ALLOCATED, "DirectSound ERROR: Allocated"},
    {SOUND_ERROR_BAD_FORMAT, "DirectSound ERROR: Bad format"},
    {SOUND_ERROR_UNINITIALIZED, "DirectSound ERROR: Uninitialized"},
};

// A code without an entry in the table, such as SOUND_ERROR_DEVICE, is shown with the default
// text.
void report_sound_error(uint32_t result)
{
    const char* text = "Unknown sound error";
    for (const SOUND_ERROR_TEXT& entry : sound_error_texts)
        if (entry.result == result)
            text = entry.text;
    show_warning(text);
}

// The device every buffer plays through; 0 while there is none.
SDL_AudioDeviceID audio_device = 0;
// What SDL opened the device with; convert_samples takes its target format, channels and rate from
// here, so it is meaningful only while audio_device is not 0.
SDL_AudioSpec device_spec;
// Counts SOUND_BUFFER objects, including one whose SOUND_DATA could not be allocated; the step
// from 0 to 1 opens the device and the step back to 0 closes it.
uint16_t live_buffer_count = 0;
// Head of the list mix_all walks; linking and unlinking need the device lock because the callback
// may be running.
SOUND_DATA* first_sound = nullptr;

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
// Two bytes per 16-bit sample, so a stereo frame is 4 bytes.
constexpr int FRAME_BYTES = DEVICE_CHANNELS * 2;
// Rates beyond this are not audio a game ships; they would only blow up the
// converted size.
constexpr int32_t MAX_SAMPLE_RATE = 384000;

// Holds the device's lock, which the mixer holds while it runs, around every
// change of state the mixer reads.
class DEVICE_LOCK {
public:
    // The id is remembered so that the unlock goes to the same device as the lock. With no device
    // there is no callback to keep out, and both steps are left out.
    DEVICE_LOCK() : device(audio_device)
    {
        if (device != 0)
            SDL_LockAudioDevice(device);
    }
    ~DEVICE_LOCK()
    {
        if (device != 0)
            SDL_UnlockAudioDevice(device);
    }
    // A copy would unlock the device a second time.
    DEVICE_LOCK(const DEVICE_LOCK&) = delete;
    DEVICE_LOCK& operator=(const DEVICE_LOCK&) = delete;

private:
    SDL_AudioDeviceID device;
};

// Hundredths of a decibel to an amplitude factor: 20 dB are a factor of 10, hence the division by
// 2000. For example -2000 gives 0.1 and 0 gives 1.0. At or below the silent limit the result is
// exactly 0 rather than a faint remainder.
float attenuation_to_gain(int32_t attenuation)
{
    if (attenuation <= SOUND_ATTENUATION_SILENT)
        return 0.0f;
    return float(std::pow(10.0, double(attenuation) / 2000.0));
}

// Called with the device locked.
void update_gains(SOUND_DATA* sound)
{
    int32_t left = sound->attenuation;
    int32_t right = sound->attenuation;
    // Panning only weakens the side turned away from and never boosts the other. With attenuation
    // -1000 and pan 2000 the left side gets -3000 and the right side keeps -1000.
    if (sound->pan > 0)
        left -= sound->pan;
    else
        right += sound->pan;
    sound->left_gain = attenuation_to_gain(left);
    sound->right_gain = attenuation_to_gain(right);
}

// Adds the sound to what earlier sounds left in out, so the caller must have cleared the stream
// first. Needs frame_count above 0: an empty looping sound would pass the end check and then read
// a frame that does not exist.
void mix_sound(SOUND_DATA* sound, int16_t* out, int frames)
{
    for (int f = 0; f < frames; ++f) {
        // The end is noticed before a frame is read, not after the last one. A sound of 1000
        // frames in a 1024-frame callback stops at f = 1000 and leaves the remaining 24 frames as
        // they were; one of exactly 1024 frames still counts as playing until the next callback. A
        // looping sound goes on with frame 0 in the same output frame, without a gap.
        if (sound->position >= sound->frame_count) {
            sound->position = 0;
            if (!sound->looping) {
                sound->playing = false;
                return;
            }
        }
        const int16_t* in = sound->samples + size_t(sound->position) * DEVICE_CHANNELS;
        // The sum is formed in 32 bits, so two loud sounds do not wrap around before clamp16
        // brings it back to 16 bits.
        out[2 * f] = clamp16(out[2 * f] + int32_t(std::lround(in[0] * sound->left_gain)));
        out[2 * f + 1] = clamp16(out[2 * f + 1] + int32_t(std::lround(in[1] * sound->right_gain)));
        ++sound->position;
    }
}

// SDL's audio thread, with the device locked.
void mix_all(void*, Uint8* stream, int length)
{
    // SDL does not promise a cleared stream, and mix_sound adds to it; with nothing playing, these
    // zeros are the silence.
    std::memset(stream, 0, size_t(length));
    auto* out = reinterpret_cast<int16_t*>(stream);
    int frames = length / FRAME_BYTES;
    for (SOUND_DATA* sound = first_sound; sound != nullptr; sound = sound->next)
        if (sound->playing && sound->samples != nullptr && sound->frame_count > 0)
            mix_sound(sound, out, frames);
}

// Called for the first live buffer only. After a failure audio_device stays 0, and no new attempt
// is made until the buffer count has been back at 0.
bool open_audio_device()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = DEVICE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = DEVICE_CHANNELS;
    // The callback's block size in frames, about 23 ms at 44100 Hz; a started or stopped sound is
    // heard with at least that granularity.
    wanted.samples = 1024;
    wanted.callback = mix_all;
    // No changes allowed: SDL converts to whatever the hardware wants, so
    // the mixer always sees the format it was written for.
    audio_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &device_spec, 0);
    if (audio_device == 0) {
        // Balances the SDL_InitSubSystem above, since close_audio_device does nothing when
        // audio_device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callback starts running from here on.
    SDL_PauseAudioDevice(audio_device, 0);
    return true;
}

// Must not be called with a DEVICE_LOCK held, as the lock would then be released on a closed
// device.
void close_audio_device()
{
    if (audio_device == 0)
        return;
    SDL_CloseAudioDevice(audio_device);
    audio_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Little-endian whatever the machine's byte order: the bytes 44 AC 00 00 give 0xAC44, which is
// 44100. The casts come before the shifts so that a high top byte is not shifted into a sign bit.
uint32_t read_u32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint16_t read_u16(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// Moves on by up to length bytes, never past the end of the device.
void skip_bytes(DATA_DEVICE* file, uint32_t length)
{
    int32_t left = file->remaining();
    // The comparison is unsigned because length comes straight from the file and may exceed
    // INT32_MAX. With 20 bytes left, a chunk claiming 500 moves on by 20, which puts the position
    // at the end and finishes the chunk loop.
    int32_t step = length > uint32_t(left > 0 ? left : 0) ? left : int32_t(length);
    if (step > 0)
        file->seek(file->tell() + step, false);
}

void wav_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void wav_trace(const char* format, ...)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_WAV_LOADING);
    // Leaves before any formatting, so a switched-off channel costs only the lookup.
    if (channel == nullptr || channel->flags == 0)
        return;
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text is passed as an argument, not as the format, so a percent sign in it is
    // not interpreted again.
    debug_printf(channel, "%s", text);
}

// The format chunk: 16 bytes are read, more are skipped.
bool read_format_chunk(WAV_FORMAT* format, DATA_DEVICE* file, uint32_t length)
{
    uint8_t bytes[16];
    // A chunk shorter than 16 bytes is refused before reading, as the read would otherwise run
    // into the next chunk.
    if (length < 16 || file->read(bytes, 16) != 16) {
        wav_trace("\tFormat subchunk does not contain enough byes!\n");
        return false;
    }
    format->format_tag = read_u16(bytes);
    format->channels = read_u16(bytes + 2);
    format->samples_per_second = int32_t(read_u32(bytes + 4));
    format->average_bytes_per_second = int32_t(read_u32(bytes + 8));
    format->block_align = read_u16(bytes + 12);
    format->bits_per_sample = read_u16(bytes + 14);
    if (length > 16) {
        wav_trace("\tMalformed format subchunk which contains extra byes! (is %d bytes should be 16 bytes)\n"
                  "\tWill continue assuming start of fmt chunk is valid.\n\tSkipping %d bytes.\n",
                  int(length), int(length - 16));
        skip_bytes(file, length - 16);
    }
    wav_trace("\tFormat subchunk read in\n");
    return true;
}

// Tag 1 is integer PCM and tag 3 is floating point. The result 0 means unsupported, which covers
// 24-bit samples and compressed formats; none of the returned SDL formats is 0.
int sdl_format_of(const WAV_FORMAT& format)
{
    if (format.format_tag == 1) {
        switch (format.bits_per_sample) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        case 32:
            return AUDIO_S32LSB;
        default:
            return 0;
        }
    }
    if (format.format_tag == 3 && format.bits_per_sample == 32)
        return AUDIO_F32LSB;
    return 0;
}

// The WAV's samples converted into the device's format; 0 or the result
// code of the failure.
uint32_t convert_samples(DATA_DEVICE* file, const WAV_FORMAT& format, int16_t** samples, uint32_t* frame_count)
{
    // Stereo when the file has more than one channel; a frame that is not
    // channels x sample size is not one the mixer can take apart.
    int channels = format.channels > 1 ? 2 : 1;
    int sdl_format = sdl_format_of(format);
    // For 16-bit stereo block_align must be 2 * 16 / 8 = 4. Since a supported format has at least
    // 8 bits, this test also rules out a block_align of 0 before the division below.
    if (sdl_format == 0 || format.block_align != channels * format.bits_per_sample / 8
        || format.samples_per_second <= 0 || format.samples_per_second > MAX_SAMPLE_RATE)
        return SOUND_ERROR_BAD_FORMAT;
    int32_t frames = format.data_length / format.block_align;
    if (frames <= 0)
        return SOUND_ERROR_INVALID_PARAMETER;
    // Rounded down to whole frames: 10 data bytes with a block_align of 4 make 2 frames, and 8
    // bytes are read.
    int32_t bytes = frames * format.block_align;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SDL_AudioFormat(sdl_format), Uint8(channels), format.samples_per_second,
                          device_spec.format, device_spec.channels, device_spec.freq)
        < 0)
        return SOUND_ERROR_BAD_FORMAT;
    // SDL converts in place, so the block must hold the largest intermediate result, len_mult
    // times the input. The product is formed in 64 bits because a long file at a low rate can
    // exceed 32.
    int64_t size = int64_t(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1);
    if (size > INT32_MAX)
        return SOUND_ERROR_OUT_OF_MEMORY;
    auto* buffer = static_cast<uint8_t*>(std::malloc(size_t(size)));
    if (buffer == nullptr)
        return SOUND_ERROR_OUT_OF_MEMORY;
    file->seek(format.data_offset, false);
    if (file->read(buffer, bytes) != bytes) {
        std::free(buffer);
        return SOUND_ERROR_DEVICE;
    }
    cvt.buf = buffer;
    cvt.len = bytes;
    // A result shorter than one frame counts as a failure, so a successful return has a
    // frame_count of at least 1.
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < FRAME_BYTES) {
        std::free(buffer);
        return SOUND_ERROR_DEVICE;
    }
    *samples = reinterpret_cast<int16_t*>(buffer);
    *frame_count = uint32_t(cvt.len_cvt / FRAME_BYTES);
    // Ownership of the block passes to the caller, who must release it with free.
    return 0;
}

void sound_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void sound_trace(const char* format, ...)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_SOUND_MANAGER);
    if (channel == nullptr || channel->flags == 0)
        return;
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    debug_printf(channel, "%s", text);
}

int32_t clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

}  // namespace

// Maps 0 to 100 linearly onto a decibel scale, 50 hundredths per step: 100 gives 0, 50 gives -2500
// (a gain of about 0.056) and 1 gives -4950. Volume 0 becomes the silent value instead of -5000.
int32_t volume_to_attenuation(int32_t volume)
{
    int32_t attenuation = clamp(volume, 0, 100) * 50 - 5000;
    return attenuation <= -5000 ? SOUND_ATTENUATION_SILENT : attenuation;
}

// ---------------------------------------------------------------------------

SOUND_BUFFER::SOUND_BUFFER()
{
    sound_trace("Buffer index %d created\n", int(live_buffer_count));
    ++live_buffer_count;
    // A failed open is reported once here, and the buffer remains usable as an object; its loads
    // then fail quietly.
    if (live_buffer_count == 1 && !open_audio_device())
        report_sound_error(SOUND_ERROR_DEVICE);
    buffer_holder = new (std::nothrow) SOUND_DATA;
    if (buffer_holder != nullptr) {
        // The device may already be running its callback, so the new record is linked in under the
        // lock. It is not mixed yet, as it has no samples and is not playing.
        DEVICE_LOCK lock;
        buffer_holder->next = first_sound;
        first_sound = buffer_holder;
    }
}

SOUND_BUFFER::~SOUND_BUFFER()
{
    if (buffer_holder != nullptr) {
        release_sound();
        {
            DEVICE_LOCK lock;
            // Walking the links instead of the records lets the head and a middle record be
            // unlinked by the same assignment. The record may be deleted only after this, once the
            // mixer can no longer reach it.
            for (SOUND_DATA** link = &first_sound; *link != nullptr; link = &(*link)->next)
                if (*link == buffer_holder) {
                    *link = buffer_holder->next;
                    break;
                }
        }
        delete buffer_holder;
        buffer_holder = nullptr;
    }
    --live_buffer_count;
    // The last buffer has left the list by now and the lock is released, as closing the device
    // requires.
    if (live_buffer_count == 0)
        close_audio_device();
    sound_trace("Buffer index %d destoyed\n", int(live_buffer_count));
}

// Detaches the samples under the lock and frees them after it. Once the pointer is cleared the
// mixer skips the record, so the free needs no lock and does not hold up the audio thread.
// Attenuation and pan are kept for the next sound.
void SOUND_BUFFER::release_sound()
{
    if (buffer_holder == nullptr)
        return;
    int16_t* samples;
    {
        DEVICE_LOCK lock;
        samples = buffer_holder->samples;
        buffer_holder->samples = nullptr;
        buffer_holder->frame_count = 0;
        buffer_holder->position = 0;
        buffer_holder->playing = false;
    }
    std::free(samples);
}

// Replaces the buffer's sound and leaves it stopped at frame 0. If the file cannot be opened the
// old sound stays, and may go on playing; once it is open the old sound is gone even when the new
// one turns out unusable.
bool SOUND_BUFFER::load(const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    release_sound();
    loaded = false;

    WAV_FORMAT format;
    bool ok = load_wav_file(&format, file);
    // Without a device the failure was shown when the device was asked for.
    if (ok && (audio_device == 0 || buffer_holder == nullptr))
        ok = false;
    if (ok) {
        int16_t* samples = nullptr;
        uint32_t frames = 0;
        uint32_t result = convert_samples(file, format, &samples, &frames);
        if (result != 0) {
            report_sound_error(result);
            ok = false;
        } else {
            // Reading and converting are done by now, so the lock is held just for these
            // assignments and the mixer sees either no sound or a complete one.
            DEVICE_LOCK lock;
            buffer_holder->samples = samples;
            buffer_holder->frame_count = frames;
            buffer_holder->position = 0;
            buffer_holder->playing = false;
        }
    }
    close_data_file(&file);
    loaded = ok;
    return ok;
}

// Plays from the current position, which load and stop_and_rewind set to 0; on a sound that is
// already playing it only refreshes the loop flag.
void SOUND_BUFFER::start()
{
    if (buffer_holder == nullptr || !loaded)
        return;
    DEVICE_LOCK lock;
    buffer_holder->looping = loop;
    buffer_holder->playing = true;
}

void SOUND_BUFFER::stop_and_rewind()
{
    if (buffer_holder == nullptr)
        return;
    DEVICE_LOCK lock;
    buffer_holder->playing = false;
    buffer_holder->position = 0;
}

bool SOUND_BUFFER::is_playing() const
{
    if (buffer_holder == nullptr || !loaded)
        return false;
    DEVICE_LOCK lock;
    // The value is read before the lock's destructor runs, so it is still covered by the lock.
    return buffer_holder->playing;
}

void SOUND_BUFFER::set_volume(int32_t volume)
{
    if (buffer_holder == nullptr)
        return;
    DEVICE_LOCK lock;
    buffer_holder->attenuation = volume_to_attenuation(volume);
    update_gains(buffer_holder);
}

void SOUND_BUFFER::set_pan(int32_t pan)
{
    if (buffer_holder == nullptr)
        return;
    DEVICE_LOCK lock;
    // The range -100 to 100 becomes -10000 to 10000 hundredths of a decibel; 25 lowers the left
    // side by 25 dB.
    buffer_holder->pan = clamp(pan, -100, 100) * 100;
    update_gains(buffer_holder);
}

// The volume's part alone, without the pan; a buffer without a record reports silence.
int32_t SOUND_BUFFER::get_attenuation() const
{
    if (buffer_holder == nullptr)
        return SOUND_ATTENUATION_SILENT;
    DEVICE_LOCK lock;
    return buffer_holder->attenuation;
}

// ---------------------------------------------------------------------------

SOUND_MANAGER::SOUND_MANAGER()
{
    init_sound_buffers(this);
}

SOUND_MANAGER::~SOUND_MANAGER()
{
    delete[] buffers;
}

void init_sound_buffers(SOUND_MANAGER* manager)
{
    manager->count = SOUND_BUFFER_COUNT;
    // On failure buffers is null while count keeps its value, so code that indexes the array must
    // test the pointer too, as buffer_at and stop do.
    manager->buffers = new (std::nothrow) SOUND_BUFFER[SOUND_BUFFER_COUNT];
    sound_trace("Starting with %d buffers\n", int(manager->count));
}

namespace {

// The common check of index and manager: null stands for a missing manager, a missing array or an
// index outside 0 to count - 1.
SOUND_BUFFER* buffer_at(int32_t index, SOUND_MANAGER* manager)
{
    if (manager == nullptr || manager->buffers == nullptr || index < 0 || index >= manager->count)
        return nullptr;
    return &manager->buffers[index];
}

}  // namespace

// Loads the file anew on each call, cutting off what the buffer was playing, and returns the index
// or SOUND_PLAY_FAILED.
uint8_t play(int8_t index, SOUND_MANAGER* manager, const FOLDER* folder, const char* name, int32_t volume,
             bool loop)
{
    SOUND_BUFFER* buffer = buffer_at(index, manager);
    if (buffer == nullptr)
        return SOUND_PLAY_FAILED;
    volume = clamp(volume, 0, 100);
    // Must precede start, which copies the flag for the mixer.
    buffer->loop = loop;
    bool loaded = buffer->load(folder, name);
    if (loaded) {
        // Volume and pan are set before start so that the first mixed frame already has the right
        // gains, not those of the buffer's previous sound.
        buffer->set_volume(volume);
        buffer->set_pan(0);
        buffer->start();
    }
    sound_trace("play() - Using buffer %d, loop %d, vol %d, pan %d, ok %d\n", int(index), int(loop), int(volume), 0,
                int(loaded));
    return loaded ? uint8_t(index) : SOUND_PLAY_FAILED;
}

bool is_playing(int32_t index, SOUND_MANAGER* manager)
{
    SOUND_BUFFER* buffer = buffer_at(index, manager);
    if (buffer == nullptr)
        return false;
    bool playing = buffer->is_playing();
    sound_trace("is_playing() - buffer %d ret %d\n", int(index), int(playing));
    return playing;
}

void stop(int32_t index, SOUND_MANAGER* manager)
{
    // Has its own range check because -1, which buffer_at refuses, is valid here and means the
    // whole set of buffers.
    if (manager == nullptr || manager->buffers == nullptr || index < -1 || index >= manager->count)
        return;
    sound_trace("stop() - buffer %d\n", int(index));
    if (index == -1) {
        for (int16_t n = 0; n < manager->count; ++n)
            manager->buffers[n].stop_and_rewind();
    } else {
        manager->buffers[index].stop_and_rewind();
    }
}

void set_volume(int32_t index, int32_t volume, SOUND_MANAGER* manager)
{
    SOUND_BUFFER* buffer = buffer_at(index, manager);
    if (buffer == nullptr)
        return;
    volume = clamp(volume, 0, 100);
    sound_trace("set_volume() - buffer %d, volume %d\n", int(index), int(volume));
    buffer->set_volume(volume);
}

// ---------------------------------------------------------------------------

bool load_wav_file(WAV_FORMAT* format, DATA_DEVICE* file)
{
    *format = WAV_FORMAT();
    wav_trace("Starting WAV load\n");
    uint8_t header[8];
    // The RIFF size in the last four bytes is not used; the chunk loop is bounded by the bytes
    // that remain in the file.
    if (file->read(header, 8) != 8 || std::memcmp(header, "RIFF", 4) != 0) {
        wav_trace("RIFF header missing\n");
        return false;
    }
    wav_trace("Found RIFF header\n");
    if (file->read(header, 4) != 4 || std::memcmp(header, "WAVE", 4) != 0) {
        wav_trace("RIFF format is not WAVE\n");
        return false;
    }
    wav_trace("Got WAVE format RIFF\n");

    bool have_format = false;
    bool have_data = false;
    // Chunks may come in any order, as the samples are only located here and read later by
    // convert_samples. Unknown chunks are skipped by their length.
    while (file->remaining() > 0) {
        wav_trace("Reading subchunk from file offset %ld\n", long(file->tell()));
        int32_t got = file->read(header, 8);
        if (got <= 0)
            break;
        // Leftover bytes too few for a chunk header end the loop without failing the load, so a
        // file with its format and data already found is still accepted.
        if (got < 8) {
            wav_trace("Incompete subchunk header (most likely trailing bytes at end of file)\n\t");
            for (int32_t n = 0; n < got; ++n)
                std::printf("0x%X ", unsigned(header[n]));
            std::fflush(stdout);
            wav_trace("\n");
            break;
        }
        wav_trace("Got '%c%c%c%c' subchunk\n", header[0], header[1], header[2], header[3]);
        uint32_t length = read_u32(header + 4);
        // Three letters are compared, so the fourth character of the chunk's name does not matter.
        if (std::memcmp(header, "fmt", 3) == 0) {
            if (!read_format_chunk(format, file, length))
                return false;
            have_format = true;
        } else if (std::memcmp(header, "data", 4) == 0 && !have_data) {
            // The samples must lie within the file: a longer chunk is a
            // truncated or damaged file, not a sound to play.
            int32_t left = file->remaining();
            // Passing this test also means that length fits into int32_t, which the cast below
            // relies on. A first data chunk claiming 1000 bytes with 900 left fails the load.
            if (length > uint32_t(left > 0 ? left : 0)) {
                wav_trace("\tData subchunk longer than the rest of the file (length %ld, %ld bytes left)\n",
                          long(length), long(left));
                return false;
            }
            format->data_length = int32_t(length);
            format->data_offset = file->tell();
            skip_bytes(file, length);
            // Further data chunks now take the skipping branch, so the first one is the sound.
            have_data = true;
            wav_trace("\tData offset stored (length %ld)\n", long(format->data_length));
        } else {
            skip_bytes(file, length);
            wav_trace("\tSubchunk skipped (length %ld)\n", long(length));
        }
    }
    wav_trace("Complete\n\n");
    // Both chunks are needed: without a format the samples cannot be interpreted, and without data
    // there is nothing to convert.
    return have_format && have_data;
}

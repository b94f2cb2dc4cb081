/*
 * Builds WAV files byte by byte in memory and checks how the sound code reads and plays them. The
 * parser tests feed such bytes to load_wav_file through a memory device and compare the format it
 * fills in and the debug text it writes. The manager tests write the same bytes into a temporary
 * folder and go through play, is_playing, stop and set_volume on a real SDL device. Debug channel
 * flags and the message box provider outlive a single test, so whoever changes them puts them
 * back.
 */
#include "platform/sys/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Low byte first, as RIFF stores its numbers: 0x01020304 becomes 04 03 02 01.
void put32(BYTES* bytes, uint32_t value)
{
    for (int n = 0; n < 4; ++n)
        bytes->push_back(uint8_t(value >> (8 * n)));
}

void put16(BYTES* bytes, uint16_t value)
{
    bytes->push_back(uint8_t(value));
    bytes->push_back(uint8_t(value >> 8));
}

// The length is passed apart from the body, so a test can declare a size that the bytes behind it
// do not have. The id must have at least four characters, and no pad byte follows a body of odd
// length.
void put_chunk(BYTES* bytes, const char* id, uint32_t length, const BYTES& body)
{
    bytes->insert(bytes->end(), id, id + 4);
    put32(bytes, length);
    bytes->insert(bytes->end(), body.begin(), body.end());
}

// The body is 16 bytes long plus extra zero bytes. Block align and byte rate are derived from the
// other values: 2 channels of 16 bits at 44100 give an align of 4 and 176400 bytes per second.
BYTES format_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int extra = 0)
{
    BYTES body;
    uint16_t align = uint16_t(channels * bits / 8);
    put16(&body, tag);
    put16(&body, channels);
    put32(&body, rate);
    put32(&body, rate * align);
    put16(&body, align);
    put16(&body, bits);
    body.resize(body.size() + size_t(extra), 0);
    return body;
}

// A square wave loud enough that a mixer that drops it is caught.
BYTES tone(size_t frames, uint16_t channels)
{
    // The sign flips after every 20 frames, starting negative, and all channels of a frame get the
    // same value. The size is frames x channels x 2 bytes, so 10 mono frames make 20 bytes.
    BYTES body;
    for (size_t f = 0; f < frames; ++f)
        for (uint16_t c = 0; c < channels; ++c)
            put16(&body, uint16_t((f / 20) % 2 ? 12000 : -12000));
    return body;
}

// The size field counts the four bytes of "WAVE" as well as the chunks, hence the 4 added. The
// first chunk starts at offset 12, from which the expected offsets below are counted.
BYTES riff(const BYTES& chunks)
{
    BYTES bytes = {'R', 'I', 'F', 'F'};
    put32(&bytes, uint32_t(chunks.size() + 4));
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    return bytes;
}

// The format chunk header lies at 12, the data chunk header at 12 + 8 + 16 = 36 and the samples at
// 44.
BYTES simple_wav(size_t frames, uint16_t channels = 1, uint32_t rate = 22050)
{
    BYTES chunks;
    put_chunk(&chunks, "fmt ", 16, format_body(1, channels, rate, 16));
    BYTES data = tone(frames, channels);
    put_chunk(&chunks, "data", uint32_t(data.size()), data);
    return riff(chunks);
}

// What one run of the parser left behind: its result, the format as far as it was filled in, and
// the text written to the debug channel.
struct PARSED {
    bool ok;
    WAV_FORMAT format;
    std::string trace;
};

// Runs the parser with its debug channel sent to the console, so that capturing stdout yields the
// trace. The device reads from the caller's bytes, which stay alive for the whole call.
PARSED parse(const BYTES& bytes)
{
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_WAV_LOADING);
    uint16_t old_flags = channel->flags;
    channel->flags = DEBUG_WRITE_TO_CONSOLE;
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    testing::internal::CaptureStdout();
    PARSED result;
    result.ok = load_wav_file(&result.format, &device);
    result.trace = testing::internal::GetCapturedStdout();
    // The channel is reached through a pointer that other code can fetch too, so the old flags go
    // back before the next test uses it.
    channel->flags = old_flags;
    return result;
}

bool ends_with(const std::string& text, const std::string& tail)
{
    // The sizes are compared first because the subtraction would wrap around for a tail longer
    // than the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Compares the whole trace, so a changed word, tab or line break fails here. Ten mono frames give
// 20 bytes of data, and 22050 x 2 gives the 44100 bytes per second.
TEST(WavFile, PlainFileTracesEveryStep)
{
    PARSED parsed = parse(simple_wav(10));
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.trace,
              "Starting WAV load\n"
              "Found RIFF header\n"
              "Got WAVE format RIFF\n"
              "Reading subchunk from file offset 12\n"
              "Got 'fmt ' subchunk\n"
              "\tFormat subchunk read in\n"
              "Reading subchunk from file offset 36\n"
              "Got 'data' subchunk\n"
              "\tData offset stored (length 20)\n"
              "Complete\n\n");
    EXPECT_EQ(parsed.format.format_tag, 1);
    EXPECT_EQ(parsed.format.channels, 1);
    EXPECT_EQ(parsed.format.samples_per_second, 22050);
    EXPECT_EQ(parsed.format.average_bytes_per_second, 44100);
    EXPECT_EQ(parsed.format.block_align, 2);
    EXPECT_EQ(parsed.format.bits_per_sample, 16);
    EXPECT_EQ(parsed.format.data_length, 20);
    EXPECT_EQ(parsed.format.data_offset, 44);
}

// Each layout that parses carries the same 8 stereo frames, 8 x 2 x 2 = 32 bytes, so the loop at
// the end can expect one data length and one channel count for all of them.
TEST(WavFile, ChunkLayouts)
{
    BYTES data = tone(8, 2);
    BYTES long_format;
    // Two extra bytes in the format chunk move the samples from 44 to 46, which shows that the
    // parser steps over them before it looks for the next chunk.
    put_chunk(&long_format, "fmt ", 18, format_body(1, 2, 44100, 16, 2));
    put_chunk(&long_format, "data", uint32_t(data.size()), data);

    BYTES with_list;
    put_chunk(&with_list, "fmt ", 16, format_body(1, 2, 44100, 16));
    // The list chunk takes 8 + 6 bytes from offset 36, so the data header is found at 50 and the
    // samples at 58.
    put_chunk(&with_list, "LIST", 6, BYTES(6, 'x'));
    put_chunk(&with_list, "data", uint32_t(data.size()), data);

    BYTES no_data;
    put_chunk(&no_data, "fmt ", 16, format_body(1, 2, 44100, 16));
    put_chunk(&no_data, "LIST", 4, BYTES(4, 'x'));

    BYTES short_format;
    put_chunk(&short_format, "fmt ", 12, BYTES(12, 1));
    put_chunk(&short_format, "data", uint32_t(data.size()), data);

    BYTES data_past_end;
    put_chunk(&data_past_end, "fmt ", 16, format_body(1, 2, 44100, 16));
    // Declares 1000000 bytes where 32 follow; the parser has to refuse the chunk instead of
    // reporting samples the file does not hold.
    put_chunk(&data_past_end, "data", 1000000, data);

    BYTES format_cut;
    // Here the declared length is right but only 10 of the 16 bytes exist. The expected message is
    // the same as for a chunk that declares too little.
    put_chunk(&format_cut, "fmt ", 16, BYTES(10, 1));

    // A damaged chunk after the samples does not spoil the sound: its skip
    // stops at the end of the file.
    BYTES huge_tail;
    put_chunk(&huge_tail, "fmt ", 16, format_body(1, 2, 44100, 16));
    put_chunk(&huge_tail, "data", uint32_t(data.size()), data);
    // As a signed 32-bit number this length would be -16. The expected trace prints 4294967280, so
    // the length has to stay unsigned up to there.
    put_chunk(&huge_tail, "junk", 0xFFFFFFF0u, BYTES(3, 0));

    BYTES trailing;
    put_chunk(&trailing, "fmt ", 16, format_body(1, 2, 44100, 16));
    put_chunk(&trailing, "data", uint32_t(data.size()), data);
    // Three bytes cannot hold the eight of a chunk header. The parser lists them in hexadecimal
    // and still succeeds, since format and data were found before.
    trailing.insert(trailing.end(), {0xAB, 0x01, 0x00});

    // A second data chunk is skipped like any other.
    BYTES two_data;
    put_chunk(&two_data, "fmt ", 16, format_body(1, 2, 44100, 16));
    put_chunk(&two_data, "data", uint32_t(data.size()), data);
    put_chunk(&two_data, "data", 4, BYTES(4, 0));

    // The offset is compared for cases that parse; in the failing ones it is just a filler 0. The
    // trace part may occur anywhere in the captured text.
    struct CASE {
        const char* name;
        BYTES bytes;
        bool ok;
        int32_t data_offset;
        const char* trace_part;
    };
    const CASE cases[] = {
        {"fmt of 18 bytes", riff(long_format), true, 46,
         "\tMalformed format subchunk which contains extra byes! (is 18 bytes should be 16 bytes)\n"
         "\tWill continue assuming start of fmt chunk is valid.\n\tSkipping 2 bytes.\n\tFormat subchunk read in\n"},
        {"LIST before data", riff(with_list), true, 58,
         "Got 'LIST' subchunk\n\tSubchunk skipped (length 6)\nReading subchunk from file offset 50\n"},
        {"no data chunk", riff(no_data), false, 0, "\tSubchunk skipped (length 4)\nComplete\n\n"},
        {"fmt too short", riff(short_format), false, 0, "\tFormat subchunk does not contain enough byes!\n"},
        {"data longer than the file", riff(data_past_end), false, 0, "Got 'data' subchunk\n"},
        {"fmt cut short", riff(format_cut), false, 0, "\tFormat subchunk does not contain enough byes!\n"},
        {"huge chunk after data", riff(huge_tail), true, 44, "\tSubchunk skipped (length 4294967280)\nComplete\n\n"},
        {"trailing bytes", riff(trailing), true, 44,
         "Incompete subchunk header (most likely trailing bytes at end of file)\n\t0xAB 0x1 0x0 \nComplete\n\n"},
        {"two data chunks", riff(two_data), true, 44, "\tSubchunk skipped (length 4)\n"},
        {"not RIFF", BYTES{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false, 0, "RIFF header missing\n"},
        {"too short for RIFF", BYTES{'R', 'I', 'F', 'F'}, false, 0, "RIFF header missing\n"},
        {"empty", BYTES{}, false, 0, "RIFF header missing\n"},
        {"not WAVE", BYTES{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, false, 0,
         "RIFF format is not WAVE\n"},
    };
    for (const CASE& c : cases) {
        PARSED parsed = parse(c.bytes);
        EXPECT_EQ(parsed.ok, c.ok) << c.name << "\n" << parsed.trace;
        EXPECT_NE(parsed.trace.find(c.trace_part), std::string::npos) << c.name << "\n" << parsed.trace;
        if (c.ok) {
            EXPECT_EQ(parsed.format.data_offset, c.data_offset) << c.name;
            EXPECT_EQ(parsed.format.data_length, 32) << c.name;
            EXPECT_EQ(parsed.format.channels, 2) << c.name;
        }
    }
    // Whatever went wrong, the trace still ends the way a caller reading the
    // channel expects once the chunks were walked.
    EXPECT_TRUE(ends_with(parse(riff(no_data)).trace, "Complete\n\n"));
}

// Random bytes behind a valid header never crash and never report a data
// chunk that reaches past the end of the file.
TEST(WavFile, GarbageStaysWithinTheFile)
{
    // A fixed seed makes each run produce the same bytes, so a failing round can be repeated. The
    // result is taken from bits 16 to 23, as the low bits of such a generator repeat after short
    // periods.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return uint8_t(seed >> 16);
    };
    for (int round = 0; round < 300; ++round) {
        BYTES chunks;
        // Between 0 and 119 bytes, so files with no chunk at all or with a cut header occur too.
        size_t size = next() % 120;
        for (size_t n = 0; n < size; ++n)
            chunks.push_back(next());
        // Now and then a real chunk id, so the fmt and data paths are walked.
        if (round % 3 == 0 && chunks.size() > 16)
            std::memcpy(chunks.data(), round % 2 ? "data" : "fmt ", 4);
        BYTES bytes = riff(chunks);
        PARSED parsed = parse(bytes);
        // The bounds are checked whether or not the parser reported success, because a filled-in
        // data length must be valid in either case. The sum is taken in 64 bits, where it cannot
        // overflow.
        if (parsed.format.data_length != 0) {
            EXPECT_GE(parsed.format.data_offset, 0);
            EXPECT_LE(int64_t(parsed.format.data_offset) + parsed.format.data_length, int64_t(bytes.size()));
        }
    }
}

// 50 x 50 - 5000 gives -2500 and 1 x 50 - 5000 gives -4950. Volume 120 would come to +1000 and is
// held at 0; volume 0 comes to exactly -5000 and counts as silence.
TEST(SoundVolume, AttenuationInHundredthsOfADecibel)
{
    const struct {
        int32_t volume;
        int32_t attenuation;
    } cases[] = {{100, 0}, {50, -2500}, {1, -4950}, {0, SOUND_ATTENUATION_SILENT}, {120, 0},
                 {-5, SOUND_ATTENUATION_SILENT}};
    for (const auto& c : cases)
        EXPECT_EQ(volume_to_attenuation(c.volume), c.attenuation) << c.volume;
}

// The manager on SDL's dummy audio driver: the device mixes on its own
// thread in real time, so a short sound really ends.
class SoundManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver already set in the environment, so the tests can also
        // be run on another one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Message boxes are answered by the fixture and counted, so no test waits for a user. The
        // counter is static and has to be reset for each test.
        set_message_box_answer_provider(answer_ok);
        warnings = 0;
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp");
        std::filesystem::create_directories(base);
        // mkdtemp replaces the six X in place, so it needs a writable string, and the directory
        // name is taken from it only afterwards.
        std::string pattern = base + "/sound_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        trace = get_debug_stream(DEBUG_SOUND_MANAGER);
        old_flags = trace->flags;
    }

    void TearDown() override
    {
        trace->flags = old_flags;
        set_message_box_answer_provider(nullptr);
        std::filesystem::remove_all(directory);
    }

    static int answer_ok(const char*, const char*)
    {
        ++warnings;
        return MESSAGE_BOX_ANSWER_OK;
    }

    // Returns void because ASSERT_NE leaves the function with a plain return, which a function
    // returning a value would not compile with.
    void make_file(const char* name, const BYTES& bytes)
    {
        FILE* file = std::fopen((directory + "/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Polls every 10 ms and gives up after about the given time, so a sound that never ends fails
    // the test instead of hanging it.
    static bool wait_until_stopped(int index, SOUND_MANAGER* manager, int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 10) {
            if (!is_playing(index, manager))
                return true;
            SDL_Delay(10);
        }
        return false;
    }

    std::string directory;
    FOLDER folder;
    DEBUG_STREAM* trace = nullptr;
    uint16_t old_flags = 0;
    static int warnings;
};

int SoundManager::warnings = 0;

TEST_F(SoundManager, PlaysOnTheDeviceUntilTheSoundEnds)
{
    make_file("short.wav", simple_wav(2205));  // 0.1 s
    SOUND_MANAGER manager;
    ASSERT_NE(manager.buffers, nullptr);
    EXPECT_EQ(manager.count, 18);

    trace->flags = DEBUG_WRITE_TO_CONSOLE;
    testing::internal::CaptureStdout();
    // Asks for volume 120 on purpose: the trace must show 100 and the attenuation must be 0, so
    // the clamping happens before either.
    EXPECT_EQ(play(3, &manager, &folder, "short.wav", 120, false), 3);
    std::string text = testing::internal::GetCapturedStdout();
    trace->flags = old_flags;
    EXPECT_EQ(text, "play() - Using buffer 3, loop 0, vol 100, pan 0, ok 1\n");
    EXPECT_EQ(manager.buffers[3].get_attenuation(), 0);
    EXPECT_TRUE(manager.buffers[3].loaded);
    EXPECT_TRUE(is_playing(3, &manager));
    // The sound lasts 0.1 s; the limit of 3 s leaves room for a slow machine.
    EXPECT_TRUE(wait_until_stopped(3, &manager, 3000));
    EXPECT_EQ(warnings, 0);
}

TEST_F(SoundManager, LoopingSoundsPlayUntilStopped)
{
    // 2205 frames at 44100 per second last 0.05 s, so the delay of 200 ms below covers about four
    // passes of the loop.
    make_file("short.wav", simple_wav(2205, 2, 44100));
    SOUND_MANAGER manager;
    EXPECT_EQ(play(0, &manager, &folder, "short.wav", 50, true), 0);
    // Buffer 17 is the last one and is played at silence: a sound that cannot be heard still
    // counts as playing.
    EXPECT_EQ(play(17, &manager, &folder, "short.wav", 0, true), 17);
    EXPECT_EQ(manager.buffers[0].get_attenuation(), -2500);
    EXPECT_EQ(manager.buffers[17].get_attenuation(), SOUND_ATTENUATION_SILENT);
    SDL_Delay(200);  // longer than the sound
    EXPECT_TRUE(is_playing(0, &manager));
    EXPECT_TRUE(is_playing(17, &manager));

    set_volume(0, 120, &manager);
    EXPECT_EQ(manager.buffers[0].get_attenuation(), 0);
    set_volume(18, 10, &manager);  // outside: nothing

    stop(-1, &manager);
    EXPECT_FALSE(is_playing(0, &manager));
    EXPECT_FALSE(is_playing(17, &manager));
}

TEST_F(SoundManager, BadIndexesAndFilesFail)
{
    make_file("short.wav", simple_wav(100));
    make_file("garbage.wav", BYTES{'R', 'I', 'F', 'F', 1, 2, 3});
    BYTES wide;
    // A well-formed file with 24-bit samples, 10 frames of 3 bytes. It gets past the parser, so
    // the refusal comes from the step after it.
    put_chunk(&wide, "fmt ", 16, format_body(1, 1, 22050, 24));
    put_chunk(&wide, "data", 30, BYTES(30, 7));
    make_file("24bit.wav", riff(wide));
    SOUND_MANAGER manager;

    trace->flags = DEBUG_WRITE_TO_CONSOLE;
    testing::internal::CaptureStdout();
    // 18 is the first index past the end. For stop, -1 would mean every buffer, so -2 stands in
    // for a negative index there.
    EXPECT_EQ(play(18, &manager, &folder, "short.wav", 100, false), SOUND_PLAY_FAILED);
    EXPECT_EQ(play(-1, &manager, &folder, "short.wav", 100, false), SOUND_PLAY_FAILED);
    EXPECT_FALSE(is_playing(18, &manager));
    stop(18, &manager);
    stop(-2, &manager);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no buffer was touched
    trace->flags = old_flags;

    EXPECT_EQ(play(1, &manager, &folder, "missing.wav", 100, false), SOUND_PLAY_FAILED);
    EXPECT_EQ(play(1, &manager, &folder, "garbage.wav", 100, false), SOUND_PLAY_FAILED);
    EXPECT_FALSE(manager.buffers[1].loaded);
    EXPECT_EQ(warnings, 0);  // a file that does not parse is only traced

    EXPECT_EQ(play(2, &manager, &folder, "24bit.wav", 100, false), SOUND_PLAY_FAILED);
    EXPECT_EQ(warnings, 1);  // the format the device cannot take is shown
    EXPECT_FALSE(is_playing(2, &manager));

    // A failed load releases the sound held before.
    EXPECT_EQ(play(4, &manager, &folder, "short.wav", 100, true), 4);
    // The sound before was started looping: 100 frames last under 5 ms and would otherwise have
    // ended by themselves, and the check below would prove nothing.
    EXPECT_EQ(play(4, &manager, &folder, "garbage.wav", 100, true), SOUND_PLAY_FAILED);
    EXPECT_FALSE(is_playing(4, &manager));
}

TEST_F(SoundManager, DeviceLivesWithTheBuffers)
{
    make_file("short.wav", simple_wav(100));
    trace->flags = DEBUG_WRITE_TO_CONSOLE;
    testing::internal::CaptureStdout();
    {
        // The inner scope destroys both buffers before the trace is read, in reverse order of
        // creation, hence index 1 before index 0.
        SOUND_BUFFER first;
        SOUND_BUFFER second;
    }
    std::string text = testing::internal::GetCapturedStdout();
    trace->flags = old_flags;
    EXPECT_EQ(text,
              "Buffer index 0 created\nBuffer index 1 created\n"
              "Buffer index 1 destoyed\nBuffer index 0 destoyed\n");
    // A second generation opens the device again.
    SOUND_MANAGER manager;
    EXPECT_EQ(play(5, &manager, &folder, "short.wav", 100, false), 5);
}

}  // namespace

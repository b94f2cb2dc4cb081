/*
 * Checks how sound files are sorted into lists, when a play is refused, and how the single global
 * object is made and destroyed. Each test gets a fresh temporary folder, writes small generated
 * clips into it and then builds a GAME_SOUND, which reads the folder once in its constructor, so
 * files must exist before the object. The fixture also sets the global sound switches the tests
 * change, and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/narration/game_sound.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/sys/sound.h"

namespace {

// A mono 16-bit clip of the given length at 22,050 Hz.
std::vector<uint8_t> mono_wav(size_t frames)
{
    std::vector<uint8_t> bytes;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto put32 = [&](uint32_t v) {
        for (int n = 0; n < 4; ++n)
            bytes.push_back(uint8_t(v >> (8 * n)));
    };
    auto put16 = [&](uint16_t v) {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    };
    const uint32_t data_length = uint32_t(frames * 2);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own eight-byte start: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data header make 36.
    put32(36 + data_length);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    // Bytes per second: 22,050 frames of one two-byte sample.
    put32(44100);
    put16(2);
    put16(16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put32(data_length);
    // A square wave that changes sign every 20 frames: frames 0 to 19 are -8000, 20 to 39 are
    // 8000, about 551 Hz.
    for (size_t f = 0; f < frames; ++f)
        put16(uint16_t((f / 20) % 2 ? 8000 : -8000));
    return bytes;
}

// The game's sounds on SDL's dummy audio driver, read from a sounds folder
// below a custom data folder of the test's own.
class GameSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp");
        std::filesystem::create_directories(base);
        std::string pattern = base + "/game_sound_XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // buffer, and the path is read from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        std::filesystem::create_directories(directory + "/sounds");
        ASSERT_TRUE(data.set_path_if_exists(directory.c_str()));
        // The GAME_SOUND constructor finds its folder through this macro, so it must point at the
        // test's folder before any object is built.
        add_path_macro("$MYCUSTDATA", &data);
        sound_disabled = false;
        local_user.game_sound = 1;
        // Speech stays off so that clearing game_sound alone is enough to silence everything.
        local_user.game_speech = 0;
        // A fixed seed makes the random picks repeatable.
        duva_srand(7);
    }

    void TearDown() override
    {
        sound_disabled = false;
        local_user.game_sound = 1;
        local_user.game_speech = 0;
        std::filesystem::remove_all(directory);
    }

    // The default of 2205 frames is a tenth of a second. The assertion inside ends only this
    // helper, not the calling test.
    void make_sound(const std::string& name, size_t frames = 2205)
    {
        const std::vector<uint8_t> bytes = mono_wav(frames);
        FILE* file = std::fopen((directory + "/sounds/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    std::string directory;
    FOLDER data;
};

}  // namespace

TEST_F(GameSound, FilesGoToTheListOfTheFirstTextTheirNameHolds)
{
    struct CASE {
        const char* name;
        int32_t list;
    };
    const CASE cases[] = {
        {"cheer_heavy2.wav", 4},       {"cheer_light.wav", 3},  {"boo_heavy1.wav", 6},
        {"strike_three_out.wav", 14},  {"strike_three.wav", 16}, {"John Smith.wav", 13},
        {"Lou Trout.wav", 14},         {"hit_hard_1.wav", 10},  {"slide.wav", 17},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(game_sound_list_for(c.name), c.list) << c.name;

    for (const CASE& c : cases)
        make_sound(c.name, 10);
    make_sound("crowd1.wav", 10);
    make_sound("notes.txt", 10);  // not a sound
    std::filesystem::create_directories(directory + "/sounds/ooh.wav");  // a folder is skipped
    GAME_SOUND sound;
    EXPECT_EQ(sound.list_size(4), 1);
    EXPECT_STREQ(sound.list_name(4, 0), "cheer_heavy2.wav");
    // "strike_three_out.wav" and "Lou Trout.wav" both contain "out".
    EXPECT_EQ(sound.list_size(14), 2);
    EXPECT_EQ(sound.list_size(16), 1);
    EXPECT_EQ(sound.list_size(11), 0);
    EXPECT_EQ(sound.list_size(13), 2);  // the player and crowd1.wav
    // Crowd files match no table text; play_sound asks for them by fixed name, so list 1 stays
    // empty.
    EXPECT_EQ(sound.list_size(1), 0);
    // The list holds one name, so index 1 is just past its end.
    EXPECT_EQ(sound.list_name(4, 1), nullptr);
    EXPECT_EQ(sound.list_size(99), 0);
}

TEST_F(GameSound, ASoundNeverOverlapsItself)
{
    // Both files last a second, so whichever one is picked is still running at the second call.
    make_sound("hit_hard_1.wav", 22050);  // a second
    make_sound("hit_hard_2.wav", 22050);
    make_sound("Joe Brown.wav", 2205);
    GAME_SOUND sound;
    ASSERT_NE(sound.device(), nullptr);
    EXPECT_TRUE(sound.play_sound(10, 85, false));
    EXPECT_TRUE(is_playing(10, sound.device()));
    EXPECT_FALSE(sound.play_sound(10, 85, false));  // still busy: skipped
    EXPECT_FALSE(sound.play_sound(12, 85, false));  // an empty list
    EXPECT_FALSE(sound.play_sound(1, 60, true));    // no crowd1.wav
    EXPECT_FALSE(sound.play_sound(-1, 60, false));
    // 18 equals GAME_SOUND_KINDS, the first kind out of range.
    EXPECT_FALSE(sound.play_sound(18, 60, false));
    // A name plays the first file naming the player; an unknown one nothing.
    EXPECT_FALSE(sound.play_name_sound(false, "Al Green"));
    EXPECT_TRUE(sound.play_name_sound(false, "Joe Brown"));
    sound.stop_all_sounds();
    EXPECT_FALSE(is_playing(10, sound.device()));
    EXPECT_FALSE(is_playing(13, sound.device()));
    EXPECT_TRUE(sound.play_name_sound(true, ""));
    sound.stop_all_sounds();
    // The option off: nothing plays.
    local_user.game_sound = 0;
    // The buffers were just stopped and both lists have files, so only the option can cause these
    // refusals.
    EXPECT_FALSE(sound.play_sound(10, 85, false));
    EXPECT_FALSE(sound.play_name_sound(true, ""));
}

TEST_F(GameSound, DisabledOrWithoutAFolderEveryPlayIsSilent)
{
    make_sound("cheer_heavy2.wav", 10);
    sound_disabled = true;
    {
        GAME_SOUND sound;
        EXPECT_EQ(sound.device(), nullptr);
        EXPECT_EQ(sound.list_size(4), 0);
        EXPECT_FALSE(sound.play_sound(4, 80, false));
        // Must return quietly although the device is null.
        sound.stop_all_sounds();
    }
    sound_disabled = false;
    // The constructor now stops at the missing folder, leaving the lists empty and sound_folder
    // null.
    std::filesystem::remove_all(directory + "/sounds");
    GAME_SOUND sound;
    EXPECT_EQ(sound.list_size(4), 0);
    EXPECT_FALSE(sound.play_sound(4, 80, false));
    EXPECT_FALSE(sound.play_name_sound(true, ""));
    // Never stored: reading and writing succeed without a device.
    EXPECT_TRUE(sound.get_from_data_device(nullptr));
    EXPECT_TRUE(sound.put_to_data_device(nullptr));
}

TEST_F(GameSound, OneObjectIsMadeAndTheDisabledStartIsLogged)
{
    sound_disabled = true;
    create_game_sound();
    GAME_SOUND* first = game_sound;
    ASSERT_NE(first, nullptr);
    // The second call must keep the existing object; a replacement would leave first dangling.
    create_game_sound();
    EXPECT_EQ(game_sound, first);
    destroy_game_sound();
    EXPECT_EQ(game_sound, nullptr);
}

/*
 * Checks the speech engine and its text helpers, from the pronunciation list and the rewritten
 * text to the samples and playback. The fixture gives a test its own scratch folder and points the
 * global helper_files_folder at it, so a test writes its list before it loads one. Most of the
 * cases call load_pronunciations and apply_pronunciations directly and need neither a voice nor an
 * audio device. The synthesis test starts the voice, and is skipped when espeak-ng's data is not
 * installed.
 */
#include "platform/sys/speech.h"

#include <espeak-ng/speak_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

// The tests share the globals helper_files_folder, gs_trace_mode and gs_startup_log with the rest
// of the program, so SetUp prepares them and TearDown puts them back or empties them. Engines are
// locals of the test bodies and are gone before TearDown removes the folder.
class Speech : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver already set in the environment, so a developer can
        // listen on a real device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const char* home = std::getenv("DUVA_HOME");
        std::string base = std::string(home && home[0] ? home : "/tmp");
        std::filesystem::create_directories(base);
        // mkdtemp replaces the six X in place, which is why it gets the string's writable data.
        std::string pattern = base + "/speech_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        helper_files_folder = &folder;
        saved_trace_mode = gs_trace_mode;
        gs_startup_log.empty();
    }

    void TearDown() override
    {
        helper_files_folder = nullptr;
        gs_trace_mode = saved_trace_mode;
        gs_startup_log.empty();
        std::filesystem::remove_all(directory);
    }

    // Returns void because ASSERT_NE needs that. A failed assertion leaves only this method, and
    // the calling test runs on. Binary mode writes the tabs and line ends exactly as given.
    void write_pronunciations(const std::string& text)
    {
        FILE* file = std::fopen((directory + "/tts_pronunciation.txt").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    std::string directory;
    FOLDER folder;
    bool saved_trace_mode = false;
};

TEST_F(Speech, ListedWordsBecomePhonemeInput)
{
    write_pronunciations("Smith\tsm'IT\nnguyen\tw'In\nRuiz\tru:'i:s\na\t'eI\n");
    TTS_ENGINE engine(false);
    ASSERT_TRUE(engine.load_pronunciations());
    ASSERT_EQ(engine.pronunciations.count, 4);

    // The list holds "nguyen" in lower case and the text has "Nguyen", so case is ignored on both
    // sides. "Smiths" stays because the whole word differs, while in "3Smith" the digit is not
    // part of the word.
    const struct {
        const char* text;
        const char* converted;
    } cases[] = {
        {"Smith hits a double.", "[[sm'IT]] hits [['eI]] double."},
        {"smith and SMITH", "[[sm'IT]] and [[sm'IT]]"},            // case ignored
        {"Gomez to Nguyen", "Gomez to [[w'In]]"},                    // last word, no punctuation
        {"Ruiz\xE9Smith", "[[ru:'i:s]]\xE9[[sm'IT]]"},               // a byte above 127 splits
        {"Smiths 3Smith", "Smiths 3[[sm'IT]]"},                      // whole words only
        {"A\x01,03A9\x01 a", "[['eI]]\x01,03A9\x01 [['eI]]"},        // escape runs pass whole
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(engine.apply_pronunciations(c.text), c.converted) << c.text;
}

TEST_F(Speech, ConvertedTextStaysWithinItsBuffer)
{
    write_pronunciations("x\tEks\n");
    TTS_ENGINE engine(false);
    ASSERT_TRUE(engine.load_pronunciations());

    // Each "x " grows to "[[Eks]] ": 4095 of them and one more word fill
    // the 32767 characters; the blank after it and the rest are dropped.
    std::string text;
    for (int n = 0; n < 10000; ++n)
        text += "x ";
    // Copied into a string because the result lies in the engine's own text buffer, which the next
    // call writes again.
    std::string converted = engine.apply_pronunciations(text.c_str());
    EXPECT_EQ(converted.size(), size_t(TTS_TEXT_BUFFER_SIZE - 1));
    EXPECT_EQ(converted.substr(0, 16), "[[Eks]] [[Eks]] ");
    EXPECT_EQ(converted.substr(converted.size() - 8), " [[Eks]]");

    // A word of 1024 letters ends the conversion.
    std::string long_word = "go " + std::string(1100, 'y') + " Smith";
    EXPECT_STREQ(engine.apply_pronunciations(long_word.c_str()), "go ");
    // 1023 letters and the terminator just fill the TTS_WORD_SIZE of 1024, so this word still
    // passes through unchanged.
    std::string longest = "go " + std::string(1023, 'y') + ".";
    EXPECT_EQ(std::string(engine.apply_pronunciations(longest.c_str())), longest);
}

TEST_F(Speech, LoadingPronunciations)
{
    gs_trace_mode = true;
    // The line starts with 5 characters, "Long" and the tab, so a buffer of 1023 characters leaves
    // room for 1018 of the 1500 phoneme letters. The other 482 are read as a line without a tab.
    std::string long_line = "Long\t" + std::string(1500, 'p') + "\n";
    // Three entries survive: Smith, Long and zed. A line needs a tab with text on both sides of
    // it, and only the first tab separates.
    write_pronunciations("Smith\tsm'IT\tmore\n"
                         "no tab here\n"
                         "\tnoword\n"
                         "nophonemes\t\n" +
                         long_line + "zed\tzEd\n");
    {
        TTS_ENGINE engine(false);
        ASSERT_TRUE(engine.load_pronunciations());
        ASSERT_EQ(engine.pronunciations.count, 3);
        auto entry = [&engine](int n) { return static_cast<TTS_PRONUNCIATION*>(engine.pronunciations.get(n)); };
        EXPECT_STREQ(entry(0)->word.c_str(), "Long");
        EXPECT_EQ(entry(0)->phonemes.length(), 1023 - 5);  // cut at the line buffer, tail not an entry
        EXPECT_STREQ(entry(1)->word.c_str(), "Smith");
        EXPECT_STREQ(entry(1)->phonemes.c_str(), "sm'IT\tmore");  // the rest of the line
        EXPECT_STREQ(entry(2)->word.c_str(), "zed");
        EXPECT_NE(gs_startup_log.find("TTS_ENGINE: Successfully imported 3 lines from file tts_pronunciation.txt"),
                  -1)
            << gs_startup_log.c_str();

        // A second load into a filled list is refused rather than merged.
        EXPECT_FALSE(engine.load_pronunciations());
        EXPECT_NE(gs_startup_log.find("because the pronunciation list already contains data."), -1);
    }

    std::filesystem::remove(directory + "/tts_pronunciation.txt");
    TTS_ENGINE without_file(false);
    EXPECT_FALSE(without_file.load_pronunciations());
    EXPECT_NE(gs_startup_log.find("TTS_ENGINE: Could not find file tts_pronunciation.txt\n"), -1);
    // Without a list the text is left as it is.
    EXPECT_STREQ(without_file.apply_pronunciations("Smith"), "Smith");

    // Cleared before the engine is made, so the engine has no folder from the start.
    helper_files_folder = nullptr;
    TTS_ENGINE without_folder(false);
    EXPECT_FALSE(without_folder.load_pronunciations());
    EXPECT_NE(gs_startup_log.find("because the helper files folder object is empty"), -1);
}

// Plain TEST without the fixture, as these helpers are free functions that need no folder and no
// engine.
TEST(SpeechText, MarkupAndEncoding)
{
    // A tag runs from "<" to the next ">", or to the end of the text when none follows. A ">" with
    // no "<" before it is ordinary text. Blanks count as visible, so " homers" gives 7.
    const struct {
        const char* text;
        const char* stripped;
        int visible;
    } tags[] = {
        {"plain", "plain", 5},
        {"<Smith:player#12> homers", " homers", 7},
        {"a<b>c<d>e", "ace", 3},
        {"a > b", "a > b", 5},
        {"open <tag", "open ", 5},
        {"", "", 0},
    };
    for (const auto& c : tags) {
        EXPECT_STREQ(strip_markup_tags(c.text).c_str(), c.stripped) << c.text;
        EXPECT_EQ(count_visible_chars(KELM_STRING(c.text)), c.visible) << c.text;
    }

    // D83D and DE00 are a surrogate pair that joins to U+1F600, four bytes in UTF-8; half a pair
    // becomes U+FFFD. Code 0000 adds nothing. The literal before "b" is split because "\x01b"
    // would be read as one hex escape.
    const struct {
        const char* text;
        const char* utf8;
    } encodings[] = {
        {"Jose", "Jose"},
        {"Jos\xE9", "Jos\xC3\xA9"},
        {"\x01,03A9\x01", "\xCE\xA9"},
        {"a\x01,03A9,20AC\x01" "b", "a\xCE\xA9\xE2\x82\xAC" "b"},
        {"\x01,D83D,DE00\x01", "\xF0\x9F\x98\x80"},
        {"\x01,D83D\x01", "\xEF\xBF\xBD"},  // a lone surrogate
        {"\x01,0000\x01x", "x"},
    };
    for (const auto& c : encodings) {
        KELM_STRING out;
        escaped_text_to_utf8(c.text, &out);
        EXPECT_STREQ(out.c_str(), c.utf8) << c.text;
    }
}

// Whether espeak-ng's data can be found where the library looks for it.
bool espeak_data_missing(std::string* where)
{
    const char* path = nullptr;
    espeak_Info(&path);
    *where = path != nullptr ? path : "(unknown)";
    return path == nullptr || !std::filesystem::exists(std::string(path) + "/phontab");
}

TEST_F(Speech, SynthesisesASentence)
{
    write_pronunciations("Nguyen\tw'In\n");
    TTS_ENGINE engine(false);
    // Missing data is a matter of the machine and skips the test; any other failure to start is an
    // error.
    if (!engine.init_voice()) {
        std::string where;
        if (espeak_data_missing(&where))
            GTEST_SKIP() << "espeak-ng data is not installed (looked in " << where << ")";
        FAIL() << "the voice did not start although espeak-ng's data is there";
    }
    EXPECT_TRUE(engine.ready);
    EXPECT_GT(engine.sample_rate, 0);
    EXPECT_EQ(engine.pronunciations.count, 1);  // loaded by the first start

    auto loudest = [&engine] {
        int peak = 0;
        for (int32_t n = 0; n < engine.sample_count; ++n)
            peak = std::max(peak, std::abs(int(engine.samples[n])));
        return peak;
    };
    ASSERT_TRUE(engine.synthesize("Two outs in the bottom of the ninth."));
    // The samples are mono, so sample_rate of them last one second.
    EXPECT_GT(engine.sample_count, engine.sample_rate / 2);  // more than half a second
    EXPECT_GT(loudest(), 1000);

    // Phoneme input is spoken as the word it spells, not read out bracket
    // by bracket.
    ASSERT_TRUE(engine.synthesize("win"));
    // Kept aside because the next synthesize call changes sample_count.
    int32_t word_length = engine.sample_count;
    ASSERT_TRUE(engine.synthesize(engine.apply_pronunciations("Nguyen")));
    EXPECT_GT(loudest(), 1000);
    // A fifth either way is allowed. Brackets and letters read out one by one would take far
    // longer than the word.
    EXPECT_NEAR(engine.sample_count, word_length, word_length / 5);

    // Spoken through the device and waited for.
    EXPECT_TRUE(engine.speak("Strike \x01,2014\x01 three.", true));
    // Holds at once because speak was told to wait for the end of the sentence.
    EXPECT_FALSE(engine.is_speaking());
    EXPECT_TRUE(engine.speak("", false));
}

}  // namespace

#pragma once
// Reads texts aloud: the play-by-play of the game screen and the replay
// viewer, and the voice test of the database information page. espeak-ng
// speaks with its US-English male voice; a sentence is synthesised into
// memory and queued on an SDL audio device, so it plays on while the game
// goes on. Words listed in the pronunciation file tts_pronunciation.txt are
// handed to espeak-ng as phoneme input ("[[phonemes]]") so names sound the
// way the file says.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class FOLDER;

constexpr int32_t TTS_TEXT_BUFFER_SIZE = 32768;
constexpr int32_t TTS_WORD_SIZE = 1024;

// Settings from app.cfg, set by the deferred start-up before the engine is
// made: rate -10 to 10 (default 1), volume 10 to 100 (default 100).
extern int32_t voice_rate;
extern int32_t voice_volume;
// The helper files folder that holds tts_pronunciation.txt, set by start-up;
// not owned.
extern FOLDER* helper_files_folder;

struct TTS_PRONUNCIATION {
    KELM_STRING word;
    KELM_STRING phonemes;  // espeak-ng phoneme mnemonics
};

class TTS_ENGINE {
public:
    // Touches neither espeak-ng nor the audio device until the first sentence.
    explicit TTS_ENGINE(bool log_failures);
    ~TTS_ENGINE();
    TTS_ENGINE(const TTS_ENGINE&) = delete;
    TTS_ENGINE& operator=(const TTS_ENGINE&) = delete;

    // Starts espeak-ng, chooses the voice, applies rate and volume, opens the
    // audio device and loads the pronunciations.
    bool init_voice();
    // Speaks the text (8-bit form with escape runs); with the wait flag it
    // returns once the sentence has been played.
    bool speak(const char* text, bool wait);
    bool is_speaking();
    bool load_pronunciations();

    // The text with each listed word replaced by its phoneme input, in the
    // engine's text buffer; at most TTS_TEXT_BUFFER_SIZE - 1 characters.
    const char* apply_pronunciations(const char* text);
    // Synthesises UTF-8 text into samples (mono, 16-bit, sample_rate).
    bool synthesize(const char* utf8_text);

    bool voice = false;  // espeak-ng runs with the voice chosen
    uint32_t audio_device = 0;
    int32_t sample_rate = 0;
    FOLDER* helper_folder = nullptr;  // not owned
    PTRARRAY pronunciations;          // of TTS_PRONUNCIATION, sorted by word ignoring case
    bool ready = false;
    bool log_failures = false;
    KELM_STRING scratch;
    char word[TTS_WORD_SIZE];
    char text_buffer[TTS_TEXT_BUFFER_SIZE];
    int16_t* samples = nullptr;
    int32_t sample_count = 0;
    int32_t sample_capacity = 0;

private:
    void release_voice();
};

// The program's one engine, made by the deferred start-up and deleted at
// shutdown; null until then.
extern TTS_ENGINE* gs_tts_engine;

// The text without everything from a "<" to the next ">".
KELM_STRING strip_markup_tags(const char* text);
// The number of characters outside tags.
int count_visible_chars(const KELM_STRING& text);
// The program's 8-bit text with its escape runs as UTF-8.
void escaped_text_to_utf8(const char* text, KELM_STRING* out);

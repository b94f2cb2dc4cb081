/*
 * Speaks text by having espeak-ng synthesize samples and queueing them on an SDL audio device.
 * speak brings the voice up when there is none, swaps listed words for their phonemes, turns the
 * escaped text into UTF-8, and has synthesize collect the samples through a callback before they
 * are queued. espeak-ng is shared by the whole process, while each engine holds its own device,
 * sample buffer and word list. The list has to be sorted before words are looked up in it. Two
 * helpers at the end treat text in angle brackets as markup that is not shown.
 */
#include "platform/sys/speech.h"

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/text_file.h"

// Rate and volume are read when init_voice runs, so a change takes effect with the next init_voice
// and not with the next sentence. Rate 1 gives 175 x 3^0.1, about 195 words per minute.
int32_t voice_rate = 1;
int32_t voice_volume = 100;
// An engine takes this pointer when it is constructed, so it has to be set before that for the
// pronunciation file to be found.
FOLDER* helper_files_folder = nullptr;
TTS_ENGINE* gs_tts_engine = nullptr;

namespace {

const char PRONUNCIATION_FILE[] = "tts_pronunciation.txt";
constexpr int32_t PRONUNCIATION_LINE_SIZE = 1024;
// Opens and also closes a run of characters written as groups of four hexadecimal digits.
constexpr uint8_t ESCAPE = 0x01;

// espeak-ng is process-wide: started once, and a start that failed (its data
// missing) is not tried again.
enum { ESPEAK_UNTRIED, ESPEAK_RUNNING, ESPEAK_FAILED };
int espeak_state = ESPEAK_UNTRIED;

// The data path has to be set before the library is initialized. Synchronous output makes
// espeak-ng hand its samples to the callback before the synthesis call returns, so no locking is
// needed around the sample buffer.
bool start_espeak()
{
    if (espeak_state == ESPEAK_UNTRIED) {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK)
            status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        espeak_state = status == ENS_OK ? ESPEAK_RUNNING : ESPEAK_FAILED;
    }
    return espeak_state == ESPEAK_RUNNING;
}

int32_t clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

// The rate scale of the settings (0 normal, each step about 12 % faster, 10
// three times as fast) in espeak-ng's words per minute.
int words_per_minute(int32_t rate)
{
    // The rate is clamped first and the result again: rate 10 comes to 525 words per minute and is
    // cut to espeak-ng's maximum of 450, rate -10 comes to 58 and is raised to the minimum of 80.
    double wpm = espeakRATE_NORMAL * std::pow(3.0, clamp(rate, -10, 10) / 10.0);
    return int(clamp(int32_t(std::lround(wpm)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM));
}

// Only ASCII letters make up a word. Digits, apostrophes and accented letters end it, so "don't"
// is looked up as "don" and "t".
bool is_letter(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

uint8_t lower(uint8_t c)
{
    return c >= 'A' && c <= 'Z' ? uint8_t(c + 32) : c;
}

// Ignoring the case of the ASCII letters; sorting and searching must agree.
int compare_words(const char* a, const char* b)
{
    // Bytes are compared unsigned, so those above 127 sort after the ASCII letters. The terminator
    // is the lowest value, which puts "car" before "cart".
    for (;; ++a, ++b) {
        uint8_t x = lower(uint8_t(*a));
        uint8_t y = lower(uint8_t(*b));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int compare_entries(const void* a, const void* b, void*)
{
    return compare_words(static_cast<const TTS_PRONUNCIATION*>(a)->word.c_str(),
                         static_cast<const TTS_PRONUNCIATION*>(b)->word.c_str());
}

// The key is a bare word while the item is a list entry. Both this and compare_entries go through
// compare_words, so the search follows the order the sort made.
int compare_key(const void* key, const void* item, void*)
{
    return compare_words(static_cast<const char*>(key), static_cast<const TTS_PRONUNCIATION*>(item)->word.c_str());
}

void delete_entry(void* item)
{
    delete static_cast<TTS_PRONUNCIATION*>(item);
}

// Called by espeak-ng several times per text, each time with the next piece of samples, which is
// appended to the engine found in the event's user data. Returning 0 goes on, 1 aborts the
// synthesis. A call without samples adds nothing.
int synth_callback(short* wav, int count, espeak_EVENT* events)
{
    auto* engine = static_cast<TTS_ENGINE*>(events != nullptr ? events->user_data : nullptr);
    if (engine == nullptr || wav == nullptr || count <= 0)
        return 0;
    // Added in 64 bits so that the sum cannot overflow before it is checked.
    int64_t needed = int64_t(engine->sample_count) + count;
    if (needed > INT32_MAX / 2)
        return 1;  // longer than any sentence: stop
    if (needed > engine->sample_capacity) {
        // Makes room for twice what is needed, so that later pieces seldom reallocate: 3000
        // samples needed give a capacity of 6000.
        int64_t capacity = needed * 2;
        if (capacity > INT32_MAX / 2)
            capacity = needed;
        // The result is kept apart from engine->samples because a failed realloc leaves the old
        // block allocated, and the engine must still be able to free it.
        void* grown = std::realloc(engine->samples, size_t(capacity) * sizeof(int16_t));
        if (grown == nullptr)
            return 1;
        engine->samples = static_cast<int16_t*>(grown);
        engine->sample_capacity = int32_t(capacity);
    }
    std::memcpy(engine->samples + engine->sample_count, wav, size_t(count) * sizeof(int16_t));
    engine->sample_count += count;
    return 0;
}

// Gives -1 at the first character that is not a hexadecimal digit. The terminator is one of those,
// so a short string is never read past its end.
int four_hex_digits(const char* p)
{
    int value = 0;
    for (int n = 0; n < 4; ++n) {
        char c = p[n];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Uses one to four bytes by the size of the code point: U+00E9 becomes C3 A9, U+20AC becomes E2 82
// AC.
void append_utf8(std::string* out, int32_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        c = 0xFFFD;  // a surrogate without its partner
    if (c < 0x80) {
        out->push_back(char(c));
    } else if (c < 0x800) {
        out->push_back(char(0xC0 | (c >> 6)));
        out->push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(char(0xE0 | (c >> 12)));
        out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(char(0x80 | (c & 0x3F)));
    } else {
        out->push_back(char(0xF0 | (c >> 18)));
        out->push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(char(0x80 | (c & 0x3F)));
    }
}

// Builds the converted text within the buffer's limit.
class CONVERTED_TEXT {
public:
    // The buffer stays the caller's and must hold TTS_TEXT_BUFFER_SIZE bytes.
    explicit CONVERTED_TEXT(char* buffer) : buffer(buffer) { buffer[0] = '\0'; }

    // False, appending nothing, when the text would reach the limit.
    bool append(const char* text, int32_t length)
    {
        // Equality is refused as well, which keeps one byte for the terminator. A piece goes in
        // whole or not at all, so no phoneme group is cut in half.
        if (count + length >= TTS_TEXT_BUFFER_SIZE)
            return false;
        std::memcpy(buffer + count, text, size_t(length));
        count += length;
        buffer[count] = '\0';
        return true;
    }

private:
    char* buffer;
    int32_t count = 0;
};

}  // namespace

// ---------------------------------------------------------------------------

TTS_ENGINE::TTS_ENGINE(bool log_failures) : helper_folder(helper_files_folder), log_failures(log_failures)
{
    pronunciations.delete_callback = delete_entry;
    word[0] = '\0';
    text_buffer[0] = '\0';
}

TTS_ENGINE::~TTS_ENGINE()
{
    release_voice();
    std::free(samples);
    pronunciations.clear();
}

// SDL counts the starts of a subsystem, so the one start in init_voice is paired with one quit
// here, and only when a device is open. Calling it again merely clears the flags. Sound still
// queued is dropped with the device.
void TTS_ENGINE::release_voice()
{
    if (audio_device != 0) {
        SDL_CloseAudioDevice(audio_device);
        audio_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    voice = false;
    ready = false;
}

// Starts over from a closed device on each call, so it can also be used to apply a new rate or
// volume.
bool TTS_ENGINE::init_voice()
{
    release_voice();
    if (!start_espeak())
        return false;
    sample_rate = espeak_ng_GetSampleRate();

    espeak_VOICE wanted = {};
    wanted.languages = "en-us";
    wanted.gender = 1;  // male
    if (sample_rate <= 0 || espeak_ng_SetVoiceByProperties(&wanted) != ENS_OK)
        return false;
    espeak_ng_SetParameter(espeakRATE, words_per_minute(voice_rate), 0);
    espeak_ng_SetParameter(espeakVOLUME, clamp(voice_volume, 10, 100), 0);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec spec;
    SDL_zero(spec);
    // Rate, 16-bit samples and single channel match what espeak-ng delivers. With no callback set
    // the device plays what is queued, and with no changes allowed SDL converts to the hardware's
    // format itself.
    spec.freq = sample_rate;
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    spec.samples = 1024;
    audio_device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (audio_device == 0) {
        // release_voice skips the quit when no device is open, so the start above is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; without this the queue would never drain and a waiting speak
    // would not return.
    SDL_PauseAudioDevice(audio_device, 0);
    voice = true;

    // The result is ignored: without the file the engine still speaks, just without replacements.
    // On a repeated call the list from the first one stays in use.
    load_pronunciations();
    ready = true;
    return true;
}

// Copies the text into text_buffer, replacing each word found in the list by its phonemes in [[
// ]], espeak-ng's notation for phoneme input. The result belongs to the engine and the next call
// overwrites it. When the buffer is full, the part that fitted is returned.
const char* TTS_ENGINE::apply_pronunciations(const char* text)
{
    CONVERTED_TEXT out(text_buffer);
    if (text == nullptr)
        return text_buffer;
    int32_t word_length = 0;

    // False when the converted text is full.
    auto put_word = [&]() {
        if (word_length == 0)
            return true;
        word[word_length] = '\0';
        int32_t length = word_length;
        word_length = 0;
        int32_t found = pronunciations.binary_search(word, compare_key);
        if (found < 0)
            return out.append(word, length);
        const KELM_STRING& phonemes = static_cast<TTS_PRONUNCIATION*>(pronunciations.get(found))->phonemes;
        scratch.set("[[");
        scratch.append(phonemes.c_str());
        scratch.append("]]");
        return out.append(scratch.c_str(), scratch.length());
    };

    for (const char* p = text; *p != '\0'; ++p) {
        uint8_t c = uint8_t(*p);
        if (is_letter(c)) {
            // Leaves room for the terminator that put_word writes. A longer run of letters ends
            // the conversion, and the text before it is returned.
            if (word_length == TTS_WORD_SIZE - 1)
                return text_buffer;
            word[word_length++] = char(c);
            continue;
        }
        // Any character that is not a letter ends the word, which has to be written before that
        // character to keep the order.
        if (!put_word())
            return text_buffer;
        if (c == ESCAPE) {
            // A run of characters above U+00FF passes whole: its hex digits
            // are not words.
            const char* end = std::strchr(p + 1, ESCAPE);
            int32_t length = end != nullptr ? int32_t(end - p + 1) : int32_t(std::strlen(p));
            if (!out.append(p, length))
                return text_buffer;
            // One less than the length because the loop adds the last step. A run with one group
            // is 1 + 4 + 1 = 6 bytes: 5 are skipped here and 1 by the loop.
            p += length - 1;
            continue;
        }
        if (!out.append(p, 1))
            return text_buffer;
    }
    // A word at the very end has no character after it that would have written it.
    put_word();
    return text_buffer;
}

bool TTS_ENGINE::synthesize(const char* utf8_text)
{
    // Only the count is reset; the buffer keeps its capacity for the next sentence.
    sample_count = 0;
    if (!voice || utf8_text == nullptr)
        return false;
    // The engine goes along as user data, which is how synth_callback finds it. The phoneme flag
    // makes espeak-ng read [[ ]] as phonemes. Text that yields no samples counts as a failure.
    espeak_SetSynthCallback(synth_callback);
    size_t size = std::strlen(utf8_text) + 1;
    espeak_ng_STATUS status =
        espeak_ng_Synthesize(utf8_text, size, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr, this);
    return status == ENS_OK && sample_count > 0;
}

// Empty text counts as spoken. Without wait it returns once the samples are queued, and a further
// sentence plays after those already waiting.
bool TTS_ENGINE::speak(const char* text, bool wait)
{
    if (text == nullptr || text[0] == '\0')
        return true;
    if (!voice)
        init_voice();
    if (!voice || !ready)
        return false;

    const char* converted = text;
    if (pronunciations.count > 0)
        converted = apply_pronunciations(text);
    KELM_STRING utf8;
    escaped_text_to_utf8(converted, &utf8);

    // SDL copies the queued samples, so the next sentence may reuse the buffer at once. The size
    // is given in bytes, two per sample.
    bool ok = synthesize(utf8.c_str())
              && SDL_QueueAudio(audio_device, samples, Uint32(sample_count) * sizeof(int16_t)) == 0;
    if (ok) {
        // The queue is empty once the device has taken the last samples, so this can return
        // shortly before they have been heard.
        while (wait && SDL_GetQueuedAudioSize(audio_device) > 0)
            SDL_Delay(10);
        return true;
    }
    if (log_failures) {
        scratch.set("The following sentence could not be spoken: ");
        scratch.append(converted);
        add_to_log_file("TTS_ENGINE::speak", scratch.c_str());
    }
    return false;
}

bool TTS_ENGINE::is_speaking()
{
    return ready && audio_device != 0 && SDL_GetQueuedAudioSize(audio_device) > 0;
}

bool TTS_ENGINE::load_pronunciations()
{
    if (pronunciations.count > 0) {
        add_to_log_file("TTS_ENGINE", "Could not load file tts_pronunciation.txt because the pronunciation list "
                                      "already contains data.");
        return false;
    }
    if (helper_folder == nullptr) {
        add_to_log_file("TTS_ENGINE", "Could not find file tts_pronunciation.txt because the helper files folder "
                                      "object is empty");
        return false;
    }
    if (!helper_folder->file_exists(PRONUNCIATION_FILE)) {
        add_to_log_file("TTS_ENGINE", "Could not find file tts_pronunciation.txt");
        return false;
    }
    TEXT_FILE* file = open_text_file(helper_folder, PRONUNCIATION_FILE, TEXT_FILE_READ);
    if (file == nullptr) {
        add_to_log_file("TTS_ENGINE", "Could not open file tts_pronunciation.txt");
        return false;
    }
    char line[PRONUNCIATION_LINE_SIZE];
    bool continuation = false;
    while (file->read_line(line, sizeof line)) {
        // The tail of a line too long for the buffer is not an entry of its own.
        bool tail = continuation;
        continuation = file->line_cut;
        if (tail)
            continue;
        char* tab = std::strchr(line, '\t');
        // An entry needs a word, a tab and something after it; other lines are skipped. The split
        // is at the first tab, so later tabs belong to the phonemes.
        if (tab == nullptr || tab == line || tab[1] == '\0')
            continue;
        *tab = '\0';
        auto* entry = new TTS_PRONUNCIATION;
        entry->word.set(line);
        entry->phonemes.set(tab + 1);
        // An entry the list did not take is still owned here. Loading stops then, and the entries
        // added so far stay usable.
        if (!pronunciations.add(entry)) {
            delete entry;
            break;
        }
    }
    close_text_file(&file);
    // binary_search relies on this order, so it has to come after the last add.
    pronunciations.sort(compare_entries);
    scratch.set("Successfully imported ");
    scratch.append_int(pronunciations.count);
    scratch.append(" lines from file tts_pronunciation.txt");
    add_to_log_file("TTS_ENGINE", scratch.c_str());
    return true;
}

// ---------------------------------------------------------------------------

KELM_STRING strip_markup_tags(const char* text)
{
    // "a<b>c" becomes "ac". A ">" without a "<" before it is kept, while an unclosed "<" drops the
    // rest of the text. Null gives an empty string.
    std::string kept;
    bool inside = false;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (!inside && *p == '<')
            inside = true;
        else if (inside && *p == '>')
            inside = false;
        else if (!inside)
            kept.push_back(*p);
    }
    return KELM_STRING(kept.c_str());
}

// Follows the same bracket rules as strip_markup_tags, so "<b>Hi</b>" counts 2. It counts bytes,
// including the marks and digits of an escaped run.
int count_visible_chars(const KELM_STRING& text)
{
    int count = 0;
    bool inside = false;
    for (const char* p = text.c_str(); *p != '\0'; ++p) {
        if (!inside && *p == '<')
            inside = true;
        else if (inside && *p == '>')
            inside = false;
        else if (!inside)
            ++count;
    }
    return count;
}

// Bytes outside a run are taken as code points U+0001 to U+00FF, so byte 0xE9 becomes C3 A9. The
// marks themselves are not copied.
void escaped_text_to_utf8(const char* text, KELM_STRING* out)
{
    std::string utf8;
    bool in_run = false;
    const char* p = text != nullptr ? text : "";
    while (*p != '\0') {
        uint8_t byte = uint8_t(*p);
        if (byte == ESCAPE) {
            in_run = !in_run;
            ++p;
            continue;
        }
        if (!in_run) {
            append_utf8(&utf8, byte);
            ++p;
            continue;
        }
        // Inside a run only groups of four hexadecimal digits count.
        int32_t c = four_hex_digits(p);
        // Moves on by one character, so the commas between groups are passed over and reading
        // resumes at the next digit.
        if (c < 0) {
            ++p;
            continue;
        }
        p += 4;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Joins a surrogate pair, with or without a comma between the halves: D83D,DE00 gives
            // 0x10000 + 0xF400 + 0x200 = U+1F600. Without a matching second half only the first
            // group is used up, and append_utf8 writes U+FFFD for it.
            const char* next = *p == ',' ? p + 1 : p;
            int32_t low = four_hex_digits(next);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                p = next + 4;
            }
        }
        // A zero would end the text early when it is handed on as a C string.
        if (c != 0)
            append_utf8(&utf8, c);
    }
    out->set(utf8.c_str());
}

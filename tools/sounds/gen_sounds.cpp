// Writes the game's sound files into a folder: the two crowd loops and one
// short mono clip for each kind the game sorts its sounds into by name. The
// clips are plain synthesised noises and tones, made here; no names are
// spoken.
//
//     gen_sounds <output folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;

struct CLIP {
    const char* name;
    double seconds;
    double tone_hz;  // 0 for noise only
    double noise;    // share of noise 0..1
};

// Crowd loops are soft noise; the effects short tones with a little noise.
constexpr CLIP CLIPS[] = {
    {"crowd1.wav", 2.0, 0, 1.0},        {"crowd2.wav", 2.0, 0, 1.0},
    {"cheer_light1.wav", 0.6, 0, 1.0},  {"cheer_heavy1.wav", 0.9, 0, 1.0},
    {"boo_light1.wav", 0.6, 110, 0.6},  {"boo_heavy1.wav", 0.9, 90, 0.6},
    {"catch_ball1.wav", 0.08, 900, 0.5}, {"bunt1.wav", 0.08, 600, 0.4},
    {"hit_normal1.wav", 0.1, 1200, 0.4}, {"hit_hard1.wav", 0.12, 1600, 0.5},
    {"ooh1.wav", 0.5, 220, 0.5},        {"rally1.wav", 0.8, 440, 0.3},
    {"out1.wav", 0.3, 330, 0.2},        {"safe1.wav", 0.3, 392, 0.2},
    {"strike_three1.wav", 0.4, 294, 0.2}, {"slide1.wav", 0.3, 0, 1.0},
};

void put16(std::vector<uint8_t>* bytes, uint16_t v)
{
    bytes->push_back(uint8_t(v));
    bytes->push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>* bytes, uint32_t v)
{
    for (int n = 0; n < 4; ++n)
        bytes->push_back(uint8_t(v >> (8 * n)));
}

std::vector<uint8_t> make_clip(const CLIP& clip, uint32_t seed)
{
    const uint32_t frames = uint32_t(clip.seconds * RATE);
    std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F'};
    put32(&bytes, 36 + frames * 2);
    for (char c : std::string("WAVEfmt "))
        bytes.push_back(uint8_t(c));
    put32(&bytes, 16);
    put16(&bytes, 1);  // PCM
    put16(&bytes, 1);  // mono
    put32(&bytes, RATE);
    put32(&bytes, RATE * 2);
    put16(&bytes, 2);
    put16(&bytes, 16);
    for (char c : std::string("data"))
        bytes.push_back(uint8_t(c));
    put32(&bytes, frames * 2);
    uint32_t state = seed;
    const double pi = 3.14159265358979;
    for (uint32_t f = 0; f < frames; ++f) {
        state = state * 1664525u + 1013904223u;  // a fixed noise, the same every build
        const double noise = (double(state >> 8) / double(1u << 24)) * 2.0 - 1.0;
        const double tone = clip.tone_hz > 0 ? std::sin(2 * pi * clip.tone_hz * f / RATE) : 0.0;
        // Loops keep an even level; effects fade out.
        const double fade = clip.seconds >= 2.0 ? 1.0 : 1.0 - double(f) / frames;
        const double v = (clip.noise * noise + (1.0 - clip.noise) * tone) * fade * 0.4;
        put16(&bytes, uint16_t(int16_t(v * 32767)));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <output folder>\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error) {
        std::fprintf(stderr, "gen_sounds: cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    uint32_t seed = 1;
    for (const CLIP& clip : CLIPS) {
        const std::vector<uint8_t> bytes = make_clip(clip, seed++);
        const std::string path = std::string(argv[1]) + "/" + clip.name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

#include "platform/game_random.h"

#include <cstddef>
#include <vector>

namespace {

uint32_t next_value = 1;

std::vector<int32_t> script;
size_t script_position = 0;

}  // namespace

int32_t duva_rand()
{
    if (script_position < script.size())
        return script[script_position++];
    next_value = next_value * 1103515245u + 12345u;
    return int32_t((next_value / 65536u) % 32768u);
}

void duva_srand(uint32_t seed)
{
    next_value = seed;
}

void set_random_script(const int32_t* values, int count)
{
    script.clear();
    script_position = 0;
    if (values != nullptr && count > 0)
        script.assign(values, values + count);
}

int32_t random_1_to_n(int32_t n)
{
    double r = duva_rand();
    int32_t value = 1 - int32_t(r / DUVA_RAND_MAX * -double(n));
    return value > n ? n : value;
}

bool percent_chance(int32_t chance)
{
    double r = duva_rand();
    // The top draw alone would reach 100: counted as 99, a chance of 100
    // holds for every draw.
    int32_t percent = int32_t(r / DUVA_RAND_MAX * 100.0);
    return (percent > 99 ? 99 : percent) < chance;
}

#include "reports/player/player_report_blocks.h"

#include "platform/number_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

TEMPLATES_ENGINE* loaded_report_template(const std::string& name)
{
    TEMPLATES_ENGINE* engine = report_template(name.c_str());
    return engine && engine->is_loaded() ? engine : nullptr;
}

bool append_plain_template(const std::string& name, DATA_FILE* file)
{
    TEMPLATES_ENGINE* engine = loaded_report_template(name);
    if (!engine)
        return true;
    engine->clear_token_values();
    return engine->append_buffer_to_file(file);
}

void set_count_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix,
                      std::initializer_list<std::pair<const char*, int32_t>> counts)
{
    for (const auto& count : counts)
        engine->set_token((prefix + count.first).c_str(), int_to_text(count.second));
}

std::string innings_text(int32_t ip, int32_t ipf) { return std::to_string(ip) + "." + std::to_string(ipf); }

// Least version: the player's history text is later work; nothing is
// written yet.
bool add_player_history_section(int32_t, DATA_FILE*)
{
    return true;
}

// Least version: the leader-board appearances are later work; nothing is
// written yet.
bool add_player_leader_appearances(DATA_FILE*, PLAYER*)
{
    return true;
}

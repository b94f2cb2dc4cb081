#pragma once
// What the commissioner's simulation e-mails need from above the model: the
// templates engine, the team summaries, the in-game message and the mail
// sender. The application registers them at start-up; without them no
// template loads and nothing is sent.

#include <cstdint>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class PTRARRAY;
class TEAM;

// my_send_email's arguments: server, port, SSL, user, password, recipient
// name and address, body kind (2 HTML), subject, body, sender name and
// address, out error text.
using SEND_EMAIL = bool (*)(const char*, int32_t, bool, const char*, const char*, const char*, const char*,
                            int32_t, const char*, const char*, const char*, const char*, KELM_STRING*);

struct SIM_EMAIL_SERVICES {
    // The templates engine: a template by file name (false when it cannot
    // be loaded), its tokens, its output, and the cache.
    bool (*load_template)(const char* name) = nullptr;
    void (*clear_token_values)(const char* name) = nullptr;
    void (*set_token)(const char* name, const char* token, const char* value) = nullptr;
    bool (*rebuild)(const char* name, KELM_STRING* output) = nullptr;
    void (*clear_templates)() = nullptr;
    // The program's "debug_templates" setting.
    bool (*get_debug_templates)() = nullptr;
    void (*set_debug_templates)(bool on) = nullptr;
    // The team's summary of the period's games: email_mode false the
    // in-game message text, true the HTML e-mail text.
    void (*make_team_sim_email)(TEAM* team, bool email_mode, const CALENDAR_DATE& from, const PTRARRAY* games,
                                KELM_STRING* out) = nullptr;
    // Unset: the club's "Simulation Results" letter (compose_simulation_results).
    void (*send_simulation_results_message)(TEAM* team, const CALENDAR_DATE& from, const char* text) = nullptr;
    SEND_EMAIL send_email = nullptr;
};
void set_sim_email_services(const SIM_EMAIL_SERVICES& services);
const SIM_EMAIL_SERVICES& get_sim_email_services();

// The text with &, <, >, " and ' as HTML entities.
KELM_STRING html_escaped(const char* text);

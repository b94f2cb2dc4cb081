/*
 * Connects the template cache to the function pointers through which the model composes e-mails
 * and loads a database. An e-mail is built over several calls that share one cached engine by
 * name: loading or clearing takes it with empty values, tokens are then set, and rebuilding copies
 * out the text.
 */
#include "reports/template_services.h"

#include "model/database/database_load.h"
#include "model/world/sim_emails.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Taking an e-mail template hands it out with its values cleared; the
// later calls of the same e-mail find it in the cache as it stands.
TEMPLATES_ENGINE* email_template(const char* name)
{
    return get_template(name, true, TEMPLATE_MODE_REPORT, false, true);
}

// A failed file still gives an engine, an empty one, so the loaded state has to be asked as well.
bool load_email_template(const char* name)
{
    TEMPLATES_ENGINE* engine = email_template(name);
    return engine && engine->is_loaded();
}

void clear_email_tokens(const char* name)
{
    email_template(name);
}

// A value for a template never taken before is dropped without a message.
void set_email_token(const char* name, const char* token, const char* value)
{
    if (TEMPLATES_ENGINE* engine = find_named_template(name))
        engine->set_token(token, value);
}

// On false the output keeps what it held.
bool rebuild_email(const char* name, KELM_STRING* output)
{
    TEMPLATES_ENGINE* engine = find_named_template(name);
    if (!engine || !engine->is_loaded() || !output)
        return false;
    output->set(engine->get_text());
    return true;
}

void clear_all_templates()
{
    clear_templates();
}

}  // namespace

void fill_sim_email_template_services(SIM_EMAIL_SERVICES* services)
{
    services->load_template = &load_email_template;
    services->clear_token_values = &clear_email_tokens;
    services->set_token = &set_email_token;
    services->rebuild = &rebuild_email;
    services->clear_templates = &clear_all_templates;
}

void fill_database_load_template_services(DATABASE_LOAD_SERVICES* services)
{
    services->clear_templates = &clear_all_templates;
    services->load_templates = &load_templates;
}

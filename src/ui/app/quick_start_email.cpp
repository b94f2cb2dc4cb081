#include "ui/app/quick_start_email.h"

#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/http_progress.h"
#include "online/quick_start_block.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The templates' own engines, not the report cache's: the mail's values
// must not stay behind in a cached report template.
TEMPLATES_ENGINE* mail_template(const char* name)
{
    return get_template(name, false, TEMPLATE_MODE_REPORT, false, false);
}

std::string with_line_feeds(const char* text)
{
    std::string out;
    for (const char* c = text ? text : ""; *c; ++c) {
        if (c[0] == '\\' && c[1] == 'n') {
            out += '\n';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace

void build_quick_start_email(const HUMAN_MANAGER* manager, const QUICK_START_SECRETS& secrets, KELM_STRING* out)
{
    out->empty();
    const DATABASE* database = current_database;
    if (!database || !database->world || !manager)
        return;
    const WORLD& world = *database->world;
    TEMPLATES_ENGINE* mail = mail_template("quick_start_email.tpl");
    TEMPLATES_ENGINE* body = mail_template("quick_start_email_body.tpl");
    KELM_STRING encoded;
    // The address is encoded too: a "?" or "&" in it would add fields of
    // its own (a copy to someone else) to the mail.
    online_url_encode(&encoded, manager->email_address.c_str());
    mail->set_token("emailaddy", encoded.c_str());
    const std::string league = world.settings.online_league_name.c_str();
    online_url_encode(&encoded, ("Quick Start Code for " + league).c_str());
    mail->set_token("subject", encoded.c_str());

    body->set_token("firstname", manager->get_first_name().c_str());
    body->set_token("lastname", manager->get_last_name().c_str());
    body->set_token("leaguename", league.c_str());
    KELM_STRING block;
    build_quick_start_block(world, database->league_name.c_str(), *manager, secrets, &block);
    body->set_token("data", block.c_str());
    online_url_encode(&encoded, with_line_feeds(body->get_text()).c_str());
    mail->set_token("body", encoded.c_str());
    out->set(mail->get_text());
    delete_templates_engine(body);
    delete_templates_engine(mail);
}

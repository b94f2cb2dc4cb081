// The commissioner's summary of a simulated period for every human-run
// club: an in-game message and, to a manager with an address, an e-mail.

#include "model/world/sim_emails.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/owner_letters.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder_tree.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

namespace {

// Builds each human-run club's summary of the simulated period from the games played in it,
// working through a replaceable table of functions that has to be installed before a run.
// make_sim_emails loads both templates, gathers the period's games and then goes club by club:
// in-game message, mail text, filled subject and body, sending. The club's sim_email_text carries
// the text from the creating step to the sending step, which may be separate calls. Results come
// back as two counts and a list of error lines.
SIM_EMAIL_SERVICES services;

constexpr const char* SUBJECT_TEMPLATE = "email_sim_subject_html.tpl";
constexpr const char* BODY_TEMPLATE = "email_sim_msg_html.tpl";
constexpr int32_t HTML_BODY = 2;
constexpr int DATE_STYLE = 2;       // MM/DD/YYYY
constexpr int LONG_DATE_STYLE = 3;  // the month by name

// The template-debugging setting is off while the e-mails are built and
// comes back on every way out.
class DEBUG_TEMPLATES_OFF {
public:
    // Without a getter the saved value is false, so the destructor then writes false as well.
    DEBUG_TEMPLATES_OFF() : saved(services.get_debug_templates && services.get_debug_templates())
    {
        if (services.set_debug_templates)
            services.set_debug_templates(false);
    }
    ~DEBUG_TEMPLATES_OFF()
    {
        if (services.set_debug_templates)
            services.set_debug_templates(saved);
    }
    // A copy's destructor would put the setting back while the original still needs it off.
    DEBUG_TEMPLATES_OFF(const DEBUG_TEMPLATES_OFF&) = delete;
    DEBUG_TEMPLATES_OFF& operator=(const DEBUG_TEMPLATES_OFF&) = delete;

private:
    bool saved;
};

// A missing loader counts as a failed load, so make_sim_emails stops before it touches a club.
bool load(const char* name)
{
    return services.load_template && services.load_template(name);
}

// Names come from outside the program: escaped before they go into the
// HTML body.
void set_token(const char* name, const char* token, const char* value)
{
    // The escaped text is a temporary that ends with this statement; a service that keeps the
    // value has to copy it.
    if (services.set_token)
        services.set_token(name, token, html_escaped(value).c_str());
}

// The subject is a mail header, plain text that no program reads as HTML:
// its values go in as they are ("A & B" stays "A & B"). The mail sender
// keeps header syntax out of it.
void set_subject_token(const char* token, const char* value)
{
    if (services.set_token)
        services.set_token(SUBJECT_TEMPLATE, token, value ? value : "");
}

// A template file's closing line end is not part of the one-line subject.
void trim_line_ends(KELM_STRING* text)
{
    // Only the end is trimmed: "Week 3\r\n" becomes "Week 3", while line ends inside the text
    // stay. Text made of line ends alone becomes empty.
    std::string kept = text->c_str();
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
        kept.pop_back();
    text->set(kept.c_str());
}

const char* weekday_name(const CALENDAR_DATE& date)
{
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    // Weekdays count from 1 for Sunday to 7 for Saturday, so 7 reads names[6]. An unset date
    // becomes 0 and falls through to the empty name.
    const int day = date.is_set() ? date.get_weekday() : 0;
    return day >= 1 && day <= 7 ? names[day - 1] : "";
}

// The first manager in list order wins when several hold the same team; null means nobody does.
HUMAN_MANAGER* manager_of(const DATABASE* database, const TEAM* team)
{
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        if (manager && manager->team_id == team->team_id)
            return manager;
    }
    return nullptr;
}

// Every human-run club of every league, in league and team order.
std::vector<TEAM*> human_teams(const WORLD& world)
{
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < world.leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.get(i));
        if (!league)
            continue;
        // A fresh list for each league, so no club of the league before is visited twice.
        PTRARRAY list;
        league->get_teams(&list, true);
        for (int32_t k = 0; k < list.count; ++k) {
            auto* team = static_cast<TEAM*>(list.get(k));
            if (team && !team->deleted && team->human_team)
                teams.push_back(team);
        }
    }
    return teams;
}

}  // namespace

void set_sim_email_services(const SIM_EMAIL_SERVICES& given)
{
    // The whole table is replaced: a function absent from the given one is absent from then on,
    // even if an earlier table had it.
    services = given;
}

const SIM_EMAIL_SERVICES& get_sim_email_services()
{
    return services;
}

KELM_STRING html_escaped(const char* text)
{
    KELM_STRING out(text ? text : "");
    out.escape_html();
    return out;
}

void WORLD::make_sim_emails(bool create, bool send, CALENDAR_DATE from, int32_t* sent, int32_t* failed,
                            KELM_STRING* errors)
{
    // The three results are optional. A null one is pointed at a local, so the code below writes
    // without checking.
    int32_t sent_scratch = 0, failed_scratch = 0;
    KELM_STRING errors_scratch;
    sent = sent ? sent : &sent_scratch;
    failed = failed ? failed : &failed_scratch;
    errors = errors ? errors : &errors_scratch;
    *sent = 0;
    *failed = 0;
    // Cleared before the templates load, so an early return reports zero sent, zero failed and no
    // errors.
    errors->empty();
    // Declared ahead of the first load, so loading runs with debugging off and both early returns
    // restore it.
    DEBUG_TEMPLATES_OFF debug_off;
    if (!load(SUBJECT_TEMPLATE)) {
        error_msgbox("WORLD::make_sim_emails - could not load email_sim_subject_html.tpl");
        return;
    }
    if (!load(BODY_TEMPLATE)) {
        error_msgbox("WORLD::make_sim_emails - could not load email_sim_msg_html.tpl");
        return;
    }

    PTRARRAY games;  // references
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(scheduled_games.get(i));
        if (!game || !game->played || game->deleted)
            continue;
        CALENDAR_DATE date;
        date.set_date(game->month, game->year, game->day);
        // Both ends count: from 1 April with the world at 7 April, games of the 1st and the 7th
        // are kept, those of 31 March are not.
        if (!from.is_later_than(date) && !date.is_later_than(current_date))
            games.add(game);
    }

    const std::vector<TEAM*> teams = human_teams(*this);
    // One test decides both the progress bar's length and who gets mail, so the two agree. It
    // needs a sender address, a database, and a manager of the club with an address.
    auto mailed = [&](const TEAM* team) -> HUMAN_MANAGER* {
        if (email.sender_address.is_empty() || !database)
            return nullptr;
        HUMAN_MANAGER* manager = manager_of(database, team);
        return manager && !manager->email_address.is_empty() ? manager : nullptr;
    };
    int32_t count = 0;
    for (const TEAM* team : teams)
        if (mailed(team))
            ++count;

    const char* title = send ? "Sending emails to GMs" : "Creating emails for GMs";
    open_progress_bar_dialog(title, title, count, false);
    for (TEAM* team : teams) {
        // Without create this is skipped, and a sending run mails whatever text the club already
        // holds.
        if (create && services.make_team_sim_email) {
            KELM_STRING message;
            services.make_team_sim_email(team, false, from, &games, &message);
            if (services.send_simulation_results_message) {
                services.send_simulation_results_message(team, from, message.c_str());
            } else {
                // The club's own letter carries the in-game summary; the
                // e-mail text below replaces it for a mailed manager.
                team->sim_email_text.set(message.c_str());
                compose_simulation_results(team, from);
            }
        }
        HUMAN_MANAGER* manager = mailed(team);
        // A club without a mailed manager ends here with its in-game message, counted neither as
        // sent nor as failed.
        if (!manager)
            continue;
        if (create && services.make_team_sim_email)
            services.make_team_sim_email(team, true, from, &games, &team->sim_email_text);
        // A run that only creates leaves the mail text in the club for a later sending run.
        if (!send)
            continue;
        // Both templates serve every club, so the values of the club before are cleared first.
        if (services.clear_token_values) {
            services.clear_token_values(SUBJECT_TEMPLATE);
            services.clear_token_values(BODY_TEMPLATE);
        }
        set_subject_token("LEAGUE_NAME", database ? database->league_name.c_str() : "");
        set_subject_token("FROM_DAY_STRING", weekday_name(from));
        set_subject_token("FROM_DATE", get_date_text(from, DATE_STYLE));
        set_subject_token("FROM_LONG_DATE", get_date_text(from, LONG_DATE_STYLE));
        set_subject_token("TO_DAY_STRING", weekday_name(current_date));
        set_subject_token("TO_DATE", get_date_text(current_date, DATE_STYLE));
        set_subject_token("TO_LONG_DATE", get_date_text(current_date, LONG_DATE_STYLE));
        set_token(BODY_TEMPLATE, "HM_FIRST_NAME", manager->get_first_name().c_str());
        set_token(BODY_TEMPLATE, "HM_LAST_NAME", manager->get_last_name().c_str());
        set_token(BODY_TEMPLATE, "HM_NAME_WITH_NICK", manager->get_full_name(true).c_str());
        set_token(BODY_TEMPLATE, "HM_NAME", manager->get_full_name(false).c_str());
        // The club's own HTML, made by the program.
        if (services.set_token)
            services.set_token(BODY_TEMPLATE, "CONTENT", team->sim_email_text.c_str());
        step_progress_bar();
        KELM_STRING progress("Sending to ");
        progress.append(manager->email_address.c_str());
        if (const auto set_text = registered_progress_dialog_hooks().set_text)
            set_text(progress.c_str(), 0);
        KELM_STRING subject, body, error;
        // The body is built only once the subject succeeded; if either fails, nothing is sent and
        // the mail counts as failed.
        const bool built = services.rebuild && services.rebuild(SUBJECT_TEMPLATE, &subject) &&
                           services.rebuild(BODY_TEMPLATE, &body);
        trim_line_ends(&subject);
        const KELM_STRING name = manager->get_full_name(false);
        // Stays false unless the sender reports success. An empty login name is passed to it as
        // null.
        bool ok = false;
        if (!built)
            error.set("The e-mail templates could not be filled.");
        else if (!services.send_email)
            error.set("No e-mail sender is set up.");
        else
            ok = services.send_email(email.smtp_server.c_str(), email.port, email.use_ssl != 0,
                                     email.login_name.is_empty() ? nullptr : email.login_name.c_str(),
                                     email.password.c_str(), name.c_str(), manager->email_address.c_str(),
                                     HTML_BODY, subject.c_str(), body.c_str(), email.sender_name.c_str(),
                                     email.sender_address.c_str(), &error);
        // A failure doesn't stop the loop: the remaining clubs still get their mail, and each
        // failure adds one line to errors.
        if (ok) {
            ++*sent;
        } else {
            ++*failed;
            errors->append(error.c_str());
            errors->append("\n");
        }
    }
    close_progress_bar_dialog();
    // Dropped only after the last club, because every pass of the loop fills the same loaded
    // templates.
    if (services.clear_templates)
        services.clear_templates();
}

/*
 * Turns the league browser's form fields into the XML search filter and turns a found league's
 * values into display text. Form text is trimmed first, then either escaped or read as a number,
 * and a field that yields nothing usable adds no attribute. The functions share no state, so they
 * can be called in any order.
 */
#include "online/league_browser_filter.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "online/online_league_interface.h"

namespace {

std::string trimmed(const char* text)
{
    // A null field counts as empty. Only the ends are cut: " A B " gives "A B".
    const std::string value = text ? text : "";
    const size_t first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// The field's leading decimal number; no number, or one out of range, is 0
// and adds no condition.
long team_count(const char* text)
{
    const std::string value = trimmed(text);
    // strtol sets errno on overflow but does not reset it on success, so an old value would turn a
    // good number into 0. "99999" is above INT16_MAX and gives 0; "-3" is returned as -3 and
    // dropped by the callers' test for above 0.
    errno = 0;
    const long number = std::strtol(value.c_str(), nullptr, 10);
    return errno != 0 || number > INT16_MAX ? 0 : number;
}

// Writes the value as it stands, so free text must go through xml_escaped first.
void attribute(std::string* filter, const char* name, const std::string& value)
{
    *filter += ' ';
    *filter += name;
    *filter += "=\"";
    *filter += value;
    *filter += '"';
}

}  // namespace

std::string xml_escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Each input character is looked at once, so the & of an entity just written is not escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string build_worlds_filter(const char* name, const char* teams_min, const char* teams_max,
                                const int16_t criteria[LEAGUE_BROWSER_CRITERIA])
{
    // Paired with the criteria by index, so the order here must match the order the form fills in.
    static constexpr const char* CRITERIA_NAMES[LEAGUE_BROWSER_CRITERIA] = {
        "league_format", "league_rosters", "use_scouts", "use_coaches", "financials"};
    std::string filter = "<?xml version='1.0'?><worldsfilter><conditions";
    const std::string league_name = trimmed(name);
    if (!league_name.empty())
        attribute(&filter, "leaguename", xml_escaped(league_name));
    if (const long minimum = team_count(teams_min); minimum > 0)
        attribute(&filter, "teamsmin", std::to_string(minimum));
    if (const long maximum = team_count(teams_max); maximum > 0)
        attribute(&filter, "teamsmax", std::to_string(maximum));
    // A null array adds no criteria. 0 is a real choice and is written; a negative value is left
    // out.
    for (int32_t i = 0; criteria && i < LEAGUE_BROWSER_CRITERIA; ++i)
        if (criteria[i] >= 0)
            attribute(&filter, CRITERIA_NAMES[i], std::to_string(criteria[i]));
    filter += " /></worldsfilter>";
    return filter;
}

const char* league_format_text(int32_t value)
{
    switch (value) {
    case 0: return "MLB";
    case 1: return "Historical";
    default: return "Fictional";
    }
}

const char* league_rosters_text(int32_t value)
{
    switch (value) {
    case 0: return "Fictional";
    case 1: return "Historical";
    case 2: return "Modern";
    default: return "Mixed";
    }
}

std::string league_browser_tool_tip(const ONLINE_WORLD_ENTRY& world)
{
    // A flag counts as on only at exactly 1; any other value reads as "no".
    std::string tip = world.league_description.c_str();
    tip += ", ";
    tip += world.use_scouts == 1 ? "uses scouts, " : "no scouts, ";
    tip += world.use_coaches == 1 ? "uses coaches, " : "no coaches, ";
    tip += world.injuries == 1 ? "injuries, " : "no injuries, ";
    tip += world.financials == 1 ? "financials, " : "no financials, ";
    tip += "deadlines ";
    tip += world.league_export_deadlines.c_str();
    return tip;
}

#include "reports/templates_engine.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/folder.h"

namespace {

std::string templates_path;

bool templates_folder(FOLDER* folder)
{
    if (!templates_path.empty())
        return folder->set_path_if_exists(templates_path.c_str());
    return folder->set_to_macro("$MYCUSTDATA", false) && folder->enter_sub_folder("templates", false);
}

}  // namespace

TEMPLATES_ENGINE::~TEMPLATES_ENGINE()
{
    if (target)
        std::fclose(target);
}

void TEMPLATES_ENGINE::set_templates_folder(const char* path)
{
    templates_path = path ? path : "";
}

bool TEMPLATES_ENGINE::load(const char* file_name)
{
    text.clear();
    values.clear();
    FOLDER folder;
    if (!file_name || !templates_folder(&folder))
        return false;
    std::ifstream in(folder.get_file_path(file_name), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad())
        return false;
    text = whole.str();
    return true;
}

void TEMPLATES_ENGINE::set_token(const char* token, const char* value)
{
    if (token)
        values[token] = value ? value : "";
}

void TEMPLATES_ENGINE::clear_token_values()
{
    values.clear();
}

std::string TEMPLATES_ENGINE::rebuild() const
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("[%", at);
        const size_t close = open == std::string::npos ? std::string::npos : text.find(']', open + 2);
        if (close == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        out.append(text, at, open - at);
        const auto value = values.find(text.substr(open + 2, close - open - 2));
        if (value != values.end())
            out += value->second;
        at = close + 1;
    }
    return out;
}

bool TEMPLATES_ENGINE::open_target_file(const FOLDER* folder, const char* name)
{
    if (target)
        std::fclose(target);
    target_failed = false;
    target = folder && name ? std::fopen(folder->get_file_path(name), "wb") : nullptr;
    return target != nullptr;
}

bool TEMPLATES_ENGINE::write_target(const std::string& page_text)
{
    if (!target)
        return false;
    if (std::fwrite(page_text.data(), 1, page_text.size(), target) != page_text.size())
        target_failed = true;
    return !target_failed;
}

bool TEMPLATES_ENGINE::close_target_file()
{
    if (!target)
        return false;
    const bool closed = std::fclose(target) == 0;
    target = nullptr;
    return closed && !target_failed;
}

void delete_templates_engine(TEMPLATES_ENGINE* engine)
{
    delete engine;
}

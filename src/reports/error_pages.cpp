// Least version: the not-found page is written as a fixed minimal page, not
// from error_file_not_found_page.tpl (or its help variant) with the wide
// header and the footer, which come with the report set's error pages.
#include "reports/error_pages.h"

#include <cstdio>

#include "platform/log_file.h"

KELM_STRING make_file_not_found_page(const FOLDER* folder, bool help, const char* path, const char* file_name)
{
    const KELM_STRING name("file_not_found.html");
    if (folder == nullptr)
        return name;
    KELM_STRING shown_path(path != nullptr ? path : "");
    KELM_STRING shown_file(file_name != nullptr ? file_name : "");
    shown_path.escape_html();
    shown_file.escape_html();
    FILE* file = folder->open_file("wb", name.c_str());
    if (file == nullptr) {
        add_to_log_file("make_file_not_found_page", "cannot create file_not_found.html");
        return name;
    }
    const int written = fprintf(file,
                                "<html>\n<head>\n<title>File not found</title>\n</head>\n<body%s>\n"
                                "<h1>File not found</h1>\n<p>The page %s could not be found in %s.</p>\n"
                                "</body>\n</html>\n",
                                help ? " class=\"manual\"" : "", shown_file.c_str(), shown_path.c_str());
    if (fclose(file) != 0 || written < 0)
        add_to_log_file("make_file_not_found_page", "could not write file_not_found.html");
    return name;
}

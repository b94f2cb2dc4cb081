#pragma once
// One HTML page, picture_preview.html in the league's temp folder, that
// shows team by team the logos, the rendered home and away uniforms and,
// when asked, the uniform templates and the logo sizes; opened in the
// browser when a team line was written.

class LEAGUE;

// league null: every league that is not deleted.
void create_picture_preview_pages(const LEAGUE* league, bool with_templates);

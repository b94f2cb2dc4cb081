#include "pages/sample_page.h"

struct TEMPLATES {
    int line = 0;
};

namespace {

// A record through a pointer parameter: counted.
void win(TEAM* t) { t->wins = 1; }

// A const reference cannot be written through; the value is the
// function's own copy; a template set is no record.
int read(const TEAM& t, STATS own)
{
    own.runs = t.wins;
    TEMPLATES templates;
    templates.line = 2;
    return own.runs;
}

// The name of the parameter above is no record here: a local copy.
int copy(const TEAM& source)
{
    TEAM t = source;
    t.wins = 3;
    return t.wins;
}

// A copy whose pointer leads into the model: counted.
void through(TEAM copy_of) { copy_of.parent->wins = 4; }

}  // namespace

// A member declared in the page's header: counted, and a record made with
// new: counted.
void SAMPLE_PAGE::play()
{
    team->wins = 5;
    auto* made = new TEAM();
    made->wins = 6;
    delete made;
}

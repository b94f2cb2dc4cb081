#pragma once
// The program's table of text overrides: a shown text that the installation
// replaces by another (its own wording of a fixed phrase).

// The replacement the table holds for the text, or the text itself when it
// holds none.
const char* get_text_override(const char* text);

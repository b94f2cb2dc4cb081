#pragma once
// How frames reach the window: through an OpenGL context, or by copying the
// changed area onto the window's surface.

// Present through the window surface only; the application sets it unless
// OpenGL presentation was asked for.
extern bool gdi_only;

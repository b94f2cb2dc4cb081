#pragma once
// The pages of this folder, given to the application and the page factory
// in one call: the program makes it before the start-up, and the walk over
// every page id makes it too, so a page registered here is walked as well.

void register_pages();

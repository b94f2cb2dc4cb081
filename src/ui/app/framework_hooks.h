#pragma once
// The application's side of the page framework's hooks (ui/framework/
// app_hooks.h): register_application sets them, and so does every test
// program that builds pages, before its first test.

void register_framework_hooks();

#pragma once

// Creates the application's menu bar and opens the splash window.
void StartApplication();

#pragma once
// Everything a window class needs from the framework.

#include "framework/Application.h"
#include "framework/Buttons.h"
#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Indicators.h"
#include "framework/Keys.h"
#include "framework/Lists.h"
#include "framework/Menu.h"
#include "framework/Panels.h"
#include "framework/ReadingArea.h"
#include "framework/Picture.h"
#include "framework/TextControls.h"
#include "framework/Timer.h"
#include "framework/Window.h"

#pragma once

// Resource numbers of the host program: the frame bitmaps, the icons and the tray menu.
#define IDB_BOTTOM_EDGE 103
#define IDB_TOP_EDGE 104
#define IDB_LEFT_EDGE 105
#define IDB_RIGHT_EDGE 106
#define IDB_TOP_LEFT_CORNER 107
#define IDB_TOP_RIGHT_CORNER 108
#define IDB_BOTTOM_LEFT_CORNER 109
#define IDB_BOTTOM_RIGHT_CORNER 110
#define IDI_PROGRAM 116
#define IDR_TRAY_MENU 119
#define IDI_MIDI_THRU 120
#define IDI_IDLE 121
#define IDI_GLOBAL_KEYBOARD 122
#define IDI_BOTH 123

// Commands of the tray menu.
#define ID_TRAY_MIDI_THRU 40016
#define ID_TRAY_GLOBAL_KEYBOARD 5323
#define ID_TRAY_RESTORE 40017
#define ID_TRAY_EXIT 40001

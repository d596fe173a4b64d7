#pragma once

// Resource numbers of the core library.
#define IDC_RED_CURSOR 119
#define IDD_EDIT_BOX_DIALOG 240
#define IDC_EDIT_BOX_TEXT 1059
#define IDR_DATA_MENU 117
#define IDR_GM_PROGRAM_MENU 124
#define IDD_SCREEN_PLACEHOLDER 250
#define IDC_SCREEN_PLACEHOLDER_TEXT 1060

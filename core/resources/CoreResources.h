#pragma once

// Resource numbers of the core library.
#define IDC_RED_CURSOR 119
#define IDD_EDIT_BOX_DIALOG 240
#define IDC_EDIT_BOX_TEXT 1059

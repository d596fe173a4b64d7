#pragma once

// Dialogs and menus of the GUI tests (numbers apart from the core's own).
#define IDD_TEST_CONTROLS 5001
#define IDD_TEST_PANEL_A 5201
#define IDD_TEST_PANEL_B 5202
#define IDD_TEST_PANEL_C 5203
#define IDM_TEST_COLUMNS 5301

#define IDC_TEST_PUSH 5101
#define IDC_TEST_PLUS 5102
#define IDC_TEST_CHECK 5103
#define IDC_TEST_RADIO1 5104
#define IDC_TEST_RADIO2 5105
#define IDC_TEST_EDIT 5106
#define IDC_TEST_NOTE 5107
#define IDC_TEST_LABEL 5108
#define IDC_TEST_TRACKBAR 5109
#define IDC_TEST_COMBO 5110
#define IDC_TEST_BUTTON 5111
#define IDC_TEST_TOGGLE 5112
#define IDC_TEST_NUMBER 5113

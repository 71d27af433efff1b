// Ids of the dialogs, menus and controls, written by hand; resource.h includes this file,
// so the program and glimmox.rc take every resource id from there.
#pragma once

// Dialogs and menus (their templates go into glimmox.rc below its marker).
#define IDD_ABOUTBOX            100  // about dialog
#define IDD_MAIN                102  // main window, skinned with IDB_SKIN
#define IDR_MAINMENU            129  // main window's menu
#define IDD_OPTIONS             130  // options dialog (its init data fills IDC_PLAYTIME)
#define IDR_TRAYMENU            137  // tray icon's menu

// Controls of the main window.
#define IDC_AUTOPLAY            1003
#define IDC_SHOWHINT            1004
#define IDC_PLAYHINT            1005
#define IDC_COLLAPSE            1006
#define IDC_DISPLAY             1009  // board display (TandrelDisplay)
#define IDC_STATUS              1010  // status line, under the news ticker
// Controls of the options dialog.
#define IDC_PLAYTIME            1041  // play-time combo box

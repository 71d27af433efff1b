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
#define IDC_TEST                1011  // hidden "TEST" button; its command does nothing

// Commands of the main menu (IDR_MAINMENU) and the tray menu (IDR_TRAYMENU).
#define ID_PROGRAM_OPTIONS      32771
#define ID_REQUEST_FEATURE      32772
#define ID_REFER_TANDREL        32773  // no menu item
#define ID_ABOUT_TANDREL        32774
#define ID_WEBSITE              32775
#define ID_SUBMIT_BUG_REPORT    32777
#define ID_ROOM_SOCIAL          32778
#define ID_ROOM_BEGINNER        32779
#define ID_INSTRUCTIONS         32781
#define ID_ROOM_INTERMEDIATE    32782
#define ID_ROOM_ADVANCED        32783
#define ID_ROOM_EXPERT          32784
#define ID_ROOM_MASTER          32785
#define ID_UNUSED_32786         32786  // no menu item; does nothing
#define ID_UNUSED_32787         32787  // no menu item; does nothing
#define ID_TRAY_RESTORE         32789
#define ID_TRAY_OPTIONS         32791
#ifndef ID_APP_EXIT
#define ID_APP_EXIT             57665  // the framework's exit command: WM_CLOSE to the main window
#endif
// Controls of the options dialog.
#define IDC_PLAYTIME            1041  // play-time combo box

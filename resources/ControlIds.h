// Ids of the dialogs, menus and controls, written by hand; resource.h includes this file,
// so the program and glimmox.rc take every resource id from there.
#pragma once

// Controls the program never addresses (labels, group boxes, icons).
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Dialogs and menus (their templates go into glimmox.rc below its marker).
#define IDD_ABOUTBOX 100  // about dialog
#define IDD_MAIN 102      // main window, skinned with IDB_SKIN
#define IDR_MAINMENU 129  // main window's menu
#define IDD_OPTIONS 130   // options dialog (its init data fills IDC_PLAYTIME)
#define IDR_TRAYMENU 137  // tray icon's menu

// Controls of the main window.
#define IDC_AUTOPLAY 1003
#define IDC_SHOWHINT 1004
#define IDC_PLAYHINT 1005
#define IDC_COLLAPSE 1006
#define IDC_DISPLAY 1009  // board display (TandrelDisplay)
#define IDC_STATUS 1010   // status line, under the news ticker
#define IDC_TEST 1011     // hidden "TEST" button; its command does nothing

// Commands of the main menu (IDR_MAINMENU) and the tray menu (IDR_TRAYMENU).
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_REFER_TANDREL 32773  // no menu item
#define ID_ABOUT_TANDREL 32774
#define ID_WEBSITE 32775
#define ID_SUBMIT_BUG_REPORT 32777
#define ID_ROOM_SOCIAL 32778
#define ID_ROOM_BEGINNER 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_INTERMEDIATE 32782
#define ID_ROOM_ADVANCED 32783
#define ID_ROOM_EXPERT 32784
#define ID_ROOM_MASTER 32785
#define ID_UNUSED_32786 32786  // no menu item; does nothing
#define ID_UNUSED_32787 32787  // no menu item; does nothing
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 57665  // the framework's exit command: WM_CLOSE to the main window
#endif
// Controls of the options dialog.
#define IDC_SPEED_GROUP 1001    // "Play Speed" group box, its caption shows the speed
#define IDC_ALLOW_JOINING 1014  // radio pair "Allow" / "Deny"
#define IDC_DENY_JOINING 1015
#define IDC_PLAY_ROBOT 1016  // radio pair "Play Robot" / "Wait"
#define IDC_WAIT_FOR_PLAYER 1017
#define IDC_TEST_SOUND 1036    // shows IDI_PLAY
#define IDC_BROWSE_SOUND 1037  // shows IDI_OPEN_FOLDER
#define IDC_SOUND_FILE 1040
#define IDC_PLAYTIME 1041  // play-time combo box
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_SPEED 1045  // slider, 1 (fast, left) to 10
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULT 1161
#define IDC_MINIMIZE_TO_TRAY 1263
// Controls of the about dialog.
#define IDC_ABOUT_NOTICE2 999
#define IDC_ABOUT_NOTICE1 1000
#define IDC_WEBSITE_LINK 1062  // hidden: the area of the web-site link
#define IDC_CONTACT_LINK 1063  // hidden: the area of the contact link

#pragma once
// Ids of the framework tests' resources.
#define IDD_FRAMEWORK_TEST 200
#define IDC_TEST_CHECK 1001
#define IDC_TEST_EDIT 1002
#define IDC_TEST_DRAWN 1003
#define IDC_TEST_COMBO 1004
#define IDC_TEST_SLIDER 1005
#define IDC_TEST_LABEL 1006
#define IDB_TEST_TINY 300  // 2 x 2 bitmap
#define IDS_TEST_TEXT 301

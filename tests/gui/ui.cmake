# The windows of the program, driven with keys and mouse on the offscreen platform.
foreach(test tst_window tst_spinners tst_window_files tst_menu tst_dialogs)
    quillmark_gui_test(${test} ui_test_support.h)
endforeach()

# Not a test: fills the main window with a three-part code and saves a picture of the screen (run it under
# xvfb-run to make docs/main-window.png, and with QT_SCALE_FACTOR=2 for docs/main-window-2x.png).
add_executable(main_window_screenshot main_window_screenshot.cpp)
target_link_libraries(main_window_screenshot PRIVATE quillmark_gui Qt6::Test)

# The code area on a screen of two device pixels to the point.
quillmark_gui_test(tst_screen_density ui_test_support.h)
set_tests_properties(tst_screen_density PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")

# Documents named on the command line and dropped on the window.
quillmark_gui_test(tst_open_from_outside ui_test_support.h document_fixtures.h)

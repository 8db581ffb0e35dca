set(QUILLMARK_UI_SOURCES
    ui/fonts.cpp ui/fonts.h
    ui/maker.cpp ui/maker.h
    ui/edge_layout.cpp ui/edge_layout.h
    ui/arrow_pictures.cpp ui/arrow_pictures.h
    ui/arrow_button.cpp ui/arrow_button.h
    ui/colour_swatch.cpp ui/colour_swatch.h
    ui/code_canvas.cpp ui/code_canvas.h
    ui/readability_line.cpp ui/readability_line.h
    ui/alert_window.cpp ui/alert_window.h
    ui/about_window.cpp ui/about_window.h
    ui/prompts.cpp ui/prompts.h
    ui/export_dialog.cpp ui/export_dialog.h
    ui/help_window.cpp ui/help_window.h
    ui/ink_dialog.cpp ui/ink_dialog.h
    ui/model_history.cpp ui/model_history.h
    ui/main_window.cpp ui/main_window_files.cpp ui/main_window.h
    ui/menu.cpp ui/menu.h
)

# The program's own pictures and pages, kept in the executable: the 64 x 64 logo behind the alert's caution
# icon and the manual of Help > Quillmark Help, one page for each language.
function(quillmark_ui_resources target)
    qt_add_resources(${target} quillmark_ui_resources
        PREFIX /quillmark
        BASE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources
        FILES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/logo.png
              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/help/manual.html
              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/help/manual_de.html
              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/help/manual_fr.html
              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/help/manual_it.html
              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources/help/manual_es.html
    )
endfunction()

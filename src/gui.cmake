# The desktop program on Qt 6 Widgets: a library with every window, and the executable around it.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport LinguistTools)
qt_standard_project_setup()

include(documents/sources.cmake)
include(ui/sources.cmake)

set(QUILLMARK_APP_SOURCES
    app/app.cpp app/app.h
    app/command_line.cpp app/command_line.h
    app/translations.cpp app/translations.h
)

qt_add_library(quillmark_gui STATIC ${QUILLMARK_DOCUMENTS_SOURCES} ${QUILLMARK_UI_SOURCES} ${QUILLMARK_APP_SOURCES})
target_include_directories(quillmark_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmark_gui PUBLIC Quillmark::Core Qt6::Widgets Qt6::PrintSupport)
target_compile_options(quillmark_gui PRIVATE -Wall -Wextra -Wpedantic)
quillmark_ui_resources(quillmark_gui)
target_compile_definitions(quillmark_gui PRIVATE QUILLMARK_APP_ID="${QUILLMARK_APP_ID}")

# The program's texts in German, French, Italian and Spanish, compiled into its resources (":/i18n"). The
# target quillmark_gui_lupdate brings the .ts files up to date with the sources.
set(QUILLMARK_TS_FILES)
foreach(language de fr it es)
    list(APPEND QUILLMARK_TS_FILES ${PROJECT_SOURCE_DIR}/translations/quillmark_${language}.ts)
endforeach()
qt_add_translations(quillmark_gui TS_FILES ${QUILLMARK_TS_FILES} RESOURCE_PREFIX /i18n
                    LUPDATE_OPTIONS -no-obsolete -locations none)

qt_add_executable(quillmark app/main.cpp)
target_link_libraries(quillmark PRIVATE quillmark_gui)
install(TARGETS quillmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

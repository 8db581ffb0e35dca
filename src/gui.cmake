# The desktop program on Qt 6 Widgets: a library with every window, and the executable around it.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
qt_standard_project_setup()

include(documents/sources.cmake)
include(ui/sources.cmake)

set(QUILLMARK_APP_SOURCES
    app/app.cpp app/app.h
    app/command_line.cpp app/command_line.h
)

qt_add_library(quillmark_gui STATIC ${QUILLMARK_DOCUMENTS_SOURCES} ${QUILLMARK_UI_SOURCES} ${QUILLMARK_APP_SOURCES})
target_include_directories(quillmark_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillmark_gui PUBLIC Quillmark::Core Qt6::Widgets Qt6::PrintSupport)
target_compile_options(quillmark_gui PRIVATE -Wall -Wextra -Wpedantic)
quillmark_ui_resources(quillmark_gui)
target_compile_definitions(quillmark_gui PRIVATE QUILLMARK_APP_ID="${QUILLMARK_APP_ID}")

qt_add_executable(quillmark app/main.cpp)
target_link_libraries(quillmark PRIVATE quillmark_gui)
install(TARGETS quillmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

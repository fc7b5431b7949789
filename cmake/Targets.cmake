# The functions with which a folder declares what it builds. Each takes every source file below its folder.
#
#   LINKS  our own libraries, by their folder under src/ (core, view/widgets)
#   USES   other targets: third parties (see Dependencies.cmake) and test support

include(GoogleTest)
include(Layers)

function(add_precompiled_header name qt_module)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${qt_module} Eigen3::Eigen TBB::tbb)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header differs from checkout to checkout, so ccache hashes this description in its place.
    set(versions ${Qt5_VERSION} ${Eigen3_VERSION} ${TBB_VERSION} ${GTest_VERSION})
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN} ${versions}")
endfunction()

set(common_headers <algorithm> <array> <atomic> <chrono> <cmath> <filesystem> <fstream> <functional> <map> <memory>
    <mutex> <numeric> <optional> <random> <set> <span> <sstream> <string> <unordered_map> <variant> <vector>
    <Eigen/Core> <Eigen/Geometry> <tbb/parallel_for.h>
    <QCoreApplication> <QDir> <QFile> <QImage> <QObject> <QString> <QVariant>)
set(test_headers <gtest/gtest.h> <gmock/gmock.h>)
set(widget_headers <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
    <QFileDialog> <QFormLayout> <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMessageBox> <QMouseEvent>
    <QPainter> <QPointer> <QPushButton> <QSettings> <QSpinBox> <QTimer> <QToolButton> <QTreeView> <QWidget>)
add_precompiled_header(precompiled_for_sources Qt5::Gui ${common_headers})
add_precompiled_header(precompiled_for_tests Qt5::Gui ${common_headers} ${test_headers})
add_precompiled_header(precompiled_for_sources_with_widgets Qt5::Widgets ${common_headers} ${widget_headers})
add_precompiled_header(precompiled_for_tests_with_widgets Qt5::Widgets
    ${common_headers} ${test_headers} ${widget_headers})

function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp *.cuh *.cu)
    if(NOT TOLLVIK_HAS_CUDA)
        list(FILTER sources EXCLUDE REGEX "\\.cu$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The target of the library "view/widgets" is "view_widgets".
function(target_names result)
    string(REPLACE "/" "_" names "${ARGN}")
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(configure_target target precompiled links uses)
    target_names(link_targets ${links})
    target_link_libraries(${target} PUBLIC ${link_targets} ${uses} Qt5::Gui Eigen3::Eigen TBB::tbb)
    if("${links};${uses}" MATCHES "Qt5::Widgets|view/widgets|support_gui")
        string(APPEND precompiled _with_widgets)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

function(check_links library links uses)
    tollvik_row_of(${library} row)
    if(row EQUAL -1)
        message(FATAL_ERROR "${library} has no row in cmake/Layers.cmake")
    endif()
    foreach(link IN LISTS links)
        tollvik_row_of(${link} link_row)
        if(link_row EQUAL -1 OR link_row GREATER_EQUAL row)
            message(FATAL_ERROR "${library} may not link ${link}, which is not in a row below it")
        endif()
    endforeach()
    if("Qt5::Widgets" IN_LIST uses AND NOT library MATCHES "^(view/.*|report|app)$")
        message(FATAL_ERROR "${library} must work without a window and may not use Qt Widgets")
    endif()
endfunction()

function(check_includes_on_build target library links sources)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes.checked)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    list(JOIN links "," links)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DLIBRARY=${library} -DLINKS=${links}
                -DSTAMP=${stamp} -P ${script}
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of ${library}")
    target_sources(${target} PRIVATE ${stamp})
endfunction()

# tollvik_library(<folder under src> [LINKS ...] [USES ...])
# A main.cpp is left out of the library; give it to tollvik_program.
function(tollvik_library library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;USES")
    check_links(${library} "${arg_LINKS}" "${arg_USES}")
    target_names(target ${library})
    folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    configure_target(${target} precompiled_for_sources "${arg_LINKS}" "${arg_USES}")
    check_includes_on_build(${target} ${library} "${arg_LINKS}" "${sources}")
endfunction()

# tollvik_program(<name> SOURCES ... [LINKS ...] [USES ...]) builds bin/<name>, with the resources.
function(tollvik_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;USES")
    add_executable(${name} ${arg_SOURCES})
    configure_target(${name} precompiled_for_sources "${arg_LINKS}" "resources;${arg_USES}")
endfunction()

# tollvik_test_support(<name> [LINKS ...] [USES ...]) builds the library support_<name> for tests and benchmarks.
function(tollvik_test_support name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;USES")
    folder_sources(sources)
    add_library(support_${name} STATIC ${sources})
    set_target_properties(support_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(support_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    configure_target(support_${name} precompiled_for_tests "${arg_LINKS}" "GTest::gmock;${arg_USES}")
endfunction()

# A test that runs longer than this is taken to hang. Under the sanitizers the whole runs in the window (a
# reconstruction, a batch) take several times as long as in a release build.
if(TOLLVIK_SANITIZE)
    set(test_timeout 3600)
else()
    set(test_timeout 900)
endif()

# tollvik_tests(<library> [LINKS ...] [USES ...] [MAIN <target>]) builds bin/test_<library>, whose tests carry the
# label <library>. MAIN replaces the usual main function, which has no widgets; tests of widgets give
# MAIN support_gui_main.
function(tollvik_tests library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN" "LINKS;USES")
    if(NOT arg_MAIN)
        set(arg_MAIN support_main)
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${library})
        list(APPEND arg_LINKS ${library})
    endif()
    target_names(target test_${library})
    folder_sources(sources)
    add_executable(${target} ${sources})
    configure_target(${target} precompiled_for_tests "${arg_LINKS}" "resources;${arg_MAIN};${arg_USES}")
    gtest_discover_tests(${target} TEST_PREFIX "${library}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ${library} TIMEOUT ${test_timeout})
endfunction()

# tollvik_test_properties(<library> MATCHING <regex> PROPERTIES <name> <value> ...) gives the tests of
# bin/test_<library> whose names, Suite.Test, match <regex> from their start the properties that ctest honours, such as
# RUN_SERIAL for a test that needs the screen to itself. LABELS are added to the library's own. Call it after
# tollvik_tests in the same folder: ctest finds the tests when it runs, and then sets these.
function(tollvik_test_properties library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MATCHING" "PROPERTIES")
    target_names(target test_${library})
    set(properties "")
    while(arg_PROPERTIES)
        list(POP_FRONT arg_PROPERTIES name value)
        if(name STREQUAL "LABELS")
            set(value "${library};${value}")
        endif()
        string(APPEND properties " ${name} [==[${value}]==]")
    endwhile()
    string(MD5 key "${arg_MATCHING}${properties}")
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties_${key}.cmake)
    file(WRITE ${script}
        "foreach(test IN LISTS ${target}_TESTS)\n"
        "    if(test MATCHES [==[^${library}\\.(${arg_MATCHING})]==])\n"
        "        set_tests_properties(\"\${test}\" PROPERTIES${properties})\n"
        "    endif()\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Each of the window's tests on a surveyed site draws a cloud of 700,000 points on the processors, there being no
# graphics card: as PROCESSORS it counts for a third of the machine, so that at most three of them run at once.
cmake_host_system_information(RESULT logical_cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR tollvik_third_of_the_cores "(${logical_cores} + 2) / 3")

# tollvik_benchmark(<library> [LINKS ...] [USES ...]) builds bin/bench_<library>, on request only.
add_custom_target(benchmarks)
function(tollvik_benchmark library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;USES")
    target_names(target bench_${library})
    folder_sources(sources)
    tollvik_program(${target} SOURCES ${sources} LINKS ${library} ${arg_LINKS} USES support_bench_main ${arg_USES})
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(benchmarks ${target})
endfunction()

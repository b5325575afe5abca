# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the widget include check on folders made for it: each spelling of a QtWidgets include must
# stop it with the offending line named, and a source that includes only Gui and Core headers (the
# QAction that Qt Gui also holds among them) must pass.
#   cmake -DCHECK=... -DWIDGETS_DIR=... "-DALLOWED_DIRS=..." -DWORK_DIR=... -P widget_include_check_test.cmake

function(run_check Dir Result Output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHECKED_DIR=${Dir} "-DWIDGETS_DIR=${WIDGETS_DIR}"
                            "-DALLOWED_DIRS=${ALLOWED_DIRS}" -P ${CHECK}
                    RESULT_VARIABLE Code OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
    set(${Result} ${Code} PARENT_SCOPE)
    set(${Output} "${Out}${Err}" PARENT_SCOPE)
endfunction()

function(write_source Name Content)
    file(REMOVE_RECURSE "${WORK_DIR}/${Name}")
    file(WRITE "${WORK_DIR}/${Name}/drawing.h" "// A drawing unit.\n#pragma once\n\n#include <QPainter>\n${Content}")
endfunction()

set(Refused
    "#include <QWidget>"
    "#include <QtWidgets/QLabel>"
    "#include <QtWidgets>"
    "#include \"QPushButton\""
    "  #  include <qwidget.h>"
    "#include <QtWidgets/qaction.h>")
set(Index 0)
foreach(Line IN LISTS Refused)
    math(EXPR Index "${Index} + 1")
    write_source(refused${Index} "${Line}\n")
    run_check("${WORK_DIR}/refused${Index}" Code Output)
    if(Code EQUAL 0)
        message(FATAL_ERROR "the check passed a source with: ${Line}")
    endif()
    string(FIND "${Output}" "${Line}" At)
    if(At EQUAL -1 OR NOT Output MATCHES "must not include a QtWidgets header")
        message(FATAL_ERROR "the check did not name the line '${Line}':\n${Output}")
    endif()
endforeach()

write_source(clean "#include <QImage>\n#include <QtGui/QColor>\n#include <QAction>\n#include \"model/population_model.h\"\n")
run_check("${WORK_DIR}/clean" Code Output)
if(NOT Code EQUAL 0)
    message(FATAL_ERROR "the check refused a source without widgets:\n${Output}")
endif()

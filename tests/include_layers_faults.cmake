# Runs the layer check on a made-up tree that breaks each of its rules once and expects it to
# fail naming each fault, and nothing else.
# cmake -DSCRIPT=<include_layers.cmake> -DWORK=<scratch folder> -P tests/include_layers_faults.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
function(source path)
  list(JOIN ARGN "\n" text)
  file(WRITE "${WORK}/${path}" "${text}\n")
endfunction()

# Files that keep the rules, in every include form.
source(app/errors.h "#pragma once")
source(app/platform_posix.cpp "#include <unistd.h>" "#include \"app/errors.h\"")
source(text/line_reader.h "#include \"app/errors.h\"")
source(window/model.h "  #include \"text/line_reader.h\"")
source(qt/view.cpp "# include <window/model.h>" "#include <QWidget>")
source(tests/support/temp_dir.h "#include \"app/errors.h\"")
source(tests/window/model_fixture.h "#include \"window/model.h\"")
source(tests/window/model_test.cpp "#include \"window/model_fixture.h\""
       "#include \"support/temp_dir.h\"" "#include \"text/line_reader.h\"")
source(bench/cycle/world.h "#include <unistd.h>")
source(tests/run/cycle_test_posix.cpp "#include \"cycle/world.h\"" "#include <sys/wait.h>")

# One fault of each kind.
set(expected
  "text/line_reader.cpp runs up or across to window/model.h"
  "qt/run_view.cpp reaches run/update_run.h: qt/ may include only window, app"
  "tests/text/line_reader_test.cpp runs up or across to window/model.h"
  "tests/qt/view_test.cpp reaches into tests/window/ for tests/window/model_fixture.h"
  "bench/bench_load.cpp reaches into tests/support/ for tests/support/temp_dir.h"
  "convert/reader.cpp includes the system header <sys/stat.h> outside the platform layer"
  "app/folders.cpp includes the system header <Windows.h> outside the platform layer"
  "database/table.cpp knows the load: RowBatch"
  "these files include each other in a circle: load/a.h, load/b.h")
source(text/line_reader.cpp "  #  include \"window/model.h\"")
source(qt/run_view.cpp "#include <run/update_run.h>")
source(tests/text/line_reader_test.cpp "#include \"window/model.h\"")
source(tests/qt/view_test.cpp "#include \"window/model_fixture.h\"")
source(bench/bench_load.cpp "#include \"support/temp_dir.h\"")
source(convert/reader.cpp "#include <sys/stat.h>")
source(app/folders.cpp "#include <Windows.h>")
source(database/table.cpp "struct RowBatch;")
source(load/a.h "#include \"load/b.h\"")
source(load/b.h "#include \"load/a.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree that breaks its rules:\n${output}")
endif()
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not name: ${fault}\nIt said:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "\n    [^\n]+" named "${output}")
list(LENGTH named named_count)
list(LENGTH expected expected_count)
if(NOT named_count EQUAL expected_count)
  message(FATAL_ERROR
          "The layer check named ${named_count} faults, not ${expected_count}:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "The layer check named each of the ${expected_count} faults")

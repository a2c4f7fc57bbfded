# Runs one contact-host script and compares its transcript with the expected
# one. The host keeps its database and registry in a fresh data folder of the
# script's own; that folder is written as $DATA and the modules folder as
# $MODULES in the expected transcript. A script whose expected transcript
# holds an "error: " line must exit non-zero; any other must exit 0.
get_filename_component(name ${SCRIPT} NAME_WE)
set(data ${CMAKE_CURRENT_BINARY_DIR}/scenario_data/${name})
file(REMOVE_RECURSE ${data})
execute_process(COMMAND ${HOST} --data ${data} run ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${data})
string(REPLACE "${data}" "$DATA" actual "${actual}")
if(DEFINED MODULES AND NOT MODULES STREQUAL "")
  string(REPLACE "${MODULES}" "$MODULES" actual "${actual}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual_file} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${actual_file})
  message(FATAL_ERROR "transcript differs from ${EXPECTED} (actual in ${actual_file})\n${errors}")
endif()
string(FIND "${expected}" "\nerror: " has_error)
if(has_error EQUAL -1)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "contact-host exited with ${rc}\n${errors}")
  endif()
else()
  if(rc EQUAL 0)
    message(FATAL_ERROR "contact-host exited 0 although the script has failing lines")
  endif()
endif()

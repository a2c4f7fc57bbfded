# Runs one contact-host script and compares its transcript with the expected
# one. The modules folder is written as $MODULES in the expected transcript.
# A script whose expected transcript holds an "error: " line must exit
# non-zero; any other must exit 0.
execute_process(COMMAND ${HOST} run ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(DEFINED MODULES AND NOT MODULES STREQUAL "")
  string(REPLACE "${MODULES}" "$MODULES" actual "${actual}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCRIPT} NAME_WE)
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

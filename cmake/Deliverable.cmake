# add_deliverable(NAME EDITION SOURCES...): one deliverable of one edition.
#  NAME_objects  the compiled code (edition settings fixed at compile time,
#                hidden symbols but for the module's exports)
#  NAME          the loadable module NAME.so in ${MODULE_OUTPUT_DIR}
#  NAME_static   the same code as a static library, for unit tests
# Every module is also part of the target `modules` (what the demo needs
# besides contact-host).
function(add_deliverable NAME EDITION)
  set(sources ${ARGN})
  add_library(${NAME}_objects OBJECT ${sources})
  target_compile_definitions(${NAME}_objects PUBLIC EDITION_${EDITION}=1 DELIVERABLE_NAME="${NAME}")
  set_target_properties(${NAME}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${NAME}_objects PUBLIC platform)

  add_library(${NAME} MODULE $<TARGET_OBJECTS:${NAME}_objects>)
  target_link_libraries(${NAME} PRIVATE platform)
  target_link_options(${NAME} PRIVATE -Wl,--no-undefined)
  set_target_properties(${NAME} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${MODULE_OUTPUT_DIR})

  add_library(${NAME}_static STATIC $<TARGET_OBJECTS:${NAME}_objects>)
  target_link_libraries(${NAME}_static PUBLIC platform)
  target_compile_definitions(${NAME}_static INTERFACE EDITION_${EDITION}=1)

  if(NOT TARGET modules)
    add_custom_target(modules)
  endif()
  add_dependencies(modules ${NAME})
endfunction()

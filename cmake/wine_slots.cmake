# The Windows tests that use the real pointer and keys, the clipboard, the
# screen or the settings of their Wine prefix each run in a slot: an X display
# and a copy of the prefix of their own (scripts/slots.sh), so they run side by
# side with each other and with the rest. ctest hands out the slots (the
# resource wine_slots in the resource file scripts/test.sh gives it);
# scripts/slot-run.sh, in front of the test's command, puts the test there,
# with the prefix ${CMAKE_BINARY_DIR}/wineprefix in the command naming the
# slot's copy.

# Seen from every directory, as the functions are.
get_filename_component(VORN_SLOT_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/slot-run.sh ABSOLUTE)
set(VORN_SLOT_RUN ${VORN_SLOT_RUN} CACHE INTERNAL "runs a test in its slot")

# vorn_slot_test(NAME COMMAND [ARGS...]): the test NAME, run in a slot.
function(vorn_slot_test name)
  add_test(NAME ${name}
           COMMAND bash ${VORN_SLOT_RUN} ${CMAKE_BINARY_DIR}/wineprefix
                   ${ARGN})
  set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS wine_slots:1)
endfunction()

# vorn_slot_program(TARGET): the GoogleTest program TARGET, whose one test
# bears its name, runs in a slot (through the emulator, wine-run.sh).
function(vorn_slot_program target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
    "bash;${VORN_SLOT_RUN};${CMAKE_BINARY_DIR}/wineprefix;${CMAKE_CROSSCOMPILING_EMULATOR}")
  set_tests_properties(${target} PROPERTIES RESOURCE_GROUPS wine_slots:1)
endfunction()

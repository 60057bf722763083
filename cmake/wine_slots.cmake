# The Windows tests that use the real pointer and keys, the clipboard, the
# screen or the settings of their Wine prefix each run in a slot: an X display
# and a copy of the prefix of their own (scripts/slots.sh), so they run side by
# side with each other and with the rest. ctest hands out the slots (the
# resource wine_slots in the resource file scripts/test.sh gives it);
# scripts/slot-run.sh, in front of the test's command, puts the test there.
set(VORN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(VORN_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
set(VORN_IN_SLOT bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/slot-run.sh ${VORN_WINE_PREFIX})

# vorn_slot_test(TEST): the test, whose command starts with VORN_IN_SLOT,
# takes a slot while it runs.
function(vorn_slot_test name)
  set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS wine_slots:1)
endfunction()

# vorn_slot_program(TARGET): the GoogleTest program TARGET, whose one test
# bears its name, runs in a slot (through the emulator, wine-run.sh).
function(vorn_slot_program target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${VORN_IN_SLOT};${CMAKE_CROSSCOMPILING_EMULATOR}")
  vorn_slot_test(${target})
endfunction()

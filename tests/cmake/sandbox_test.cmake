# corvantis_add_sandbox_test(NAME <name> [WORLD <world.json>] COMMAND <command> [<arg>...])
#
# Adds a test that runs COMMAND on the computer side of the private network
# sandbox (sandbox/exec), labelled "sandbox". One sandbox per world file serves
# every test of that world: a CTest fixture started by sandbox_start_<id>
# (simulator, smbd, session bus with gvfsd) and taken down by sandbox_stop_<id>,
# with its state in ${CMAKE_BINARY_DIR}/sandbox-<id>. The tests of one world
# take a lock on it, so ctest -j does not run them into each other. Each test runs with an
# empty home of its own (private_home.sh): nothing remembered by another test or by the user.
# WORLD defaults to the default world of appliance-sim.

set(CORVANTIS_APPLIANCE_SIM "" CACHE FILEPATH
    "appliance-sim used by the sandbox tests (empty: the one built here)")
if(NOT DEFINED CORVANTIS_SANDBOX_DIR)
  set(CORVANTIS_SANDBOX_DIR ${CMAKE_SOURCE_DIR}/sandbox)
endif()

# Sets OUT to the simulator the sandboxes run, or to "" when there is none.
function(corvantis_sandbox_sim out)
  if(CORVANTIS_APPLIANCE_SIM)
    set(${out} ${CORVANTIS_APPLIANCE_SIM} PARENT_SCOPE)
  elseif(TARGET appliance-sim)
    set(${out} $<TARGET_FILE:appliance-sim> PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(corvantis_add_sandbox_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;WORLD" "COMMAND")
  if(NOT arg_NAME OR NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "usage: corvantis_add_sandbox_test(NAME <name> [WORLD <file>] COMMAND <command>...)")
  endif()
  if(NOT arg_WORLD)
    set(arg_WORLD ${CMAKE_SOURCE_DIR}/appliance-sim/worlds/default.json)
  endif()
  cmake_path(ABSOLUTE_PATH arg_WORLD BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)

  corvantis_sandbox_sim(sim)
  if(NOT sim)
    message(STATUS "No appliance-sim: sandbox test ${arg_NAME} left out")
    return()
  endif()

  cmake_path(GET arg_WORLD STEM id)
  string(MAKE_C_IDENTIFIER "${id}" id)
  set(state ${CMAKE_BINARY_DIR}/sandbox-${id})
  get_property(world_of_id GLOBAL PROPERTY corvantis_sandbox_world_${id})
  if(NOT world_of_id)
    set_property(GLOBAL PROPERTY corvantis_sandbox_world_${id} ${arg_WORLD})
    # A sandbox left over from an interrupted run of this build is replaced.
    add_test(NAME sandbox_start_${id}
      COMMAND sh -c [["$0/stop" "$1" && exec "$0/start" "$@"]]
              ${CORVANTIS_SANDBOX_DIR} ${state} --world ${arg_WORLD} --sim ${sim} --gvfs)
    add_test(NAME sandbox_stop_${id} COMMAND ${CORVANTIS_SANDBOX_DIR}/stop ${state})
    set_tests_properties(sandbox_start_${id} PROPERTIES
      FIXTURES_SETUP sandbox_${id} LABELS sandbox TIMEOUT 60)
    set_tests_properties(sandbox_stop_${id} PROPERTIES
      FIXTURES_CLEANUP sandbox_${id} LABELS sandbox TIMEOUT 30)
  elseif(NOT world_of_id STREQUAL arg_WORLD)
    message(FATAL_ERROR "Sandbox worlds ${world_of_id} and ${arg_WORLD} share the id '${id}'; rename one")
  endif()

  add_test(NAME ${arg_NAME} COMMAND ${CORVANTIS_SANDBOX_DIR}/exec ${state}
           ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/private_home.sh ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES
    FIXTURES_REQUIRED sandbox_${id} RESOURCE_LOCK sandbox_${id} LABELS sandbox)
endfunction()

# Run by ctest before the tests: lists the test program's cases and adds one test per suite. Under Wine each
# process start costs most of a second, so a process per case spent most of the run starting programs.
# Expects PEL_SUITES_EXE, PEL_SUITES_EMULATOR, PEL_SUITES_DIR, PEL_SUITES_FILE, PEL_SUITES_TIMEOUT (per case),
# PEL_SUITES_ENV, PEL_SUITES_DISPLAY (true when each suite takes a display lane) and PEL_SUITES_SETTINGS (the
# file that sets them: the list is made again when it changed).

if(NOT EXISTS "${PEL_SUITES_FILE}" OR NOT "${PEL_SUITES_FILE}" IS_NEWER_THAN "${PEL_SUITES_EXE}"
   OR NOT "${PEL_SUITES_FILE}" IS_NEWER_THAN "${PEL_SUITES_SETTINGS}"
   OR NOT "${PEL_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(
        COMMAND ${PEL_SUITES_EMULATOR} "${PEL_SUITES_EXE}" --gtest_list_tests
        WORKING_DIRECTORY "${PEL_SUITES_DIR}"
        TIMEOUT 300
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    get_filename_component(program "${PEL_SUITES_EXE}" NAME_WE)
    if(NOT result EQUAL 0)
        # A test that fails and shows why, in place of tests that silently vanish.
        file(WRITE "${PEL_SUITES_FILE}"
            "add_test(${program}_NOT_LISTED sh -c \"echo 'Listing the tests failed (${result}):'; exit 1\")\n")
        return()
    endif()
    # Suite lines end with a dot ("Suite." or "Prefix/Suite.", maybe followed by a type comment); case lines
    # are indented.
    string(REPLACE "\r" "" output "${output}")
    string(REPLACE ";" "," output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    set(suites)
    set(content "")
    set(suite "")
    set(count 0)
    foreach(line IN LISTS lines ITEMS "END.")
        if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
            if(NOT suite STREQUAL "" AND count GREATER 0)
                math(EXPR timeout "${PEL_SUITES_TIMEOUT} * ${count}")
                if(timeout GREATER 1200)
                    set(timeout 1200)
                endif()
                string(APPEND content
                    "add_test([==[${suite}]==] ${PEL_SUITES_EMULATOR} [==[${PEL_SUITES_EXE}]==]"
                    " [==[--gtest_filter=${suite}.*]==] --gtest_color=no)\n"
                    "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${PEL_SUITES_DIR}]==]"
                    " FIXTURES_REQUIRED wine TIMEOUT ${timeout} ENVIRONMENT [==[${PEL_SUITES_ENV}]==]"
                    " LABELS [==[${program}]==]")
                if(PEL_SUITES_DISPLAY)
                    string(APPEND content " RESOURCE_GROUPS display:1")
                endif()
                string(APPEND content ")\n")
            endif()
            set(suite "${CMAKE_MATCH_1}")
            set(count 0)
        elseif(line MATCHES "^  [^ ]" AND NOT line MATCHES "^  DISABLED_")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    file(WRITE "${PEL_SUITES_FILE}" "${content}")
endif()
include("${PEL_SUITES_FILE}")

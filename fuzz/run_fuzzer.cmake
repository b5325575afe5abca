# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzzer for SECONDS on a scratch corpus seeded from SEEDS; any crash, sanitizer report
# or unexpected exception ends the fuzzer with a non-zero code and fails the test.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB seeds "${SEEDS}/*")
file(COPY ${seeds} DESTINATION "${WORK}")
execute_process(COMMAND "${FUZZER}" -max_total_time=${SECONDS} -max_len=4096 -timeout=${UNIT_SECONDS} -print_final_stats=1 "${WORK}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "fuzzer ${FUZZER} failed with ${result}")
endif()

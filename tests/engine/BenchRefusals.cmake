# glimmox-bench refuses options and board files that are not what they must be: a message that
# names the fault and exit code 2, before any search runs. Run by CTest:
#   cmake -DRUN=<emulator or empty> -DBENCH=<glimmox-bench> -DWORK=<scratch folder> -P this file
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(row "..........")
string(REPEAT "${row}\n" 10 board)
string(REPEAT "${row}\r\n" 10 crlf)
string(REPEAT "${row}\r\r\n" 10 crcr)
string(REPEAT "# a note that makes the file long\n" 200 notes)
file(WRITE "${WORK}/crlf.txt" "${crlf}")
file(WRITE "${WORK}/crcr.txt" "${crcr}")
file(WRITE "${WORK}/cr-inside.txt" "${board}..\r.......\n")
file(WRITE "${WORK}/large.txt" "${notes}${board}")
file(WRITE "${WORK}/short.txt" "${row}\n")

# expect(code pattern args...): runs the bench with args; its exit code must be `code` and its
# output must match `pattern`. A refusal (2) searches nothing.
# Each call prints its exit code and time, so a failed or timed-out run shows how far it came.
function(expect code pattern)
  string(TIMESTAMP start "%s%f" UTC)
  execute_process(COMMAND ${RUN} "${BENCH}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out TIMEOUT 60)
  string(TIMESTAMP end "%s%f" UTC)
  math(EXPR ms "(${end} - ${start}) / 1000")
  list(JOIN ARGN " " args)
  message(STATUS "glimmox-bench ${args}: exit ${rc} after ${ms} ms")
  if(NOT rc STREQUAL "${code}")
    message(SEND_ERROR "glimmox-bench ${args}: exit ${rc}, expected ${code}\n${out}")
  elseif(NOT out MATCHES "${pattern}")
    message(SEND_ERROR "glimmox-bench ${args}: output does not match '${pattern}'\n${out}")
  elseif(code EQUAL 2 AND out MATCHES "move=")
    message(SEND_ERROR "glimmox-bench ${args}: searched before refusing\n${out}")
  endif()
endfunction()

expect(0 "total searches=1 " --no-time-limit "${WORK}/crlf.txt")
expect(2 "--side needs 1 or 2, not '3'" --side 3)
expect(2 "--side needs 1 or 2, not '1x'" --side 1x)
expect(2 "--side needs 1 or 2, not ''" --side)
expect(2 "--seed needs a whole number" --seed -1)
expect(2 "--seed needs a whole number" --seed " 5")
expect(2 "--seed needs a whole number" --seed 4294967296)
expect(2 "--seed needs a whole number" --seed 99999999999999999999999)
expect(2 "unknown option '--sides'" --sides 1)
expect(2 "crcr.txt: a line holds a stray carriage return" "${WORK}/crcr.txt")
expect(2 "cr-inside.txt: a line holds a stray carriage return" "${WORK}/cr-inside.txt")
expect(2 "large.txt: larger than 4096 bytes" "${WORK}/large.txt")
expect(2 "short.txt: not a board" "${WORK}/short.txt")
expect(2 "missing.txt: cannot read" "${WORK}/missing.txt")
# A bad file among good ones: nothing is searched.
expect(2 "crcr.txt: a line holds" --no-time-limit "${WORK}/crlf.txt" "${WORK}/crcr.txt")

# Runs the bank generator on a faulty bank: it must fail, write nothing, and
# name each fault with its slot.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} --output ${OUTPUT} ${CONTENT}
                RESULT_VARIABLE result ERROR_VARIABLE messages)
if(result EQUAL 0)
  message(FATAL_ERROR "the generator accepted a faulty bank")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "the generator wrote a source for a faulty bank")
endif()
foreach(expected
    "slot 3: question line 2 is empty"
    "slot 3: choice 2 is empty"
    "slot 3: no choice is marked correct"
    "slot 3 is given twice"
    "slot 1 is missing"
    "slot 224 is missing")
  string(FIND "${messages}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing message '${expected}' in:\n${messages}")
  endif()
endforeach()
string(FIND "${messages}" "slot 3 is missing" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a slot given with faults was reported missing:\n${messages}")
endif()

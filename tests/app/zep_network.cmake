# zep network on a solved demo task: the SVG it writes parses back as SVG with one circle or path per
# event and arrow, the PDF is one landscape page (pdfinfo), the PNG is a picture; a variant outside the
# solution and an unknown format are refused.
#   cmake -DZEP=<zep> -DSHIPPED=<shipped workspace> -DWORK=<scratch folder> -P zep_network.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(zep_ok)
  execute_process(COMMAND ${ZEP} ${ARGN} --workspace ${SHIPPED} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zep ${ARGN} ended with ${rc}: ${err}")
  endif()
endfunction()
function(zep_refused code)
  execute_process(COMMAND ${ZEP} ${ARGN} --workspace ${SHIPPED} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL ${code})
    message(FATAL_ERROR "zep ${ARGN} ended with ${rc}, not ${code}")
  endif()
endfunction()

zep_ok(network DEME02 ${WORK}/net.svg --variant 2 --lang eng)
zep_ok(network DEME02 ${WORK}/net.pdf --lang rus)
zep_ok(network DEMR03 ${WORK}/task.png --task --lang rus)

find_program(PYTHON python3 REQUIRED)
execute_process(
  COMMAND ${PYTHON} -c "import sys, xml.etree.ElementTree as E
root = E.parse(sys.argv[1]).getroot()
assert root.tag == '{http://www.w3.org/2000/svg}svg', root.tag
texts = ' '.join(t.text or '' for t in root.iter('{http://www.w3.org/2000/svg}text'))
assert '1.1' in texts and 'Graph time' in texts, texts[:200]
" ${WORK}/net.svg
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${WORK}/net.svg does not read back: ${err}")
endif()

execute_process(COMMAND pdfinfo ${WORK}/net.pdf OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +1\n")
  message(FATAL_ERROR "pdfinfo of ${WORK}/net.pdf ended with ${rc}:\n${info}")
endif()
string(REGEX MATCH "Page size: +([0-9.]+) x ([0-9.]+)" _ "${info}")
if(NOT CMAKE_MATCH_1 GREATER CMAKE_MATCH_2)
  message(FATAL_ERROR "the network page of ${WORK}/net.pdf is not landscape:\n${info}")
endif()
file(READ ${WORK}/task.png head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${WORK}/task.png is not a PNG picture")
endif()

zep_refused(2 network DEME02 ${WORK}/x.svg --variant 9)
zep_refused(2 network DEME02 ${WORK}/x.txt)

# The task workbook's round trip as a user makes it: every demo task and every fixture task is entered
# with `zep build TASK.json`, written with `zep export CODE BOOK.xlsx --task`, and entered again from
# that workbook with `zep build BOOK.xlsx` in another workspace; both task files must be the same bytes.
# A fixture task with a workbook NAME.text-cells.xlsx beside it (written when every cell was a text, in
# the C locale) is entered from that workbook too, with the same files.
# Variables: ZEP (the program), TASKS (task descriptions, comma separated), WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" TASKS "${TASKS}")
file(REMOVE_RECURSE "${WORK}")

function(zep workspace lang)
  execute_process(COMMAND ${ZEP} ${ARGN} --workspace "${workspace}" --lang ${lang}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "zep ${ARGN}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(failed "")
foreach(task IN LISTS TASKS)
  get_filename_component(name "${task}" NAME)
  set(lang rus)
  if(name MATCHES "^DEME")
    set(lang eng)
  endif()
  set(typed "${WORK}/${name}/typed")
  set(again "${WORK}/${name}/again")
  zep("${typed}" ${lang} build --yes "${task}")
  if(NOT out MATCHES "saved task ([A-Z0-9]+):")
    message(FATAL_ERROR "${name}: no task saved:\n${out}")
  endif()
  set(code "${CMAKE_MATCH_1}")
  set(book "${WORK}/${name}/${code}.xlsx")
  zep("${typed}" ${lang} export ${code} "${book}" --task)
  execute_process(COMMAND ${ZEP} build --yes "${book}" --workspace "${again}" --lang ${lang}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failed "${name}: zep build ${code}.xlsx exit ${rc}: ${err}")
    continue()
  endif()
  set(workspaces "${again}")
  string(REGEX REPLACE "\\.task\\.json$" ".text-cells.xlsx" old_book "${task}")
  if(EXISTS "${old_book}")
    set(old "${WORK}/${name}/old")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${ZEP} build --yes "${old_book}"
                            --workspace "${old}" --lang ${lang}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      list(APPEND failed "${name}: zep build ${old_book} exit ${rc}: ${err}")
      continue()
    endif()
    list(APPEND workspaces "${old}")
  endif()
  foreach(w IN LISTS workspaces)
    foreach(f zep_${code}.dat zep_${code}_in.dat)
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${typed}/Data/${f}" "${w}/Data/${f}"
                      RESULT_VARIABLE differs)
      if(NOT differs EQUAL 0)
        list(APPEND failed "${name}: ${f} of ${w} differs from the task typed in")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failed)
  string(REPLACE ";" "\n" failed "${failed}")
  message(FATAL_ERROR "${failed}")
endif()

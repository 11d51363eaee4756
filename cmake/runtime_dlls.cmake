# cmake -DFOLDER=... -DCOMPILER=... -DOBJDUMP=... -DSTRIP=... -P runtime_dlls.cmake
# Copies into FOLDER the compiler's runtime DLLs that its programs and libraries import, and those that these import,
# without their debug sections. What the compiler does not know is the system's, or the folder's own.

file(GLOB queue ${FOLDER}/*.exe ${FOLDER}/*.dll)
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    list(TRANSFORM imports REPLACE "DLL Name: " "")
    foreach(name IN LISTS imports)
        execute_process(COMMAND ${COMPILER} -print-file-name=${name} OUTPUT_VARIABLE path
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(copy ${FOLDER}/${name})
        if(NOT IS_ABSOLUTE ${path} OR NOT EXISTS ${path} OR (EXISTS ${copy} AND NOT ${path} IS_NEWER_THAN ${copy}))
            continue()
        endif()
        execute_process(COMMAND ${STRIP} --strip-debug -o ${copy} ${path} COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND queue ${copy})
    endforeach()
endwhile()

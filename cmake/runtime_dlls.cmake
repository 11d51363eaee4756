# cmake -DFOLDER=... -DCOMPILER=... -DOBJDUMP=... -P runtime_dlls.cmake
# Copies into FOLDER the compiler's runtime DLLs that its programs and libraries import, and those that these import.
# What the compiler does not know is the system's.

file(GLOB queue ${FOLDER}/*.exe ${FOLDER}/*.dll)
while(queue)
    list(POP_FRONT queue file)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    list(TRANSFORM imports REPLACE "DLL Name: " "")
    foreach(name IN LISTS imports)
        if(EXISTS ${FOLDER}/${name})
            continue()
        endif()
        execute_process(COMMAND ${COMPILER} -print-file-name=${name} OUTPUT_VARIABLE path
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(IS_ABSOLUTE ${path} AND EXISTS ${path})
            file(COPY ${path} DESTINATION ${FOLDER})
            list(APPEND queue ${FOLDER}/${name})
        endif()
    endforeach()
endwhile()

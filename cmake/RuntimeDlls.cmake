# Host, core and tests share one C++ runtime: copy its DLLs beside the binaries.

if(PEL_64)
    set(PEL_RUNTIME_DLL_NAMES libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
else()
    set(PEL_RUNTIME_DLL_NAMES libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
endif()

set(PEL_RUNTIME_DLLS "")
foreach(dll ${PEL_RUNTIME_DLL_NAMES})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "Runtime library ${dll} not found by ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND PEL_RUNTIME_DLLS ${dll_path})
endforeach()

set(PEL_RUNTIME_STAMP ${CMAKE_BINARY_DIR}/runtime_dlls.stamp)
add_custom_command(OUTPUT ${PEL_RUNTIME_STAMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PEL_RUNTIME_DLLS} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E touch ${PEL_RUNTIME_STAMP}
    DEPENDS ${PEL_RUNTIME_DLLS}
    COMMENT "Copying the C++ runtime DLLs")
add_custom_target(runtime_dlls ALL DEPENDS ${PEL_RUNTIME_STAMP})

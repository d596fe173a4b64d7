# Compiler settings shared by every target, as interface targets.

add_library(pel_warnings INTERFACE)
target_compile_options(pel_warnings INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(PEL_WERROR)
    target_compile_options(pel_warnings INTERFACE -Werror)
endif()

add_library(pel_platform INTERFACE)
target_compile_definitions(pel_platform INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
if(NOT PEL_64)
    # x87 intermediates would change the float results of the value scaling.
    target_compile_options(pel_platform INTERFACE -msse2 -mfpmath=sse)
endif()

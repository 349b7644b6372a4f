# Warnings for Pulsora's own targets only: Qt's headers come in as system headers through their
# imported targets, so they never trip -Werror.
function(pulsora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(PULSORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

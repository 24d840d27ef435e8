# Installs the build into a scratch folder, accepts the licence there, and
# installs again: the acceptance stays, and a first install places "no".
#   cmake -DBUILD=<build folder> -P KeepsAcceptance.cmake
set(prefix "${BUILD}/install-check")
file(REMOVE_RECURSE "${prefix}")

function(install_build)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                    RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "cmake --install failed")
    endif()
endfunction()

# Compared as bytes: a text read would lose the CR.
function(expect_agreement text what)
    file(READ "${prefix}/agree.dat" found HEX)
    string(HEX "${text}" expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${what}: agree.dat holds the bytes ${found}, not ${expected}")
    endif()
endfunction()

install_build()
expect_agreement("no\r\n" "after the first install")
file(WRITE "${prefix}/agree.dat" "yes\r\n")
install_build()
expect_agreement("yes\r\n" "after installing again over an acceptance")
file(REMOVE_RECURSE "${prefix}")

# torvel_include_root(TARGET FOLDER...)
#
# Gives TARGET an include root of its own that holds only the named folders of
# the source tree, so that its files and its users include them from the
# repository's root ("runtime/Runtime.h"), and a file that includes a folder
# it may not use (the run time including a window, say) does not compile.
function(torvel_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder ${ARGN})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT EXISTS ${root}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Places the agreement state beside the program only when there is none yet,
# so that neither a rebuild nor a new install takes back an acceptance.
if(NOT EXISTS "${DEST}/agree.dat")
    file(COPY_FILE "${SRC}" "${DEST}/agree.dat")
endif()

# Puts the files the constructor reads from its start folder beside the program. MB.INI is copied
# only when missing, because the program writes its display settings back into it at exit.
file(COPY ${DATA_DIR}/ DESTINATION ${RUN_DIR} PATTERN MB.INI EXCLUDE)
if(NOT EXISTS ${RUN_DIR}/MB.INI)
    file(COPY ${DATA_DIR}/MB.INI DESTINATION ${RUN_DIR})
endif()

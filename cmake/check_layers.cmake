# Fails the build when a layer includes one that it must not know.
function(forbid layer others)
    execute_process(COMMAND grep -srnE "#include \"(${others})/" ${SRC}/${layer} OUTPUT_VARIABLE found)
    if(found)
        message(FATAL_ERROR "These includes point the wrong way:\n${found}")
    endif()
endfunction()

forbid(engine "protocol|platform|server|game|content|app")
forbid(protocol "engine|platform|server|game|content|app")
forbid(server "engine|platform|game|content|app")
forbid(platform "server|game|content|app")
forbid(game "server|content|app")
forbid(content "server|app")

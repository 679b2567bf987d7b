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

# Inside game, the subsystems stand in this order, lowest first. Folders on one line may include one another and
# anything below, never anything above.
set(game_order
    "foundation"
    "terrain"
    "ground|vehicle|suspension|garage|hud|multiplayer|activities"
    "services"
    "career|editor|maps|hub")
file(GLOB folders RELATIVE ${SRC}/game LIST_DIRECTORIES true ${SRC}/game/*)
list(JOIN game_order "|" placed)
foreach(folder ${folders})
    if(IS_DIRECTORY ${SRC}/game/${folder} AND NOT folder MATCHES "^(${placed})$")
        message(FATAL_ERROR "game/${folder} has no place in the order of game's subsystems in ${CMAKE_CURRENT_LIST_FILE}.")
    endif()
endforeach()
set(above ${game_order})
foreach(level ${game_order})
    list(REMOVE_AT above 0)
    if(above)
        list(JOIN above "|" higher)
        string(REPLACE "|" ";" here "${level}")
        foreach(folder ${here})
            forbid(game/${folder} "game/(${higher})")
        endforeach()
    endif()
endforeach()
